/*
 * Converts half-pixel world values to whole pixels by halving and truncating them, for single
 * values and for an object's whole box.
 */
#include "game/board/BoardGeometry.h"

#include "physics/GameObject.h"

namespace qv {

int ToPixels(Fixed worldValue) {
  return (worldValue / 2).ToInt();
}

PixelRect PixelRectOf(const GameObject& object) {
  const Box b = object.GetBox();
  return {ToPixels(b.x), ToPixels(b.y), ToPixels(b.w), ToPixels(b.h)};
}

}  // namespace qv
