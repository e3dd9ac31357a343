#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "physics/World.h"
#include "puzzle/Puzzle.h"
#include "puzzle/ShippedLevels.h"
#include "util/FileStream.h"
#include "util/Folders.h"

namespace qv {
namespace {

// Ticks per second of each shipped level's solution, run as the level probe
// runs it: from the loaded file to its tick limit, undrawn.
void BM_ShippedLevel(benchmark::State& state, const std::string& path, int limit) {
  // One copy stays loaded so the parts' pictures are not reloaded each run.
  auto keep = std::make_unique<Puzzle>();
  if (!keep->LoadPuzzle(path.c_str())) {
    state.SkipWithError("the level does not load");
    return;
  }
  std::int64_t ticks = 0;
  for (auto _ : state) {
    auto puzzle = std::make_unique<Puzzle>();
    puzzle->LoadPuzzle(path.c_str());
    for (int t = 0; t < limit; ++t) puzzle->GetWorld().StepPhysics();
    ticks += limit;
    benchmark::ClobberMemory();
  }
  state.counters["ticks/s"] =
      benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kIsRate);
}

int TickLimitOf(const std::filesystem::path& level) {
  std::filesystem::path ticks = level;
  ticks.replace_extension(".ticks");
  std::ifstream in(ticks);
  int limit = 0;
  return (in >> limit) && limit > 0 ? limit : 300;
}

// One benchmark per level found beside the benchmark executable.
const bool kRegistered = [] {
  std::error_code ec;
  std::vector<std::filesystem::path> levels;
  for (const auto& e :
       std::filesystem::directory_iterator(ResolvePath(LevelsFolder().CStr()), ec)) {
    int number = 0;
    if (MatchesNumberedName(e.path().filename().string(), "Level", &number)) {
      levels.push_back(e.path());
    }
  }
  std::sort(levels.begin(), levels.end());
  for (const std::filesystem::path& level : levels) {
    const std::string game = std::string(LevelsFolder().Text()) + level.filename().string();
    benchmark::RegisterBenchmark(("BM_ShippedLevel/" + level.stem().string()).c_str(),
                                 BM_ShippedLevel, game, TickLimitOf(level))
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
}  // namespace qv
