/*
 * Vector length, normalization, dot product and box overlap over 24.8 fixed-point values. Length
 * squares each axis in wrapping 32-bit arithmetic, while LengthWide squares in 64 bits. Normalize
 * and NormalizeWide divide both axes by the matching length.
 */
#include "math/Geometry.h"

#include <cmath>

namespace qv {

Fixed Length(Vec2 v) {
  // Example: (3, 4) has raw 768 and 1024; the squares give raw 2304 and 4096, a sum of raw 6400
  // (25.0), a root of 5.0 and a result of raw 1280.
  Fixed s = v.x * v.x + v.y * v.y;
  double root = std::sqrt(static_cast<double>(s.Raw()) / static_cast<double>(kOne));
  return Fixed(root);
}

Fixed LengthWide(Vec2 v) {
  // (raw*raw) >> 8 per axis, summed without wrap-around.
  auto sq = [](Fixed f) {
    std::int64_t r = f.Raw();
    return (r * r) >> kFractionBits;
  };
  std::int64_t s = sq(v.x) + sq(v.y);
  double root = std::sqrt(static_cast<double>(s) / static_cast<double>(kOne));
  return Fixed(root);
}

void Normalize(Vec2& v) {
  Fixed len = Length(v);
  // A tiny vector such as raw (1, 0) squares to 0, so its length is 0; returning here leaves it as
  // it was instead of dividing it to zero.
  if (len == Fixed()) return;
  v.x /= len;
  v.y /= len;
}

Vec2 UnitVector(Fixed x, Fixed y) {
  Vec2 v(x, y);
  Normalize(v);
  return v;
}

void NormalizeWide(Vec2& v) {
  Fixed len = LengthWide(v);
  if (len == Fixed()) return;
  v.x /= len;
  v.y /= len;
}

Fixed Dot(Vec2 a, Vec2 b) {
  if ((a.x == Fixed() && a.y == Fixed()) || (b.x == Fixed() && b.y == Fixed())) return Fixed();
  return a.x * b.x + a.y * b.y;
}

bool IntersectBoxes(const Box& a, const Box& b, Box* out) {
  Fixed left = a.x > b.x ? a.x : b.x;
  Fixed right = a.Right() < b.Right() ? a.Right() : b.Right();
  Fixed top = a.y > b.y ? a.y : b.y;
  Fixed bottom = a.Bottom() < b.Bottom() ? a.Bottom() : b.Bottom();
  bool result = true;
  // Example: spans 0..10 and 20..30 give left 20 and right 10, so that axis collapses to 0 and the
  // result is false. Edges that only touch still return true, with zero width.
  if (left > right) {
    left = right = Fixed();
    result = false;
  }
  if (top > bottom) {
    top = bottom = Fixed();
    result = false;
  }
  if (out != nullptr) *out = Box(left, top, right - left, bottom - top);
  return result;
}

}  // namespace qv
