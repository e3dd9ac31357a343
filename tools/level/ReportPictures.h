#pragma once
#include <string>
#include <vector>

#include "physics/ObjectKind.h"

namespace qv::level {

// What the report shows of one level besides the probe's figures.
struct LevelPictures {
  std::string text;                // the puzzle text: title line, then the task
  int binCounts[kKindCount] = {};  // the parts bin by kind
  int solvedTick = 0;
};

// Draws the level as the player first sees it (bin taken out, task objects
// marked), with the solution in place, and at the tick the task is met, as
// PNGs named prefix + "-start.png", "-solution.png" and "-solved.png".
bool DrawLevelPictures(const std::string& path, int limit, const std::string& prefix,
                       LevelPictures* out, std::string* error);
// The palette icon of a kind as a PNG; false when there is none.
bool WriteKindIcon(int kind, const std::string& file);

}  // namespace qv::level
