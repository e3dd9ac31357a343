/*
 * Tests the player's play screen and the tutorial, which is a kind of play screen. Puzzle files
 * are written with WritePuzzle and started through GameApp as a player would open them. Checks
 * cover unlocked parts moving into the bin, the task object's blink, what the popups offer, parts
 * conserved between bin and board, the solve delay and congratulation, the last two shipped
 * levels, files opened from the shell, and tutorial pages. LastLevelsTest swaps in a private data
 * folder and shipped-level table, so levels 70 and 71 are small known puzzles.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "game/GameFixture.h"
#include "game/Placement.h"
#include "game/Progress.h"
#include "game/TextPages.h"
#include "game/board/BoardCommands.h"
#include "game/board/BoardGeometry.h"
#include "game/board/IconGrid.h"
#include "game/board/PlayScreen.h"
#include "game/board/TutorialScreen.h"
#include "parts/Bucket.h"
#include "parts/ObjectFactory.h"
#include "physics/World.h"
#include "puzzle/Puzzle.h"
#include "puzzle/ShippedLevels.h"
#include "support/RecordingSound.h"
#include "ui/MessageBox.h"
#include "util/Checksum.h"

namespace qv {
namespace {

// x and y are pixels that get doubled into Fixed. A goal of -1 leaves every goal unset, and a
// locked part stays on the board in play.
struct PartSpec {
  int kind;
  int x, y;  // top-left pixel
  bool locked = false;
  int goal = -1;
};

// A puzzle file holding these parts (a level holds its finished solution).
void WritePuzzle(const std::string& path, const std::vector<PartSpec>& parts,
                 const char* text = "") {
  // Builds the world the way BoardTest::Put does, but inside a Puzzle that is saved to `path`. A
  // failed ASSERT returns early from this helper without writing the file.
  Puzzle puzzle;
  puzzle.NewWorld();
  puzzle.textToSave = ByteString(text);
  World& world = puzzle.GetWorld();
  for (const PartSpec& spec : parts) {
    std::unique_ptr<GameObject> part = ObjectFactory().Create(spec.kind);
    ASSERT_NE(part, nullptr);
    part->LoadImages();
    part->SetPosition(Fixed(2 * spec.x), Fixed(2 * spec.y));
    part->SetLocked(spec.locked);
    if (spec.goal >= 0) part->SetTarget(spec.goal, true);
    GameObject* raw = part.get();
    ASSERT_TRUE(world.Add(std::move(part)));
    raw->OnPlaced(world.IndexOf(raw));
  }
  ASSERT_TRUE(puzzle.SavePuzzle(path.c_str()));
}

int CountKind(const World& world, int kind) {
  int n = 0;
  // Each match adds true as 1.
  for (int i = 0; i < world.Count(); ++i) n += world.At(i)->GetKind() == kind;
  return n;
}

class PlayTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    StartAtMenu();
  }

  // Starts a player puzzle of these parts and closes its task dialog.
  PlayScreen& Play(const std::vector<PartSpec>& parts) {
    const std::string path = UserFile("fixture.pzl");
    WritePuzzle(path, parts);
    // Opened as the first user slot, so it plays as a player puzzle rather than a numbered level.
    app_->StartPuzzleFile(kFirstUserSlot, path.c_str());
    EXPECT_NE(app_->GetTaskDialog(), nullptr);
    CloseTask();
    return Screen();
  }
  void CloseTask() {
    Press(kKeyStart);  // clicks the task dialog's Ok
    EXPECT_EQ(app_->GetTaskDialog(), nullptr);
  }
  // The play screen, or the tutorial, which is one.
  PlayScreen& Screen() {
    // Falls back to the tutorial when no play screen exists.
    if (app_->GetPlayScreen() != nullptr) return *app_->GetPlayScreen();
    return *app_->GetTutorial();
  }
  World& TheWorld() { return app_->GetScene().GetWorld(); }
  // Reads the bin's count for this kind directly by kind index.
  int BinCount(int kind) { return Screen().GetBin().counts[kind]; }
  GameObject* Find(int kind) {
    for (int i = 0; i < TheWorld().Count(); ++i) {
      if (TheWorld().At(i)->GetKind() == kind) return TheWorld().At(i);
    }
    return nullptr;
  }

  void TakePart(int kind, int x, int y) {
    Tap(x, y);
    ASSERT_TRUE(TapItem(Screen().PartsWindowPopup(), kind));
    ASSERT_NE(Screen().Held(), nullptr);
  }

  test::ScopedRecordingSound sound_;
};

// Three free balls, a bucket that must hold one, and the floor under it.
const std::vector<PartSpec> kBallsLevel = {
    {kKindGroundBlock, 20, 240, true}, {kKindBucket, 100, 150, true, kBucketGoalHoldBall},
    {kKindTennisBall, 20, 20},         {kKindTennisBall, 60, 20},
    {kKindTennisBall, 100, 20},
};

TEST_F(PlayTest, FreePartsGoToTheBinAndTheTaskObjectBlinksAfterTheTaskDialog) {
  const std::string path = UserFile("fixture.pzl");
  WritePuzzle(path, kBallsLevel);
  app_->StartPuzzleFile(kFirstUserSlot, path.c_str());
  // Starting the puzzle takes the three free balls out of the world into the bin. The locked
  // bucket and block stay. The bin's kind range narrows to tennis balls alone.
  PlayScreen& play = Screen();
  EXPECT_EQ(CountKind(TheWorld(), kKindTennisBall), 0);
  EXPECT_EQ(CountKind(TheWorld(), kKindBucket), 1);
  EXPECT_EQ(CountKind(TheWorld(), kKindGroundBlock), 1);
  EXPECT_EQ(BinCount(kKindTennisBall), 3);
  EXPECT_EQ(play.GetBin().minKind, kKindTennisBall);
  EXPECT_EQ(play.GetBin().maxKind, kKindTennisBall);
  EXPECT_FALSE(play.IsBlinking()) << "not under the task dialog";

  CloseTask();
  EXPECT_TRUE(play.IsBlinking());
  Tick(3);
  // Three ticks at 10 each give 30.
  EXPECT_EQ(play.BlinkAlpha(), 30) << "the first fade goes in steps of 10";
  Tick(100);
  EXPECT_TRUE(play.IsBlinking());
  Tick(100);
  // 203 ticks in all, long enough for the three blink cycles to finish.
  EXPECT_FALSE(play.IsBlinking()) << "three cycles";

  // The bucket is locked: a tap on it opens the parts window, as on empty
  // board, with the three balls.
  const PixelRect bucket = PixelRectOf(*Find(kKindBucket));
  // A locked part is not selectable, so a tap on it acts like a tap on empty board. The parts
  // window lists the ball with its count, then task and exit.
  Tap(bucket.x + bucket.w / 2, bucket.y + bucket.h / 2);
  IconGrid* parts = play.PartsWindowPopup();
  ASSERT_NE(parts, nullptr);
  ASSERT_EQ(parts->ItemCount(), 3);
  EXPECT_EQ(parts->ItemAt(0).command, kKindTennisBall);
  EXPECT_EQ(parts->ItemAt(0).count, 3);
  EXPECT_EQ(parts->ItemAt(1).command, kToolTask);
  EXPECT_EQ(parts->ItemAt(2).command, kToolExit);
}

TEST_F(PlayTest, APopupDuringTheBlinkStopsItUntilTheTaskDialogClosesAgain) {
  PlayScreen& play = Play(kBallsLevel);
  Tick(2);
  Tap(200, 30);
  Tick();
  EXPECT_FALSE(play.IsBlinking());
  ASSERT_TRUE(TapItem(play.PartsWindowPopup(), kToolTask));
  EXPECT_NE(app_->GetTaskDialog(), nullptr);
  CloseTask();
  EXPECT_TRUE(play.IsBlinking());
  // Reopening and closing the task dialog restarts the blink from alpha 0.
  EXPECT_EQ(play.BlinkAlpha(), 0) << "from the start";
}

TEST_F(PlayTest, TakingDeletingAndDiscardingMoveBallsBetweenBinAndBoard) {
  PlayScreen& play = Play(kBallsLevel);
  TakePart(kKindTennisBall, 30, 60);
  EXPECT_EQ(BinCount(kKindTennisBall), 2);
  const PixelRect ball = PixelRectOf(*play.Held());
  // Tapping the held ball puts it down and opens its menu. Delete returns it to the bin.
  Tap(ball.x + ball.w / 2, ball.y + ball.h / 2);  // puts it down and opens its menu
  ASSERT_TRUE(TapItem(play.ObjectMenuPopup(), kToolDelete));
  EXPECT_EQ(BinCount(kKindTennisBall), 3);
  EXPECT_EQ(CountKind(TheWorld(), kKindTennisBall), 0);

  // Onto the floor block: it stays held, and Start sends it back.
  const PixelRect block = PixelRectOf(*Find(kKindGroundBlock));
  TakePart(kKindTennisBall, block.x + 4, block.y + 2);
  EXPECT_TRUE(play.HeldOverlaps());
  Press(kKeyEnter);
  EXPECT_NE(play.Held(), nullptr) << "an overlapping part cannot be put down";
  // Unlike the editor, which adds a held part that fits, Start here sends the held part back to
  // the bin. The second Start stops the run.
  Press(kKeyStart);
  EXPECT_EQ(BinCount(kKindTennisBall), 3);
  EXPECT_EQ(CountKind(TheWorld(), kKindTennisBall), 0);
  Press(kKeyStart);

  // The floor block is locked: neither taken nor deleted.
  const int count = TheWorld().Count();
  // The locked block cannot be picked, and with nothing selected Delete returns 0.
  EXPECT_EQ(play.ObjectAt(block.x + 4, block.y + 2), nullptr);
  EXPECT_EQ(play.OnTool(kToolDelete, nullptr), 0);
  EXPECT_EQ(TheWorld().Count(), count);
}

TEST_F(PlayTest, ABalloonDeletedWithItsRopeReturnsBoth) {
  PlayScreen& play = Play({{kKindBucket, 170, 150, true, kBucketGoalHoldBall},
                           {kKindBalloon, 30, 60},
                           {kKindRope, 100, 100}});
  ASSERT_EQ(BinCount(kKindBalloon), 1);
  ASSERT_EQ(BinCount(kKindRope), 1);
  TakePart(kKindBalloon, 40, 70);
  Press(kKeyEnter);
  // The ball just placed with Enter is the last object in the world.
  const GameObject* balloon = TheWorld().At(TheWorld().Count() - 1);
  ASSERT_EQ(balloon->GetKind(), kKindBalloon);
  const GameObject* bucket = Find(kKindBucket);
  TakePart(kKindRope, 120, 250);
  TapHook(*balloon);
  TapHook(*bucket);
  ASSERT_EQ(CountKind(TheWorld(), kKindRope), 1);
  EXPECT_EQ(BinCount(kKindRope), 0);
  const PixelRect r = PixelRectOf(*balloon);
  Tap(r.x + r.w / 2, r.y + r.h / 2);
  ASSERT_TRUE(TapItem(play.ObjectMenuPopup(), kToolDelete));
  // Deleting the balloon also returns its tied rope to the bin.
  EXPECT_EQ(BinCount(kKindBalloon), 1);
  EXPECT_EQ(BinCount(kKindRope), 1);
  EXPECT_EQ(CountKind(TheWorld(), kKindRope), 0);
}

// Whatever the player does, no part is made or lost and no count goes
// below zero.
TEST_F(PlayTest, BinAndBoardTogetherKeepEveryPartThroughRandomPlay) {
  PlayScreen& play = Play({{kKindGroundBlock, 20, 240, true},
                           {kKindBucket, 100, 150, true, kBucketGoalHoldBall},
                           {kKindTennisBall, 20, 20},
                           {kKindTennisBall, 60, 20},
                           {kKindBalloon, 150, 40},
                           {kKindRope, 100, 100},
                           {kKindGroundBlock, 150, 100}});
  // A kind's total is its unlocked parts on the board, plus a held new part, plus the bin. Locked
  // parts are left out, so the expected count of 1 for ground blocks is the free one only.
  const auto total = [&](int kind) {
    int placed = 0;
    for (int i = 0; i < TheWorld().Count(); ++i) {
      const GameObject& o = *TheWorld().At(i);
      placed += o.GetKind() == kind && !o.IsLocked();
    }
    if (play.HoldsNewPart() && play.Held()->GetKind() == kind) ++placed;
    return placed + BinCount(kind);
  };
  const int kinds[] = {kKindTennisBall, kKindBalloon, kKindRope, kKindGroundBlock};
  const int expected[] = {2, 1, 1, 1};
  std::mt19937 random(17);
  for (int step = 0; step < 400; ++step) {
    const int x = static_cast<int>(random() % 240), y = static_cast<int>(random() % 280);
    switch (random() % 6) {
      case 0:
        play.OnTool(kinds[random() % 4], nullptr);
        break;
      case 1:
        app_->OnStylus(x, y, kStylusPress);
        app_->OnStylus(x, y, kStylusRelease);
        break;
      case 2:
        play.OnTool(kToolDelete, nullptr);
        break;
      case 3:
        Press(kKeyStart);
        Tick(3);
        break;
      case 4:
        app_->OnStylus(x, y, kStylusPress);
        app_->OnStylus(x + 7, y + 5, kStylusMove);
        app_->OnStylus(x + 7, y + 5, kStylusRelease);
        break;
      default:
        Press(kKeyEnter);
        break;
    }
    // Closes any popup with Choose, so the next step starts from the board.
    if (play.ObjectMenuPopup() || play.PartsWindowPopup()) Press(kKeyChoose);
    // Counts are checked only while stopped.
    if (!play.IsRunning()) {
      for (int k = 0; k < 4; ++k) {
        ASSERT_GE(BinCount(kinds[k]), 0) << step;
        ASSERT_EQ(total(kinds[k]), expected[k]) << "kind " << kinds[k] << " step " << step;
      }
    }
    // A random tap may pick Exit. The screen then no longer exists, so the test ends.
    if (app_->GetPlayScreen() != &play) return;  // exited through a popup
  }
}

TEST_F(PlayTest, AStopBeforeTheCongratulationStartsTheCountAfresh) {
  // A puzzle with no goal counts as solved at the first tick.
  PlayScreen& play = Play({{kKindGroundBlock, 20, 240, true}});  // no goal: solved at once
  Press(kKeyStart);
  Tick(10);
  EXPECT_TRUE(play.IsSolved());
  // Ten ticks take ten off the delay.
  EXPECT_EQ(play.SolveDelay(), kSolveDelay - 10);
  Press(kKeyStart);
  EXPECT_FALSE(play.IsSolved());
  // A stop before the box appears puts the delay back to its full length.
  EXPECT_EQ(play.SolveDelay(), kSolveDelay);
  EXPECT_EQ(play.CongratsBox(), nullptr);
}

// Levels 70 and 71 of a data folder of their own.
class LastLevelsTest : public PlayTest {
 protected:
  void SetUp() override {
    test::GameTest::SetUp();
    data_.Link("Images");
    data_.Link("Sounds");
    std::filesystem::create_directories(data_.Path("Levels"));
    // Each level file's checksum is combined with the present flag in table slot level - 1.
    // Setting highestLevel to 69 means finishing 70 raises it.
    for (int level : {70, 71}) {
      const std::string path =
          (data_.Path("Levels") / ("Level" + std::to_string(level) + ".pzl")).string();
      WritePuzzle(path, {{kKindGroundBlock, 20, 240, true}});
      const std::vector<unsigned char> bytes = test::ReadBytes(path);
      table_[level - 1] = kShippedLevelPresent | Checksum16(bytes.data(), bytes.size());
    }
    SetShippedLevelTableOverride(table_.data());
    SetProgramFolderOverride(data_.Path().c_str());
    StartAtMenu();
    app_->GetOptions().highestLevel = 69;
  }
  void TearDown() override {
    PlayTest::TearDown();
    SetShippedLevelTableOverride(nullptr);
  }
  // Closes the task dialog, runs, and returns the ticks until the box.
  int RunToCongratulation() {
    CloseTask();
    Press(kKeyStart);
    // Returns the tick on which the box appeared, or 0 if it does not appear within 200 ticks.
    for (int tick = 1; tick <= 200; ++tick) {
      Tick();
      if (Screen().CongratsBox() != nullptr) return tick;
    }
    return 0;
  }
  int HighestOnDisk() {
    const std::vector<unsigned char> bytes = test::ReadBytes(UserFile("global.opt"));
    // Reads the options file only when it is 36 bytes long. Bytes 6 and 7 are taken low byte
    // first; any other size gives -1.
    return bytes.size() == 36 ? bytes[6] | bytes[7] << 8 : -1;
  }

  test::DataFolder data_;
  std::vector<std::uint32_t> table_ = std::vector<std::uint32_t>(kShippedLevelCount, 0);
};

TEST_F(LastLevelsTest, Level70LeadsTo71WhichOffersOkAndReplayOnly) {
  app_->StartPuzzle(70);
  ASSERT_NE(app_->GetPlayScreen(), nullptr);
  const std::size_t playsBefore = sound_->plays.size();
  // A goal-free level is solved on the first tick, and the box comes once kSolveDelay more ticks
  // have passed.
  EXPECT_EQ(RunToCongratulation(), kSolveDelay + 1);
  MessageBox* box = Screen().CongratsBox();
  EXPECT_STREQ(box->Text(), kCongratsNextText);
  EXPECT_STREQ(box->YesButton().Label(), "Next Level");
  EXPECT_STREQ(box->NoButton().Label(), "Replay");
  EXPECT_EQ(sound_->plays.size(), playsBefore + 1) << "the trumpet";
  EXPECT_FALSE(Screen().IsRunning()) << "the scene stays where it stopped";
  EXPECT_EQ(app_->GetOptions().highestLevel, 70);
  EXPECT_EQ(HighestOnDisk(), 70) << "written the moment it rose";

  TapButton(box->YesButton());
  // Next Level opens 71 with its task dialog.
  EXPECT_EQ(app_->CurrentLevel(), 71);
  ASSERT_NE(app_->GetPlayScreen(), nullptr);
  EXPECT_NE(app_->GetTaskDialog(), nullptr);
  EXPECT_EQ(RunToCongratulation(), kSolveDelay + 1);
  box = Screen().CongratsBox();
  EXPECT_STREQ(box->Text(), kCongratsLastText);
  EXPECT_STREQ(box->YesButton().Label(), "OK");
  EXPECT_STREQ(box->NoButton().Label(), "Replay");
  // Finishing level 71 leaves highestLevel at 70.
  EXPECT_EQ(app_->GetOptions().highestLevel, 70);

  // Replay runs the same solution again and congratulates again.
  TapButton(box->NoButton());
  EXPECT_EQ(Screen().CongratsBox(), nullptr);
  EXPECT_TRUE(Screen().IsRunning());
  // Replay restarts the run: no box after kSolveDelay ticks, then the box on the next tick.
  Tick(kSolveDelay);
  EXPECT_EQ(Screen().CongratsBox(), nullptr);
  Tick();
  ASSERT_NE(Screen().CongratsBox(), nullptr);
  // OK on the last level leads to the main menu after one tick.
  TapButton(Screen().CongratsBox()->YesButton());
  Tick();
  EXPECT_EQ(app_->GetPlayScreen(), nullptr);
  EXPECT_NE(app_->GetMainMenu(), nullptr);
}

TEST_F(PlayTest, AFileOpenedFromTheShellPlaysAsAPlayerPuzzleAndAForeignOneOnlySaysSo) {
  const std::string bad = UserFile("notes.pzl");
  test::WriteBytes(bad, {'h', 'e', 'l', 'l', 'o'});
  // A file that is not a puzzle only brings up a notice over the main menu. Enter dismisses it.
  app_->OnOpenFile(bad);
  ASSERT_NE(app_->GetNotice(), nullptr);
  EXPECT_STREQ(app_->GetNotice()->Text(), kNotAPuzzleText);
  EXPECT_NE(app_->GetMainMenu(), nullptr);
  Press(kKeyEnter);
  EXPECT_EQ(app_->GetNotice(), nullptr);

  const std::string good = UserFile("mine.pzl");
  WritePuzzle(good, kBallsLevel);
  app_->OnOpenFile(good);
  ASSERT_NE(app_->GetPlayScreen(), nullptr);
  EXPECT_EQ(app_->GetMainMenu(), nullptr);
  // A puzzle opened this way gets kOpenedFileNumber as its level number and fills its bin as
  // usual.
  EXPECT_EQ(app_->CurrentLevel(), kOpenedFileNumber);
  EXPECT_EQ(BinCount(kKindTennisBall), 3);
}

TEST(OpenFileTest, AFileGivenDuringTheLoadingOpensOnceItEnds) {
  test::TempDir user;
  SetUserFolderOverride(user.Path().c_str());
  WritePuzzle(user.File("mine.pzl"), kBallsLevel);
  {
    GameApp app;
    ASSERT_TRUE(app.Init(240, 320));
    // The file is given before the loading screen ends. It is kept and opened once the ticks reach
    // the menu, so the play screen replaces the main menu.
    app.OnOpenFile(user.File("mine.pzl"));
    for (int i = 0; i < test::kTicksToMenu; ++i) app.Tick();
    EXPECT_NE(app.GetPlayScreen(), nullptr);
    EXPECT_EQ(app.GetMainMenu(), nullptr);
  }
  // Cleared after the app's scope ends, so later tests use the default user folder.
  SetUserFolderOverride("");
}

class TutorialTest : public PlayTest {
 protected:
  TutorialScreen& Tutorial() { return *app_->GetTutorial(); }
  void Learn() {
    app_->OnCommand(nullptr, kCommandLearn, 0, 0);
    ASSERT_NE(app_->GetTutorial(), nullptr);
    Tick();
  }
};

TEST_F(TutorialTest, ArrowsWalkThePagesAndTheLastNextReturnsToTheMenu) {
  Learn();
  EXPECT_EQ(Tutorial().Page(), 0);
  EXPECT_FALSE(Tutorial().Lines().empty());
  const Box back = Tutorial().BackRect();
  // On page 0 there is no back arrow, so the tap falls through to the board and opens the parts
  // window. Choose closes it.
  TapRect(back);
  EXPECT_EQ(Tutorial().Page(), 0) << "no back arrow on the first page";
  // The tap went to the board as on empty board.
  EXPECT_NE(Tutorial().PartsWindowPopup(), nullptr);
  Press(kKeyChoose);
  TapRect(Tutorial().NextRect());
  EXPECT_EQ(Tutorial().Page(), 1);
  TapRect(back);
  EXPECT_EQ(Tutorial().Page(), 0);
  // Steps to the last page. One more Next then returns to the main menu on the following tick.
  for (int page = 0; page < kTutorialPages - 1; ++page) TapRect(Tutorial().NextRect());
  EXPECT_EQ(Tutorial().Page(), kTutorialPages - 1);
  TapRect(Tutorial().NextRect());
  Tick();
  EXPECT_EQ(app_->GetTutorial(), nullptr);
  EXPECT_NE(app_->GetMainMenu(), nullptr);
}

// A data folder whose first tutorial page is a fixture and whose second is
// missing.
TEST_F(TutorialTest, TextWrapsWithTheParagraphIndentAndAMissingPageIsEmpty) {
  test::DataFolder data;
  data.Link("Images");
  data.Link("Sounds");
  std::filesystem::create_directories(data.Path("Levels"));
  WritePuzzle((data.Path("Levels") / "tutor01.pzl").string(),
              {{kKindBucket, 100, 40, true, kBucketGoalHoldBall}, {kKindTennisBall, 20, 20}},
              "Drop the ball.\nFill the bucket.");
  SetProgramFolderOverride(data.Path().c_str());
  Learn();
  // Each paragraph is wrapped with its two-space indent.
  EXPECT_EQ(Tutorial().Lines(), (std::vector<ByteString>{ByteString("  Drop the ball."),
                                                         ByteString("  Fill the bucket.")}));
  EXPECT_TRUE(Tutorial().IsBlinking());
  EXPECT_EQ(BinCount(kKindTennisBall), 1);

  TapRect(Tutorial().NextRect());
  EXPECT_EQ(Tutorial().Page(), 1);
  // The second page is missing, so it has no text and no parts.
  EXPECT_TRUE(Tutorial().Lines().empty());
  EXPECT_EQ(CountKind(TheWorld(), kKindBucket), 0);
  // No goal at all is a solved task, and still no congratulation.
  Press(kKeyStart);
  Tick(kSolveDelay + 5);
  EXPECT_EQ(Tutorial().CongratsBox(), nullptr);
  EXPECT_TRUE(Tutorial().IsRunning());
  Press(kKeyStart);
  Tick();
  // Going back reloads page 0 with its bucket.
  TapRect(Tutorial().BackRect());
  EXPECT_EQ(Tutorial().Page(), 0);
  EXPECT_EQ(CountKind(TheWorld(), kKindBucket), 1);
}

}  // namespace
}  // namespace qv
