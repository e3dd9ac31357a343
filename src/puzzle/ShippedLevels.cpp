/*
 * Recognises shipped level files by path or by name and gives their expected checksums from a
 * table. Tests can swap in their own table through the override. MatchShippedLevelPath needs the
 * program folder as a prefix, while LevelNumberOf looks only at the file name.
 */
#include "puzzle/ShippedLevels.h"

#include <cstring>

#include "util/Folders.h"

namespace qv {
namespace {

const std::uint32_t* gTableOverride = nullptr;

}  // namespace

void SetShippedLevelTableOverride(const std::uint32_t* table) {
  gTableOverride = table;
}

bool MatchShippedLevelPath(const char* path, int* number) {
  if (path == nullptr) return false;
  const ByteString folder = ProgramFolder();
  const std::size_t prefix = folder.Length();
  // A byte-exact, case-sensitive prefix match.
  if (std::strncmp(path, folder.Text(), prefix) != 0) return false;
  const char* p = path + prefix;
  // Either slash may follow "Levels".
  if (std::strncmp(p, "Levels", 6) != 0 || (p[6] != '\\' && p[6] != '/')) return false;
  p += 7;
  if (std::strncmp(p, "Level", 5) != 0) return false;
  p += 5;
  // %02d reads at most two digits.
  int n = 0;
  int digits = 0;
  // "Level7.pzl" and "Level07.pzl" both give 7; "Level123.pzl" fails, since "3.pzl" is left after
  // two digits.
  while (digits < 2 && p[digits] >= '0' && p[digits] <= '9') {
    n = n * 10 + (p[digits] - '0');
    ++digits;
  }
  if (digits == 0 || std::strcmp(p + digits, ".pzl") != 0) return false;
  *number = n;
  return true;
}

bool MatchesNumberedName(const std::string& name, const std::string& prefix, int* number) {
  const std::size_t n = prefix.size();
  // Exactly two digits are needed here: "Level07.pzl" gives 7, but "Level7.pzl" gives no match,
  // unlike the path match.
  if (name.size() != n + 6 || name.compare(0, n, prefix) != 0 ||
      name.compare(n + 2, 4, ".pzl") != 0) {
    return false;
  }
  const char a = name[n];
  const char b = name[n + 1];
  if (a < '0' || a > '9' || b < '0' || b > '9') return false;
  *number = (a - '0') * 10 + (b - '0');
  return true;
}

int LevelNumberOf(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  int number = 0;
  return MatchesNumberedName(name, "Level", &number) ? number : 0;
}

bool ShippedLevelChecksum(int n, std::uint32_t* expected) {
  // The table is indexed from 0, so level n reads entry n − 1; entries without the
  // kShippedLevelPresent bit count as missing.
  if (n < 1 || n > kShippedLevelCount) return false;
  const std::uint32_t* table = gTableOverride != nullptr ? gTableOverride : ShippedLevelTable();
  const std::uint32_t entry = table[n - 1];
  if ((entry & kShippedLevelPresent) == 0) return false;
  *expected = entry;
  return true;
}

}  // namespace qv
