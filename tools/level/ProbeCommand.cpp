/*
 * Runs the probe command in one of two modes. With --arrangement it compiles one random
 * arrangement of a single level, writes it as a puzzle file with its tick limit beside it, then
 * reloads that file and says whether and when it solves. Otherwise it probes each given file, or
 * the shipped levels when none are given, in worker processes. Each worker sends its result back
 * as text, which is parsed into a slot indexed by the file. Each result is printed as it arrives,
 * with its problems and a ready command for every solving shortcut seed. The exit status is 1 when
 * any file has problems.
 */
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "Arrangement.h"
#include "Commands.h"
#include "LevelBuild.h"
#include "Probe.h"
#include "TickLimit.h"
#include "Workers.h"
#include "game/TaskRun.h"
#include "puzzle/Puzzle.h"
#include "util/AtomicFile.h"
#include "util/FileStream.h"

namespace qv::level {
namespace {

constexpr const char* kUsage =
    "probe [--jobs N] [--shortcuts K] [--seed S] [--json OUT] [FILES]\n"
    "       quirkvale-level probe --arrangement SEED --write OUT.pzl FILE";

// Accepts only a whole decimal string inside [lo, hi]: "8x" stops at 'x', so *end is not '\0' and
// it fails. An empty string is rejected even though strtoll returns 0 for it. *out is left
// untouched on failure.
bool ParseCount(const std::string& text, long long lo, long long hi, long long* out) {
  char* end = nullptr;
  const long long v = std::strtoll(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || v < lo || v > hi) return false;
  *out = v;
  return true;
}

// A leading minus is rejected because strtoull would otherwise wrap "-1" to the largest 64-bit
// value. Any other whole decimal string is accepted.
bool ParseSeed(const std::string& text, std::uint64_t* out) {
  char* end = nullptr;
  const unsigned long long v = std::strtoull(text.c_str(), &end, 10);
  if (text.empty() || text[0] == '-' || *end != '\0') return false;
  *out = v;
  return true;
}

// The whole text goes through the atomic file write; its size is narrowed to int for that call.
bool WriteText(const std::string& path, const std::string& text) {
  return WriteFileAtomically(path.c_str(), text.data(), static_cast<int>(text.size()));
}

// A file that cannot be read still yields one result, with the error as fatal and whatever name
// ReadLevelInput had set. The caller therefore always gets one result per file.
ProbeResult ProbeFile(const std::string& path, const ProbeOptions& options, const BoardArea& area) {
  LevelInput input;
  std::string error;
  if (!ReadLevelInput(path, &input, &error)) {
    ProbeResult r;
    r.name = input.name;
    r.fatal = error;
    return r;
  }
  return ProbeLevel(input, options, area);
}

// Writes arrangement SEED of a level as a puzzle file with its tick limit,
// and says whether and when it solves.
int WriteArrangement(const std::string& path, std::uint64_t seed, const std::string& out,
                     const BoardArea& area) {
  // Read, model setup and compile are chained with &&, so the first failing step stops the rest,
  // and its message in error is the one printed.
  LevelInput input;
  LevelModel model;
  std::string error;
  std::vector<std::uint8_t> bytes;
  if (!ReadLevelInput(path, &input, &error) || !model.Init(input.bytes, area, &error) ||
      !CompileLevel(model.Random(seed), &bytes, &error)) {
    std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
    return 1;
  }
  // The tick limit goes beside the puzzle at TickLimitPath(out) as a single number and newline.
  if (!WriteFileAtomically(out.c_str(), bytes.data(), static_cast<int>(bytes.size())) ||
      !WriteText(TickLimitPath(out), std::to_string(input.limit) + "\n")) {
    std::fprintf(stderr, "%s: cannot write\n", out.c_str());
    return 1;
  }
  // The solve check runs on the file as written to disk, not on the compiled bytes in memory.
  auto puzzle = std::make_unique<Puzzle>();
  if (!puzzle->LoadPuzzle(out.c_str())) {
    std::fprintf(stderr, "%s: does not load\n", out.c_str());
    return 1;
  }
  const int tick = TicksToSolve(puzzle->GetWorld(), input.limit);
  if (tick > 0) {
    std::printf("%s: arrangement %llu of %s solves at tick %d\n", out.c_str(),
                static_cast<unsigned long long>(seed), input.name.c_str(), tick);
  } else {
    std::printf("%s: arrangement %llu of %s does not solve within %d ticks\n", out.c_str(),
                static_cast<unsigned long long>(seed), input.name.c_str(), input.limit);
  }
  return 0;
}

// Each shortcut seed line is a full command, with the resolved input path, that rewrites that
// solving arrangement as a puzzle file. The flush makes each result visible as soon as it is
// printed.
void PrintResult(const ProbeResult& r, const std::string& path) {
  std::printf("%s\n", SummaryLine(r).c_str());
  for (const std::string& p : Problems(r)) std::printf("    - %s\n", p.c_str());
  for (std::uint64_t seed : r.shortcutSeeds) {
    std::printf("    solves: quirkvale-level probe --arrangement %llu --write OUT.pzl %s\n",
                static_cast<unsigned long long>(seed), ResolvePath(path.c_str()).c_str());
  }
  std::fflush(stdout);
}

}  // namespace

std::vector<ProbeResult> ProbeFiles(const std::vector<std::string>& files,
                                    const ProbeOptions& options, int jobs,
                                    const std::function<void(const ProbeResult&, int)>& each) {
  // Constructed before the workers start and destroyed only after every result is in.
  PartImageKeeper keeper;
  const BoardArea area = GameBoardArea();
  std::vector<ProbeResult> results(files.size());
  // Runs in a worker; only the serialized text comes back, so whatever ProbeResult carries must
  // survive SerializeResult and ParseResult.
  auto job = [&](int i) { return SerializeResult(ProbeFile(files[i], options, area)); };
  // A worker that failed, or whose text ParseResult rejects, is replaced by a fresh result named
  // by the file path with a fatal message. Problems then reports it like any other failure.
  auto done = [&](int i, const WorkerOutput& out) {
    ProbeResult& r = results[static_cast<std::size_t>(i)];
    if (!out.ok || !ParseResult(out.text, &r)) {
      r = ProbeResult();
      r.name = files[static_cast<std::size_t>(i)];
      r.fatal = "the probe did not finish: " + (out.ok ? "unreadable result" : out.failure);
    }
    if (each) each(r, i);
  };
  RunInWorkers(static_cast<int>(files.size()), jobs, job, done);
  return results;
}

int RunProbe(const Args& argsIn) {
  Args args = argsIn;
  // These defaults match ProbeOptions: 1 job, 200 shortcuts, seed 1.
  std::string jobsText = "1", shortcutsText = "200", seedText = "1", json, arrangement, write;
  TakeOption(&args, "--jobs", &jobsText);
  TakeOption(&args, "--shortcuts", &shortcutsText);
  TakeOption(&args, "--seed", &seedText);
  TakeOption(&args, "--json", &json);
  // --arrangement selects single mode. The other options are still parsed and validated before
  // that mode is chosen.
  const bool single = TakeOption(&args, "--arrangement", &arrangement);
  TakeOption(&args, "--write", &write);
  long long jobs = 0, shortcuts = 0;
  ProbeOptions options;
  // Jobs are limited to 1..64, and shortcuts to 0..1000000 so the int cast below cannot overflow.
  if (HasUnknownOption(args) || !ParseCount(jobsText, 1, 64, &jobs) ||
      !ParseCount(shortcutsText, 0, 1000000, &shortcuts) || !ParseSeed(seedText, &options.seed)) {
    return Usage(kUsage);
  }
  options.shortcuts = static_cast<int>(shortcuts);
  if (single) {
    std::uint64_t seed = 0;
    // Single mode needs a valid seed, a --write path and exactly one input file.
    if (!ParseSeed(arrangement, &seed) || write.empty() || args.size() != 1) return Usage(kUsage);
    PartImageKeeper keeper;
    return WriteArrangement(args[0], seed, write, GameBoardArea());
  }
  std::vector<std::string> files = args;
  if (files.empty()) files = ShippedFiles(false);
  if (files.empty()) {
    std::printf("FAIL no puzzle files given or shipped\n");
    return 1;
  }
  const auto start = std::chrono::steady_clock::now();
  int failed = 0;
  // Runs once per result as it comes in; a file counts as failed when Problems lists anything for
  // it.
  auto print = [&](const ProbeResult& r, int i) {
    PrintResult(r, files[static_cast<std::size_t>(i)]);
    failed += Problems(r).empty() ? 0 : 1;
  };
  const std::vector<ProbeResult> results =
      ProbeFiles(files, options, static_cast<int>(jobs), print);
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%zu probed, %d failed, %.1f s wall time on %lld jobs\n", files.size(), failed, wall,
              jobs);
  // The JSON is written only after every file is probed. A write failure returns 1 even when every
  // level passed.
  if (!json.empty() && !WriteText(json, ResultsJson(results, options))) {
    std::fprintf(stderr, "%s: cannot write\n", json.c_str());
    return 1;
  }
  return failed == 0 ? 0 : 1;
}

}  // namespace qv::level
