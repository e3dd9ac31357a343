/*
 * Tests for the board's tool popups: arrow-key movement in the parts grid, the items each popup
 * offers for its bin or mode, stylus capture while a popup is open, greyed slots in the user
 * puzzle dialog, and the reach check. The board tests drive keys through the BoardTest fixture and
 * read popups back from Board(). The others build popups directly on a RecordingScreen parent and
 * check the messages it was sent.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/board/BoardFixture.h"
#include "game/board/ToolPopups.h"
#include "game/board/UserPuzzleDialog.h"
#include "support/UiFixture.h"
#include "ui/MessageBox.h"

namespace qv {
namespace {

using test::BoardTest;
using test::RecordingScreen;

// Collects each item's command in grid order, so a whole popup can be compared as one vector.
std::vector<int> Commands(const IconGrid& popup) {
  std::vector<int> commands;
  for (int i = 0; i < popup.ItemCount(); ++i) commands.push_back(popup.ItemAt(i).command);
  return commands;
}

using ToolPopupsTest = BoardTest;

TEST_F(ToolPopupsTest, ArrowsMoveTheSelectionWithinTheGridAndEnterAnswersOnItsRelease) {
  Press(kKeyChoose);  // on empty board
  IconGrid* parts = Board().PartsWindowPopup();
  ASSERT_NE(parts, nullptr);
  // 25 items in 7 columns: rows end at 6, 13, 20 and 24.
  struct Move {
    int key;
    int selected;
  } moves[] = {{kKeyUp, 0},    {kKeyLeft, 0},  {kKeyRight, 1},  {kKeyDown, 8},   {kKeyDown, 15},
               {kKeyDown, 22}, {kKeyDown, 22}, {kKeyRight, 23}, {kKeyRight, 24}, {kKeyRight, 24}};
  // The expected values follow the 7-column layout. Up and Left at item 0 stay put, with no
  // wrapping. Down adds 7 (1 → 8 → 15 → 22). Down from 22 stays, because 29 is past the last item,
  // 24. Right stops at 24.
  for (const Move& m : moves) {
    Press(m.key);
    EXPECT_EQ(parts->Selected(), m.selected) << "after key " << m.key;
  }
  // Enter acts on its release, so the popup must still be open between KeyDown and KeyUp.
  KeyDown(kKeyEnter);
  EXPECT_EQ(Board().PartsWindowPopup(), parts) << "the press only";
  KeyUp(kKeyEnter);
  EXPECT_EQ(Board().PartsWindowPopup(), nullptr);
  EXPECT_NE(Board().ExitBox(), nullptr) << "item 24 is exit";
}

TEST_F(ToolPopupsTest, ThePopupsOfferWhatTheirModeAllows) {
  RecordingScreen parent(nullptr);
  const IconTable* icons = app_->Icons();

  PartsBin empty;
  PartsWindow emptyBin(&parent, icons, &empty);
  emptyBin.Layout(220, 300);
  EXPECT_EQ(Commands(emptyBin), (std::vector<int>{kToolTask, kToolExit}));

  PartsBin bin;
  bin.counts[kKindTennisBall] = 3;
  bin.counts[kKindRope] = 1;
  // The expected list shows that a bucket with a count of 0 gets no item, even though it is set.
  bin.counts[kKindBucket] = 0;
  bin.minKind = kKindTennisBall;
  bin.maxKind = kKindRope;
  PartsWindow someParts(&parent, icons, &bin);
  someParts.Layout(220, 300);
  EXPECT_EQ(Commands(someParts),
            (std::vector<int>{kKindTennisBall, kKindRope, kToolTask, kToolExit}));
  EXPECT_EQ(someParts.ItemAt(0).count, 3);

  ObjectMenu play(&parent, icons, true, true);
  play.Layout(220, 300);
  EXPECT_EQ(Commands(play), (std::vector<int>{kToolRotate, kToolDelete, kToolTask, kToolExit}));

  // A number the table lacks adds nothing; a narrow screen still has a column.
  IconGrid grid(&parent, icons);
  EXPECT_FALSE(grid.AddItem(12, 12, -1));
  EXPECT_TRUE(grid.AddItem(kIconExit, kToolExit, -1));
  grid.Layout(20, 20);
  EXPECT_EQ(grid.Columns(), 1);
  EXPECT_EQ(grid.ItemCount(), 1);
  EXPECT_EQ(grid.GetRect().w, Fixed(35));
}

TEST_F(ToolPopupsTest, TheStylusGoesToThePopupUntilItAnswers) {
  RecordingScreen parent(app_.get());
  parent.SetRect(0, 0, 240, 320);
  ObjectMenu menu(&parent, app_->Icons(), false, false);
  menu.Layout(220, 300);
  const Box rotate = menu.IconBox(0), del = menu.IconBox(1);
  // Pressed on rotate, slid onto delete, lifted far outside: cancelled.
  app_->OnStylus(rotate.x.ToInt() + 3, rotate.y.ToInt() + 3, kStylusPress);
  // Sliding while pressed moves the selection to delete before the stylus leaves the menu.
  app_->OnStylus(del.x.ToInt() + 3, del.y.ToInt() + 3, kStylusMove);
  EXPECT_EQ(menu.Selected(), 1);
  // Releasing far outside the menu sends exactly one close command, not the selected tool, and
  // frees stylus capture.
  app_->OnStylus(2, 2, kStylusRelease);
  ASSERT_EQ(parent.sent.size(), 1u);
  EXPECT_EQ(parent.sent[0].code, kCommandTool);
  EXPECT_EQ(parent.sent[0].value, kToolClose);
  EXPECT_EQ(StylusCaptureWidget(), nullptr);
  menu.Close();
}

TEST_F(ToolPopupsTest, LoadingGreysTheSlotsWithoutAReadableFileAndSavingNone) {
  // Saving to slot 2 gives that slot a readable file. The two-byte User05.pzl next to it is a file
  // that exists but cannot be read.
  ASSERT_EQ(Board().OnTool(kToolSave, UserSlotPath(2).CStr()), 1);
  test::WriteBytes(user_.File("User05.pzl"), {'Q', 'V'});
  for (bool saveMode : {false, true}) {
    UserPuzzleDialog dialog(&Board(), saveMode);
    dialog.Fill();
    for (int slot = 0; slot < kUserSlotCount; ++slot) {
      // In load mode, every slot except 2 is locked, including the one with the unreadable file.
      // Save mode locks none.
      EXPECT_EQ(dialog.List().IsLocked(slot), !saveMode && slot != 2) << slot;
    }
    EXPECT_STREQ(dialog.List().Row(9), "My 10. ");
    dialog.Close();
  }
}

TEST(BoardReachTest, ReachCountsBothAxesAndTheDistance) {
  struct Case {
    int dx, dy, reach;
    bool in;
  } cases[] = {{400, 0, 400, true},   {0, -400, 400, true},   {401, 0, 400, false},
               {282, 282, 400, true}, {283, 283, 400, false}, {45, 60, 75, true},
               {46, 60, 75, false},   {-76, 0, 75, false}};
  // The expectations match dx² + dy² ≤ reach². For example, 282² · 2 = 159048 ≤ 160000 is in, and
  // 283² · 2 = 160178 is out. Also, 45² + 60² = 5625 = 75² is in, while 46² + 60² = 5716 is out.
  for (const Case& c : cases) {
    EXPECT_EQ(WithinReach(c.dx, c.dy, c.reach), c.in) << c.dx << ", " << c.dy;
  }
}

}  // namespace
}  // namespace qv
