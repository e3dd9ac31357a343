/*
 * Tests the level-selection dialog inside the running app, with options saved before start so that
 * level 4 counts as the highest solved. Helpers find a visible row's top from the list's rectangle
 * and small font, then read the row's ink darkness and look for the solved mark in back-buffer
 * pixels. The tests check which rows are open, grey or marked, that titles fill in one per tick,
 * that Select starts only open levels, and that player slots become startable once a file exists
 * for them in the user folder.
 */
#include "game/LevelSelectDialog.h"

#include <gtest/gtest.h>

#include "game/GameFixture.h"
#include "game/OptionsFile.h"
#include "game/Progress.h"
#include "puzzle/Puzzle.h"
#include "ui/MessageBox.h"
#include "ui/UiResources.h"
#include "util/FileStream.h"

namespace qv {
namespace {

using test::OnScreen;
using test::Rgb;

// Level 4 solved, so levels 1 to 5 are open.
class LevelSelectTest : public test::GameTest {
 protected:
  // The options are saved before any test calls Start, so the app reads highestLevel 4 when it
  // starts.
  void SetUp() override {
    GameTest::SetUp();
    Options options;
    options.highestLevel = 4;
    ASSERT_TRUE(SaveOptions(options));
  }

  LevelSelectDialog& Open() {
    StartAtMenu();
    ChooseEntry(0);
    EXPECT_NE(app_->GetLevelSelect(), nullptr);
    return *app_->GetLevelSelect();
  }
  // The top of visible row k and the darkest grey of its label.
  int RowTop(int k) const {
    // Each row is the small font's height plus 4 pixels, below a 2-pixel margin. With the list at
    // y 40 and a 10-pixel font, row 2 starts at 40 + 2 + 28 = 70.
    return app_->GetLevelSelect()->List().GetRect().y.ToInt() + 2 +
           k * (SmallFont().LineHeight() + 4);
  }
  int DarkestInk(int k) const {
    const int x = app_->GetLevelSelect()->List().GetRect().x.ToInt();
    int darkest = 255;
    for (int y = RowTop(k); y < RowTop(k) + SmallFont().LineHeight(); ++y) {
      // Takes the lowest green value over columns 2 to 29 of the row: black labels read low and
      // grey ones read high.
      for (int i = x + 2; i < x + 30; ++i) darkest = std::min(darkest, Pixel(i, y).g);
    }
    return darkest;
  }
  bool HasMark(int k) const {
    const Box list = app_->GetLevelSelect()->List().GetRect();
    // Looks for the green mark colour as the 5-6-5 buffer returns it, anywhere right of 100 pixels
    // into the row.
    return CountPixels(list.x.ToInt() + 100, RowTop(k), list.w.ToInt() - 100,
                       SmallFont().LineHeight(), OnScreen(0, 128, 0)) > 0;
  }
  void CopyLevelToSlot(int level, int slot, std::size_t keep = 0) {
    std::vector<unsigned char> bytes = test::ReadBytes(ResolvePath(PuzzlePath(level).Text()));
    // A non-zero keep cuts the copy to that many bytes, which gives a file that cannot be read as
    // a whole.
    if (keep > 0) bytes.resize(keep);
    test::WriteBytes(UserFile("User0" + std::to_string(slot) + ".pzl"), bytes);
  }
};

TEST_F(LevelSelectTest, OpenLevelsAreBlackSolvedOnesMarkedTheRestGrey) {
  LevelSelectDialog& dialog = Open();
  EXPECT_EQ(dialog.List().RowCount(), kLevelRowCount);
  Tick(kLevelRowCount);
  // Row k shows level k+1. Rows 1 to 4 (levels 2 to 5) are open, rows 1 to 3 carry the mark, and
  // row 0 is skipped.
  for (int k = 1; k < dialog.List().VisibleRows(); ++k) {
    SCOPED_TRACE(dialog.List().Row(k));
    const bool open = k < 5;
    EXPECT_EQ(dialog.IsLevelLocked(k + 1), !open);
    if (open) {
      EXPECT_LT(DarkestInk(k), 40);
    } else {
      EXPECT_GT(DarkestInk(k), 110);
    }
    EXPECT_EQ(HasMark(k), k < 4) << "levels up to 4 are solved";
  }
}

TEST_F(LevelSelectTest, TitlesArriveOnePerTickUpToTheirFirstLineBreak) {
  LevelSelectDialog& dialog = Open();
  // Before any tick the rows hold only their number prefix, and player slots use the "My " prefix.
  EXPECT_EQ(dialog.TitlesLoaded(), 0);
  EXPECT_STREQ(dialog.List().Row(0), "01. ");
  EXPECT_STREQ(dialog.List().Row(kFirstUserSlot - 1), "My 01. ");
  ByteString text;
  ASSERT_TRUE(ReadPuzzleText(PuzzlePath(1).CStr(), &text));
  ASSERT_NE(std::string(text.Text()).find('\n'), std::string::npos);
  // One tick reads one level's text and appends its first line without the line break. The next
  // row is untouched until the next tick.
  Tick();
  EXPECT_EQ(dialog.TitlesLoaded(), 1);
  EXPECT_EQ(std::string(dialog.List().Row(0)), "01. " + std::string(FirstLine(text.CStr()).Text()));
  EXPECT_EQ(std::string(dialog.List().Row(0)).find('\n'), std::string::npos);
  EXPECT_STREQ(dialog.List().Row(1), "02. ");
  Tick();
  EXPECT_EQ(dialog.TitlesLoaded(), 2);
  EXPECT_STRNE(dialog.List().Row(1), "02. ");
}

TEST_F(LevelSelectTest, SelectStartsOnlyOpenLevels) {
  LevelSelectDialog& dialog = Open();
  // Row 5 is level 6, which is locked. Start leaves the dialog open and CurrentLevel() at 1.
  Press(kKeyDown, 5);
  ASSERT_EQ(dialog.List().Selected(), 5);
  Press(kKeyStart);
  Tick();
  EXPECT_EQ(app_->GetLevelSelect(), &dialog) << "level 6 is locked";
  EXPECT_EQ(app_->CurrentLevel(), 1);
  // Row 4 is level 5, which is open, so Start opens the play screen.
  Press(kKeyUp);
  Press(kKeyStart);
  Tick();
  EXPECT_EQ(app_->GetLevelSelect(), nullptr);
  EXPECT_EQ(app_->CurrentLevel(), 5);
  EXPECT_EQ(app_->GetFatalMessage(), nullptr);
  EXPECT_NE(app_->GetPlayScreen(), nullptr);
}

// An empty slot sends nothing; a damaged one starts as an empty puzzle
// without a message.
TEST_F(LevelSelectTest, PlayerSlotsStartWhenTheirFileCanBeRead) {
  // No file is written for the first player slot, so it stays locked. The third slot gets only the
  // first 200 bytes of level 1, yet it still opens.
  CopyLevelToSlot(1, 2);
  CopyLevelToSlot(1, 3, 200);
  LevelSelectDialog& dialog = Open();
  EXPECT_TRUE(dialog.IsLevelLocked(kFirstUserSlot));
  EXPECT_FALSE(dialog.IsLevelLocked(kFirstUserSlot + 1));
  EXPECT_FALSE(dialog.IsLevelLocked(kFirstUserSlot + 2));
  Press(kKeyDown, kFirstUserSlot - 1);
  Press(kKeyStart);
  Tick();
  EXPECT_EQ(app_->GetLevelSelect(), &dialog);
  // Choose closes the dialog and returns to the menu on entry 0, where the loop's ChooseEntry
  // starts counting.
  Press(kKeyChoose);
  for (int slot : {kFirstUserSlot + 1, kFirstUserSlot + 2}) {
    ChooseEntry(0);
    Press(kKeyDown, slot - 1);
    Press(kKeyStart);
    Tick();
    EXPECT_EQ(app_->GetLevelSelect(), nullptr);
    EXPECT_EQ(app_->CurrentLevel(), slot);
    EXPECT_EQ(app_->GetFatalMessage(), nullptr);
    EXPECT_NE(app_->GetPlayScreen(), nullptr);
    // The board is left with kCommandBoardExit so that the next round can choose Play again.
    app_->OnCommand(nullptr, kCommandBoardExit, 0, 0);
  }
}

}  // namespace
}  // namespace qv
