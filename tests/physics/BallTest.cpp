/*
 * Checks the two ball classes: their fixed values, round hit shape, spin animation, entry into a
 * bucket, kicks from a lever and their three goals. The last tests drive balls through a World
 * step: two balls colliding in the air, and a drop onto a floor whose rebound height shows whether
 * drag acted. Probes stand in for buckets and levers, so each ball method can be called on its
 * own.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "gfx/Display.h"
#include "gfx/Surface.h"
#include "physics/Ball.h"
#include "physics/Ground.h"
#include "physics/World.h"
#include "support/PhysicsFixtures.h"

namespace qv {
namespace {

using test::BoxAt;
using test::Probe;

// A probe that reports the lever kind, so the ball's kick handler will accept it as a sender.
class FakeLever : public Probe {
 public:
  using Probe::Probe;
  int GetKind() const override { return kKindLever; }
};

TEST(BallTest, BallsKeepTheirWholeSpeed) {
  TennisBall tennis;
  Football football;
  // Raw 256 is 1.0, so a bounce keeps all of the ball's speed.
  EXPECT_EQ(tennis.GetBounce().Raw(), 256);
  EXPECT_EQ(tennis.GetMass(), Fixed(2));
  EXPECT_EQ(tennis.flags, kFlagCollidable);
  EXPECT_EQ(tennis.box, BoxAt(0, 0, 16, 16));
  EXPECT_EQ(football.box, BoxAt(0, 0, 32, 32));
  EXPECT_EQ(tennis.GetKind(), kKindTennisBall);
  EXPECT_EQ(football.GetKind(), kKindFootball);
  EXPECT_STREQ(tennis.GetName(), "Tennis ball");
  EXPECT_STREQ(football.GetName(), "Football");
  // Three goals; index 3 and index -1 fall outside them, give "NO TARGETS" and are never met.
  EXPECT_EQ(tennis.GetTargetCount(), 3);
  EXPECT_STREQ(tennis.GetTargetName(0), "hit the object");
  EXPECT_STREQ(tennis.GetTargetName(1), "get inside the bucket");
  EXPECT_STREQ(tennis.GetTargetName(2), "fall and leave the screen");
  EXPECT_STREQ(tennis.GetTargetName(3), "NO TARGETS");
  EXPECT_STREQ(tennis.GetTargetName(-1), "NO TARGETS");
  EXPECT_FALSE(tennis.IsTargetMet(3));
}

TEST(BallTest, RoundShape) {
  TennisBall ball;
  ball.SetPosition(Fixed(100), Fixed(200));
  struct Case {
    int x, y;
    bool inside;
  } cases[] = {{108, 208, true},  {100, 208, true},  {116, 208, true},  {108, 200, true},
               {100, 200, false}, {116, 216, false}, {102, 202, false}, {103, 203, true}};
  // The box at (100, 200) has its centre at (108, 208) and radius 8. Edge midpoints are inside and
  // corners outside; (102, 202) is about 8.49 from the centre, so outside, while (103, 203) is
  // about 7.07, so inside.
  for (const Case& c : cases) EXPECT_EQ(ball.Contains(c.x, c.y), c.inside) << c.x << "," << c.y;
  // The normal points from the centre; the width serves both axes.
  Football wide;
  wide.box = BoxAt(0, 0, 32, 10);
  // The box is 32 wide and 10 high, yet the centre is taken as (16, 16), so the point (16, 40)
  // lies straight below it.
  EXPECT_EQ(wide.GetNormal(Fixed(16), Fixed(40)), Vec2(Fixed(0), Fixed(1)));
}

TEST(BallTest, SpinFollowsHorizontalSpeedAndWraps) {
  TennisBall ball;
  ball.LoadImages();
  ball.AdvanceFrame();
  EXPECT_EQ(ball.spinFrame, Fixed());
  ball.velocity.x = Fixed(10);
  ball.AdvanceFrame();
  // Speed 10 advances the spin by raw 50 each tick; at rest it does not move.
  EXPECT_EQ(ball.spinFrame.Raw(), 50);  // 0.1953125 per tick
  // Raw 2294 plus 50 passes the end of the nine frames (2304). It snaps to 0 rather than keeping
  // the 40 left over.
  ball.spinFrame = Fixed::FromRaw(9 * 256 - 10);
  ball.AdvanceFrame();
  EXPECT_EQ(ball.spinFrame, Fixed());
  ball.velocity.x = Fixed(-10);
  // Going backwards from 0 snaps to frame 8, the last frame, rather than to 2304 - 50.
  ball.AdvanceFrame();
  EXPECT_EQ(ball.spinFrame, Fixed(8));
  // A ball in a bucket keeps its spin frame.
  ball.SetInBucket(true);
  ball.AdvanceFrame();
  EXPECT_EQ(ball.spinFrame, Fixed(8));
}

TEST(BallTest, EnteringABucketOnce) {
  Probe bucket(BoxAt(50, 60, 36, 46));
  TennisBall ball;
  ball.velocity = Vec2(Fixed(3), Fixed(4));
  EXPECT_FALSE(ball.IsTargetMet(kBallGoalBucket));
  ball.EnterBucket(&bucket);
  // The second entry must change nothing, so the bucket's mass and the ball's spot stay as they
  // were after the first.
  ball.EnterBucket(&bucket);
  EXPECT_EQ(bucket.GetMass(), Fixed(4));
  EXPECT_TRUE(ball.IsInBucket());
  EXPECT_EQ(ball.bucket, &bucket);
  // The ball is placed 5 right of and 4 below the bucket's corner, and it stops dead.
  EXPECT_EQ(ball.box, BoxAt(55, 64, 16, 16));
  EXPECT_EQ(ball.velocity, Vec2());
  EXPECT_TRUE(ball.IsStatic());
  EXPECT_FALSE(ball.IsCollidable());
  EXPECT_TRUE(ball.IsTargetMet(kBallGoalBucket));
  // A null bucket must be taken without a crash.
  ball.EnterBucket(nullptr);
}

TEST(BallTest, LeverKickOnlyWhenOverlapping) {
  TennisBall ball;
  ball.SetPosition(Fixed(100), Fixed(100));
  FakeLever lever(BoxAt(90, 110, 78, 36));
  Probe notLever(BoxAt(90, 110, 78, 36));
  FakeLever far(BoxAt(300, 110, 78, 36));
  Vec2 kick(Fixed(0), Fixed(40));
  // All three are ignored: the sender is not a lever, the lever does not overlap the ball, or the
  // event is not a kick.
  ball.OnEvent(kEventLeverKick, &notLever, &kick);
  ball.OnEvent(kEventLeverKick, &far, &kick);
  ball.OnEvent(kEventCut, &lever, &kick);
  EXPECT_EQ(ball.velocity, Vec2());
  // Away from (129, 246), below the lever's middle: direction raw (-36, -253).
  ball.OnEvent(kEventLeverKick, &lever, &kick);
  // Each component is the raw direction times 60: -36 × 60 = -2160 and -253 × 60 = -15180.
  EXPECT_EQ(ball.velocity, Vec2(Fixed::FromRaw(-2160), Fixed::FromRaw(-15180)));
}

// The top's pixel row (y halved, truncated) past the world's height; a
// ball outside a world measures against the handheld's 320 rows.
TEST(BallTest, LeavingTheBottomOfItsWorldsScreen) {
  struct Case {
    int worldHeight;  // 0: no world
    std::int32_t yRaw;
    bool met;
  } cases[] = {{0, 640 * 256, false},       {0, 640 * 256 + 1, false}, {0, 640 * 256 + 2, true},
               {320, 640 * 256 + 1, false}, {320, 642 * 256, true},    {200, 400 * 256, false},
               {200, 402 * 256, true},      {200, 640 * 256, true}};
  for (const Case& c : cases) {
    World world;
    world.SetSize(240, c.worldHeight);
    auto ball = std::make_unique<TennisBall>();
    TennisBall* b = ball.get();
    // The ball joins a world only when the height is non-zero; otherwise it stands alone and is
    // measured against 320 rows.
    if (c.worldHeight > 0) world.Add(std::move(ball));
    b->SetPosition(Fixed(10), Fixed::FromRaw(c.yRaw));
    EXPECT_EQ(b->IsTargetMet(kBallGoalLeaveScreen), c.met) << c.worldHeight << " " << c.yRaw;
  }
}

TEST(BallTest, HittingAnythingButFloorsMeetsGoalZero) {
  TennisBall ball;
  Ground ground;
  GroundBlock block;
  Vec2 p;
  // Contact with Ground or GroundBlock, and any event other than contact, leave the hit goal
  // unmet.
  ball.OnEvent(kEventContact, &ground, &p);
  ball.OnEvent(kEventContact, &block, &p);
  ball.OnEvent(kEventCut, nullptr, &p);
  EXPECT_FALSE(ball.IsTargetMet(kBallGoalHit));
  Football other;
  ball.OnEvent(kEventContact, &other, &p);
  EXPECT_TRUE(ball.IsTargetMet(kBallGoalHit));
  // Through the world step: two balls meeting in the air.
  World world;
  TennisBall* a = test::Put(world, std::make_unique<TennisBall>());
  TennisBall* b = test::Put(world, std::make_unique<TennisBall>());
  a->SetPosition(Fixed(0), Fixed(0));
  // Ball b starts at x 14, overlapping the 16-wide ball a, so a single step brings both into
  // contact.
  b->SetPosition(Fixed(14), Fixed(0));
  a->velocity.x = Fixed(5);
  world.StepPhysics();
  EXPECT_TRUE(a->HasHitObject());
  EXPECT_TRUE(b->HasHitObject());
}

TEST(BallTest, BounceKeepsTheHeight) {
  // Without drag a dropped ball comes back to where it started; with drag it
  // loses some height each time.
  for (bool drag : {false, true}) {
    World world;
    world.SetUpNew();
    // Removing the object at the drag field's slot turns drag off for this world.
    if (!drag) world.At(kDragFieldIndex)->Remove();
    GroundBlock* floor = test::Put(world, std::make_unique<GroundBlock>());
    floor->SetPosition(Fixed(100), Fixed(400));
    TennisBall* ball = test::Put(world, std::make_unique<TennisBall>());
    ball->SetPosition(Fixed(116), Fixed(300));
    bool rising = false;
    Fixed apex = Fixed(1000);
    // The apex is the smallest y once the ball starts rising; the loop stops when it falls again,
    // or after 600 ticks.
    for (int tick = 0; tick < 600; ++tick) {
      world.StepPhysics();
      if (ball->velocity.y < 0) rising = true;
      if (rising) apex = std::min(apex, ball->box.y);
      if (rising && ball->velocity.y > 0) break;
    }
    ASSERT_TRUE(rising) << drag;
    if (drag) {
      // With drag the rebound tops out between 310 and 360, below the 300 it started from; without
      // drag it returns to within 2 of 300.
      EXPECT_GT(apex, Fixed(310));
      EXPECT_LT(apex, Fixed(360));
    } else {
      EXPECT_LE(apex, Fixed(302));
      EXPECT_GE(apex, Fixed(298));
    }
  }
}

}  // namespace
}  // namespace qv
