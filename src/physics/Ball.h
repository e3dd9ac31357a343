#pragma once
#include "physics/GameObject.h"
#include "physics/PartConventions.h"

namespace qv {

// Goals of both balls.
constexpr int kBallGoalHit = 0;
constexpr int kBallGoalBucket = 1;
constexpr int kBallGoalLeaveScreen = 2;
constexpr int kBallTargetCount = 3;

// Tennis balls and footballs: full restitution, a rolling picture, caught by
// buckets, flung by levers.
class Ball : public GameObject {
 public:
  Ball();
  bool Contains(int x, int y) const override;
  Vec2 GetNormal(Fixed px, Fixed py) const override;
  void ApplyForces(Fixed dt) override;
  // Rolls the picture with the horizontal speed, unless held in a bucket.
  void AdvanceFrame() override;
  void Draw(Surface& surface) const override;
  void OnEvent(int event, GameObject* other, void* data) override;
  int GetTargetCount() const override { return targetCount; }
  const char* GetTargetName(int i) const override;
  bool IsTargetMet(int i) const override;
  void HashState(StateHasher& h) const override;

  // Taken into a bucket: static, not collidable, placed at the bucket's
  // mouth, its mass added to the bucket's. A held ball ignores the call.
  virtual void EnterBucket(GameObject* bucket);
  virtual bool IsInBucket() const { return inBucket; }
  virtual void SetInBucket(bool on) { inBucket = on; }

  // The rolling step and the picture without the in-bucket check: a bucket
  // that holds the ball rolls and draws it on its seat.
  void Spin();
  void DrawPicture(Surface& surface) const;

  // Whether the ball has touched anything but floor pieces in this run.
  bool HasHitObject() const { return hitObject_; }

  int targetCount = kBallTargetCount;
  bool inBucket = false;
  GameObject* bucket = nullptr;
  Fixed spinFrame;

 private:
  bool hitObject_ = false;
};

class TennisBall : public Ball {
 public:
  TennisBall();
  bool LoadImages() override;
  const char* GetName() const override { return kDisplayName; }
  int GetKind() const override { return kKindTennisBall; }
  const FrameSet* GetImages() const override { return &Frames(); }

  static constexpr const char* kDisplayName = "Tennis ball";
  static const FrameSetInfo kFrameSetInfo;
  static FrameSet& Frames();

 private:
  FrameShare share_;
};

class Football : public Ball {
 public:
  Football();
  bool LoadImages() override;
  const char* GetName() const override { return kDisplayName; }
  int GetKind() const override { return kKindFootball; }
  const FrameSet* GetImages() const override { return &Frames(); }

  static constexpr const char* kDisplayName = "Football";
  static const FrameSetInfo kFrameSetInfo;
  static FrameSet& Frames();

 private:
  FrameShare share_;
};

}  // namespace qv
