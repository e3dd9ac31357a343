#include "game/board/BoardGeometry.h"

#include <cmath>
#include <cstdlib>

#include "physics/GameObject.h"
#include "physics/RopeEnd.h"

namespace qv {

int ToPixels(Fixed worldValue) {
  return (worldValue / 2).ToInt();
}

PixelRect PixelRectOf(const GameObject& object) {
  const Box b = object.GetBox();
  return {ToPixels(b.x), ToPixels(b.y), ToPixels(b.w), ToPixels(b.h)};
}

int HookMode(GameObject& object, int hook) {
  RopeEnd scratch;
  if (!object.AttachRope(hook, &scratch)) return kRopeModeNone;
  return scratch.mode;
}

bool HookPixel(const GameObject& object, int hook, int* x, int* y) {
  Vec2 p;
  if (!object.GetHookPoint(hook, &p)) return false;
  *x = ToPixels(p.x);
  *y = ToPixels(p.y);
  return true;
}

bool OnHook(int x, int y, int hookX, int hookY) {
  return x >= hookX - 4 && x <= hookX + 4 && y >= hookY - 4 && y <= hookY + 4;
}

bool WithinReach(int dx, int dy, int reach) {
  if (std::abs(dx) > reach || std::abs(dy) > reach) return false;
  const double distance = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
  return Fixed(distance) <= Fixed(reach);
}

}  // namespace qv
