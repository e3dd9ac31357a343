/*
 * Decides where the board accepts a part and which hooks a rope or belt click can take. The part
 * checks test a box against whole-pixel positions, against the board area above the button strip
 * and against other collidable shapes. The hook choices start from every hook in the world that
 * accepts an end. They keep those the click acts on, then only those with a cursor pixel that
 * grabs that hook alone. CanTieRope and CanTieBelt replay a click sequence through these choices,
 * growing the list of ends one hook at a time.
 */
#include "game/Placement.h"

#include <cmath>
#include <cstdlib>

#include "physics/RopeEnd.h"
#include "physics/World.h"

namespace qv {
namespace {

struct Pixel {
  int x = 0;
  int y = 0;
};

// Adapts the pixel lookup to a Pixel; out is written only when the hook exists.
bool HookPixel(const HookRef& h, Pixel* out) {
  return HookPixel(h, &out->x, &out->y);
}

bool InGrip(Pixel cursor, Pixel hook) {
  return OnHook(cursor.x, cursor.y, hook.x, hook.y);
}

// The band from the last end to the cursor.
bool InReach(Pixel from, Pixel cursor, int reach) {
  return WithinReach(cursor.x - from.x, cursor.y - from.y, reach);
}

// A hook that accepts an end, with its screen pixel and the mode its scratch end reported.
struct Candidate {
  HookRef hook;
  Pixel at;
  int mode = kRopeModeNone;
};

// Collects every hook of each present, non-removed object that both accepts an end and has a
// point, in world order and then hook index.
std::vector<Candidate> WorldHooks(const World& world) {
  std::vector<Candidate> hooks;
  for (int i = 0; i < world.Count(); ++i) {
    GameObject* o = world.At(i);
    if (o == nullptr || o->IsRemoved()) continue;
    for (int j = 0; j < o->GetHookCount(); ++j) {
      Candidate c{HookRef{o, j}, Pixel{}, kRopeModeNone};
      c.mode = HookMode(c.hook);
      if (c.mode != kRopeModeNone && HookPixel(c.hook, &c.at)) hooks.push_back(c);
    }
  }
  return hooks;
}

// Whether some cursor spot takes this hook and no other: on the screen, in
// its square, in reach of the anchor (when there is one) and outside the
// squares of every other hook the click acts on.
bool HasCursorSpot(const Candidate& target, const std::vector<const Candidate*>& active,
                   const Pixel* anchor, int reach, const BoardArea& area, Pixel* spot) {
  // Scans the 9 x 9 square (kHookGrip 4 on each side) row by row from its top-left, so the
  // reported spot is the first qualifying pixel in that order.
  for (int y = target.at.y - kHookGrip; y <= target.at.y + kHookGrip; ++y) {
    for (int x = target.at.x - kHookGrip; x <= target.at.x + kHookGrip; ++x) {
      // Pixels off the screen are skipped; the lower limit here is the full height, not the strip
      // top.
      if (x < 0 || y < 0 || x >= area.width || y >= area.height) continue;
      const Pixel cursor{x, y};
      if (anchor != nullptr && !InReach(*anchor, cursor, reach)) continue;
      bool alone = true;
      for (const Candidate* other : active) {
        // The target itself is in active, so it is skipped by comparing hook references; any other
        // hook whose square holds the cursor would also take the click.
        if (!(other->hook == target.hook) && InGrip(cursor, other->at)) alone = false;
      }
      if (alone) {
        *spot = cursor;
        return true;
      }
    }
  }
  return false;
}

bool IsTieMode(int mode) {
  return (mode & kRopeModeTie) != 0;
}

// The choices of one click, given which hooks the click acts on and which of
// those finish.
template <typename Acts, typename Finishes>
std::vector<HookChoice> Choices(const World& world, const Pixel* anchor, int reach,
                                const BoardArea& area, Acts acts, Finishes finishes) {
  // active points into hooks, which is not changed afterwards, so the pointers stay valid for the
  // whole call.
  const std::vector<Candidate> hooks = WorldHooks(world);
  std::vector<const Candidate*> active;
  for (const Candidate& c : hooks) {
    if (acts(c)) active.push_back(&c);
  }
  std::vector<HookChoice> choices;
  for (const Candidate* c : active) {
    Pixel spot;
    if (HasCursorSpot(*c, active, anchor, reach, area, &spot)) {
      choices.push_back(HookChoice{c->hook, finishes(*c), spot.x, spot.y});
    }
  }
  return choices;
}

bool WalkChoices(const std::vector<HookRef>& ends,
                 std::vector<HookChoice> (*next)(const World&, const std::vector<HookRef>&,
                                                 const BoardArea&),
                 const World& world, const BoardArea& area) {
  std::vector<HookRef> tied;
  // Each end is checked against the choices for the ends before it, as if the player clicked them
  // in this order.
  for (std::size_t i = 0; i < ends.size(); ++i) {
    bool taken = false;
    bool finished = false;
    for (const HookChoice& c : next(world, tied, area)) {
      if (!(c.hook == ends[i])) continue;
      taken = true;
      finished = c.finishes;
    }
    if (!taken) return false;
    tied.push_back(ends[i]);
    // A finished rope takes no more clicks; it must be the last end.
    if (finished) return i + 1 == ends.size();
  }
  // Every end was taken but none finished, so an open rope or an empty list is not a tie.
  return false;
}

}  // namespace

BoardArea BoardAreaFor(int width, int height, int bigFontLineHeight) {
  BoardArea area;
  area.width = width;
  area.height = height;
  // For example, height 320 and a 16-pixel line give stripTop 296.
  area.stripTop = height - bigFontLineHeight - 8;
  return area;
}

bool IsOnWholePixels(const GameObject& part) {
  const std::int32_t twoUnits = 2 * kOne;
  // Both raw corner coordinates must be multiples of two world units; the box size is not checked.
  return part.box.x.Raw() % twoUnits == 0 && part.box.y.Raw() % twoUnits == 0;
}

bool IsInsideBoard(const GameObject& part, const BoardArea& area) {
  const Box& b = part.box;
  // The pixel limits are doubled into world units, the two units per pixel that IsOnWholePixels
  // relies on, and the box must end at or above the strip top.
  return b.x >= Fixed(0) && b.y >= Fixed(0) && b.x + b.w <= Fixed(2 * area.width) &&
         b.y + b.h <= Fixed(2 * area.stripTop);
}

const GameObject* FindOverlap(const World& world, const GameObject& part) {
  // A non-collidable part never overlaps anything.
  if (!part.IsCollidable()) return nullptr;
  Vec2 point;
  for (int i = 0; i < world.Count(); ++i) {
    const GameObject* other = world.At(i);
    if (other == &part || !other->IsCollidable()) continue;
    // The cheap box test runs first; a contact point is what confirms the shapes touch, and the
    // point itself is discarded.
    if (world.BoxesOverlap(part, *other) && world.FindContactPoint(part, *other, &point)) {
      return other;
    }
  }
  return nullptr;
}

bool HookPixel(const GameObject& object, int hook, int* x, int* y) {
  Vec2 p;
  if (!object.GetHookPoint(hook, &p)) return false;
  *x = WorldToPixel(p.x);
  *y = WorldToPixel(p.y);
  return true;
}

bool HookPixel(const HookRef& hook, int* x, int* y) {
  return hook.object != nullptr && HookPixel(*hook.object, hook.hook, x, y);
}

bool OnHook(int x, int y, int hookX, int hookY) {
  return std::abs(x - hookX) <= kHookGrip && std::abs(y - hookY) <= kHookGrip;
}

bool WithinReach(int dx, int dy, int reach) {
  // A distance beyond reach on either axis is rejected at once. Otherwise, for example, dx 3, dy 4
  // and reach 5 give d 5.0, and Fixed(5.0) <= Fixed(5) accepts.
  if (std::abs(dx) > reach || std::abs(dy) > reach) return false;
  const double d = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
  return Fixed(d) <= Fixed(reach);
}

int HookMode(const HookRef& hook) {
  if (hook.object == nullptr) return kRopeModeNone;
  RopeEnd scratch;
  // A hook that refuses the scratch end has no mode.
  if (!hook.object->AttachRope(hook.hook, &scratch)) return kRopeModeNone;
  return scratch.mode;
}

std::vector<HookChoice> RopeChoices(const World& world, const std::vector<HookRef>& ends,
                                    const BoardArea& area) {
  // Two or more ends with a tie hook last make a finished rope, which takes no more clicks.
  if (ends.size() >= 2 && IsTieMode(HookMode(ends.back()))) return {};  // finished
  if (ends.empty()) {
    // The first end must be a hook whose mode is exactly tie; with no anchor there is no reach
    // limit, and a first click never finishes.
    auto tie = [](const Candidate& c) { return c.mode == kRopeModeTie; };
    auto never = [](const Candidate&) { return false; };
    return Choices(world, nullptr, kRopeReach, area, tie, never);
  }
  Pixel anchor;
  // Reach is measured from the last end; if that hook has no point, no hook can be taken.
  if (!HookPixel(ends.back(), &anchor)) return {};
  const GameObject* first = ends.front().object;
  auto any = [](const Candidate&) { return true; };
  // A tie hook finishes the rope only on an object other than the first end's, so the rope cannot
  // close on the object it started from.
  auto finishes = [first](const Candidate& c) {
    return IsTieMode(c.mode) && c.hook.object != first;
  };
  return Choices(world, &anchor, kRopeReach, area, any, finishes);
}

std::vector<HookChoice> BeltChoices(const World& world, const std::vector<HookRef>& ends,
                                    const BoardArea& area) {
  auto wheel = [](const Candidate& c) { return c.mode == kRopeModeWheel; };
  if (ends.empty()) {
    auto never = [](const Candidate&) { return false; };
    return Choices(world, nullptr, kBeltReach, area, wheel, never);
  }
  // A belt has exactly two ends, so nothing more is offered after the second.
  if (ends.size() != 1) return {};
  Pixel anchor;
  if (!HookPixel(ends.front(), &anchor)) return {};
  const GameObject* first = ends.front().object;
  // Only a wheel of another object takes the second end.
  auto otherWheel = [first](const Candidate& c) {
    return c.mode == kRopeModeWheel && c.hook.object != first;
  };
  // Every valid second wheel finishes the belt.
  return Choices(world, &anchor, kBeltReach, area, otherWheel,
                 [](const Candidate&) { return true; });
}

bool CanTieRope(const World& world, const std::vector<HookRef>& ends, const BoardArea& area) {
  return WalkChoices(ends, RopeChoices, world, area);
}

bool CanTieBelt(const World& world, const std::vector<HookRef>& ends, const BoardArea& area) {
  return WalkChoices(ends, BeltChoices, world, area);
}

}  // namespace qv
