/*
 * Runs the playthrough command. It takes the --campaign and --shots options, picks the shipped
 * files when none are given, creates a scratch folder for the game's files and plays either each
 * file on its own or all of them as one campaign. It prints one line per level, deletes the folder
 * and returns 0 only when every level passed.
 */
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
    "usage: quirkvale-level playthrough [--campaign] [--shots DIR] [FILES]\n"
    "  plays each puzzle through the game with the stylus, as its solution lays it out;\n"
    "  no files: every shipped level and tutorial page\n"
    "  --campaign: the levels one after another in one game, each next one by \"Next Level\";\n"
    "  no files: the shipped levels from the first to the finale\n"
    "  --shots DIR: pictures of the screen with the solution laid out and at the end";

// The game writes its options and progress: into a folder of the run's
// own, never the player's.
std::string ScratchUserFolder() {
  // mkdtemp replaces the trailing XXXXXX inside the buffer with a new unique name and creates that
  // folder; an empty string means it failed.
  std::string pattern = (fs::temp_directory_path() / "quirkvale-playthrough-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return {};
  return pattern;
}

// A negative seconds value means the line is not timed. The Replay note appears only when a replay
// was counted, which never happens for tutorials.
void PrintResult(const std::string& path, const PlayThroughResult& r, double seconds) {
  if (r.ok) {
    std::printf("ok   %s: %d parts (%d ties) placed, done at tick %d of %d%s", path.c_str(),
                r.parts, r.ties, r.ticks, r.limit,
                r.replayTicks > 0 ? ", and again on Replay" : "");
    // A level of a campaign is not timed alone.
    if (seconds >= 0) std::printf(", %.2f s", seconds);
    std::printf("\n");
  } else {
    std::printf("FAIL %s: %s\n", path.c_str(), r.failure.c_str());
  }
}

int RunCampaign(const Args& args, const std::string& user) {
  const std::vector<std::string> paths = args.empty() ? ShippedFiles(false) : args;
  const auto start = std::chrono::steady_clock::now();
  const std::vector<PlayThroughResult> results = PlayThroughCampaign(paths, user);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  for (std::size_t i = 0; i < results.size(); ++i) PrintResult(paths[i], results[i], -1);
  // The campaign stops at the first failure, so it passes only with one result per path and a last
  // result that is ok. On failure the printed count excludes the failed level. For example, if the
  // third of five levels fails, the line reads 2 of 5.
  const bool ok = results.size() == paths.size() && !results.empty() && results.back().ok;
  std::printf("%s: %zu of %zu levels played in one game, %.1f s\n", ok ? "ok" : "FAIL",
              ok ? results.size() : results.size() - 1, paths.size(), seconds);
  return ok ? 0 : 1;
}

}  // namespace

int RunPlayThrough(const Args& argsIn) {
  Args args = argsIn;
  const bool campaign = TakeFlag(&args, "--campaign");
  std::string shots;
  TakeOption(&args, "--shots", &shots);
  if (HasUnknownOption(args)) return Usage(kPlayThroughUsage);
  // The two ShippedFiles calls choose the sets that the usage text describes for each mode.
  if (args.empty() && !campaign) args = ShippedFiles(true);
  const std::string user = ScratchUserFolder();
  if (user.empty()) {
    std::fprintf(stderr, "playthrough: no scratch folder for the game's files\n");
    return 1;
  }
  if (campaign) {
    const int rc = RunCampaign(args, user);
    std::error_code ec;
    // Removal errors are collected in ec and ignored, so they never change the exit code.
    fs::remove_all(user, ec);
    return rc;
  }
  int failed = 0;
  for (const std::string& path : args) {
    const auto start = std::chrono::steady_clock::now();
    const PlayThroughResult r = PlayThrough(path, user, shots);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    PrintResult(path, r, seconds);
    failed += r.ok ? 0 : 1;
  }
  std::error_code ec;
  fs::remove_all(user, ec);
  return failed == 0 ? 0 : 1;
}

}  // namespace qv::level
