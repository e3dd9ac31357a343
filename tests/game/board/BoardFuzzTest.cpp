#include <gtest/gtest.h>

#include <random>

#include "game/board/BoardFixture.h"
#include "game/board/ToolPopups.h"
#include "puzzle/Puzzle.h"

namespace qv {
namespace {

class BoardFuzzTest : public test::BoardTest {
 protected:
  // One part of every kind, spread over the board in rows.
  void PutOneOfEach() {
    int i = 0;
    for (int kind = 0; kind < kKindCount; ++kind) {
      if (!IsPlaceableKind(kind)) continue;
      Put(kind, 8 + (i % 5) * 46, 12 + (i / 5) * 56);
      ++i;
    }
  }
  // Back into an editor when a random Yes has left it for the main menu.
  void KeepEditing() {
    if (app_->GetEditor() != nullptr) return;
    OpenEditor();
    PutOneOfEach();
  }
};

// Keys, taps, drags and stray stylus events in any order, with ticks between,
// on whatever is open at the time. Under the address sanitizer this also
// walks every path that lets go of a held or hovered part.
TEST_F(BoardFuzzTest, RandomInputLeavesAWorldThatSavesAndLoads) {
  PutOneOfEach();
  const int keys[] = {kKeyLeft,   kKeyRight, kKeyUp,    kKeyDown, kKeyEnter,
                      kKeyChoose, kKeyStart, kKeyEnter, kKeyDown, kKeyRight};
  std::mt19937 rng(16);
  auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  for (int step = 0; step < 4000; ++step) {
    KeepEditing();
    const int x = pick(240), y = pick(320);
    switch (pick(10)) {
      case 0:
      case 1:
      case 2:
        Press(keys[pick(10)], 1 + pick(3));
        break;
      case 3:
        // A held key whose release comes later, or never.
        KeyDown(keys[pick(10)]);
        break;
      case 4:
      case 5:
        Tap(x, y);
        break;
      case 6:
        Drag(x, y, pick(240), pick(320));
        break;
      case 7:
        app_->OnStylus(x, y, 1 + pick(3));
        break;
      default:
        Tick(1 + pick(3));
        break;
    }
    ASSERT_LE(TheWorld().Count(), kWorldCapacity);
  }
  KeepEditing();
  if (Board().IsRunning()) Press(kKeyStart);
  ASSERT_FALSE(Board().IsRunning());
  const std::string path = user_.File("fuzz.pzl");
  ASSERT_EQ(Board().OnTool(kToolSave, path.c_str()), 1);
  Puzzle reloaded;
  ASSERT_TRUE(reloaded.LoadPuzzle(path.c_str()));
  EXPECT_EQ(reloaded.GetWorld().Count(), TheWorld().Count());
  Tick(2);
}

}  // namespace
}  // namespace qv
