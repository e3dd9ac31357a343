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

// How hook j of the object would hold a rope end (0 when it takes none),
// learned by offering it a scratch end.
int HookMode(GameObject& object, int hook);
// The hook's point halved to pixels; false when the object has no such hook.
bool HookPixel(const GameObject& object, int hook, int* x, int* y);
// Whether a pixel lies in the 8 x 8 square around a hook, edges included.
bool OnHook(int x, int y, int hookX, int hookY);
// Whether (dx, dy) pixels are within reach: both axes and the distance,
// measured as the game measures it, at most reach.
bool WithinReach(int dx, int dy, int reach);

}  // namespace qv
