/*
 * Checks each puzzle file twice within the tick limit stored beside it: the file as it stands must
 * meet its task, and the same file with its free parts taken out must not. Each check loads a
 * fresh Scene and runs it through SolvedTick. RunValidate checks every file even after a failure,
 * prints one line per file and a total, and exits 1 when any file fails.
 */
#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "Commands.h"
#include "TickLimit.h"
#include "game/Scene.h"
#include "gfx/ScreenBuffer.h"
#include "puzzle/TaskCheck.h"
#include "util/FileStream.h"
#include "util/Folders.h"

namespace qv::level {
namespace {

namespace fs = std::filesystem;

// The first tick (1..limit) after which the task is solved, 0 for none.
int SolvedTick(Scene& scene, int limit) {
  ScreenBuffer screen;
  // A scene that will not start counts as never solved.
  if (!scene.Start()) return 0;
  for (int t = 1; t <= limit; ++t) {
    scene.Tick(screen.Get());
    if (IsTaskSolved(scene.GetWorld())) return t;
  }
  return 0;
}

bool ValidateOne(const std::string& file) {
  // Only the file name is used in messages, so the tick-limit path printed below is built from
  // that name, not the full path.
  const std::string name = fs::path(ResolvePath(file.c_str())).filename().string();
  const std::optional<int> limit = ReadTickLimit(ResolvePath(file.c_str()));
  if (!limit) {
    std::printf("FAIL %s: no tick limit beside it (%s)\n", name.c_str(),
                TickLimitPath(name).c_str());
    return false;
  }
  Scene solution;
  if (!solution.Load(file)) {
    std::printf("FAIL %s: does not load\n", name.c_str());
    return false;
  }
  const int solved = SolvedTick(solution, *limit);
  if (solved == 0) {
    std::printf("FAIL %s: the solution does not meet the task within %d ticks\n", name.c_str(),
                *limit);
    return false;
  }
  // Tutorials too: each page teaches with parts from its bin, so its task
  // must need them.
  Scene bare;
  bare.Load(file);
  const int taken = TakeFreeParts(bare.GetWorld(), nullptr);
  const int alone = SolvedTick(bare, *limit);
  // A file fails when there was nothing to take out, since its bin teaches nothing, or when the
  // task is still met without those parts.
  if (taken == 0 || alone != 0) {
    std::printf("FAIL %s: without its %d free parts the task is met at tick %d\n", name.c_str(),
                taken, alone);
    return false;
  }
  std::printf("ok %s: solved at tick %d of %d; its %d free parts are needed\n", name.c_str(),
              solved, *limit, taken);
  return true;
}

}  // namespace

int RunValidate(const Args& args) {
  std::vector<std::string> files;
  for (const std::string& a : args) files.push_back(GamePath(a));
  // With no file arguments the shipped files are checked.
  if (files.empty()) files = ShippedFiles(true);
  if (files.empty()) {
    std::printf("FAIL no puzzle files in %s\n", LevelsFolder().Text());
    return 1;
  }
  int failed = 0;
  for (const std::string& f : files) failed += ValidateOne(f) ? 0 : 1;
  std::printf("%zu checked, %d failed\n", files.size(), failed);
  return failed == 0 ? 0 : 1;
}

}  // namespace qv::level
