/*
 * Balloon part: it pushes itself upward slightly harder than gravity pulls, steps its frame back
 * and forth, pops when a bullet's centre falls inside its mask, and reports three goals. Frames()
 * holds one static FrameSet for every balloon, loaded through share_ in LoadImages; Contains and
 * the bullet test read mask frame 0 of it.
 */
#include "parts/Balloon.h"

#include "gfx/Surface.h"
#include "physics/RopeEnd.h"
#include "physics/StateHash.h"
#include "physics/World.h"

namespace qv {
namespace {

// Slightly more than the gravity field's 9 per unit of mass.
constexpr int kLiftPerMass = 10;
// Raw 50 is about 0.195 of a frame, so one pass through the 10 frames takes about 51 ticks.
constexpr Fixed kSwayStep = Fixed::FromRaw(5 * 10);  // per tick
const char* const kTargetNames[kBalloonTargetCount] = {
    "touch an object",
    "be blown up by a bullet",
    "fly off",
};

}  // namespace

const FrameSetInfo Balloon::kFrameSetInfo = {"balloon", "m_p1m2_000%1d.bmp", "A_m_p1m2_000%1d.bmp",
                                             kBalloonFrameCount, 0};

FrameSet& Balloon::Frames() {
  static FrameSet set;
  return set;
}

Balloon::Balloon() : share_(Frames()) {
  box = Box(0, 0, 38, 40);
  mass = Fixed(25);
}

bool Balloon::LoadImages() {
  return share_.Load(kFrameSetInfo, &frame);
}

bool Balloon::Contains(int x, int y) const {
  return MaskContains(Frames(), 0, x, y, 0);
}

Vec2 Balloon::GetNormal(Fixed px, Fixed py) const {
  Vec2 c = GetCenter();
  Vec2 n(px - c.x, py - c.y);
  Normalize(n);
  return n;
}

bool Balloon::AttachRope(int hook, RopeEnd* end) {
  return AttachAtOnlyHook(this, hook, end, kRopeModeTie);
}

bool Balloon::GetHookPoint(int hook, Vec2* point) const {
  if (hook != 0 || !point) return false;
  *point = Vec2(box.x + box.w / 2, box.y + box.h);
  return true;
}

void Balloon::ApplyForces(Fixed /*dt*/) {
  // y grows downward, so a negative force lifts. With mass 25 the force is Fixed(-10) * 25 = -250.
  AddForce(this, Vec2(0, Fixed(-kLiftPerMass) * mass));
}

// Touches count for the touch goal; a bullet whose centre passes through the
// balloon's shape pops it (it leaves the run and its ropes go slack) and
// flies on.
void Balloon::OnEvent(int event, GameObject* other, void* /*data*/) {
  if (event & kEventContact) touched_ = true;
  if ((event & kEventBullet) && other && !removed) {
    Vec2 c = other->GetCenter();
    // The bullet's centre is cut to whole units before the mask test, so only its centre point
    // counts, not its full shape.
    if (MaskContains(Frames(), 0, c.x.ToInt(), c.y.ToInt(), 0)) Remove();
  }
}

void Balloon::AdvanceFrame() {
  // Example: at frame 9.9 the step gives about 10.1, which is clamped to 9 and turns the sway
  // back. Below 0, the frame is clamped to 0 and turns forward again.
  frame += kSwayStep * animDirection;
  if (frame >= kBalloonFrameCount) {
    animDirection = -1;
    frame = kBalloonFrameCount - 1;
  } else if (frame < 0) {
    frame = 0;
    animDirection = 1;
  }
}

void Balloon::Draw(Surface& surface) const {
  DrawFrame(surface, Frames(), frame.ToInt(), 0);
}

const char* Balloon::GetTargetName(int i) const {
  return TargetNameOf(kTargetNames, kBalloonTargetCount, i);
}

bool Balloon::IsTargetMet(int i) const {
  switch (i) {
    case kBalloonGoalTouch:
      return touched_;
    case kBalloonGoalPopped:
      return removed;
    case kBalloonGoalFlyOff:
      // The bottom edge is above y 0, so the whole balloon has risen off the top.
      return box.y + box.h < 0;
    default:
      return false;
  }
}

// The sway and touch state follow the base state, so runs that differ only in these still hash
// differently.
void Balloon::HashState(StateHasher& h) const {
  GameObject::HashState(h);
  h.Add(frame);
  h.Add(animDirection);
  h.Add(touched_);
}

}  // namespace qv
