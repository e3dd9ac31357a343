/*
 * Models a gear wheel that turns only in sub-steps in which something drives it. ClearForces wipes
 * the spinning and drivenThisStep marks, and Drive sets them again, steps the animation frame and
 * rebroadcasts the drive. OnEvent routes drive events to Drive and shoves touching objects while
 * the wheel spins. Meshing pinions pass the turn on reversed; pinions joined by a loop rope pass
 * it on unchanged.
 */
#include "parts/Pinion.h"

#include <cstdlib>

#include "gfx/Surface.h"
#include "physics/LoopRope.h"
#include "physics/RopeEnd.h"
#include "physics/StateHash.h"
#include "physics/World.h"

namespace qv {
namespace {

constexpr int kPinionFrameCount = 13;
constexpr Fixed kPinionFrameStep = Fixed(0.2);
constexpr Fixed kPinionLastFrame = Fixed(12.98);
// Half the distance between two centres, per axis, within which pinions mesh.
constexpr int kMeshReach = 15;
const Fixed kPinionPush = kGravity * 3;
const char* const kPinionTargets[] = {"be spinning"};

int Reversed(int direction) {
  if (direction == kTurnForward) return kTurnBackward;
  if (direction == kTurnBackward) return kTurnForward;
  return kTurnNone;
}

}  // namespace

const FrameSetInfo Pinion::kFrameSetInfo = {"pinion", "S2A_00%02d.bmp", "A_s2a_00%02d.bmp",
                                            kPinionFrameCount, 0};

FrameSet& Pinion::Frames() {
  static FrameSet set;
  return set;
}

Pinion::Pinion() : share_(Frames()) {
  flags |= kFlagStatic;
  box = Box(Fixed(), Fixed(), Fixed(28), Fixed(28));
}

bool Pinion::LoadImages() {
  return share_.Load(kFrameSetInfo, &frame);
}

Vec2 Pinion::WheelCentre() const {
  return Vec2(box.x + box.w / 2, box.y + box.w / 2);
}

// The box test rejects most points cheaply. The circle test then uses radius box.w/2 around
// WheelCentre, so with the 28-pixel box a point 15 pixels from the centre is refused.
bool Pinion::Contains(int x, int y) const {
  if (!GameObject::Contains(x, y)) return false;
  Vec2 c = WheelCentre();
  Fixed dx = Fixed(x) - c.x, dy = Fixed(y) - c.y, r = box.w / 2;
  return dx * dx + dy * dy <= r * r;
}

Vec2 Pinion::GetNormal(Fixed px, Fixed py) const {
  Vec2 n = Vec2(px, py) - WheelCentre();
  NormalizeWide(n);
  return n;
}

void Pinion::ClearForces() {
  spinning = false;
  drivenThisStep = false;
}

void Pinion::Draw(Surface& surface) const {
  // The teeth reach past the box.
  DrawFrame(surface, Frames(), frame.ToInt(), 0, Vec2(Fixed(-4), Fixed(-4)));
}

bool Pinion::SharesBeltWith(const GameObject* other) const {
  if (world == nullptr) return false;
  for (int i = 0; i < world->Count(); ++i) {
    GameObject* o = world->At(i);
    if (o == nullptr || o->GetKind() != kKindLoopRope) continue;
    auto* belt = dynamic_cast<LoopRope*>(o);
    if (belt != nullptr && belt->Joins(this, other)) return true;
  }
  return false;
}

void Pinion::Drive(GameObject* driver) {
  spinning = true;
  // A null driver marks the wheel as spinning but leaves frame and direction unchanged.
  if (driver == nullptr) return;
  const bool fromPinion = driver->GetKind() == kKindPinion;
  // A pinion can drive this wheel only once per sub-step. Without this guard, two meshing pinions
  // would keep re-driving each other through their broadcasts.
  if (fromPinion && drivenThisStep) return;
  bool belt = false;
  if (fromPinion) {
    Vec2 d = GetCenter() - driver->GetCenter();
    // Half the centre offset per axis, truncated. Centres 28 apart in x give 14 and mesh; centres
    // 32 apart give 16 and need a shared belt.
    int dx = std::abs((d.x / 2).ToInt()), dy = std::abs((d.y / 2).ToInt());
    if (dx > kMeshReach || dy > kMeshReach) {
      if (!SharesBeltWith(driver)) return;
      belt = true;
    }
  }
  drivenThisStep = true;
  const int spin = driver->GetSpin();
  // A non-pinion driver or a belt keeps the driver's spin. Meshing swaps forward and backward and
  // leaves still as still.
  direction = (!fromPinion || belt) ? spin : Reversed(spin);
  if (direction == kTurnNone) return;
  if (direction == kTurnForward) {
    frame += kPinionFrameStep;
    // Steps of 0.2 move forward through frames 0 to 12 and wrap to 0 at 13. Going backward,
    // dropping below 0 jumps to 12.98, so the last frame is shown next.
    if (frame >= kPinionFrameCount) frame = Fixed();
  } else {
    frame -= kPinionFrameStep;
    if (frame < 0) frame = kPinionLastFrame;
  }
  // Relays the drive to the rest of the world; receivers' OnEvent takes the event's data pointer
  // as their driver.
  if (world != nullptr)
    world->BroadcastEventExcept(kEventDrive, this, fromPinion ? driver : this, this);
}

void Pinion::OnEvent(int event, GameObject* other, void* data) {
  if ((event & kEventDrive) != 0) {
    Drive(static_cast<GameObject*>(data));
    return;
  }
  // Pushes only while this sub-step's drive mark is set, and never pushes static objects.
  if ((event & kEventContact) == 0 || !spinning || other == nullptr) return;
  // Always toward +x, whichever way the wheel turns.
  if (!other->IsStatic()) other->AddForce(this, Vec2(kPinionPush * other->GetMass(), Fixed()));
}

bool Pinion::AttachRope(int hook, RopeEnd* end) {
  return AttachAtOnlyHook(this, hook, end, kRopeModeWheel);
}

bool Pinion::GetHookPoint(int hook, Vec2* point) const {
  if (hook != 0) return false;
  *point = GetCenter();
  return true;
}

const char* Pinion::GetTargetName(int i) const {
  return TargetNameOf(kPinionTargets, 1, i);
}

void Pinion::HashState(StateHasher& h) const {
  GameObject::HashState(h);
  h.Add(frame);
  h.Add(spinning);
  h.Add(direction);
  h.Add(drivenThisStep);
}

}  // namespace qv
