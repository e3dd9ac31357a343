#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "game/GameFixture.h"
#include "game/Options.h"
#include "game/OptionsFile.h"
#include "game/Progress.h"
#include "game/TextPages.h"
#include "game/board/BoardButtons.h"
#include "game/board/BoardScreen.h"
#include "game/board/IconGrid.h"
#include "game/board/PlayScreen.h"
#include "game/board/TutorialScreen.h"
#include "puzzle/Puzzle.h"
#include "support/RecordingSound.h"
#include "ui/MessageBox.h"
#include "ui/PushButton.h"

namespace qv::test {
namespace {

// Ticks and seed of the run: a CI-sized default, longer runs by the
// environment (QV_MONKEY_TICKS, QV_MONKEY_SEED).
std::uint64_t FromEnvironment(const char* name, std::uint64_t fallback) {
  const char* text = std::getenv(name);
  return text != nullptr && *text != '\0' ? std::strtoull(text, nullptr, 10) : fallback;
}

class Dice {
 public:
  explicit Dice(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

 private:
  std::uint64_t state_;
};

// Which pages the monkey reached, so a run that never leaves the menu does
// not pass for one that went through the game.
struct Visits {
  int options = 0, levelSelect = 0, play = 0, editor = 0, tutorial = 0, quits = 0;
};

class MonkeyTest : public GameTest {
 protected:
  // One random thing a player's hands do: now and then aimed at a control of
  // the page that is up, so the run gets through menus and out of the board
  // instead of scribbling on one page; else a key, a tap or a drag anywhere.
  void Act(Dice& dice) {
    if (dice.Below(10) < 3 && Aim(dice)) return;
    const int what = dice.Below(10);
    if (what < 4) {
      const int key = dice.Below(kGameKeyCount);
      app_->OnKey(key, true);
      // Now and then a key is held over ticks, which the board repeats.
      if (dice.Below(4) != 0) app_->OnKey(key, false);
      return;
    }
    const int x = dice.Below(240), y = dice.Below(320);
    app_->OnStylus(x, y, kStylusPress);
    if (what < 8) {
      app_->OnStylus(x, y, kStylusRelease);
      return;
    }
    int tx = dice.Below(240), ty = dice.Below(320);
    for (int step = 1; step <= 4; ++step) {
      app_->OnStylus(x + (tx - x) * step / 4, y + (ty - y) * step / 4, kStylusMove);
    }
    app_->OnStylus(tx, ty, kStylusRelease);
  }

  void TapMiddle(const Box& box) {
    const int x = (box.x + box.w / 2).ToInt(), y = (box.y + box.h / 2).ToInt();
    app_->OnStylus(x, y, kStylusPress);
    app_->OnStylus(x, y, kStylusRelease);
  }
  void TapIcon(Dice& dice, const IconGrid& popup) {
    if (popup.ItemCount() > 0) TapMiddle(popup.IconBox(dice.Below(popup.ItemCount())));
  }
  void PressKey(int key) {
    app_->OnKey(key, true);
    app_->OnKey(key, false);
  }
  BoardScreen* Board() const {
    if (app_->GetTutorial() != nullptr) return app_->GetTutorial();
    if (app_->GetPlayScreen() != nullptr) return app_->GetPlayScreen();
    return app_->GetEditor();
  }
  bool Aim(Dice& dice) {
    if (app_->GetLevelSelect() != nullptr) {
      const int keys[] = {kKeyUp, kKeyDown, kKeyEnter, kKeyEnter};
      PressKey(keys[dice.Below(4)]);
      return true;
    }
    if (TaskDialog* task = app_->GetTaskDialog()) {
      TapMiddle(task->OkButton().GetRect());
      return true;
    }
    if (BoardScreen* board = Board()) {
      if (MessageBox* box = board->ExitBox()) {
        TapMiddle(dice.Below(2) == 0 ? box->YesButton().GetRect() : box->NoButton().GetRect());
      } else if (board->ObjectMenuPopup() != nullptr) {
        TapIcon(dice, *board->ObjectMenuPopup());
      } else if (board->PartsWindowPopup() != nullptr) {
        TapIcon(dice, *board->PartsWindowPopup());
      } else if (dice.Below(2) == 0) {
        TapMiddle(board->Buttons().MenuButton().GetRect());
      } else {
        TapMiddle(board->Buttons().StartButton().GetRect());
      }
      return true;
    }
    MainMenu* menu = app_->GetMainMenu();
    if (menu == nullptr || menu->AboutScreen() != nullptr || menu->HelpScreen() != nullptr ||
        menu->OptionsScreen() != nullptr) {
      return false;
    }
    // Play (the first entry) is aimed at more often: its levels are a page
    // away, behind the level selection, where the other entries open at once.
    const int entry = dice.Below(kMenuEntryCount + 3);
    TapMiddle(menu->EntryBox(entry < kMenuEntryCount ? entry : 0));
    return true;
  }

  void Note(Visits& v) const {
    v.options += app_->GetMainMenu() != nullptr && app_->GetMainMenu()->OptionsScreen() != nullptr;
    v.levelSelect += app_->GetLevelSelect() != nullptr;
    v.play += app_->GetPlayScreen() != nullptr;
    v.editor += app_->GetEditor() != nullptr;
    v.tutorial += app_->GetTutorial() != nullptr;
  }

  // The player's files as the game will read them next time.
  void ExpectFilesSound() {
    const std::string opt = UserFile("global.opt");
    ASSERT_TRUE(std::filesystem::exists(opt));
    EXPECT_EQ(std::filesystem::file_size(opt), 36u);
    Options options;
    EXPECT_TRUE(LoadOptions(options));
    for (int number = kFirstUserSlot; number <= kLastUserSlot; ++number) {
      const ByteString path = PuzzlePath(number);
      if (!std::filesystem::exists(path.CStr())) continue;
      auto puzzle = std::make_unique<Puzzle>();
      EXPECT_TRUE(puzzle->LoadPuzzle(path.CStr())) << path.CStr();
    }
  }

  ScopedRecordingSound sound_;
};

TEST_F(MonkeyTest, RandomHandsThroughTheWholeGame) {
  const auto ticks = static_cast<long>(FromEnvironment("QV_MONKEY_TICKS", 20000));
  const std::uint64_t seed = FromEnvironment("QV_MONKEY_SEED", 1);
  Dice dice(seed);
  Visits visits;
  int fatal = 0;
  StartAtMenu();
  for (long tick = 0; tick < ticks; ++tick) {
    const int acts = dice.Below(3);
    for (int i = 0; i < acts; ++i) Act(dice);
    app_->Tick();
    Note(visits);
    if (app_->GetFatalMessage() != nullptr) ++fatal;
    // A game that asked to quit (or shows the fatal message) is started
    // again, as the player would, and the run goes on.
    if (app_->QuitRequested() || app_->GetFatalMessage() != nullptr) {
      ++visits.quits;
      app_.reset();
      StartAtMenu();
    }
  }
  std::printf(
      "monkey seed %llu, %ld ticks: options %d, level selection %d, play %d, editor %d, "
      "tutorial %d ticks; %d restarts\n",
      static_cast<unsigned long long>(seed), ticks, visits.options, visits.levelSelect, visits.play,
      visits.editor, visits.tutorial, visits.quits);
  EXPECT_EQ(fatal, 0);
  EXPECT_GT(visits.options, 0);
  EXPECT_GT(visits.levelSelect, 0);
  EXPECT_GT(visits.play, 0);
  EXPECT_GT(visits.editor, 0);
  EXPECT_GT(visits.tutorial, 0);
  app_.reset();
  ExpectFilesSound();
}

}  // namespace
}  // namespace qv::test
