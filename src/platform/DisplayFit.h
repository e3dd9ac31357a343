#pragma once

namespace qv {

// The share of the usable display height the window may take by default. A
// window of about three quarters of the height leaves room for the panels and
// the title bar: 2x on 1080 lines, 3x on 1440, 4x on 2160.
constexpr int kDesktopSharePercent = 72;
constexpr int kMaxScale = 8;

// The largest whole-number scale at which a screenWidth x screenHeight picture
// fits that share of the usable height and the whole usable width; at least 1.
int DefaultScale(int usableWidth, int usableHeight, int screenWidth, int screenHeight);

}  // namespace qv
