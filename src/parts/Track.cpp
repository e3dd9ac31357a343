/*
 * A conveyor belt that a loop rope drives. OnEvent turns drive events from loop ropes into Drive,
 * which sets moving for good, records the driver's direction and steps the belt frame. From then
 * on, contact events push the touching object horizontally.
 */
#include "parts/Track.h"

#include "gfx/Surface.h"
#include "parts/Pinion.h"
#include "physics/RopeEnd.h"
#include "physics/StateHash.h"

namespace qv {
namespace {

constexpr int kTrackFrameCount = 16;
// Only the first four frames are the running belt.
constexpr int kTrackShownFrames = 4;
constexpr Fixed kTrackFrameStep = Fixed(0.2);
constexpr Fixed kTrackLastFrame = Fixed(3.98);
const Fixed kTrackPush = kGravity * 9;
const char* const kTrackTargets[] = {"get moving"};

}  // namespace

const FrameSetInfo Track::kFrameSetInfo = {"track", "T1_00%02d.bmp", "A_t1_00%02d.bmp",
                                           kTrackFrameCount, 0};

FrameSet& Track::Frames() {
  static FrameSet set;
  return set;
}

Track::Track() : share_(Frames()) {
  flags |= kFlagStatic;
  box = Box(Fixed(), Fixed(), Fixed(44), Fixed(22));
}

bool Track::LoadImages() {
  return share_.Load(kFrameSetInfo, &frame);
}

bool Track::Contains(int x, int y) const {
  // Hit tests always use frame 0's mask, unmirrored, whatever frame is drawn.
  return MaskContains(Frames(), 0, x, y, 0);
}

void Track::Draw(Surface& surface) const {
  DrawFrame(surface, Frames(), frame.ToInt(), 0);
}

void Track::Drive(const GameObject* driver) {
  // Set even when the driver is null or still; direction and frame are then left as they were.
  moving = true;
  const int spin = driver != nullptr ? driver->GetSpin() : kTurnNone;
  if (spin == kTurnForward) {
    direction = kTurnForward;
    frame += kTrackFrameStep;
    // Forward steps of 0.2 cycle through frames 0 to 3; going backward, dropping below 0 jumps to
    // 3.98.
    if (frame >= kTrackShownFrames) frame = Fixed();
  } else if (spin == kTurnBackward) {
    direction = kTurnBackward;
    frame -= kTrackFrameStep;
    if (frame < 0) frame = kTrackLastFrame;
  }
}

void Track::OnEvent(int event, GameObject* other, void* data) {
  if ((event & kEventDrive) != 0 && other != nullptr && other->GetKind() == kKindLoopRope) {
    Drive(static_cast<const GameObject*>(data));
    return;
  }
  // For contact events, data holds the contact point.
  if ((event & kEventContact) == 0 || !moving || other == nullptr || data == nullptr) return;
  const Vec2& p = *static_cast<const Vec2*>(data);
  Fixed push = kTrackPush * other->GetMass();
  if (direction == kTurnBackward) push = -push;
  // Under the belt the surface runs the other way.
  if (p.y > box.y + box.h / 2) push = -push / 3;
  other->AddForce(this, Vec2(push, Fixed()));
}

bool Track::AttachRope(int hook, RopeEnd* end) {
  return AttachAtOnlyHook(this, hook, end, kRopeModeWheel);
}

bool Track::GetHookPoint(int hook, Vec2* point) const {
  if (hook != 0) return false;
  *point = GetCenter();
  return true;
}

const char* Track::GetTargetName(int i) const {
  return TargetNameOf(kTrackTargets, 1, i);
}

void Track::HashState(StateHasher& h) const {
  GameObject::HashState(h);
  h.Add(frame);
  h.Add(moving);
  h.Add(direction);
}

}  // namespace qv
