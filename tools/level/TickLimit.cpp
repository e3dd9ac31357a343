/*
 * Finds and reads the files kept beside a puzzle: the tick limit and the decoy record indices.
 */
#include "TickLimit.h"

#include <fstream>

namespace qv::level {
namespace {

std::string Beside(const std::string& puzzlePath, const char* extension) {
  std::string base = puzzlePath;
  // Only a trailing ".pzl" is replaced: "Level01.pzl" gives "Level01.ticks", while "a.txt" gives
  // "a.txt.ticks".
  if (base.size() > 4 && base.compare(base.size() - 4, 4, ".pzl") == 0)
    base.resize(base.size() - 4);
  return base + extension;
}

}  // namespace

std::string TickLimitPath(const std::string& puzzlePath) {
  return Beside(puzzlePath, ".ticks");
}

std::optional<int> ReadTickLimit(const std::string& puzzlePath) {
  std::ifstream in(TickLimitPath(puzzlePath));
  int ticks = 0;
  // A missing file, a non-number or a value below 1 all give no limit.
  if (!(in >> ticks) || ticks < 1) return std::nullopt;
  return ticks;
}

std::string DecoysPath(const std::string& puzzlePath) {
  return Beside(puzzlePath, ".decoys");
}

std::vector<int> ReadDecoys(const std::string& puzzlePath) {
  std::ifstream in(DecoysPath(puzzlePath));
  std::vector<int> records;
  int record = 0;
  while (in >> record) records.push_back(record);
  return records;
}

}  // namespace qv::level
