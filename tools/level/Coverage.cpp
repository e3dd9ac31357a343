/*
 * Reads what each level holds by loading it through the game's Scene, tallies for each placeable
 * kind which levels use it in the scene, in the bin or as a task, and turns shortfalls against the
 * coverage constants into sentences. ReadContents fills one LevelContents per file. TallyCoverage
 * stores indexes into the list it is given, so a caller printing level names must pass that same
 * list. CoverageProblems reads only the table. GoalCount and GoalName build a fresh object of the
 * kind to ask it about its goals.
 */
#include "Coverage.h"

#include <filesystem>

#include "Commands.h"
#include "game/Scene.h"
#include "parts/PartTable.h"
#include "physics/GameObject.h"
#include "physics/World.h"
#include "puzzle/ShippedLevels.h"
#include "puzzle/TaskCheck.h"

namespace qv::level {
namespace {

bool Placeable(int kind) {
  const PartKindInfo* info = FindPartKind(kind);
  return kind >= 0 && kind < kKindCount && info != nullptr && info->create != nullptr;
}

int GoalCount(int kind) {
  const PartKindInfo* info = FindPartKind(kind);
  if (info == nullptr || info->create == nullptr) return 0;
  // The goal count comes from a newly created object, not from any level, so each goal the part
  // offers gets a slot even if no level uses it.
  return info->create()->GetTargetCount();
}

std::string KindWord(int kind) {
  const PartKindInfo* info = FindPartKind(kind);
  return info != nullptr && info->sourceName != nullptr ? info->sourceName : "?";
}

}  // namespace

bool ReadContents(const std::string& path, LevelContents* out, std::string* error) {
  Scene scene;
  if (!scene.Load(GamePath(path))) {
    *error = "does not load";
    return false;
  }
  const std::string file = std::filesystem::path(path).filename().string();
  out->name = std::filesystem::path(path).stem().string();
  out->number = LevelNumberOf(file);
  const World& world = scene.GetWorld();
  for (int i = 0; i < world.Count(); ++i) {
    const GameObject& o = *world.At(i);
    const int kind = o.GetKind();
    // Skipping out-of-range kinds keeps the fixed-size kind arrays in bounds.
    if (kind < 0 || kind >= kKindCount) continue;
    (IsFreePart(o) ? out->binKinds : out->sceneKinds)[kind] = true;
    for (int g = 0; g < o.GetTargetCount(); ++g) {
      if (o.IsTargetSet(g)) out->goals.emplace_back(kind, g);
    }
  }
  return true;
}

std::vector<KindCoverage> TallyCoverage(const std::vector<LevelContents>& levels) {
  std::vector<KindCoverage> table;
  for (int kind = 0; kind < kKindCount; ++kind) {
    if (!Placeable(kind)) continue;
    KindCoverage c;
    c.kind = kind;
    c.goalLevels.resize(static_cast<std::size_t>(GoalCount(kind)));
    for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
      const LevelContents& l = levels[static_cast<std::size_t>(i)];
      if (l.sceneKinds[kind]) c.sceneLevels.push_back(i);
      if (l.binKinds[kind]) c.binLevels.push_back(i);
      for (const auto& [k, g] : l.goals) {
        // Goals are recorded per object, so a level may list the same pair twice. Levels are
        // visited in increasing index, so checking only back() drops such repeats. If level 4 has
        // two objects with goal 1, the first pushes 4, the second finds back() == 4 and is
        // skipped, and each list stays ascending without duplicates.
        if (k == kind && g >= 0 && g < static_cast<int>(c.goalLevels.size()) &&
            (c.goalLevels[static_cast<std::size_t>(g)].empty() ||
             c.goalLevels[static_cast<std::size_t>(g)].back() != i)) {
          c.goalLevels[static_cast<std::size_t>(g)].push_back(i);
        }
      }
    }
    table.push_back(std::move(c));
  }
  return table;
}

std::vector<std::string> CoverageProblems(const std::vector<KindCoverage>& table) {
  std::vector<std::string> problems;
  for (const KindCoverage& c : table) {
    const std::string word = KindWord(c.kind);
    const int scene = static_cast<int>(c.sceneLevels.size());
    const int bin = static_cast<int>(c.binLevels.size());
    if (scene < kCoverageSceneLevels) {
      problems.push_back(word + " is in the scene of " + std::to_string(scene) +
                         " levels, fewer than " + std::to_string(kCoverageSceneLevels));
    }
    if (bin < kCoverageBinLevels) {
      problems.push_back(word + " is in the bin of " + std::to_string(bin) +
                         " levels, fewer than " + std::to_string(kCoverageBinLevels));
    }
    for (std::size_t g = 0; g < c.goalLevels.size(); ++g) {
      if (c.goalLevels[g].empty()) {
        problems.push_back(word + " goal " + std::to_string(g) + " \"" +
                           GoalName(c.kind, static_cast<int>(g)) + "\" is no level's task");
      }
    }
  }
  return problems;
}

std::string GoalName(int kind, int goal) {
  const PartKindInfo* info = FindPartKind(kind);
  if (info == nullptr || info->create == nullptr) return "?";
  // A null name from the part becomes "?", like an unknown kind.
  const char* name = info->create()->GetTargetName(goal);
  return name != nullptr ? name : "?";
}

}  // namespace qv::level
