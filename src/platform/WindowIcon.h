#pragma once
#include <cstdint>
#include <vector>

namespace qv {

constexpr int kWindowIconSize = 32;

// An icon as ARGB8888 pixels, size x size.
struct IconPixels {
  int size = 0;
  std::vector<std::uint32_t> pixels;
};

// The window icon, drawn in code: a tennis ball, kWindowIconSize square.
std::vector<std::uint32_t> WindowIconPixels();
// The program's icon as the forge drew it (Z_System/AppIcon.bmp with its
// alpha companion in the images folder), or the drawn ball when it is
// missing; the window then wears the same icon as the launcher.
IconPixels LoadWindowIcon();

}  // namespace qv
