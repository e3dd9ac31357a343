/*
 * Drives the pistol one ApplyForces call at a time to pin down its firing cycle: a rope pull
 * starts a shot that spawns a bullet on the twelfth step and ends on the forty-first. Further
 * tests cover bullet placement for each facing, the two goals, a world too full for a bullet, and
 * the trigger hook. The bullet tests cover a rope cut in the sub-step after a shot and level
 * flight with no end.
 */
#include <gtest/gtest.h>

#include "parts/Bucket.h"
#include "parts/Bullet.h"
#include "parts/PartScene.h"
#include "parts/Pistol.h"
#include "physics/Rope.h"
#include "physics/RopeBlock.h"

namespace qv {
namespace {

using test::CountingSound;
using test::EventLog;
using test::Scene;

// Scans the world list in order and counts objects whose kind matches.
int CountKind(const World& world, int kind) {
  int n = 0;
  for (int i = 0; i < world.Count(); ++i) n += world.At(i)->GetKind() == kind ? 1 : 0;
  return n;
}

TEST(Pistol, FiresOneBulletPerRunInTheTwelfthFiringStep) {
  CountingSound sound;
  Scene scene;
  Pistol* pistol = scene.Add<Pistol>(100, 100);
  Vec2 pull(Fixed(0), Fixed(-3));
  // The pull starts the shot and plays the sound once, straight away.
  pistol->OnEvent(kEventRopePull, nullptr, &pull);
  EXPECT_TRUE(pistol->firing);
  EXPECT_EQ(sound.plays.size(), 1u);
  // Eleven steps pass with no bullet; the twelfth adds exactly one.
  for (int i = 0; i < 11; ++i) pistol->ApplyForces(kTimeStep);
  EXPECT_EQ(CountKind(scene.world, kKindBullet), 0);
  pistol->ApplyForces(kTimeStep);
  EXPECT_EQ(CountKind(scene.world, kKindBullet), 1);

  // A pull while firing is ignored: no second sound and, below, no second bullet.
  pistol->OnEvent(kEventRopePull, nullptr, &pull);  // during the shot
  // This brings the total to 40 steps, all still firing; the forty-first ends the shot, marks it
  // fired and returns the picture to frame 0.
  for (int i = 12; i < 40; ++i) pistol->ApplyForces(kTimeStep);
  EXPECT_FALSE(pistol->fired);
  EXPECT_FALSE(pistol->IsTargetMet(kPistolGoalShoot));
  pistol->ApplyForces(kTimeStep);
  EXPECT_TRUE(pistol->fired);
  EXPECT_FALSE(pistol->firing);
  EXPECT_EQ(pistol->frame, Fixed(0));

  // A fired pistol stays unloaded, so sixty more steps after another pull add neither a bullet nor
  // a sound.
  pistol->OnEvent(kEventRopePull, nullptr, &pull);  // after it
  for (int i = 0; i < 60; ++i) pistol->ApplyForces(kTimeStep);
  EXPECT_EQ(CountKind(scene.world, kKindBullet), 1);
  EXPECT_EQ(sound.plays.size(), 1u);
}

TEST(Pistol, TheBulletLeavesTheMuzzleOnTheSideThePistolFaces) {
  struct Case {
    int facing, x, vx;
  };
  // Facing 0 puts the bullet at x 100, the pistol's left edge, moving at -20; facing 1 puts it at
  // x 160, moving at +20. Both sit 8 below the pistol's top.
  for (Case c : {Case{0, 100, -20}, Case{1, 160, 20}}) {
    Scene scene;
    Pistol* pistol = scene.Add<Pistol>(100, 100);
    pistol->orientation = c.facing;
    pistol->firing = true;
    for (int i = 0; i < 12; ++i) pistol->ApplyForces(kTimeStep);
    // The bullet was added during the twelfth step, so it is the last object in the list.
    auto* bullet = static_cast<Bullet*>(scene.world.At(scene.world.Count() - 1));
    ASSERT_EQ(bullet->GetKind(), kKindBullet);
    EXPECT_EQ(bullet->box, Box(Fixed(c.x), Fixed(108), Fixed(14), Fixed(12)));
    EXPECT_EQ(bullet->velocity, Vec2(Fixed(c.vx), Fixed(0)));
  }
}

TEST(Pistol, EveryShotCountsForBothGoalsEvenOneThatHitsNothing) {
  Scene scene;
  Pistol* pistol = scene.Add<Pistol>(100, 100);
  EXPECT_FALSE(pistol->IsTargetMet(kPistolGoalShootObject));
  pistol->firing = true;
  // Forty-one steps run a full shot; both goals count without the bullet touching anything.
  for (int i = 0; i < 41; ++i) pistol->ApplyForces(kTimeStep);
  EXPECT_TRUE(pistol->IsTargetMet(kPistolGoalShoot));
  EXPECT_TRUE(pistol->IsTargetMet(kPistolGoalShootObject));
}

TEST(Pistol, AFullWorldGetsNoBulletAndTheShotStillEnds) {
  Scene scene;
  Pistol* pistol = scene.Add<Pistol>(100, 100);
  while (!scene.world.IsFull()) scene.Put(std::make_unique<EventLog>());
  pistol->firing = true;
  for (int i = 0; i < 41; ++i) pistol->ApplyForces(kTimeStep);
  EXPECT_EQ(scene.world.Count(), kWorldCapacity);
  EXPECT_EQ(CountKind(scene.world, kKindBullet), 0);
  EXPECT_TRUE(pistol->fired);
  EXPECT_FALSE(pistol->loaded);
}

TEST(Pistol, TheTriggerHookSitsAtItsFramePixelMirroredWhenTurned) {
  Pistol pistol;
  pistol.SetPosition(Fixed(100), Fixed(100));
  Vec2 p;
  ASSERT_TRUE(pistol.GetHookPoint(0, &p));
  // For facing 0 the hook lies 40 right of and 16 below the pistol's corner; turned, it moves to
  // 18 right.
  EXPECT_EQ(p, Vec2(Fixed(140), Fixed(116)));
  pistol.orientation = 1;
  ASSERT_TRUE(pistol.GetHookPoint(0, &p));
  EXPECT_EQ(p, Vec2(Fixed(118), Fixed(116)));
  // Only hook 0 exists, for reading the point and for tying a rope.
  EXPECT_FALSE(pistol.GetHookPoint(1, &p));
  RopeEnd end;
  EXPECT_FALSE(pistol.AttachRope(1, &end));
  EXPECT_TRUE(pistol.AttachRope(0, &end));
  EXPECT_EQ(end.mode, kRopeModeTie);
}

// A bucket falls on the rope tied over a pulley to the trigger. The rope
// crosses the muzzle, so the new bullet's box lies across it from the start;
// it cuts the rope in the sub-step after the shot, its first of its own.
TEST(Bullet, ARopeAcrossTheMuzzleIsCutInTheSubStepAfterTheShot) {
  Scene scene;
  Pistol* pistol = scene.Add<Pistol>(100, 300);  // hook (118, 316), fires right
  pistol->orientation = 1;
  // The pulley stands right of the pistol, so the rope's last stretch runs back across the muzzle.
  auto* pulley = scene.Add<RopeBlock>(207, 299);  // hook (220, 314)
  auto* bucket = scene.Add<Bucket>(202, 350);
  auto rope = std::make_unique<Rope>();
  // The rope is threaded in order: bucket end, pulley, then the pistol's trigger.
  for (GameObject* o : {static_cast<GameObject*>(bucket), static_cast<GameObject*>(pulley),
                        static_cast<GameObject*>(pistol)}) {
    rope->AddEnd(o, 0);
  }
  rope->OnPlaced(0);
  scene.Put(std::move(rope));
  int subSteps = 0;
  // Steps until the falling bucket's pull fires the pistol; the 100-step cap makes a stalled scene
  // fail instead of looping.
  while (pistol->loaded && subSteps < 100) {
    scene.SubSteps(1);
    ++subSteps;
  }
  ASSERT_FALSE(pistol->loaded);
  // In the sub-step that spawns the bullet, the rope is still whole.
  EXPECT_EQ(CountKind(scene.world, kKindBullet), 1);
  EXPECT_EQ(CountKind(scene.world, kKindRope), 1);
  // One more sub-step and the cut splits the rope in two, each piece ending in a knot.
  scene.SubSteps(1);
  EXPECT_EQ(CountKind(scene.world, kKindRope), 2);
  EXPECT_EQ(CountKind(scene.world, kKindRopeKnot), 2);
}

TEST(Bullet, FliesLevelAtRaw300PerSubStepAndOnPastTheScreen) {
  Scene scene;
  Bullet* bullet = scene.Add<Bullet>(470, 300);
  // true sends the bullet right, at velocity 20, which moves it raw 300 per sub-step.
  bullet->SetDirection(true);
  EventLog* log = scene.Put(std::make_unique<EventLog>());
  scene.SubSteps(1);
  EXPECT_EQ(bullet->box.x, Fixed(470) + Fixed::FromRaw(300));
  EXPECT_EQ(bullet->box.y, Fixed(300));
  // The first sub-step sends one combined bullet-and-cut event, carrying the bullet's box from
  // before the move.
  ASSERT_EQ(log->Count(kEventBulletAndCut), 1);
  EXPECT_EQ(log->entries[0].area, Box(Fixed(470), Fixed(300), Fixed(14), Fixed(12)));
  // After 1000 sub-steps in all, x has grown by raw 300000 and y by nothing, so gravity does not
  // act on the bullet.
  scene.SubSteps(999);
  EXPECT_EQ(bullet->box.x, Fixed(470) + Fixed::FromRaw(300 * 1000));
  EXPECT_EQ(bullet->box.y, Fixed(300));
  EXPECT_EQ(bullet->velocity, Vec2(Fixed(20), Fixed(0)));
  EXPECT_FALSE(bullet->removed);
  EXPECT_FALSE(bullet->IsTargetMet(kBulletGoalHit));
  // The bullet is never removed and has no hit, although it has flown well past the screen.
  EXPECT_FALSE(bullet->IsCollidable());
}

}  // namespace
}  // namespace qv
