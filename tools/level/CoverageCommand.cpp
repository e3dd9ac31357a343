// coverage [FILES]: how the levels use each placeable kind and the goals the
// parts offer; fails when the set breaks a coverage rule, and, for the
// shipped set, when a level number has no file.
#include <cstdio>

#include "Commands.h"
#include "Coverage.h"
#include "parts/PartTable.h"

namespace qv::level {
namespace {

constexpr const char* kUsage = "coverage [FILES]";

// Numbered levels show their number, others their file stem, and an empty list shows "-"; indexes
// {0, 2} over levels numbered 3 and 0 named "tutor2" give "3 tutor2".
std::string LevelList(const std::vector<LevelContents>& levels, const std::vector<int>& at) {
  std::string s;
  for (int i : at) {
    const LevelContents& l = levels[static_cast<std::size_t>(i)];
    if (!s.empty()) s += ' ';
    s += l.number > 0 ? std::to_string(l.number) : l.name;
  }
  return s.empty() ? "-" : s;
}

void PrintTable(const std::vector<LevelContents>& levels, const std::vector<KindCoverage>& table) {
  std::printf("%-14s %5s %5s  goals (the levels whose task it is)\n", "part", "scene", "bin");
  for (const KindCoverage& c : table) {
    const PartKindInfo* info = FindPartKind(c.kind);
    std::printf("%-14s %5zu %5zu\n", info->sourceName, c.sceneLevels.size(), c.binLevels.size());
    for (std::size_t g = 0; g < c.goalLevels.size(); ++g) {
      std::printf("    %zu %-26s %s\n", g, GoalName(c.kind, static_cast<int>(g)).c_str(),
                  LevelList(levels, c.goalLevels[g]).c_str());
    }
  }
}

}  // namespace

int RunCoverage(const Args& argsIn) {
  Args args = argsIn;
  // The command takes no options, so any leftover word starting with "--" is a usage error.
  if (HasUnknownOption(args)) return Usage(kUsage);
  // No file arguments means the shipped set without tutorials; missing level numbers are only
  // reported for that set.
  const bool shipped = args.empty();
  const std::vector<std::string> files = shipped ? ShippedFiles(false) : args;
  std::vector<LevelContents> levels;
  std::vector<std::string> problems;
  // Indexed directly by level number 1..kShippedLevelCount; slot 0 stays unused.
  bool present[kShippedLevelCount + 1] = {};
  for (const std::string& f : files) {
    LevelContents c;
    std::string error;
    // A file that fails to load is reported but left out of levels. The table's indexes therefore
    // refer only to files that loaded, and the run still ends with exit code 1.
    if (!ReadContents(f, &c, &error)) {
      problems.push_back(f + ": " + error);
      continue;
    }
    if (c.number >= 1 && c.number <= kShippedLevelCount) present[c.number] = true;
    levels.push_back(std::move(c));
  }
  for (int n = 1; shipped && n <= kShippedLevelCount; ++n) {
    if (!present[n]) problems.push_back("level " + std::to_string(n) + " has no file");
  }
  const std::vector<KindCoverage> table = TallyCoverage(levels);
  PrintTable(levels, table);
  for (const std::string& p : CoverageProblems(table)) problems.push_back(p);
  for (const std::string& p : problems) std::printf("  - %s\n", p.c_str());
  std::printf("%zu levels, %s\n", levels.size(),
              problems.empty() ? "every coverage rule holds" : "coverage rules broken");
  return problems.empty() ? 0 : 1;
}

}  // namespace qv::level
