/*
 * Checks rabbit and ostrich behaviour by building a small World, then calling ApplyForces, OnEvent
 * and Integrate directly and reading the resulting fields. RabbitAt reshapes the rabbit's frames
 * so that its box height follows RabbitFrameHeight. It also copies box into prevBox, so a contact
 * that puts the rabbit back has a known place to return to. Carrots are real Carrot objects.
 * Walls, balls, tracks, ground and foxes are HookBody fixtures, told apart only by their kind and
 * by whether they are static.
 */
#include <gtest/gtest.h>

#include "gfx/Surface.h"
#include "parts/Carrot.h"
#include "parts/Ostrich.h"
#include "parts/Rabbit.h"
#include "physics/World.h"
#include "support/RopeFixtures.h"

namespace qv {
namespace {

using test::AddTo;
using test::HookBody;
using test::UnitBox;

// Run frames are 28..30 pixels high, eating frames 12..15 are 22..25.
int RabbitFrameHeight(int i) {
  // For example, frame 12 gives 22 and frame 15 gives 25. Every other frame cycles through 28, 29
  // and 30 by i % 3, so frame 0 gives 28, frame 4 gives 29 and frame 5 gives 30.
  return (i >= 12 && i <= 15) ? 10 + i : 28 + i % 3;
}

Rabbit* RabbitAt(World& w, int x, int y) {
  auto* rabbit = AddTo<Rabbit>(w);
  rabbit->LoadImages();
  // Each frame is 20 pixels wide. The box is measured in units of two per pixel: the rabbit placed
  // at 200 spans 200..240, and box.h is later expected to be twice the frame height.
  test::ShapeFrames(rabbit->GetImages(), 20, RabbitFrameHeight);
  rabbit->SetPosition(Fixed(x), Fixed(y));
  // Without this copy, prevBox would hold whatever the object started with, and the contacts that
  // restore prevBox would move the rabbit there instead of leaving it in place.
  rabbit->prevBox = rabbit->box;
  return rabbit;
}

Carrot* CarrotAt(World& w, int x, int y) {
  auto* carrot = AddTo<Carrot>(w);
  carrot->SetPosition(Fixed(x), Fixed(y));
  return carrot;
}

// A shared contact point for events whose point does not matter to the test.
Vec2 kPoint;

TEST(AnimalTest, RabbitRunsTowardTheNearestCarrotLevelWithIt) {
  struct Case {
    int first, second;  // carrot x positions; the rabbit stands at 200..240
    int facing;
  } cases[] = {{100, 330, 0}, {330, 60, 1}, {110, 310, 1}, {310, 110, 0}, {60, 0, 0}};
  for (const Case& c : cases) {
    World w;
    Rabbit* rabbit = RabbitAt(w, 200, 100);
    CarrotAt(w, c.first, 150);
    if (c.second != 0) CarrotAt(w, c.second, 150);
    rabbit->ApplyForces(kTimeStep);
    EXPECT_TRUE(rabbit->running);
    EXPECT_EQ(rabbit->GetOrientation(), c.facing) << c.first << " " << c.second;
    // The run speed is 8 units per step, with its sign following the facing: 1 is rightward and 0
    // is leftward.
    EXPECT_EQ(rabbit->velocity.x, Fixed(c.facing == 1 ? 8 : -8));
    EXPECT_EQ(rabbit->runTimer, kRabbitRunTime);
    // Starting a run resets the frame to 0, whose 28-pixel height gives a 56-unit box.
    EXPECT_EQ(rabbit->box.h, Fixed(2 * RabbitFrameHeight(0)));
  }
}

TEST(AnimalTest, CarrotOutOfLineOrEatenIsNotSeen) {
  for (int carrotY : {80, 170}) {  // centres 84 (above the head) and 174
    World w;
    Rabbit* rabbit = RabbitAt(w, 200, 100);
    CarrotAt(w, 100, carrotY);
    rabbit->ApplyForces(kTimeStep);
    EXPECT_FALSE(rabbit->running) << carrotY;
  }
  // An eaten carrot stays in the list, removed; the rabbit must not keep
  // running (and hopping) toward it.
  World w;
  Rabbit* rabbit = RabbitAt(w, 200, 100);
  // The carrot stays level with the rabbit; only the removed flag differs from the seen case
  // above.
  CarrotAt(w, 100, 150)->removed = true;
  rabbit->ApplyForces(kTimeStep);
  EXPECT_FALSE(rabbit->running);
}

TEST(AnimalTest, RunEndsAtACycleStartAfterTheTimer) {
  World w;
  Rabbit* rabbit = RabbitAt(w, 200, 100);
  Carrot* carrot = CarrotAt(w, 100, 150);
  rabbit->ApplyForces(kTimeStep);
  carrot->removed = true;
  // The timer runs out at the 201st sub-step; the frame (0.25 a step through
  // a cycle of 44) is next at a cycle start at the 220th.
  int stopped = 0;
  // The 300-step bound ends the loop if the rabbit never stops; stopped then stays 0 and the check
  // below fails.
  for (int step = 1; step <= 300 && stopped == 0; ++step) {
    rabbit->ApplyForces(kTimeStep);
    if (!rabbit->running) stopped = step;
  }
  EXPECT_EQ(stopped, 220);
  // A run only ends when the frame is back at a cycle start, here frame 0.
  EXPECT_EQ(rabbit->frame, Fixed());
  EXPECT_EQ(rabbit->runTimer, 0);
}

struct WallScene {
  World w;
  Rabbit* rabbit;
  HookBody* wall;
  // The rabbit starts mid-run, facing right with a full timer. The static wall spans x 236..256
  // and so overlaps the rabbit's right edge by 4 units. wallTop sets how much of the rabbit's side
  // the wall covers.
  explicit WallScene(int wallTop) {
    rabbit = RabbitAt(w, 200, 100);  // box 200..240 x 100..160
    rabbit->running = true;
    rabbit->SetOrientation(1);
    rabbit->runDirection = 1;
    rabbit->runTimer = kRabbitRunTime;
    wall = AddTo<HookBody>(w, UnitBox(236, wallTop, 20, 200), true);
  }
};

TEST(AnimalTest, RunningRabbitTurnsAwayFromAWallAboveItsFeet) {
  // A wall top at 50 covers the rabbit's whole height, 100..160.
  WallScene s(50);
  s.rabbit->OnEvent(kEventContact, s.wall, &kPoint);
  EXPECT_EQ(s.rabbit->GetOrientation(), 0);
  // The hop raises the box by 2 units, from 100 to 98.
  EXPECT_EQ(s.rabbit->box.y, Fixed(98));  // the hop
  // The turn lasts: the next step keeps it, and touching the same wall again
  // does not turn the rabbit back into it.
  s.rabbit->ApplyForces(kTimeStep);
  EXPECT_EQ(s.rabbit->GetOrientation(), 0);
  EXPECT_EQ(s.rabbit->velocity.x, Fixed(-8));
  s.rabbit->OnEvent(kEventContact, s.wall, &kPoint);
  EXPECT_EQ(s.rabbit->GetOrientation(), 0);

  WallScene feet(154);  // overlaps only the lowest 6 units
  feet.rabbit->OnEvent(kEventContact, feet.wall, &kPoint);
  // The rabbit still hops, but it keeps facing the wall.
  EXPECT_EQ(feet.rabbit->GetOrientation(), 1);
  EXPECT_EQ(feet.rabbit->box.y, Fixed(98));
}

TEST(AnimalTest, StandingRabbitIsNotPushedButRidesATrack) {
  World w;
  Rabbit* rabbit = RabbitAt(w, 200, 100);
  // The ball lies against the rabbit's left side, and the static track lies under its feet.
  HookBody* ball = AddTo<HookBody>(w, UnitBox(180, 120, 20, 20), false, kKindTennisBall);
  HookBody* track = AddTo<HookBody>(w, UnitBox(190, 160, 60, 20), true, kKindTrack);
  rabbit->velocity = Vec2(Fixed(-10), Fixed());
  // Integrate moves the box by the velocity; the copy below records where it went.
  rabbit->Integrate(kTimeStep);
  Box moved = rabbit->box;
  rabbit->OnEvent(kEventContact, ball, &kPoint);
  // A tennis ball's contact undoes the move by restoring prevBox.
  EXPECT_EQ(rabbit->box, rabbit->prevBox);
  rabbit->Integrate(kTimeStep);
  EXPECT_EQ(rabbit->box.x, Fixed(200)) << "back where it stood, and held there";
  rabbit->OnEvent(kEventContact, track, &kPoint);
  rabbit->Integrate(kTimeStep);
  // On a track the rabbit is carried left instead of being held in place.
  EXPECT_LT(rabbit->box.x, Fixed(200));
  EXPECT_NE(moved, Box());
}

TEST(AnimalTest, EatingLiftsTheRabbitAndFollowsTheEatingFrames) {
  World w;
  Rabbit* rabbit = RabbitAt(w, 200, 100);
  Carrot* carrot = CarrotAt(w, 190, 150);
  rabbit->running = true;
  // Frame 4 is 29 pixels high against the 30-pixel tallest run frame; the lift below is twice that
  // 1-pixel gap.
  rabbit->frame = Fixed(4);  // 29 pixels high
  rabbit->velocity = Vec2(Fixed(8), Fixed(3));
  // The carrot's own contact handler drives the eating: it marks the carrot removed and switches
  // the rabbit from running to eating.
  carrot->OnEvent(kEventContact, rabbit, &kPoint);
  EXPECT_TRUE(rabbit->eating && !rabbit->running);
  EXPECT_EQ(rabbit->carrot, carrot);
  EXPECT_EQ(rabbit->velocity, Vec2());
  EXPECT_EQ(rabbit->box.y, Fixed(98));  // 100 - 2 x (30 - 29)
  EXPECT_TRUE(carrot->removed && carrot->IsTargetMet(0));
  EXPECT_TRUE(rabbit->IsTargetMet(kRabbitGoalEat));
  rabbit->ApplyForces(kTimeStep);
  // The first eating step jumps to frame 12 and then advances by 0.15. The box becomes 2 × 22 = 44
  // units, frame 12's height.
  EXPECT_EQ(rabbit->frame, Fixed(12) + Fixed(0.15));
  EXPECT_EQ(rabbit->box.h, Fixed(44));
  // Thirty more steps add 4.5, which would reach 16.65, so the frame must wrap back into the
  // 12..16 eating range.
  for (int i = 0; i < 30; ++i) rabbit->ApplyForces(kTimeStep);
  EXPECT_GE(rabbit->frame, Fixed(12));
  EXPECT_LT(rabbit->frame, Fixed(16));
  // Eaten and standing: contacts no longer make it hop.
  Fixed y = rabbit->box.y;
  rabbit->OnEvent(kEventContact, carrot, &kPoint);
  EXPECT_EQ(rabbit->box.y, rabbit->prevBox.y);
  EXPECT_NE(y, Fixed(-2));
}

TEST(AnimalTest, FoxCatchesTheRabbitAndTheScreenEdgeCountsAsEscape) {
  World w;
  Rabbit* rabbit = RabbitAt(w, 200, 100);
  HookBody* fox = AddTo<HookBody>(w, UnitBox(0, 0, 10, 10), false, kKindFox);
  EXPECT_FALSE(rabbit->IsTargetMet(kRabbitGoalRunAway));
  // Setting only the y position is enough for the run-away goal to count as met.
  rabbit->box.y = Fixed(642);
  EXPECT_TRUE(rabbit->IsTargetMet(kRabbitGoalRunAway));
  rabbit->OnEvent(kEventContact, fox, &kPoint);
  EXPECT_TRUE(rabbit->IsRemoved());
}

TEST(AnimalTest, OstrichHidesItsHeadOnGrassAndCalmsElsewhere) {
  // On grass, a scare runs the frame up to 19 and holds it there with the ostrich still scared.
  // Elsewhere the frame runs to 37, then returns to 0 and the scare ends.
  for (bool grass : {true, false}) {
    World w;
    Ostrich* ostrich = AddTo<Ostrich>(w);
    HookBody* ground = AddTo<HookBody>(w, UnitBox(0, 70, 100, 20), true, kKindGround);
    HookBody* ball = AddTo<HookBody>(w, UnitBox(0, 0, 10, 10), false, kKindFootball);
    // The ground contact is what marks the ostrich as standing on grass; without it the same scare
    // takes the longer path.
    if (grass) ostrich->OnEvent(kEventContact, ground, &kPoint);
    ostrich->ApplyForces(kTimeStep);
    EXPECT_EQ(ostrich->frame, Fixed()) << "calm";
    ostrich->OnEvent(kEventContact, ball, &kPoint);
    EXPECT_TRUE(ostrich->IsScared());
    int steps = grass ? 19 : 37;
    for (int i = 0; i < steps; ++i) ostrich->ApplyForces(kTimeStep);
    EXPECT_EQ(ostrich->frame, Fixed(steps));
    EXPECT_EQ(ostrich->IsTargetMet(kOstrichGoalHideHead), grass);
    ostrich->ApplyForces(kTimeStep);
    EXPECT_EQ(ostrich->frame, grass ? Fixed(19) : Fixed());
    EXPECT_EQ(ostrich->IsScared(), grass);
  }
}

}  // namespace
}  // namespace qv
