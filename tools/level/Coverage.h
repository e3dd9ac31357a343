#pragma once
#include <string>
#include <vector>

#include "physics/ObjectKind.h"

namespace qv::level {

// What one level holds, read from its file as the play screen loads it.
struct LevelContents {
  std::string name;                  // file name without folder and extension
  int number = 0;                    // the level number of a LevelNN file, else 0
  bool binKinds[kKindCount] = {};    // kinds the parts bin offers
  bool sceneKinds[kKindCount] = {};  // kinds that stay in the scene
  // The task: each goal set on an object, as (kind, goal index).
  std::vector<std::pair<int, int>> goals;
};

bool ReadContents(const std::string& path, LevelContents* out, std::string* error);

// How a set of levels uses the placeable kinds and the goals they offer.
struct KindCoverage {
  int kind = 0;
  std::vector<int> sceneLevels, binLevels;  // indexes into the level list
  // Per goal the part offers: the levels whose task it is.
  std::vector<std::vector<int>> goalLevels;
};

// The rules the shipped set must keep: every placeable kind in the scene of
// at least kSceneLevels levels and the bin of kBinLevels, every goal a
// placeable part offers the task of at least one level.
constexpr int kCoverageSceneLevels = 3;
constexpr int kCoverageBinLevels = 2;

// One entry per kind the game can place, in kind order.
std::vector<KindCoverage> TallyCoverage(const std::vector<LevelContents>& levels);
// Each broken rule as a sentence; empty when the set keeps them all.
std::vector<std::string> CoverageProblems(const std::vector<KindCoverage>& table);
// The goal's name as the editor's goal dialog shows it.
std::string GoalName(int kind, int goal);

}  // namespace qv::level
