#pragma once
#include <vector>

#include "gfx/Display.h"

namespace qv {

class GameObject;
class World;

// The part of the screen where the board lets the player put parts, in
// pixels: the whole screen less the button strip along its bottom.
struct BoardArea {
  int width = kScreenWidth;
  int height = kScreenHeight;
  // First pixel row of the button strip.
  int stripTop = kScreenHeight;
};

// The strip is as tall as a line of the big font plus 8 pixels.
BoardArea BoardAreaFor(int width, int height, int bigFontLineHeight);

// Reach of an open rope and of a belt with one wheel, in pixels from the
// last end's hook to the cursor.
constexpr int kRopeReach = 400;
constexpr int kBeltReach = 75;
// Half the side of the square around a hook that the cursor must hit.
constexpr int kHookGrip = 4;

// The board moves parts by whole pixels, so a part's corner sits at even
// world units.
bool IsOnWholePixels(const GameObject& part);
// The whole box on the screen and above the button strip.
bool IsInsideBoard(const GameObject& part, const BoardArea& area);
// The board's overlap test for a part being put down: a collidable part must
// not touch the shape of any other collidable object of the world. Returns
// the first object in the way, or null.
const GameObject* FindOverlap(const World& world, const GameObject& part);

// A hook of an object that a rope or belt end goes on.
struct HookRef {
  GameObject* object = nullptr;
  int hook = 0;
  bool operator==(const HookRef&) const = default;
};

// How the hook holds an end (kRopeMode...), learned as the board does: by
// offering a scratch end. kRopeModeNone for a hook that refuses.
int HookMode(const HookRef& hook);
// The hook's point on the screen, in pixels; false when the object has no
// such hook.
bool HookPixel(const GameObject& object, int hook, int* x, int* y);
bool HookPixel(const HookRef& hook, int* x, int* y);
// Whether a cursor pixel lies in the square around a hook's pixel.
bool OnHook(int x, int y, int hookX, int hookY);
// Whether a cursor this far from the last end's hook is within reach: the
// board compares the distance through a double square root converted to Fixed.
bool WithinReach(int dx, int dy, int reach);

// A hook a click can take next, and whether that click finishes the rope or
// belt.
struct HookChoice {
  HookRef hook;
  bool finishes = false;
  // A cursor spot that takes this hook and no other, in pixels.
  int spotX = 0;
  int spotY = 0;
};

// The hooks of the world that the next click of the rope step takes on a
// held rope that has these ends so far. A hook counts only when some cursor
// spot on the screen lies in its square, within reach when the rope is open,
// and in no square of another hook the click would take as well.
std::vector<HookChoice> RopeChoices(const World& world, const std::vector<HookRef>& ends,
                                    const BoardArea& area);
// The same for the belt step.
std::vector<HookChoice> BeltChoices(const World& world, const std::vector<HookRef>& ends,
                                    const BoardArea& area);
// Whether clicking the hooks in this order ties a finished rope (belt).
bool CanTieRope(const World& world, const std::vector<HookRef>& ends, const BoardArea& area);
bool CanTieBelt(const World& world, const std::vector<HookRef>& ends, const BoardArea& area);

}  // namespace qv
