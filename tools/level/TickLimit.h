#pragma once
#include <optional>
#include <string>
#include <vector>

namespace qv::level {

// What the build keeps beside a compiled puzzle "X.pzl", since the puzzle
// file has no room for it: the tick limit in "X.ticks" and the record
// indices of its declared decoys in "X.decoys" (one a line; no file, none).
std::string TickLimitPath(const std::string& puzzlePath);
std::optional<int> ReadTickLimit(const std::string& puzzlePath);
std::string DecoysPath(const std::string& puzzlePath);
std::vector<int> ReadDecoys(const std::string& puzzlePath);

}  // namespace qv::level
