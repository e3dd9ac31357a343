/*
 * Bucket part: it catches up to three tennis balls or one football through its mouth, seats them
 * at fixed offsets each frame, draws them under its own picture and tracks three goals. balls
 * holds the caught objects in catch order; ballCount says how many entries are set. The first
 * ApplyForces call records the starting height, and touches before it never count towards the fall
 * goal.
 */
#include "parts/Bucket.h"

#include "gfx/Surface.h"
#include "physics/Ball.h"
#include "physics/RopeEnd.h"
#include "physics/StateHash.h"
#include "physics/World.h"

namespace qv {
namespace {

// The frame whose mask is the bucket's shape (not the one drawn).
constexpr int kShapeFrame = 1;
// Seats from the bucket's top-left corner.
const int kTennisSeats[kBucketCapacity][2] = {{6, 4}, {16, 4}, {11, -4}};
// The football sits 10 units above the bucket's top edge, 4 in from its left.
const int kFootballSeat[2] = {4, -10};
const char* const kTargetNames[kBucketTargetCount] = {
    "fall to the object",
    "hold a ball",
    "fall and leave the screen",
};

bool IsBallKind(int kind) {
  return kind == kKindTennisBall || kind == kKindFootball;
}

}  // namespace

const FrameSetInfo Bucket::kFrameSetInfo = {"bucket", "m_v2_00%02d.bmp", "A_m_v2_00%02d.bmp",
                                            kBucketFrameCount, 0};

FrameSet& Bucket::Frames() {
  static FrameSet set;
  return set;
}

Bucket::Bucket() : share_(Frames()) {
  box = Box(0, 0, 36, 46);
}

bool Bucket::LoadImages() {
  return share_.Load(kFrameSetInfo, &frame);
}

bool Bucket::Contains(int x, int y) const {
  return MaskContains(Frames(), kShapeFrame, x, y, 0);
}

Vec2 Bucket::GetNormal(Fixed px, Fixed py) const {
  Vec2 c = GetCenter();
  Vec2 n(px - c.x, py - c.y);
  Normalize(n);
  return n;
}

bool Bucket::AttachRope(int hook, RopeEnd* end) {
  return AttachAtOnlyHook(this, hook, end, kRopeModeTie);
}

bool Bucket::GetHookPoint(int hook, Vec2* point) const {
  // The hook is at the top centre, where a rope holds the bucket from above.
  if (hook != 0 || !point) return false;
  *point = Vec2(box.x + box.w / 2, box.y);
  return true;
}

GameObject* Bucket::HeldBall(int i) const {
  // An index outside 0..ballCount-1 gives null.
  return i >= 0 && i < ballCount ? balls[i] : nullptr;
}

void Bucket::ApplyForces(Fixed /*dt*/) {
  // Only the first call records startY_; later calls return at once.
  if (started_) return;
  started_ = true;
  startY_ = box.y;
}

void Bucket::OnEvent(int event, GameObject* other, void* data) {
  // data is the contact point, read as a Vec2 by Catch.
  if (!(event & kEventContact) || !other || !data) return;
  NoteTouch(*other);
  if (IsBallKind(other->GetKind())) Catch(*other, *static_cast<const Vec2*>(data));
}

// A fall ends on something other than a ball once the bucket has come down
// far enough; standing where it was placed never counts.
void Bucket::NoteTouch(const GameObject& other) {
  if (!started_ || IsBallKind(other.GetKind())) return;
  // y grows downward, so a positive difference is a drop. Example: placed at y 100, a touch at y
  // 125 counts (25 ≥ 20) and one at y 110 does not.
  if (box.y - startY_ >= kBucketFallDistance) fellOnObject_ = true;
}

void Bucket::Catch(GameObject& other, const Vec2& point) {
  // Example: with height 46 the mouth is the band above box.y + 11.5.
  if (point.y >= box.y + box.h / 4) return;  // only the mouth catches
  auto* ball = dynamic_cast<Ball*>(&other);
  if (!ball) return;
  bool tennis = other.GetKind() == kKindTennisBall;
  // A tennis ball needs a free seat out of three; a football needs an empty bucket.
  if (tennis ? ballCount >= kBucketCapacity : ballCount != 0) return;
  // The ball is told first, then stored, so ballCount moves only for balls that are kept.
  ball->EnterBucket(this);
  balls[ballCount++] = &other;
}

void Bucket::AdvanceFrame() {
  for (int i = 0; i < ballCount; ++i) {
    auto* ball = static_cast<Ball*>(balls[i]);
    // A tennis ball's seat comes from its catch index i, so balls keep their seats in catch order.
    const int* seat = ball->GetKind() == kKindTennisBall ? kTennisSeats[i] : kFootballSeat;
    ball->SetPosition(box.x + seat[0], box.y + seat[1]);
    ball->Spin();
  }
}

void Bucket::Draw(Surface& surface) const {
  // The balls are drawn first so that the bucket's frame covers them.
  for (int i = 0; i < ballCount; ++i) static_cast<const Ball*>(balls[i])->DrawPicture(surface);
  DrawFrame(surface, Frames(), 0, 0);
}

const char* Bucket::GetTargetName(int i) const {
  return TargetNameOf(kTargetNames, kBucketTargetCount, i);
}

bool Bucket::IsTargetMet(int i) const {
  switch (i) {
    case kBucketGoalFallToObject:
      return fellOnObject_;
    case kBucketGoalHoldBall:
      return ballCount > 0;
    case kBucketGoalLeaveScreen:
      return HasLeftScreen();
    default:
      return false;
  }
}

void Bucket::HashState(StateHasher& h) const {
  GameObject::HashState(h);
  h.Add(ballCount);
  // Each held object is hashed in order, so both which balls are held and their order change the
  // hash.
  for (int i = 0; i < ballCount; ++i) h.AddObject(balls[i]);
  h.Add(started_);
  h.Add(startY_);
  h.Add(fellOnObject_);
}

}  // namespace qv
