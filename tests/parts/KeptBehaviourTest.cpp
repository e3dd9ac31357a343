// Oddities the game keeps on purpose (docs/BEHAVIOUR.md): the shipped levels
// depend on them, so a change that "fixes" one must fail here first.
#include <gtest/gtest.h>

#include "parts/Pinion.h"
#include "physics/World.h"
#include "support/BallScene.h"
#include "support/PhysicsFixtures.h"

namespace qv {
namespace {

using test::BoxAt;
using test::Make;
using test::Probe;

// A body moving up out of a floor it overlaps: the "already leaving" exit
// applies only when the static floor comes later in the list.
TEST(KeptBehaviourTest, LeavingAFloorIsOnlyExemptWhenTheFloorComesLater) {
  struct Case {
    bool floorFirst;
    Vec2 after;
  } cases[] = {{true, Vec2(Fixed(0), Fixed(5))}, {false, Vec2(Fixed(0), Fixed(-5))}};
  for (const Case& c : cases) {
    World world;
    Probe* floor = nullptr;
    if (c.floorFirst) floor = Make<Probe>(world, BoxAt(0, 100, 100, 20), true);
    Probe* body = Make<Probe>(world, BoxAt(40, 90, 20, 20));
    if (!c.floorFirst) floor = Make<Probe>(world, BoxAt(0, 100, 100, 20), true);
    ASSERT_NE(floor, nullptr);
    body->velocity = Vec2(Fixed(0), Fixed(-5));
    body->bounce = Fixed(1.0);
    world.DetectContacts();
    world.ResolveContacts();
    EXPECT_EQ(body->velocity, c.after) << "floor first: " << c.floorFirst;
  }
}

// Half the distance between the centres is rounded toward minus infinity, so
// at the edge of the reach the mesh works one way only.
TEST(KeptBehaviourTest, PinionMeshAtTheEdgeOfItsReachWorksOneWay) {
  struct Case {
    int driverX, drivenX, direction;
  } cases[] = {{100, 131, kTurnBackward}, {131, 100, kTurnNone}};
  for (const Case& c : cases) {
    World world;
    auto* driver = Make<Pinion>(world);
    auto* driven = Make<Pinion>(world);
    driver->SetPosition(Fixed(c.driverX), Fixed(0));
    driven->SetPosition(Fixed(c.drivenX), Fixed(0));
    driver->spinning = true;
    driver->direction = kTurnForward;
    driven->OnEvent(kEventDrive, driver, driver);
    EXPECT_TRUE(driven->spinning);
    EXPECT_EQ(driven->direction, c.direction) << "driver at " << c.driverX;
  }
}

// A ball rolling down a brick slope against an upright wall does not stop at
// the wall's face: it works its way into the corner and ends inside the wall.
TEST(KeptBehaviourTest, ABallCreepsIntoTheCornerOfASlopeAndAnUpright) {
  World world;
  world.SetUpNew();
  for (int x = 52; x <= 148; x += 48) test::AddTerrain<GroundBlock>(world, x, 600, 0);
  test::AddTerrain<GroundBlock>(world, 100, 556, 1);
  test::AddTerrain<GroundBlock>(world, 148, 552, 3);
  test::AddTerrain<GroundBlock>(world, 148, 504, 3);
  test::AddBall(world, false, 104, 520, 0, 0);
  test::PlaceAll(world);
  GameObject* ball = world.At(world.Count() - 1);
  for (int tick = 0; tick < 1200; ++tick) world.StepPhysics();
  const Fixed intoWall = ball->box.x + ball->box.w - Fixed(148);
  EXPECT_GT(intoWall, Fixed(8));
  EXPECT_LT(ball->box.y, Fixed(600));  // still above the floor's top
}

}  // namespace
}  // namespace qv
