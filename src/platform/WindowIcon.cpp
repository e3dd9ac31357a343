/*
 * Produces the window icon as ARGB pixels, alpha in the top byte. The icon comes from two bitmaps
 * in the images folder when both load and the picture is square and not empty; otherwise it is a
 * ball drawn in code. Both paths give a size × size row-major array.
 */
#include "platform/WindowIcon.h"

#include <cmath>

#include "gfx/Display.h"
#include "gfx/Surface.h"
#include "util/Folders.h"

namespace qv {

std::vector<std::uint32_t> WindowIconPixels() {
  std::vector<std::uint32_t> px(kWindowIconSize * kWindowIconSize, 0);
  // For 32 pixels the centre is at 15.5 and the radius is 15.
  const double c = (kWindowIconSize - 1) / 2.0;
  const double radius = kWindowIconSize / 2.0 - 1.0;
  for (int y = 0; y < kWindowIconSize; ++y) {
    for (int x = 0; x < kWindowIconSize; ++x) {
      double dx = x - c, dy = y - c;
      double d = std::sqrt(dx * dx + dy * dy);
      if (d > radius + 0.5) continue;
      double edge = radius + 0.5 - d;
      // Pixels past radius + 0.5 stay transparent. Inside the last pixel, alpha falls off
      // linearly: at d = radius, edge is 0.5 and alpha is 127.
      auto alpha = static_cast<std::uint32_t>(255.0 * (edge >= 1.0 ? 1.0 : edge));
      // Light from the top left, a dark rim, and the ball's white seam.
      double light = 1.0 - 0.35 * ((dx + dy) / (2 * radius) + 0.5);
      std::uint32_t r = static_cast<std::uint32_t>(200 * light),
                    g = static_cast<std::uint32_t>(235 * light),
                    b = static_cast<std::uint32_t>(40 * light);
      // The distance from a circle of radius 1.05 r centred 1.1 r left of the middle; pixels
      // within 1.2 of it turn near white.
      double seam =
          std::fabs(std::sqrt((dx + radius * 1.1) * (dx + radius * 1.1) + dy * dy) - radius * 1.05);
      if (seam < 1.2) r = g = b = 250;
      // The rim comes after the seam, so it paints over it.
      if (d > radius - 1.5) r = g = b = 40;
      px[y * kWindowIconSize + x] = (alpha << 24) | (r << 16) | (g << 8) | b;
    }
  }
  return px;
}

IconPixels LoadWindowIcon() {
  const ByteString folder = ImagesFolder() + "Z_System\\";
  // Eight bits a channel, so the icon keeps its colours.
  Surface icon(kFormatDirect888, 32);
  IconPixels out;
  // Both files must load and the picture must be square and non-empty, or the drawn ball is used.
  if (icon.LoadBitmap((folder + "AppIcon.bmp").CStr()) &&
      icon.LoadAlpha((folder + "A_AppIcon.bmp").CStr()) && icon.Width() == icon.Height() &&
      icon.Width() > 0) {
    out.size = icon.Width();
    out.pixels.resize(static_cast<std::size_t>(out.size) * out.size);
    for (int y = 0; y < out.size; ++y) {
      for (int x = 0; x < out.size; ++x) {
        std::uint8_t r, g, b;
        icon.ReadPixel(x, y, &r, &g, &b);
        const std::size_t i = static_cast<std::size_t>(y) * out.size + x;
        // Alpha is read from the same row-major index as the colour.
        out.pixels[i] = (static_cast<std::uint32_t>(icon.Alpha()[i]) << 24) |
                        (static_cast<std::uint32_t>(r) << 16) | (g << 8) | b;
      }
    }
    return out;
  }
  out.size = kWindowIconSize;
  out.pixels = WindowIconPixels();
  return out;
}

}  // namespace qv
