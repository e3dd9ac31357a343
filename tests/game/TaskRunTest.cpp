#include "game/TaskRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "gfx/ScreenBuffer.h"
#include "physics/StateHash.h"
#include "puzzle/Puzzle.h"
#include "puzzle/ShippedLevels.h"
#include "util/FileStream.h"
#include "util/Folders.h"

namespace qv {
namespace {

std::vector<std::string> ShippedLevelPaths() {
  std::vector<std::string> paths;
  std::error_code ec;
  for (const auto& e :
       std::filesystem::directory_iterator(ResolvePath(LevelsFolder().CStr()), ec)) {
    int number = 0;
    const std::string name = e.path().filename().string();
    if (MatchesNumberedName(name, "Level", &number)) {
      paths.push_back(std::string(LevelsFolder().Text()) + name);
    }
  }
  return paths;
}

// Hashes of each tick, stepped and drawn as the play screen does, or only
// stepped as a task run does (screen null).
std::vector<std::uint64_t> Hashes(World& world, Surface* screen, int ticks) {
  std::vector<std::uint64_t> hashes;
  for (int t = 0; t < ticks; ++t) {
    if (screen != nullptr) {
      world.StepWorld(*screen);
    } else {
      world.StepPhysics();
    }
    hashes.push_back(StateHash(world));
  }
  return hashes;
}

// The probe runs thousands of arrangements without drawing them; every
// shipped level must go exactly as on the screen.
TEST(TaskRunTest, AnUndrawnRunMatchesARunOnTheScreenTickForTick) {
  const std::vector<std::string> levels = ShippedLevelPaths();
  ASSERT_FALSE(levels.empty());
  constexpr int kTicks = 400;
  for (const std::string& path : levels) {
    auto seen = std::make_unique<Puzzle>();
    auto unseen = std::make_unique<Puzzle>();
    ASSERT_TRUE(seen->LoadPuzzle(path.c_str()) && unseen->LoadPuzzle(path.c_str())) << path;
    std::vector<std::uint64_t> expected;
    {
      ScreenBuffer screen;
      expected = Hashes(seen->GetWorld(), &screen.Get(), kTicks);
    }
    EXPECT_EQ(Hashes(unseen->GetWorld(), nullptr, kTicks), expected) << path;
  }
}

TEST(TaskRunTest, ARunStopsAtTheTickTheTaskIsMet) {
  const std::vector<std::string> levels = ShippedLevelPaths();
  ASSERT_FALSE(levels.empty());
  auto puzzle = std::make_unique<Puzzle>();
  ASSERT_TRUE(puzzle->LoadPuzzle(levels.front().c_str()));
  const int solved = TicksToSolve(puzzle->GetWorld(), 1000);
  ASSERT_GT(solved, 0);
  // Loaded again, the tick before is not yet enough.
  ASSERT_TRUE(puzzle->LoadPuzzle(levels.front().c_str()));
  EXPECT_EQ(TicksToSolve(puzzle->GetWorld(), solved - 1), 0);
  EXPECT_EQ(TicksToSolve(puzzle->GetWorld(), 1), 1);
}

}  // namespace
}  // namespace qv
