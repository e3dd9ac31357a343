/*
 * Chooses the largest whole window scale, counting down from kMaxScale, at which the picture fits
 * the usable width and 72 percent of the usable height.
 */
#include "platform/DisplayFit.h"

namespace qv {

int DefaultScale(int usableWidth, int usableHeight, int screenWidth, int screenHeight) {
  if (screenWidth <= 0 || screenHeight <= 0) return 1;
  int scale = kMaxScale;
  while (scale > 1 && (screenHeight * scale * 100 > usableHeight * kDesktopSharePercent ||
                       screenWidth * scale > usableWidth)) {
    --scale;
  }
  return scale;
}

}  // namespace qv
