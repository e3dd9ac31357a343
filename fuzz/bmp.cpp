// BmpFile::Load and the picture conversion, then the result drawn about.
#include <cstdint>

#include "gfx/Blit.h"
#include "gfx/BmpFile.h"
#include "gfx/Display.h"
#include "gfx/Surface.h"
#include "util/MemoryFile.h"

namespace {

// Draws the sprite at four spots with flags 0 to 3: the corner, half off the top-left, half off
// the right edge, and just off the left near the bottom. For a 10 by 8 sprite on the 40 by 30
// dest, the spots are (0,0), (-5,-4), (35,3) and (-3,28).
void DrawAbout(const qv::Surface& sprite, qv::Surface& dest) {
  const int w = sprite.Width();
  const int h = sprite.Height();
  const int spots[][2] = {
      {0, 0}, {-w / 2, -h / 2}, {dest.Width() - w / 2, 3}, {-3, dest.Height() - 2}};
  for (const auto& s : spots) {
    for (int flags = 0; flags < 4; ++flags) sprite.DrawTo(dest, s[0], s[1], w / 3, 0, flags);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Inputs over 1 << 22 bytes are dropped before any parsing.
  if (size > (1u << 22)) return 0;
  qv::MemoryFile file;
  if (!file.OpenBytes(data, static_cast<int>(size))) return 0;
  qv::BmpFile indices;
  // The indices decoding mode runs on the same bytes, and its result is not checked.
  indices.Load(file, qv::BmpRle::kIndices);
  qv::BmpFile bmp;
  if (!bmp.Load(file)) return 0;
  for (int flags : {qv::kFormatDirect565, qv::kFormatDirect888}) {
    // Each 565 picture is given 16 bits per pixel and each 888 picture 32; dest then takes
    // whatever depth the picture ended with.
    qv::Surface picture(flags, flags == qv::kFormatDirect888 ? 32 : 16);
    if (!picture.LoadBitmapFrom(bmp)) continue;
    qv::Surface dest(flags, picture.BitsPerPixel());
    dest.Create(40, 30);
    dest.Clear(1, 2, 3);
    DrawAbout(picture, dest);
  }
  return 0;
}
