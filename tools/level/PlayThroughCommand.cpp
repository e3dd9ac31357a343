#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Commands.h"
#include "PlayThrough.h"

namespace qv::level {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPlayThroughUsage =
    "usage: quirkvale-level playthrough [FILES]\n"
    "  plays each puzzle through the game with the stylus, as its solution lays it out;\n"
    "  no files: every shipped level and tutorial page";

// The game writes its options and progress: into a folder of the run's
// own, never the player's.
std::string ScratchUserFolder() {
  std::string pattern = (fs::temp_directory_path() / "quirkvale-playthrough-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return {};
  return pattern;
}

}  // namespace

int RunPlayThrough(const Args& argsIn) {
  Args args = argsIn;
  if (HasUnknownOption(args)) return Usage(kPlayThroughUsage);
  if (args.empty()) args = ShippedFiles(true);
  const std::string user = ScratchUserFolder();
  if (user.empty()) {
    std::fprintf(stderr, "playthrough: no scratch folder for the game's files\n");
    return 1;
  }
  int failed = 0;
  for (const std::string& path : args) {
    const auto start = std::chrono::steady_clock::now();
    const PlayThroughResult r = PlayThrough(path, user);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (r.ok) {
      std::printf("ok   %s: %d parts (%d ties) placed, done at tick %d of %d%s, %.2f s\n",
                  path.c_str(), r.parts, r.ties, r.ticks, r.limit,
                  r.replayTicks > 0 ? ", and again on Replay" : "", seconds);
    } else {
      ++failed;
      std::printf("FAIL %s: %s\n", path.c_str(), r.failure.c_str());
    }
  }
  std::error_code ec;
  fs::remove_all(user, ec);
  return failed == 0 ? 0 : 1;
}

}  // namespace qv::level
