/*
 * Tests the rules for placing parts on a board. Overlap is judged on each part's shape, and a part
 * must sit on whole pixels inside the screen above the bottom strip. Ropes and belts may only be
 * tied between suitable hooks. Board builds a fresh world and adds parts by kind and position
 * through the object factory. Held makes a part outside the world, as if carried, so the checks
 * test it against what is already placed. World coordinates are two units to a pixel.
 */
#include "game/Placement.h"

#include <gtest/gtest.h>

#include "parts/ObjectFactory.h"
#include "physics/ObjectKind.h"
#include "physics/World.h"

namespace qv {
namespace {

// A world of the three fields plus parts put down by kind and corner.
class Board {
 public:
  Board() { world.SetUpNew(); }
  // The world owns the part once added; the returned pointer only serves to build hook references.
  GameObject* Put(int kind, Fixed x, Fixed y, int orientation = 0) {
    std::unique_ptr<GameObject> o = ObjectFactory().Create(kind);
    o->LoadImages();
    o->SetOrientation(orientation);
    o->SetPosition(x, y);
    GameObject* raw = o.get();
    world.Add(std::move(o));
    return raw;
  }
  // A part being held over the board, not in the world.
  std::unique_ptr<GameObject> Held(int kind, Fixed x, Fixed y) {
    std::unique_ptr<GameObject> o = ObjectFactory().Create(kind);
    o->LoadImages();
    o->SetPosition(x, y);
    return o;
  }
  World world;
};

// A 240 by 320 screen with a 15-pixel line: the strip starts at 320 - (15 + 8) = 297.
const BoardArea kArea = BoardAreaFor(240, 320, 15);

TEST(PlacementTest, TheStripTakesTheBigFontsLinePlusEightPixels) {
  EXPECT_EQ(kArea.stripTop, 297);
  EXPECT_EQ(kArea.width, 240);
  EXPECT_EQ(kArea.height, 320);
}

TEST(PlacementTest, OverlapFollowsTheShapesNotTheBoxes) {
  Board board;
  board.Put(kKindGroundBlock, 100, 300);  // 48 x 22
  board.Put(kKindTennisBall, 300, 300);   // 16 x 16
  struct Case {
    const char* what;
    int kind;
    Fixed x, y;
    bool overlaps;
  } cases[] = {
      {"resting on the block's top edge", kKindTennisBall, 110, 284, false},
      {"one pixel into the block", kKindTennisBall, 110, 286, true},
      {"boxes meet at the corner, circles apart", kKindTennisBall, 314, 314, false},
      {"well into the other ball", kKindTennisBall, 306, 304, true},
      {"a rope never collides", kKindRope, 100, 300, false},
  };
  // At y 284 the 16-unit ball ends at 300, the block's top, so it only touches; at 286 it reaches
  // 2 units, one pixel, into the block.
  for (const Case& c : cases) {
    std::unique_ptr<GameObject> held = board.Held(c.kind, c.x, c.y);
    EXPECT_EQ(FindOverlap(board.world, *held) != nullptr, c.overlaps) << c.what;
  }
  // A part in the world is never in its own way.
  GameObject* placed = board.Put(kKindTennisBall, 200, 100);
  // A placed part is left out of its own check.
  EXPECT_EQ(FindOverlap(board.world, *placed), nullptr);
}

TEST(PlacementTest, PartsGoOnWholePixelsOnTheScreenAboveTheStrip) {
  Board board;
  struct Case {
    Fixed x, y;
    bool wholePixels, inside;
  } cases[] = {
      {0, 0, true, true},      {2, 4, true, true},           {1, 0, false, true},
      {150, 575, false, true}, {Fixed(2.5), 8, false, true}, {-2, 100, true, false},
      {464, 100, true, true},  {466, 100, true, false},      {100, 578, true, true},
      {100, 580, true, false},
  };
  // Whole pixels means even coordinates. Inside means the 16-unit ball fits within 480 by 594
  // units, the width and strip top doubled. At x 464 it ends at 480 and fits, while 466 does not.
  // At y 578 it ends at 594 and fits, while 580 does not. x -2 is past the left edge.
  for (const Case& c : cases) {
    std::unique_ptr<GameObject> ball = board.Held(kKindTennisBall, c.x, c.y);
    EXPECT_EQ(IsOnWholePixels(*ball), c.wholePixels) << c.x.Raw() << " " << c.y.Raw();
    EXPECT_EQ(IsInsideBoard(*ball, kArea), c.inside) << c.x.Raw() << " " << c.y.Raw();
  }
}

TEST(PlacementTest, ARopeRunsFromATiePointOverHooksToAnotherObjectsTiePoint) {
  Board board;
  HookRef balloon{board.Put(kKindBalloon, 60, 300), 0};
  HookRef pulley{board.Put(kKindRopeBlock, 300, 120), 0};
  HookRef bucket{board.Put(kKindBucket, 290, 500), 0};
  HookRef offScreen{board.Put(kKindRopeBlock, -60, 200), 0};
  HookRef twinA{board.Put(kKindRopeBlock, 200, 200), 0};
  board.Put(kKindRopeBlock, 200, 200);  // the same square as twinA
  struct Case {
    const char* what;
    std::vector<HookRef> ends;
    bool ties;
  } cases[] = {
      {"balloon over the pulley to the bucket", {balloon, pulley, bucket}, true},
      {"balloon straight to the bucket", {balloon, bucket}, true},
      {"a rope cannot start on a pulley", {pulley, bucket}, false},
      {"left open at the pulley", {balloon, pulley}, false},
      {"the bucket finishes it before the pulley", {balloon, bucket, pulley}, false},
      {"a hook off the screen cannot be clicked", {balloon, offScreen, bucket}, false},
      {"twin pulleys: no spot picks the first alone", {balloon, twinA, bucket}, false},
  };
  // A rope starts at one object's tie point, may pass over hooks, and ends at another object's tie
  // point with nothing after it. A hook off the screen, or one sharing its spot with another, is
  // refused.
  for (const Case& c : cases) {
    EXPECT_EQ(CanTieRope(board.world, c.ends, kArea), c.ties) << c.what;
  }
}

TEST(PlacementTest, ABeltJoinsTwoWheelsWithinReach) {
  Board board;
  HookRef first{board.Put(kKindPinion, 100, 300), 0};
  HookRef near{board.Put(kKindPinion, 240, 300), 0};  // 70 pixels between the axles
  HookRef far{board.Put(kKindPinion, 280, 400), 0};   // about 100 pixels away
  HookRef pulley{board.Put(kKindRopeBlock, 100, 100), 0};
  struct Case {
    const char* what;
    std::vector<HookRef> ends;
    bool ties;
  } cases[] = {
      {"two wheels 70 pixels apart", {first, near}, true},
      {"out of the belt's reach", {first, far}, false},
      {"one wheel twice", {first, first}, false},
      {"a pulley is no wheel", {first, pulley}, false},
      {"one wheel only", {first}, false},
  };
  // The near pinion's axle is 140 units, 70 pixels, away. The far one is 180 by 100 units off,
  // about 206 units or 103 pixels, which is beyond the belt's reach.
  for (const Case& c : cases) {
    EXPECT_EQ(CanTieBelt(board.world, c.ends, kArea), c.ties) << c.what;
  }
  // Every choice the step offers ties.
  for (const HookChoice& c : BeltChoices(board.world, {first}, kArea)) {
    EXPECT_TRUE(c.finishes);
    EXPECT_TRUE(CanTieBelt(board.world, {first, c.hook}, kArea));
  }
}

}  // namespace
}  // namespace qv
