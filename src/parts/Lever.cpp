/*
 * Implements a static seesaw whose tilt runs from 0 (left end down) through 4 (level) to 8 (right
 * end down), and tilt also picks the drawn frame and mask. Contacts and rope pulls arrive through
 * OnEvent and set swing to +1 or -1; ApplyForces then moves tilt a quarter per call until it
 * reaches an end, where swing returns to 0. Starting a swing may broadcast a lever kick to the
 * other objects. hitThisStep, reset by ClearForces, blocks further contacts in a sub-step once a
 * blow has kicked. changed records any push and is the lever's goal.
 */
#include "parts/Lever.h"

#include <cstdlib>

#include "gfx/Surface.h"
#include "physics/Rope.h"
#include "physics/RopeEnd.h"
#include "physics/StateHash.h"
#include "physics/World.h"

namespace qv {
namespace {

constexpr Fixed kSwingRate = Fixed(0.25);  // a full swing takes 32 sub-steps
// The hook points sit this far in from the ends.
constexpr int kHookInset = 6;
const char* const kTargetNames[kLeverTargetCount] = {"change its state"};

// (v.y, -v.x), normalised.
Vec2 PerpendicularUnit(Vec2 v) {
  Vec2 n(v.y, -v.x);
  Normalize(n);
  return n;
}

}  // namespace

const FrameSetInfo Lever::kFrameSetInfo = {"lever", "m_r1_000%1d.bmp", "A_m_r1_000%1d.bmp",
                                           kLeverFrameCount, 0};

FrameSet& Lever::Frames() {
  static FrameSet set;
  return set;
}

Lever::Lever() : share_(Frames()) {
  box = Box(0, 0, 78, 36);
  flags |= kFlagStatic;
  orientationCount = 2;
}

bool Lever::LoadImages() {
  return share_.Load(kFrameSetInfo, &frame);
}

bool Lever::Contains(int x, int y) const {
  return MaskContains(Frames(), tilt.ToInt(), x, y, 0);
}

Vec2 Lever::GetNormal(Fixed px, Fixed /*py*/) const {
  Vec2 c(box.x + box.w / 2, box.y + box.h / 2);
  // On the raised half, or at level, the normal is straight up (0, -1). On the lowered half it is
  // perpendicular to the arm from the lowered hook to the centre. Example: tilt 2, h 36, left half
  // gives lowLeft at c.y + 36*2/8 = c.y + 9.
  if (px < c.x) {
    if (tilt >= kLeverLevel) return Vec2(0, -1);
    Vec2 lowLeft(box.x + kHookInset, c.y + box.h * (kLeverLevel - tilt) / 8);
    return PerpendicularUnit(c - lowLeft);
  }
  if (tilt <= kLeverLevel) return Vec2(0, -1);
  Vec2 lowRight(box.x + box.w - kHookInset, c.y + box.h * (tilt - kLeverLevel) / 8);
  return PerpendicularUnit(lowRight - c);
}

bool Lever::AttachRope(int hook, RopeEnd* end) {
  if ((hook != kLeverLeftHook && hook != kLeverRightHook) || !end) return false;
  end->object = this;
  end->mode = kRopeModeTie;
  return true;
}

bool Lever::GetHookPoint(int hook, Vec2* point) const {
  if (!point) return false;
  // drop grows by h/8 per tilt step. At tilt 0 the left hook sits at the bottom and the right hook
  // at the top; at tilt 8 with h 36, drop is 36 and they swap.
  Fixed drop = tilt * (box.h / 8);
  if (hook == kLeverLeftHook) {
    *point = Vec2(box.x + kHookInset, box.y + box.h - drop);
    return true;
  }
  if (hook == kLeverRightHook) {
    *point = Vec2(box.x + box.w - kHookInset, box.y + drop);
    return true;
  }
  return false;
}

void Lever::ApplyForces(Fixed /*dt*/) {
  // With swing 0 nothing moves. Otherwise tilt is clamped exactly to 0 or 8 at the end it reaches;
  // from 8 with swing -1 that takes 32 calls.
  if (swing == 0) return;
  tilt += kSwingRate * swing;
  if (tilt <= kLeverLeftDown) {
    tilt = kLeverLeftDown;
    swing = 0;
  } else if (tilt >= kLeverRightDown) {
    tilt = kLeverRightDown;
    swing = 0;
  }
}

void Lever::Draw(Surface& surface) const {
  DrawFrame(surface, Frames(), tilt.ToInt(), 0);
}

void Lever::OnEvent(int event, GameObject* other, void* data) {
  // Contacts are ignored once hitThisStep is set, while rope pulls are not gated by it.
  if ((event & kEventContact) && !hitThisStep && data) {
    OnContact(other, *static_cast<const Vec2*>(data));
  }
  if ((event & kEventRopePull) && data) OnRopePull(other, *static_cast<const Vec2*>(data));
}

bool Lever::StartsFromRest(int way) const {
  // The lever counts as at rest when not swinging, or when its swing has already pinned it at the
  // end it was heading for; it can move only if it is not already at that end the wanted way.
  // Example: tilt 8 with way +1 gives false.
  bool atRest =
      swing == 0 || (swing > 0 && tilt >= kLeverRightDown) || (swing < 0 && tilt <= kLeverLeftDown);
  bool canMove = way > 0 ? tilt < kLeverRightDown : tilt > kLeverLeftDown;
  return atRest && canMove;
}

// Whatever touches a half pushes it down. Only a hard blow that sets the
// lever going from rest kicks: one that lands while it already swings (a
// ball still bouncing on it) would fling its neighbours in every sub-step.
void Lever::OnContact(GameObject* other, const Vec2& point) {
  changed = true;
  // The contact's x against the box centre picks the half, and the centre itself counts as right.
  // Swing is set even mid-swing, so a touch can reverse the lever.
  int way = point.x >= box.x + box.w / 2 ? 1 : -1;
  bool fromRest = StartsFromRest(way);
  swing = way;
  if (!other || !fromRest) return;
  // Only the integer part of the other object's vertical velocity is compared, so a speed of 1.9
  // does not kick.
  if (std::abs(other->GetVelocity().y.ToInt()) < 2) return;
  Kick(other);
  hitThisStep = true;
}

void Lever::OnRopePull(GameObject* rope, const Vec2& pull) {
  // The rope must still be in the world and report the rope kind before the static cast.
  if (!world || !rope || world->IndexOf(rope) < 0 || rope->GetKind() != kKindRope) return;
  const Rope& r = *static_cast<const Rope*>(rope);
  bool up = pull.y < 0;
  bool down = pull.y > 0;
  int way = 0;
  for (int i = 0; i < r.EndCount(); ++i) {
    const RopeEnd* end = r.End(i);
    Vec2 hook;
    if (!end || end->object != this || !GetHookPoint(end->hook, &hook)) continue;
    // For each rope end tied here, the hook it holds decides the way: raising the lowered end, or
    // lowering the raised end, swings the lever over. A pull that matches the current tilt, or any
    // pull at level, leaves way unchanged. With several ends the last deciding one wins.
    if (hook.x >= box.x + box.w / 2) {
      if (up && tilt > kLeverLevel)
        way = -1;
      else if (down && tilt < kLeverLevel)
        way = 1;
    } else {
      if (up && tilt < kLeverLevel)
        way = 1;
      else if (down && tilt > kLeverLevel)
        way = -1;
    }
  }
  // Unlike a contact, a rope pull never changes a swing already in progress.
  if (swing != 0 || way == 0) return;
  swing = way;
  changed = true;
  Kick(rope);
}

void Lever::Kick(GameObject* except) {
  if (!world) return;
  // Every object except this lever and except receives the fixed vector (0, 40) as data.
  Vec2 kick(0, 40);
  world->BroadcastEventExcept(kEventLeverKick, this, except, &kick);
}

const char* Lever::GetTargetName(int i) const {
  return TargetNameOf(kTargetNames, kLeverTargetCount, i);
}

void Lever::HashState(StateHasher& h) const {
  GameObject::HashState(h);
  h.Add(tilt);
  h.Add(swing);
  h.Add(hitThisStep);
  h.Add(changed);
}

}  // namespace qv
