/*
 * Drives the board editor only through the application's key and stylus entry points, as the
 * BoardTest fixture delivers them. It then reads the editor's state, the world's contents and
 * screen pixels. The tests cover cursor acceleration and clamping, holding and placing parts, the
 * parts window and object menus, linking ropes and belts, running and stopping, saving to and
 * loading from user slots, deleting, the exit box, and a full world. StateHash snapshots taken
 * before and after an action show whether the world came back exactly or was left untouched.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/MainMenu.h"
#include "game/board/BoardButtons.h"
#include "game/board/BoardFixture.h"
#include "game/board/GoalDialog.h"
#include "game/board/UserPuzzleDialog.h"
#include "physics/LoopRope.h"
#include "physics/Rope.h"
#include "physics/StateHash.h"
#include "ui/MessageBox.h"

namespace qv {
namespace {

using test::BoardTest;

// Scans indices 0 to Count()-1 and counts objects whose kind matches. An empty world gives 0.
int CountKind(const World& world, int kind) {
  int n = 0;
  for (int i = 0; i < world.Count(); ++i) n += world.At(i)->GetKind() == kind ? 1 : 0;
  return n;
}

// Gives the item commands in display order, so a whole menu can be checked in one comparison.
std::vector<int> Commands(const IconGrid& popup) {
  std::vector<int> commands;
  for (int i = 0; i < popup.ItemCount(); ++i) commands.push_back(popup.ItemAt(i).command);
  return commands;
}

// The middle of an object's pixel rectangle.
void Centre(const GameObject& object, int* x, int* y) {
  // Integer halves round down: a rectangle at x = 10 with w = 15 gives 17.
  const PixelRect r = PixelRectOf(object);
  *x = r.x + r.w / 2;
  *y = r.y + r.h / 2;
}

class BoardEditorTest : public BoardTest {
 protected:
  // Goes through test::OnScreen, so expected colours can be written as plain RGB values and still
  // match what was drawn.
  bool PixelIs(int x, int y, int r, int g, int b) const {
    return Pixel(x, y) == test::OnScreen(r, g, b);
  }
};

TEST_F(BoardEditorTest, CursorMovesOnePixelSevenTimesThenFiveAndNeverLeavesTheScreen) {
  // The cursor starts at (120, 160).
  EXPECT_EQ(Board().CursorX(), 120);
  EXPECT_EQ(Board().CursorY(), 160);
  // A held key repeats its key-down without releases.
  std::vector<int> steps;
  // Each KeyDown without a KeyUp counts as an auto-repeat. The step recorded is the change in X
  // caused by that one event.
  for (int i = 0; i < 10; ++i) {
    const int before = Board().CursorX();
    KeyDown(kKeyRight);
    steps.push_back(Board().CursorX() - before);
  }
  // Seven one-pixel steps and then five-pixel steps, so from x = 120 the ten events end at 120 + 7
  // + 15 = 142.
  EXPECT_EQ(steps, (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 5, 5, 5}));
  KeyUp(kKeyRight);
  int x = Board().CursorX();
  KeyDown(kKeyRight);
  EXPECT_EQ(Board().CursorX(), x + 1) << "a release starts again at 1";
  for (int i = 0; i < 8; ++i) KeyDown(kKeyRight);
  x = Board().CursorX();
  const int y = Board().CursorY();
  // Down arrives between two Rights. Both Down's first step and the next Right step are 1, so
  // switching keys resets the repeat count.
  KeyDown(kKeyDown);
  KeyDown(kKeyRight);
  EXPECT_EQ(Board().CursorY(), y + 1) << "a new key starts again at 1";
  EXPECT_EQ(Board().CursorX(), x + 1);

  // Eighty repeats at up to five pixels each overshoot the edge, so the cursor must be clamped.
  // The extra Left press checks that it stays at 0.
  for (int i = 0; i < 80; ++i) KeyDown(kKeyLeft);
  for (int i = 0; i < 80; ++i) KeyDown(kKeyUp);
  EXPECT_EQ(Board().CursorX(), 0);
  EXPECT_EQ(Board().CursorY(), 0);
  Press(kKeyLeft);
  EXPECT_EQ(Board().CursorX(), 0);
  for (int i = 0; i < 80; ++i) KeyDown(kKeyRight);
  for (int i = 0; i < 80; ++i) KeyDown(kKeyDown);
  // These are the last column and row of the 240 by 320 screen.
  EXPECT_EQ(Board().CursorX(), 239);
  EXPECT_EQ(Board().CursorY(), 319);
}

TEST_F(BoardEditorTest, APartDroppedOnABlockStaysHeldCrossedInRedUntilItIsPlacedClear) {
  GameObject* block = Put(kKindGroundBlock, 100, 200);
  TakePart(kKindTennisBall, 60, 100);
  GameObject* ball = Board().Held();
  ASSERT_TRUE(Board().HoldsNewPart());

  // Dragged by its middle until its top-left is at (105, 195), on the block.
  int cx = 0, cy = 0;
  Centre(*ball, &cx, &cy);
  // The ball's top-left starts at (60, 100). Dragging its centre by (105 - 60, 195 - 100)
  // therefore puts the top-left at (105, 195), on the block.
  Drag(cx, cy, 105 + cx - 60, 195 + cy - 100);
  EXPECT_EQ(Board().Held(), ball);
  EXPECT_TRUE(Board().HeldOverlaps());
  // Enter would place a free part, but an overlapping one is refused.
  Press(kKeyEnter);
  EXPECT_EQ(Board().Held(), ball) << "Enter cannot place it either";
  // A frame has to be drawn before its pixels can be read.
  Tick();
  const PixelRect r = PixelRectOf(*ball);
  EXPECT_TRUE(PixelIs(r.x, r.y, 225, 30, 30));
  EXPECT_TRUE(PixelIs(r.x + r.w, r.y + r.h, 225, 30, 30));
  // Counts red pixels strictly inside the rectangle. At least r.w of them means more than one
  // diagonal's worth was drawn.
  int crossed = 0;
  for (int y = r.y + 1; y < r.y + r.h; ++y) {
    for (int x = r.x + 1; x < r.x + r.w; ++x) crossed += PixelIs(x, y, 225, 30, 30) ? 1 : 0;
  }
  EXPECT_GE(crossed, r.w) << "both diagonals";
  // A held new part is not yet in the world, so IndexOf finds nothing.
  EXPECT_EQ(TheWorld().IndexOf(ball), -1);

  // Up, one pixel at a time, until it is clear of the block.
  for (int i = 0; i < 40 && Board().HeldOverlaps(); ++i) Press(kKeyUp);
  ASSERT_FALSE(Board().HeldOverlaps());
  Tick();
  const PixelRect clear = PixelRectOf(*ball);
  // Once the part is clear, its outline corner is drawn yellow instead of red.
  EXPECT_TRUE(PixelIs(clear.x, clear.y, 255, 255, 30));
  Press(kKeyEnter);
  EXPECT_EQ(Board().Held(), nullptr);
  EXPECT_GE(TheWorld().IndexOf(ball), 0);
  // Placing moves the cursor to the centre of the placed part.
  EXPECT_EQ(Board().CursorX(), clear.x + clear.w / 2);
  EXPECT_EQ(Board().CursorY(), clear.y + clear.h / 2);
  EXPECT_GE(TheWorld().IndexOf(block), 0);
}

TEST_F(BoardEditorTest, TappingEmptyBoardOpensThePartsWindowAndTappingAPartItsObjectMenu) {
  Tap(120, 100);
  IconGrid* parts = Board().PartsWindowPopup();
  ASSERT_NE(parts, nullptr);
  // 25 items in 7 columns: three full rows and a fourth row of four.
  EXPECT_EQ(parts->ItemCount(), 25);
  EXPECT_EQ(parts->Columns(), 7);
  EXPECT_EQ(parts->GetRect(), Box(Fixed(21), Fixed(102), Fixed(197), Fixed(116)));
  Tick();
  // The button strip hides while a popup is open and returns on the frame after the popup closes.
  EXPECT_FALSE(Board().Buttons().IsVisible()) << "the strip gives way to a popup";
  Tap(3, 3);  // outside every icon: closed without a command
  EXPECT_EQ(Board().PartsWindowPopup(), nullptr);
  EXPECT_EQ(Board().Held(), nullptr);
  Tick();
  EXPECT_TRUE(Board().Buttons().IsVisible());

  GameObject* bomb = Put(kKindBomb, 100, 100);
  int x = 0, y = 0;
  Centre(*bomb, &x, &y);
  Tap(x, y);
  ASSERT_NE(Board().ObjectMenuPopup(), nullptr);
  EXPECT_EQ(Commands(*Board().ObjectMenuPopup()),
            (std::vector<int>{kToolRotate, kToolDelete, kToolLock, kToolGoals, kToolSave, kToolLoad,
                              kToolExit}));
  EXPECT_EQ(Board().Hovered(), bomb);
  ASSERT_TRUE(TapItem(Board().ObjectMenuPopup(), kToolLock));
  EXPECT_TRUE(bomb->IsLocked());
  Tap(x, y);
  // Index 2 is where kToolLock sat in the list above. The same slot now carries unlock.
  EXPECT_EQ(Commands(*Board().ObjectMenuPopup())[2], kToolUnlock) << "a locked part offers unlock";
  ASSERT_TRUE(TapItem(Board().ObjectMenuPopup(), kToolUnlock));
  EXPECT_FALSE(bomb->IsLocked());

  // Goals: one row per goal of the bomb; Apply (Start) ticks the selected one.
  UseTool(x, y, kToolGoals);
  GoalDialog* goals = Board().GoalWindow();
  ASSERT_NE(goals, nullptr);
  EXPECT_EQ(goals->Object(), bomb);
  EXPECT_EQ(goals->List().RowCount(), bomb->GetTargetCount());
  EXPECT_STREQ(goals->List().Row(0), bomb->GetTargetName(0));
  Press(kKeyStart);
  EXPECT_EQ(Board().GoalWindow(), nullptr);
  EXPECT_TRUE(bomb->IsTargetSet(0));
  UseTool(x, y, kToolGoals);
  Press(kKeyChoose);  // Cancel
  EXPECT_EQ(Board().GoalWindow(), nullptr);
  EXPECT_TRUE(bomb->IsTargetSet(0));

  UseTool(x, y, kToolRotate);
  // One rotation moves the bomb to orientation 1.
  EXPECT_EQ(bomb->GetOrientation(), 1);
}

TEST_F(BoardEditorTest, ARopeRunsFromABalloonOverAPulleyToABucket) {
  GameObject* balloon = Put(kKindBalloon, 30, 60);
  GameObject* pulley = Put(kKindRopeBlock, 100, 40);
  GameObject* bucket = Put(kKindBucket, 170, 150);
  TakePart(kKindRope, 120, 250);
  auto* rope = dynamic_cast<Rope*>(Board().Held());
  ASSERT_NE(rope, nullptr);

  // A rope only starts at a tie point, so a pulley first adds no end. After that the balloon gives
  // the first end and the pulley the second. Repeating the balloon or the pulley adds nothing. The
  // bucket's tie point ends the rope and drops it into the world.
  TapHook(*pulley);
  EXPECT_EQ(rope->EndCount(), 0) << "a rope starts at a tie point";
  TapHook(*balloon);
  EXPECT_EQ(rope->EndCount(), 1);
  TapHook(*balloon);
  EXPECT_EQ(rope->EndCount(), 1) << "its own tie point does not finish it";
  TapHook(*pulley);
  EXPECT_EQ(rope->EndCount(), 2);
  TapHook(*pulley);
  EXPECT_EQ(rope->EndCount(), 2) << "not twice over the same pulley";
  TapHook(*balloon);
  EXPECT_EQ(rope->EndCount(), 2);
  EXPECT_EQ(Board().Held(), rope);
  // A frame is drawn with the rope half laid, and the links must survive it.
  Tick();  // draws the hooks and the band
  TapHook(*bucket);
  EXPECT_EQ(rope->EndCount(), 3);
  EXPECT_TRUE(rope->LastEndIsTie());
  EXPECT_EQ(Board().Held(), nullptr);
  EXPECT_GE(TheWorld().IndexOf(rope), 0);
  EXPECT_EQ(Board().ObjectMenuPopup(), nullptr) << "lifting off the hook opens nothing";
}

TEST_F(BoardEditorTest, WithTheKeysAloneABeltJoinsTwoWheelsWithinReach) {
  GameObject* a = Put(kKindPinion, 40, 100);
  GameObject* far = Put(kKindPinion, 140, 100);
  GameObject* near = Put(kKindPinion, 90, 140);
  // Walks the cursor to the part's first hook pixel one press at a time, with at most 400 presses
  // per axis. Each press is released, so every step is one pixel.
  auto moveTo = [this](const GameObject& object) {
    int hx = 0, hy = 0;
    ASSERT_TRUE(HookPixel(object, 0, &hx, &hy));
    for (int i = 0; i < 400 && Board().CursorX() != hx; ++i)
      Press(Board().CursorX() < hx ? kKeyRight : kKeyLeft);
    for (int i = 0; i < 400 && Board().CursorY() != hy; ++i)
      Press(Board().CursorY() < hy ? kKeyDown : kKeyUp);
  };

  // Choose on empty board; the belt is item 13: one row down, six right.
  Press(kKeyChoose);
  ASSERT_NE(Board().PartsWindowPopup(), nullptr);
  Press(kKeyDown);
  Press(kKeyRight, 6);
  Press(kKeyEnter);
  EXPECT_EQ(Board().PartsWindowPopup(), nullptr);
  auto* belt = dynamic_cast<LoopRope*>(Board().Held());
  ASSERT_NE(belt, nullptr);

  moveTo(*a);
  Press(kKeyEnter);
  EXPECT_EQ(belt->EndCount(), 1);
  Press(kKeyEnter);
  EXPECT_EQ(belt->EndCount(), 1) << "not twice on one wheel";
  // `far` is 100 pixels to the right of `a` and gets no end. `near` is 50 across and 40 down from
  // `a` and finishes the belt.
  moveTo(*far);  // 100 pixels away
  Press(kKeyEnter);
  EXPECT_EQ(belt->EndCount(), 1) << "out of reach";
  moveTo(*near);
  Press(kKeyEnter);
  EXPECT_TRUE(belt->IsComplete());
  EXPECT_EQ(Board().Held(), nullptr);
  EXPECT_GE(TheWorld().IndexOf(belt), 0);
}

TEST_F(BoardEditorTest, StartLetsThingsFallAndStopPutsEverythingBack) {
  Put(kKindGroundBlock, 100, 250);
  const int ball = TheWorld().IndexOf(Put(kKindTennisBall, 105, 100));
  // The held football is added at Start, so the world grows by one. The snapshot taken at Start
  // therefore differs from `before`.
  TakePart(kKindFootball, 20, 20);  // held at Start: added, as it fits
  const std::uint64_t before = StateHash(TheWorld());
  const int count = TheWorld().Count();

  Press(kKeyStart);
  EXPECT_TRUE(Board().IsRunning());
  EXPECT_EQ(TheWorld().Count(), count + 1);
  const std::uint64_t atStart = StateHash(TheWorld());
  Tick(40);
  EXPECT_FALSE(Board().Buttons().IsVisible());
  EXPECT_NE(StateHash(TheWorld()), atStart);
  // Put stores pixel y = 100 as Fixed(200), so a y above Fixed(210) means the ball has moved down.
  EXPECT_GT(TheWorld().At(ball)->GetBox().y, Fixed(210)) << "it fell";
  Tap(50, 50);  // a tap stops the run
  EXPECT_FALSE(Board().IsRunning());
  // Stopping brings the world back to the snapshot taken at Start, not to the state before the
  // held part was added.
  EXPECT_EQ(StateHash(TheWorld()), atStart);
  EXPECT_NE(atStart, before);

  Press(kKeyStart);
  Tick(10);
  // A second Start during a run stops it, just as the tap did.
  Press(kKeyStart);
  EXPECT_EQ(StateHash(TheWorld()), atStart);
  Tick();
  EXPECT_TRUE(Board().Buttons().IsVisible());
}

TEST_F(BoardEditorTest, APuzzleSavedToSlotThreeLoadsIntoAFreshBoardWhole) {
  Put(kKindGroundBlock, 100, 250);
  Put(kKindTennisBall, 105, 100);
  GameObject* balloon = Put(kKindBalloon, 30, 60);
  GameObject* bucket = Put(kKindBucket, 170, 150);
  TakePart(kKindRope, 120, 200);
  TapHook(*balloon);
  TapHook(*bucket);
  // As any file holds it: a run starts from the puzzle's saved image, and a
  // stop returns to it.
  Press(kKeyStart, 2);
  const std::uint64_t built = StateHash(TheWorld());
  const int count = TheWorld().Count();

  Tap(200, 40);
  // The save and load tools are in the parts window of empty board, here reached by tapping at
  // (200, 40).
  ASSERT_TRUE(TapItem(Board().PartsWindowPopup(), kToolSave));
  UserPuzzleDialog* save = Board().FileDialog();
  ASSERT_NE(save, nullptr);
  EXPECT_TRUE(save->IsSaveMode());
  EXPECT_STREQ(save->List().Row(2), "My  3. ");
  // Row 2 is slot 3, two steps down from the first row.
  Press(kKeyDown, 2);
  Press(kKeyStart);
  EXPECT_EQ(Board().FileDialog(), nullptr);
  EXPECT_TRUE(std::filesystem::exists(user_.File("User03.pzl")));

  // Out to the main menu and into a fresh editor.
  Tap(200, 40);
  ASSERT_TRUE(TapItem(Board().PartsWindowPopup(), kToolExit));
  Press(kKeyStart);  // Yes
  // Yes in the exit box destroys the editor. The new editor then starts with only its kFieldCount
  // fixed objects.
  ASSERT_EQ(app_->GetEditor(), nullptr);
  OpenEditor();
  EXPECT_EQ(TheWorld().Count(), kFieldCount);

  // A damaged slot is greyed and Load does nothing on it, nor on an empty one.
  test::WriteBytes(user_.File("User05.pzl"), {1, 2, 3});
  GameObject* block = Put(kKindGroundBlock, 10, 10);
  int x = 0, y = 0;
  Centre(*block, &x, &y);
  UseTool(x, y, kToolLoad);  // from a part's menu: the part is hovered
  UserPuzzleDialog* load = Board().FileDialog();
  ASSERT_NE(load, nullptr);
  EXPECT_FALSE(load->IsSaveMode());
  // Start on row 0 (empty slot 1) and then on row 4 (damaged slot 5) loads nothing. Up twice
  // reaches row 2, slot 3, and that load closes the dialog.
  Press(kKeyStart);
  Press(kKeyDown, 4);
  Press(kKeyStart);
  EXPECT_EQ(Board().FileDialog(), load) << "empty and damaged slots load nothing";
  Press(kKeyUp, 2);
  Press(kKeyStart);
  EXPECT_EQ(Board().FileDialog(), nullptr);
  // The loaded world matches the saved one exactly, rope included.
  EXPECT_EQ(StateHash(TheWorld()), built);
  EXPECT_EQ(TheWorld().Count(), count);
  EXPECT_EQ(CountKind(TheWorld(), kKindRope), 1);

  // The part hovered before the load is gone with the old world: Menu
  // opens the parts window, not a menu for it.
  EXPECT_EQ(Board().Hovered(), nullptr);
  Tick();
  TapButton(Board().Buttons().MenuButton());
  EXPECT_NE(Board().PartsWindowPopup(), nullptr);
  EXPECT_EQ(Board().ObjectMenuPopup(), nullptr);
}

TEST_F(BoardEditorTest, AFileThatIsReadableOnlyInPartLeavesTheBoardAsItWas) {
  Put(kKindTennisBall, 105, 100);
  const std::string path = user_.File("User04.pzl");
  // OnTool returns 1 for a successful save and 0 below for a failed load.
  ASSERT_EQ(Board().OnTool(kToolSave, path.c_str()), 1);
  std::vector<unsigned char> bytes = test::ReadBytes(path);
  // Half the file is kept, so it opens but ends part-way through.
  bytes.resize(bytes.size() / 2);
  test::WriteBytes(path, bytes);
  Put(kKindBomb, 10, 10);
  const std::uint64_t before = StateHash(TheWorld());
  EXPECT_EQ(Board().OnTool(kToolLoad, path.c_str()), 0);
  // A load that fails midway leaves no partial world behind.
  EXPECT_EQ(StateHash(TheWorld()), before);
}

TEST_F(BoardEditorTest, DeletingAPartRemovesTheRopesTiedToIt) {
  GameObject* balloon = Put(kKindBalloon, 30, 60);
  GameObject* bucket = Put(kKindBucket, 170, 150);
  TakePart(kKindRope, 120, 250);
  TapHook(*balloon);
  TapHook(*bucket);
  ASSERT_EQ(CountKind(TheWorld(), kKindRope), 1);
  int x = 0, y = 0;
  Centre(*bucket, &x, &y);
  // Deleting the bucket also removes the rope tied to it, while the balloon at the rope's other
  // end stays. Hovered and held are both cleared.
  UseTool(x, y, kToolDelete);
  EXPECT_EQ(CountKind(TheWorld(), kKindRope), 0);
  EXPECT_EQ(CountKind(TheWorld(), kKindBucket), 0);
  EXPECT_GE(TheWorld().IndexOf(balloon), 0);
  EXPECT_EQ(Board().Hovered(), nullptr);
  EXPECT_EQ(Board().Held(), nullptr);
}

TEST_F(BoardEditorTest, TheExitBoxKeepsEverythingOnNoAndShowsTheMainMenuOnYes) {
  Put(kKindBomb, 100, 100);
  const std::uint64_t before = StateHash(TheWorld());
  Tap(120, 250);
  ASSERT_TRUE(TapItem(Board().PartsWindowPopup(), kToolExit));
  MessageBox* box = Board().ExitBox();
  ASSERT_NE(box, nullptr);
  // The confirmation text and the Yes label must match exactly, spaces included.
  EXPECT_STREQ(box->Text(),
               "You selected to\nexit to main menu.\nAll progress\nwill be lost.\nAre you sure ?");
  EXPECT_STREQ(box->YesButton().Label(), " Yes ");
  // No closes the box and changes nothing in the world.
  TapButton(box->NoButton());
  EXPECT_EQ(Board().ExitBox(), nullptr);
  EXPECT_EQ(StateHash(TheWorld()), before);

  Tap(120, 250);
  ASSERT_TRUE(TapItem(Board().PartsWindowPopup(), kToolExit));
  // Yes leaves for the main menu and empties the shared world.
  TapButton(Board().ExitBox()->YesButton());
  EXPECT_EQ(app_->GetEditor(), nullptr);
  EXPECT_NE(app_->GetMainMenu(), nullptr);
  EXPECT_EQ(TheWorld().Count(), 0);
}

TEST_F(BoardEditorTest, AFullWorldTakesNoNewPart) {
  while (TheWorld().Count() < kWorldCapacity) Put(kKindGroundBlock, 100, 250);
  TakePart(kKindTennisBall, 40, 40);
  // Enter cannot add the ball to a full world, and the held part is dropped.
  Press(kKeyEnter);
  EXPECT_EQ(Board().Held(), nullptr);
  EXPECT_EQ(TheWorld().Count(), kWorldCapacity);
  EXPECT_EQ(CountKind(TheWorld(), kKindTennisBall), 0);
  TakePart(kKindTennisBall, 40, 40);
  // At Start a held part that does not fit is dropped too, and the run still begins.
  Press(kKeyStart);  // settled: gone as well
  EXPECT_TRUE(Board().IsRunning());
  EXPECT_EQ(CountKind(TheWorld(), kKindTennisBall), 0);
}

}  // namespace
}  // namespace qv
