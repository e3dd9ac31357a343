/*
 * Tests the level coverage tool. TallyCoverage turns a list of LevelContents into one KindCoverage
 * row per placeable kind, counting scene use, bin use and goals. CoverageProblems turns shortfalls
 * into readable messages. ReadContents fills a LevelContents from a compiled puzzle file.
 * Everything builds a level that offers every kind and every goal, so each test only has to remove
 * what it means to be missing.
 */
#include "Coverage.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Commands.h"
#include "LevelBuild.h"
#include "LevelSource.h"
#include "support/TempDir.h"

namespace qv::level {
namespace {

bool Mentions(const std::vector<std::string>& problems, const std::string& text) {
  return std::any_of(problems.begin(), problems.end(),
                     [&](const std::string& p) { return p.find(text) != std::string::npos; });
}

// A level offering every placeable kind in both the scene and the bin, with
// every goal each kind offers as its task.
LevelContents Everything() {
  LevelContents l;
  // Even an empty list yields a row for every tallied kind, so this also lists each kind's goals.
  for (const KindCoverage& c : TallyCoverage({})) {
    // With every kind both in the scene and in the bin, no placement shortfall can arise.
    l.sceneKinds[c.kind] = l.binKinds[c.kind] = true;
    for (std::size_t g = 0; g < c.goalLevels.size(); ++g)
      l.goals.emplace_back(c.kind, static_cast<int>(g));
  }
  return l;
}

TEST(CoverageTest, ThreeFullLevelsKeepEveryRule) {
  // Three full levels must satisfy every rule, so no threshold exceeds three levels.
  const std::vector<LevelContents> set(3, Everything());
  const std::vector<KindCoverage> table = TallyCoverage(set);
  EXPECT_TRUE(CoverageProblems(table).empty());
  // Only the kinds the game can place are tallied: not the palette-only
  // pictures and not what parts make while running.
  for (const KindCoverage& c : table) EXPECT_NE(c.kind, kKindFox);
}

TEST(CoverageTest, EachShortfallIsNamed) {
  std::vector<LevelContents> set(3, Everything());
  set[0].binKinds[kKindPistol] = set[1].binKinds[kKindPistol] = false;
  set[2].sceneKinds[kKindCarrot] = false;
  for (LevelContents& l : set) {
    std::erase(l.goals, std::pair<int, int>(kKindFootball, 0));
  }
  const std::vector<std::string> problems = CoverageProblems(TallyCoverage(set));
  // Each of the three shortfalls gives exactly one message: a pistol in the bin of 1 level, a
  // carrot in the scene of 2, and no level using football goal 0.
  EXPECT_EQ(problems.size(), 3u);
  EXPECT_TRUE(Mentions(problems, "pistol is in the bin of 1 levels"));
  EXPECT_TRUE(Mentions(problems, "carrot is in the scene of 2 levels"));
  EXPECT_TRUE(Mentions(problems, "football goal 0 \"hit the object\" is no level's task"));
}

TEST(CoverageTest, ALevelFileIsReadAsThePlayScreenLoadsIt) {
  std::string text, error;
  ASSERT_TRUE(ReadTextFile(std::string(QV_TEST_DATA_DIR) + "/level/ProbeNeededBall.txt", &text));
  LevelSource source;
  ASSERT_TRUE(ParseLevelSource(text, &source, &error)) << error;
  std::vector<unsigned char> bytes;
  ASSERT_TRUE(CompileLevel(source, &bytes, &error)) << error;
  test::TempDir dir;
  // The level number 7 is expected to come from the file name Level07.
  const std::string file = dir.File("Level07.pzl");
  test::WriteBytes(file, bytes);

  LevelContents l;
  ASSERT_TRUE(ReadContents(file, &l, &error)) << error;
  EXPECT_EQ(l.number, 7);
  EXPECT_TRUE(l.binKinds[kKindTennisBall]);
  EXPECT_FALSE(l.sceneKinds[kKindTennisBall]);
  EXPECT_TRUE(l.sceneKinds[kKindBucket]);  // the task object stays in the scene
  EXPECT_TRUE(l.sceneKinds[kKindGround]);
  EXPECT_EQ(l.goals, (std::vector<std::pair<int, int>>{{kKindBucket, 1}}));

  test::WriteBytes(dir.File("Level08.pzl"), {1, 2, 3});
  EXPECT_FALSE(ReadContents(dir.File("Level08.pzl"), &l, &error));
  // An unreadable file makes the command return 1.
  EXPECT_EQ(RunCoverage({dir.File("Level08.pzl")}), 1);
}

}  // namespace
}  // namespace qv::level
