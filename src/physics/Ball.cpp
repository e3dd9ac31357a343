/*
 * Physics balls that roll, bounce with a bounce of 1.0 and can end up held in a bucket. Ball does
 * the shared work: a round hit test and normal, a spin frame driven by horizontal speed, goal
 * tracking and a kick from levers. TennisBall and Football differ only in size and in the frame
 * set they load. EnterBucket switches a ball into a static, non-colliding state, after which
 * spinning and drawing stop.
 */
#include "physics/Ball.h"

#include "gfx/Surface.h"
#include "physics/StateHash.h"

namespace qv {
namespace {

constexpr int kBallFrames = 9;
const Fixed kLeverLaunch = Fixed(60.0);
constexpr int kLeverPivotDepth = 100;

const char* const kBallTargetNames[kBallTargetCount] = {"hit the object", "get inside the bucket",
                                                        "fall and leave the screen"};

bool IsFloorPiece(const GameObject& obj) {
  return obj.GetKind() == kKindGround || obj.GetKind() == kKindGroundBlock;
}

}  // namespace

Ball::Ball() {
  bounce = Fixed(1.0);
}

bool Ball::Contains(int x, int y) const {
  if (!GameObject::Contains(x, y)) return false;
  // The radius is the box width halved in whole pixels. A 16-wide tennis ball therefore tests a
  // circle of radius 8 around box.x + 8, box.y + 8.
  const Fixed r(box.w.ToInt() / 2);
  const Fixed dx = box.x + r - x;
  const Fixed dy = box.y + r - y;
  return dx * dx + dy * dy <= r * r;
}

Vec2 Ball::GetNormal(Fixed px, Fixed py) const {
  // The box width serves for both axes, so the centre assumes a square box.
  Vec2 n(px - (box.x + box.w / 2), py - (box.y + box.w / 2));
  Normalize(n);
  return n;
}

void Ball::ApplyForces(Fixed /*dt*/) {}

void Ball::AdvanceFrame() {
  if (!inBucket) Spin();
}

void Ball::Spin() {
  const FrameSet& set = *GetImages();
  const Fixed speed = velocity.x < 0 ? -velocity.x : velocity.x;
  // Rate times speed equals kBallSpinFactor times velocity.x. The frame therefore runs backward
  // while the ball moves left and stands still when it has no horizontal speed.
  const Fixed rate = velocity.x < 0 ? -kBallSpinFactor : kBallSpinFactor;
  spinFrame += rate * speed;
  if (spinFrame >= set.frameCount) {
    spinFrame = Fixed();
  } else if (spinFrame < 0) {
    spinFrame = Fixed(set.frameCount - 1);
  }
}

void Ball::Draw(Surface& surface) const {
  if (!inBucket) DrawPicture(surface);
}

void Ball::DrawPicture(Surface& surface) const {
  DrawFrame(surface, *GetImages(), spinFrame.ToInt(), 0);
}

void Ball::OnEvent(int event, GameObject* other, void* /*data*/) {
  if (other == nullptr) return;
  // Any contact except with ground pieces counts toward the hit goal.
  if ((event & kEventContact) != 0 && !IsFloorPiece(*other)) hitObject_ = true;
  if ((event & kEventLeverKick) == 0 || other->GetKind() != kKindLever) return;
  const Box lever = other->GetBox();
  if (!IntersectBoxes(box, lever, nullptr)) return;
  // Flung away from a point below the middle of the lever.
  const Vec2 top(box.x + box.w / 2, box.y);
  // The pivot lies kLeverPivotDepth past lever.y + lever.h, level with the lever's middle in x. A
  // ball straight over it gets a purely vertical kick, while one off to the side is also flung
  // sideways. The added velocity is kLeverLaunch along that direction.
  const Vec2 pivot(lever.x + lever.w / 2, lever.y + lever.h + kLeverPivotDepth);
  Vec2 d = top - pivot;
  Normalize(d);
  velocity.x += kLeverLaunch * d.x;
  velocity.y += kLeverLaunch * d.y;
}

const char* Ball::GetTargetName(int i) const {
  return TargetNameOf(kBallTargetNames, kBallTargetCount, i);
}

bool Ball::IsTargetMet(int i) const {
  switch (i) {
    case kBallGoalHit:
      return hitObject_;
    case kBallGoalBucket:
      return (flags & ~kFlagCollidable) != 0;
    case kBallGoalLeaveScreen:
      return HasLeftScreen();
    default:
      return false;
  }
}

void Ball::EnterBucket(GameObject* holder) {
  // A second call, or a null holder, does nothing.
  if (inBucket || holder == nullptr) return;
  bucket = holder;
  flags &= ~kFlagCollidable;
  flags |= kFlagStatic;
  const Box b = holder->GetBox();
  SetBox(Box(b.x + 5, b.y + 4, Fixed(), Fixed()));
  // The holder carries the ball's mass from now on.
  holder->SetMass(holder->GetMass() + mass);
  velocity = Vec2();
  inBucket = true;
}

const FrameSetInfo TennisBall::kFrameSetInfo = {"ball\\t", "ball_2_000%1d.bmp",
                                                "A_ball_2_000%1d.bmp", kBallFrames, 0};

FrameSet& TennisBall::Frames() {
  static FrameSet set;
  return set;
}

TennisBall::TennisBall() : share_(Frames()) {
  box.w = Fixed(16);
  box.h = Fixed(16);
}

bool TennisBall::LoadImages() {
  return share_.Load(kFrameSetInfo, &spinFrame);
}

const FrameSetInfo Football::kFrameSetInfo = {"ball\\f", "ball_1_000%1d.bmp", "A_ball_1_000%1d.bmp",
                                              kBallFrames, 0};

FrameSet& Football::Frames() {
  static FrameSet set;
  return set;
}

Football::Football() : share_(Frames()) {
  box.w = Fixed(32);
  box.h = Fixed(32);
}

bool Football::LoadImages() {
  return share_.Load(kFrameSetInfo, &spinFrame);
}

void Ball::HashState(StateHasher& h) const {
  GameObject::HashState(h);
  h.Add(spinFrame);
  h.Add(inBucket);
  h.AddObject(bucket);
  h.Add(hitObject_);
}

}  // namespace qv
