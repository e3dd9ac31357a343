#pragma once
#include "math/Geometry.h"

namespace qv {

class GameObject;

// World units are half pixels: a world length halved, in whole pixels.
int ToPixels(Fixed worldValue);

// An object's box halved to pixels.
struct PixelRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
};
PixelRect PixelRectOf(const GameObject& object);

}  // namespace qv
