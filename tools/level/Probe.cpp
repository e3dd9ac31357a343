/*
 * Measures how a level's solution behaves, with each run given the level's tick limit, where 0
 * means the task was not met in time. ProbeLevel finds the tick at which the solution solves the
 * level. Except on tutorials, it then checks whether the level is met with the bin emptied and
 * whether each free part is needed. It nudges each part that is not a rope or belt in eight
 * directions at two radii, and it tries random seeded arrangements to look for shortcuts. Problems
 * turns these figures into messages, and SummaryLine turns them into one line.
 */
#include "Probe.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "Arrangement.h"
#include "Commands.h"
#include "LevelBuild.h"
#include "TickLimit.h"
#include "game/TaskRun.h"
#include "parts/ObjectFactory.h"
#include "puzzle/Puzzle.h"
#include "puzzle/ShippedLevels.h"
#include "puzzle/TaskCheck.h"
#include "ui/UiResources.h"
#include "util/FileStream.h"
#include "util/Folders.h"
#include "util/MemoryStream.h"

namespace qv::level {
namespace {

namespace fs = std::filesystem;

// Seeds of solving arrangements kept for the report; the count is exact.
constexpr std::size_t kKeptSeeds = 20;

bool LoadBytes(const std::vector<std::uint8_t>& bytes, Puzzle& puzzle) {
  MemoryStream in(bytes);
  return puzzle.LoadFrom(in);
}

class Runner {
 public:
  explicit Runner(int limit) : limit_(limit) {}

  // Loading and building failures return 0, the same as an unsolved run.
  int Bytes(const std::vector<std::uint8_t>& bytes) {
    auto puzzle = std::make_unique<Puzzle>();
    return LoadBytes(bytes, *puzzle) ? Run(*puzzle) : 0;
  }
  int Source(const LevelSource& source) {
    auto puzzle = std::make_unique<Puzzle>();
    std::string error;
    return LoadSource(source, *puzzle, &error) ? Run(*puzzle) : 0;
  }
  int Run(Puzzle& puzzle) { return TicksToSolve(puzzle.GetWorld(), limit_); }

 private:
  int limit_;
};

bool IsDecoy(const LevelInput& input, int record) {
  return std::find(input.decoys.begin(), input.decoys.end(), record) != input.decoys.end();
}

// Each free part is removed by its record from a freshly loaded copy. The part is needed exactly
// when that copy no longer meets the task within the limit.
void ProbeNeeds(const LevelInput& input, const LevelModel& model, Runner& run, ProbeResult* r) {
  auto bare = std::make_unique<Puzzle>();
  if (LoadBytes(input.bytes, *bare)) {
    TakeFreeParts(bare->GetWorld(), nullptr);
    r->bareTick = run.Run(*bare);
  }
  for (int part : model.FreeParts()) {
    PartFigures f;
    f.record = model.RecordOf(part);
    f.kind = model.Solution().objects[static_cast<std::size_t>(part)].kind;
    f.decoy = IsDecoy(input, f.record);
    auto without = std::make_unique<Puzzle>();
    if (LoadBytes(input.bytes, *without)) {
      without->GetWorld().RemoveAt(f.record);  // ropes and belts let go of it
      f.unneededTick = run.Run(*without);
      f.needed = f.unneededTick == 0;
    }
    r->parts.push_back(f);
  }
}

void ProbeNudges(const LevelModel& model, int part, Runner& run, NudgeRing* ring) {
  // Tries the eight neighbours on a 3 by 3 grid spaced by the ring's radius. Moves that the model
  // refuses are counted as blocked and not as tried.
  const int steps[] = {-ring->radius, 0, ring->radius};
  for (int dy : steps) {
    for (int dx : steps) {
      if (dx == 0 && dy == 0) continue;
      LevelSource nudged;
      if (!model.Nudged(part, dx, dy, &nudged)) {
        ++ring->blocked;
        continue;
      }
      ++ring->tried;
      if (run.Source(nudged) > 0) ++ring->solved;
    }
  }
}

void ProbeShortcuts(const LevelModel& model, const ProbeOptions& options, Runner& run,
                    ProbeResult* r) {
  for (int i = 0; i < options.shortcuts; ++i) {
    // Each seed is derived from the options' seed and the index, so every arrangement can be
    // reproduced. Only the first kKeptSeeds solving seeds are kept.
    const std::uint64_t seed = ArrangementSeed(options.seed, i);
    ++r->shortcutsTried;
    if (run.Source(model.Random(seed)) == 0) continue;
    ++r->shortcutsSolved;
    if (r->shortcutSeeds.size() < kKeptSeeds) r->shortcutSeeds.push_back(seed);
  }
}

std::string Percent(int percent) {
  return std::to_string(percent) + "%";
}

}  // namespace

int NudgeRing::Percent() const {
  // A ring with no tries scores 100. The division rounds down, so 7 solved of 8 tried gives 87.
  return tried == 0 ? 100 : (100 * solved) / tried;
}

std::string PartFigures::Name() const {
  const char* kind = KindName(this->kind);
  return std::string(kind ? kind : "part") + "#" + std::to_string(record);
}

// Ropes and belts are skipped. The lowest near score wins, the first such part on ties, and the
// result is null when no other parts exist.
const PartFigures* ProbeResult::WorstPart() const {
  const PartFigures* worst = nullptr;
  for (const PartFigures& p : parts) {
    if (LevelModel::IsTie(p.kind)) continue;
    if (worst == nullptr || p.near.Percent() < worst->near.Percent()) worst = &p;
  }
  return worst;
}

double ProbeResult::ShortcutRate() const {
  return shortcutsTried == 0 ? 0.0 : static_cast<double>(shortcutsSolved) / shortcutsTried;
}

// The input is cleared first. A name that starts with "tutor" marks a tutorial page. The tick
// limit comes from a separate file next to the level, and the level must also load through the
// game's own path.
bool ReadLevelInput(const std::string& path, LevelInput* input, std::string* error) {
  *input = LevelInput();
  const std::string game = GamePath(path);
  const std::string file = ResolvePath(game.c_str());
  input->name = fs::path(file).stem().string();
  input->tutorial = input->name.rfind("tutor", 0) == 0;
  input->levelNumber = LevelNumberOf(file);
  int number = 0;
  input->shipped = MatchShippedLevelPath(game.c_str(), &number);
  if (!ReadFileBytes(file, &input->bytes)) {
    *error = "cannot read " + file;
    return false;
  }
  const std::optional<int> limit = ReadTickLimit(file);
  if (!limit) {
    *error = "no tick limit beside it (" + TickLimitPath(file) + ")";
    return false;
  }
  input->limit = *limit;
  input->decoys = ReadDecoys(file);
  auto check = std::make_unique<Puzzle>();
  if (!check->LoadPuzzle(game.c_str())) {
    *error = "does not load (a shipped level must match its checksum)";
    return false;
  }
  return true;
}

ProbeResult ProbeLevel(const LevelInput& input, const ProbeOptions& options,
                       const BoardArea& area) {
  const auto start = std::chrono::steady_clock::now();
  ProbeResult r;
  r.name = input.name;
  r.shipped = input.shipped;
  r.tutorial = input.tutorial;
  r.limit = input.limit;
  Runner run(input.limit);
  // The solving tick is recorded before the model is built, so it is present even when probing
  // fails.
  r.solvedTick = run.Bytes(input.bytes);
  LevelModel model;
  std::string error;
  if (!model.Init(input.bytes, area, &error)) {
    r.fatal = "cannot be probed: " + error;
    return r;
  }
  if (!input.tutorial) ProbeNeeds(input, model, run, &r);
  r.placement = model.PlacementProblems();
  // Entry i of r.parts belongs to FreeParts()[i] because ProbeNeeds adds one entry per free part
  // in that order. Tutorials have no entries, so they get no nudges.
  for (std::size_t i = 0; i < r.parts.size(); ++i) {
    if (LevelModel::IsTie(r.parts[i].kind)) continue;
    ProbeNudges(model, model.FreeParts()[i], run, &r.parts[i].near);
    ProbeNudges(model, model.FreeParts()[i], run, &r.parts[i].far);
  }
  ProbeShortcuts(model, options, run, &r);
  r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return r;
}

std::vector<std::string> Problems(const ProbeResult& r) {
  // A fatal error is reported alone. Robustness and shortcut targets apply only to shipped levels.
  if (!r.fatal.empty()) return {r.fatal};
  std::vector<std::string> out;
  if (r.solvedTick == 0) {
    out.push_back("the solution does not meet the task within " + std::to_string(r.limit) +
                  " ticks");
  }
  if (!r.tutorial && r.parts.empty()) out.push_back("the bin is empty: nothing to place");
  if (!r.tutorial && r.bareTick > 0) {
    out.push_back("without the bin the task is met at tick " + std::to_string(r.bareTick));
  }
  for (const PartFigures& p : r.parts) {
    if (!p.needed && !p.decoy) {
      out.push_back(p.Name() + " is not needed (the task is met without it at tick " +
                    std::to_string(p.unneededTick) + "); an intended decoy must be declared");
    }
    if (p.needed && p.decoy) out.push_back(p.Name() + " is declared a decoy but is needed");
  }
  out.insert(out.end(), r.placement.begin(), r.placement.end());
  if (!r.shipped) return out;
  const PartFigures* worst = r.WorstPart();
  if (worst != nullptr && worst->near.Percent() < kRobustTargetPercent) {
    out.push_back("fragile: only " + Percent(worst->near.Percent()) + " of the nudges of " +
                  worst->Name() + " by one pixel still solve (target " +
                  Percent(kRobustTargetPercent) + ")");
  }
  if (r.ShortcutRate() > kShortcutTargetRate) {
    out.push_back("shortcuts: " + std::to_string(r.shortcutsSolved) + " of " +
                  std::to_string(r.shortcutsTried) + " random arrangements solve (target <= 1%)");
  }
  return out;
}

std::string SummaryLine(const ProbeResult& r) {
  char buf[512];
  const bool ok = Problems(r).empty();
  if (!r.fatal.empty()) {
    std::snprintf(buf, sizeof buf, "FAIL %s  not probed", r.name.c_str());
    return buf;
  }
  int needed = 0;
  for (const PartFigures& p : r.parts) needed += p.needed ? 1 : 0;
  const PartFigures* worst = r.WorstPart();
  std::string robust = "no parts to nudge";
  if (worst != nullptr) {
    robust = "nudged +-2 " + Percent(worst->near.Percent()) + " +-4 " +
             Percent(worst->far.Percent()) + " (worst " + worst->Name() + ")";
  }
  // The margin is the limit minus the solving tick, and 0 when unsolved; a limit of 300 solved at
  // 240 gives 60. snprintf cuts the line off at 511 characters.
  std::snprintf(buf, sizeof buf,
                "%-4s %s  solved %d/%d (margin %d)  bin %zu, %d needed  %s  %s  shortcuts "
                "%d/%d = %.1f%%  %.1f s",
                ok ? "ok" : "FAIL", r.name.c_str(), r.solvedTick, r.limit,
                r.solvedTick > 0 ? r.limit - r.solvedTick : 0, r.parts.size(), needed,
                r.placement.empty() ? "placeable" : "NOT placeable", robust.c_str(),
                r.shortcutsSolved, r.shortcutsTried, 100.0 * r.ShortcutRate(), r.seconds);
  return buf;
}

PartImageKeeper::PartImageKeeper() {
  // Creates one object for each kind the factory can make, loads its images and keeps it for as
  // long as the keeper lives.
  for (int kind = 0; kind < kKindCount; ++kind) {
    std::unique_ptr<GameObject> o = ObjectFactory().Create(kind);
    if (o == nullptr) continue;
    o->LoadImages();
    parts_.push_back(std::move(o));
  }
}

PartImageKeeper::~PartImageKeeper() = default;

// The board area depends on the screen size and the line height of the big font, so the UI
// resources are loaded to get it.
BoardArea GameBoardArea() {
  UiResourceSet resources;
  resources.Load(ImagesFolder().CStr());
  return BoardAreaFor(kScreenWidth, kScreenHeight, resources.big.LineHeight());
}

}  // namespace qv::level
