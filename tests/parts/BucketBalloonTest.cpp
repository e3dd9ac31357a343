/*
 * Checks buckets and balloons in two ways: as bare objects driven by direct OnEvent, AdvanceFrame
 * and ApplyForces calls, and inside a Scene stepped with SubSteps. Touch sends a bucket a contact
 * at a chosen depth below its top. BucketScene and BalloonScene declare InstalledFrames before
 * Scene, so the class frames of a given pixel size are in place before any part is added.
 * BalloonScene also clears the top rows of balloon frame 0 so that a bullet can pass through that
 * strip.
 */
#include <gtest/gtest.h>

#include "gfx/Surface.h"
#include "parts/Balloon.h"
#include "parts/Bucket.h"
#include "parts/Bullet.h"
#include "parts/PartScene.h"
#include "physics/Ball.h"
#include "physics/Ground.h"
#include "physics/Rope.h"

namespace qv {
namespace {

using test::InstalledFrames;
using test::Scene;

// A contact of ball with the bucket at height dy below its top.
void Touch(Bucket& bucket, GameObject& ball, int dy) {
  // The point is 18 units right of the bucket's left edge and dy units below its top.
  Vec2 p(bucket.box.x + 18, bucket.box.y + dy);
  bucket.OnEvent(kEventContact, &ball, &p);
}

TEST(Bucket, CatchesBallsOnlyByItsMouth) {
  // The bucket is 2 × 23 = 46 units high, so its top quarter, the mouth, ends at 11.5. A contact
  // at 11 is caught and one at 12 is not.
  for (int dy : {11, 12}) {
    Bucket bucket;
    bucket.SetPosition(Fixed(100), Fixed(100));
    TennisBall ball;
    Touch(bucket, ball, dy);
    EXPECT_EQ(bucket.BallCount(), dy == 11 ? 1 : 0) << "the top quarter ends at 11.5";
    EXPECT_EQ(ball.IsInBucket(), dy == 11);
  }
}

TEST(Bucket, TakesThreeTennisBallsOrAFootballFirstAndWeighsWhatItHolds) {
  Bucket bucket;
  TennisBall tennis[4];
  // The fourth ball is touched after three are already held.
  for (TennisBall& t : tennis) Touch(bucket, t, 2);
  EXPECT_EQ(bucket.BallCount(), 3);
  EXPECT_FALSE(tennis[3].IsInBucket()) << "a fourth is refused";
  // The bucket's own mass of 2 plus the mass of each ball it holds.
  EXPECT_EQ(bucket.GetMass(), Fixed(2) + tennis[0].GetMass() * 3);
  EXPECT_TRUE(bucket.IsTargetMet(kBucketGoalHoldBall));

  Bucket holdsOne;
  TennisBall first;
  Football late;
  Touch(holdsOne, first, 2);
  // The football arrives after a tennis ball is already held.
  Touch(holdsOne, late, 2);
  EXPECT_FALSE(late.IsInBucket()) << "a football only goes into an empty bucket";

  Bucket empty;
  EXPECT_FALSE(empty.IsTargetMet(kBucketGoalHoldBall));
  Football foot;
  TennisBall after[3];
  // After a football, the bucket takes only two tennis balls, so the third in after is refused.
  Touch(empty, foot, 2);
  for (TennisBall& t : after) Touch(empty, t, 2);
  EXPECT_TRUE(foot.IsInBucket());
  EXPECT_TRUE(after[0].IsInBucket());
  EXPECT_TRUE(after[1].IsInBucket());
  EXPECT_FALSE(after[2].IsInBucket());
}

TEST(Bucket, SeatsHeldBallsEachTick) {
  Bucket bucket;
  bucket.SetPosition(Fixed(100), Fixed(100));
  Football foot;
  TennisBall tennis[2];
  Touch(bucket, foot, 2);
  for (TennisBall& t : tennis) Touch(bucket, t, 2);
  // One AdvanceFrame moves each held ball to its seat relative to the bucket at (100,100). The
  // football goes to (104,90) and the two tennis balls to (116,104) and (111,96).
  bucket.AdvanceFrame();
  EXPECT_EQ(Vec2(foot.box.x, foot.box.y), Vec2(Fixed(104), Fixed(90)));
  EXPECT_EQ(Vec2(tennis[0].box.x, tennis[0].box.y), Vec2(Fixed(116), Fixed(104)));
  EXPECT_EQ(Vec2(tennis[1].box.x, tennis[1].box.y), Vec2(Fixed(111), Fixed(96)));
  EXPECT_TRUE(tennis[1].IsInBucket());
}

struct BucketScene {
  BucketScene() : frames(Bucket::Frames(), kBucketFrameCount, 18, 23) {}
  InstalledFrames frames;
  Scene scene;
};

TEST(Bucket, ABallDroppedIntoTheMouthStaysWhileOneAtTheSideBouncesOff) {
  BucketScene s;
  Bucket* bucket = s.scene.Add<Bucket>(100, 300);
  // The bucket has no gravity, so it stays put while the dropped ball falls into its mouth. The
  // thrown ball, also without gravity, flies in level at y 325 and strikes the side.
  bucket->hasGravity = false;
  TennisBall* dropped = s.scene.Add<TennisBall>(110, 250);
  TennisBall* thrown = s.scene.Add<TennisBall>(70, 325);
  thrown->hasGravity = false;
  thrown->velocity = Vec2(Fixed(20), Fixed(0));
  s.scene.SubSteps(100);
  EXPECT_TRUE(dropped->IsInBucket());
  EXPECT_FALSE(thrown->IsInBucket());
  EXPECT_LT(thrown->velocity.x, Fixed(0));
  EXPECT_EQ(bucket->BallCount(), 1);
}

TEST(Bucket, FallToTheObjectNeedsAFallOfTwentyUnitsOntoSomethingButABall) {
  for (int height : {0, 50}) {
    BucketScene s;
    s.scene.Add<GroundBlock>(100, 300);
    // The bucket starts 254 − height above the ground block at 300. A height of 0 leaves it
    // resting there, while 50 gives a real fall.
    Bucket* bucket = s.scene.Add<Bucket>(106, 254 - height);
    s.scene.SubSteps(150);
    EXPECT_EQ(bucket->IsTargetMet(kBucketGoalFallToObject), height > 0) << "from " << height;
  }
  Bucket bucket;
  bucket.SetPosition(Fixed(100), Fixed(100));
  // This ApplyForces records the start of the fall at y 100. Moving to 130 then makes a 30-unit
  // fall before the contacts below.
  bucket.ApplyForces(kTimeStep);  // the run starts here
  bucket.SetPosition(Fixed(100), Fixed(130));
  TennisBall ball;
  Touch(bucket, ball, 30);
  EXPECT_FALSE(bucket.IsTargetMet(kBucketGoalFallToObject)) << "a ball is not the object";
  GroundBlock floor;
  Touch(bucket, floor, 40);
  EXPECT_TRUE(bucket.IsTargetMet(kBucketGoalFallToObject));
}

TEST(Bucket, LeavesTheScreenOnlyWhenItsTopIsBelowIt) {
  Bucket bucket;
  // Only the top edge's position matters: 640 does not count as off screen, and 642 does.
  bucket.SetPosition(Fixed(100), Fixed(640));
  EXPECT_FALSE(bucket.IsTargetMet(kBucketGoalLeaveScreen));
  bucket.SetPosition(Fixed(100), Fixed(642));
  EXPECT_TRUE(bucket.IsTargetMet(kBucketGoalLeaveScreen));
}

TEST(Balloon, LiftsSlightlyMoreThanItsWeightAndFliesOffAboveTheScreen) {
  Scene scene;
  Balloon* balloon = scene.Add<Balloon>(100, 20);
  balloon->ApplyForces(kTimeStep);
  // The lift is a constant upward force of 250.
  EXPECT_EQ(balloon->force, Vec2(Fixed(0), Fixed(-250)));
  scene.SubSteps(100);
  EXPECT_LT(balloon->box.y, Fixed(20));
  // Flying off depends on the top edge: −40 does not count, −41 does.
  balloon->SetPosition(Fixed(100), Fixed(-40));
  EXPECT_FALSE(balloon->IsTargetMet(kBalloonGoalFlyOff));
  balloon->SetPosition(Fixed(100), Fixed(-41));
  EXPECT_TRUE(balloon->IsTargetMet(kBalloonGoalFlyOff));
}

TEST(Balloon, SwaysThroughItsFramesAndBack) {
  Balloon balloon;
  // After 51 ticks the frame sits at 9 and is still rising; the next tick turns the sway back.
  // Forty-seven ticks after that, it reaches frame 0 again and rises once more.
  for (int i = 0; i < 51; ++i) balloon.AdvanceFrame();
  EXPECT_EQ(balloon.frame.ToInt(), 9);
  EXPECT_EQ(balloon.animDirection, 1);
  balloon.AdvanceFrame();
  EXPECT_EQ(balloon.animDirection, -1);
  for (int i = 0; i < 47; ++i) balloon.AdvanceFrame();
  EXPECT_EQ(balloon.frame, Fixed(0));
  EXPECT_EQ(balloon.animDirection, 1);
}

TEST(Balloon, TouchAnObjectOnceItHadAContact) {
  Balloon balloon;
  EXPECT_FALSE(balloon.IsTargetMet(kBalloonGoalTouch));
  Vec2 p(Fixed(10), Fixed(10));
  // A contact with a null object still counts as a touch; only the point is given.
  balloon.OnEvent(kEventContact, nullptr, &p);
  EXPECT_TRUE(balloon.IsTargetMet(kBalloonGoalTouch));
}

// Frame 0 is opaque below its top five pixel rows (ten units).
struct BalloonScene {
  BalloonScene() : frames(Balloon::Frames(), kBalloonFrameCount, 19, 20) {
    Surface* shape = Balloon::Frames().frames[0].get();
    // The frame is 19 pixels wide, so the first 19 × 5 alpha bytes are its top five rows, made
    // transparent.
    for (int i = 0; i < 19 * 5; ++i) shape->Alpha()[i] = 0;
  }
  Bullet* Shoot(int centreY) {
    // Placing the bullet at centreY − 6 puts its centre at centreY, so a 12-unit-high bullet is
    // assumed.
    Bullet* bullet = scene.Add<Bullet>(40, centreY - 6);
    bullet->SetDirection(true);
    return bullet;
  }
  InstalledFrames frames;
  Scene scene;
};

TEST(Balloon, ABulletThroughItsShapePopsItAndFliesOn) {
  struct Case {
    int centreDy;
    bool pops;
  };
  // A centre 20 below the top meets opaque pixels. At 4 it stays inside the cleared top 10 units,
  // and at −10 it passes above the balloon.
  for (Case c : {Case{20, true}, Case{4, false}, Case{-10, false}}) {
    BalloonScene s;
    Balloon* balloon = s.scene.Add<Balloon>(100, 300);
    balloon->hasGravity = false;
    Bullet* bullet = s.Shoot(300 + c.centreDy);
    for (int i = 0; i < 120; ++i) {
      balloon->SetPosition(Fixed(100), Fixed(300));  // hold it still
      s.scene.SubSteps(1);
    }
    EXPECT_EQ(balloon->removed, c.pops) << "bullet centre " << c.centreDy;
    EXPECT_EQ(balloon->IsTargetMet(kBalloonGoalPopped), c.pops);
    EXPECT_FALSE(bullet->removed);
    // In every case the bullet flies on, past x 160.
    EXPECT_GT(bullet->box.x, Fixed(160));
  }
}

TEST(Balloon, APoppedBalloonLetsItsBucketFall) {
  BalloonScene s;
  Balloon* balloon = s.scene.Add<Balloon>(100, 300);
  Bucket* bucket = s.scene.Add<Bucket>(101, 400);
  auto r = std::make_unique<Rope>();
  r->AddEnd(balloon, 0);
  r->AddEnd(bucket, 0);
  // OnPlaced is called before the rope is handed to the scene with Put.
  r->OnPlaced(0);
  Rope* rope = s.scene.Put(std::move(r));
  s.scene.SubSteps(60);
  EXPECT_LT(bucket->velocity.y, Fixed(0)) << "carried up";
  // The shot aims 20 units below the balloon's current top, the depth that popped it in the test
  // above.
  s.Shoot(balloon->box.y.ToInt() + 20);
  s.scene.SubSteps(60);
  ASSERT_TRUE(balloon->removed);
  EXPECT_TRUE(rope->IsSlack());
  EXPECT_GT(bucket->velocity.y, Fixed(0));
}

}  // namespace
}  // namespace qv
