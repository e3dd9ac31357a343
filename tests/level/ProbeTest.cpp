/*
 * Tests the level prober. Fixtures are parsed and compiled into a LevelInput carrying the bytes, a
 * tick limit and the decoy records. ProbeLevel plays each input and tries seeded random
 * arrangements ("shortcuts"), and Problems turns the result into messages. Fragility and shortcut
 * problems count only when a result is marked shipped. Further tests check that results repeat
 * across worker processes through ProbeFiles, that LevelModel's random arrangements keep the
 * placement rules, and that RunProbe exits with 0, 1 or 2.
 */
#include "Probe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "Arrangement.h"
#include "Commands.h"
#include "LevelBuild.h"
#include "TickLimit.h"
#include "puzzle/Puzzle.h"
#include "support/TempDir.h"

namespace qv::level {
namespace {

LevelSource ReadFixture(const std::string& name) {
  std::string text, error;
  LevelSource source;
  EXPECT_TRUE(ReadTextFile(std::string(QV_TEST_DATA_DIR) + "/level/" + name + ".txt", &text));
  EXPECT_TRUE(ParseLevelSource(text, &source, &error)) << error;
  return source;
}

LevelInput Compile(const std::string& name, const LevelSource& source) {
  LevelInput input;
  std::string error;
  input.name = name;
  EXPECT_TRUE(CompileLevel(source, &input.bytes, &error)) << error;
  // Sources without a tick count get 100, the same default the play-through tests use.
  input.limit = source.ticks.value_or(100);
  input.decoys = DecoyRecords(source);
  return input;
}

bool Mentions(const std::vector<std::string>& problems, const std::string& text) {
  return std::any_of(problems.begin(), problems.end(),
                     [&](const std::string& p) { return p.find(text) != std::string::npos; });
}

class ProbeTest : public ::testing::Test {
 protected:
  // Defaults of 40 shortcuts and seed 1 keep the figures repeatable between runs.
  ProbeResult Probe(const std::string& fixture, int shortcuts = 40, std::uint64_t seed = 1) {
    return Probe(Compile(fixture, ReadFixture(fixture)), shortcuts, seed);
  }
  ProbeResult Probe(const LevelInput& input, int shortcuts = 40, std::uint64_t seed = 1) {
    ProbeOptions options;
    options.shortcuts = shortcuts;
    options.seed = seed;
    return ProbeLevel(input, options, area_);
  }

  PartImageKeeper keeper_;
  BoardArea area_ = GameBoardArea();
};

TEST_F(ProbeTest, ANeededBallPasses) {
  const ProbeResult r = Probe("ProbeNeededBall");
  EXPECT_GT(r.solvedTick, 0);
  EXPECT_EQ(r.bareTick, 0);
  ASSERT_EQ(r.parts.size(), 1u);
  EXPECT_TRUE(r.parts[0].needed);
  EXPECT_TRUE(r.placement.empty());
  EXPECT_TRUE(Problems(r).empty()) << Problems(r).front();
}

TEST_F(ProbeTest, AnUnneededPartMustBeDeclaredADecoy) {
  const LevelSource source = ReadFixture("ProbeUndeclaredDecoy");
  auto withDecoy = [&](const char* kind) {
    LevelSource s = source;
    // Marks as decoy exactly the objects of the named kind and clears the flag on every other
    // object.
    for (SourceObject& o : s.objects) o.decoy = o.kind == KindFromName(kind);
    return s;
  };
  struct Case {
    const char* what;
    LevelSource source;
    const char* problem;  // null: passes
  } cases[] = {
      {"undeclared", source, "football#15 is not needed"},
      {"declared", withDecoy("football"), nullptr},
      {"the needed ball declared", withDecoy("tennis-ball"), "tennis-ball#14 is declared a decoy"},
  };
  for (const Case& c : cases) {
    // Zero shortcuts skips random arrangements, so only the decoy check decides the outcome.
    const std::vector<std::string> problems = Problems(Probe(Compile("decoy", c.source), 0));
    if (c.problem == nullptr) {
      EXPECT_TRUE(problems.empty()) << c.what << ": " << problems.front();
    } else {
      EXPECT_TRUE(Mentions(problems, c.problem)) << c.what;
    }
  }
}

TEST_F(ProbeTest, ASolutionInsideTheSceneIsNotPlaceable) {
  const ProbeResult r = Probe("ProbeOverlap", 0);
  EXPECT_GT(r.solvedTick, 0);
  ASSERT_EQ(r.placement.size(), 1u);
  // The level can be solved, but the solution's part overlaps scene ground, so it goes to
  // placement and not to a pass.
  EXPECT_NE(r.placement[0].find("overlaps the ground-block"), std::string::npos) << r.placement[0];
  EXPECT_FALSE(Problems(r).empty());
}

TEST_F(ProbeTest, ABallThatFitsOnlyOneSpotIsFragile) {
  const ProbeResult r = Probe("ProbeFragile", 0);
  ASSERT_NE(r.WorstPart(), nullptr);
  EXPECT_EQ(r.WorstPart()->near.tried, 8);
  EXPECT_LE(r.WorstPart()->near.Percent(), 50);
  EXPECT_LE(r.WorstPart()->far.Percent(), 50);
  // Fixtures are held to the targets only when they ship.
  EXPECT_TRUE(Problems(r).empty());
  ProbeResult shipped = r;
  shipped.shipped = true;
  EXPECT_TRUE(Mentions(Problems(shipped), "fragile"));
}

TEST_F(ProbeTest, ALevelAnyDropSolvesIsAllShortcut) {
  const ProbeResult r = Probe("ProbeAnyDrop", 40);
  EXPECT_EQ(r.shortcutsTried, 40);
  // At least 36 of 40 random arrangements solving is what marks the level as all shortcut.
  EXPECT_GE(r.shortcutsSolved, 36);
  EXPECT_FALSE(r.shortcutSeeds.empty());
  ProbeResult shipped = r;
  shipped.shipped = true;
  EXPECT_TRUE(Mentions(Problems(shipped), "random arrangements solve"));
}

TEST_F(ProbeTest, TheSameSeedGivesTheSameFiguresInAnyProcess) {
  auto figures = [](ProbeResult r) {
    // Elapsed time differs from run to run, so it is zeroed before comparing serialized results.
    r.seconds = 0;
    return SerializeResult(r);
  };
  const std::string once = figures(Probe("ProbeFragile", 30, 7));
  EXPECT_EQ(figures(Probe("ProbeFragile", 30, 7)), once);
  // Another seed, other arrangements: where every arrangement solves, the
  // seeds listed tell them apart.
  EXPECT_NE(Probe("ProbeAnyDrop", 3, 7).shortcutSeeds, Probe("ProbeAnyDrop", 3, 8).shortcutSeeds);
  // The same through worker processes, from files on disk.
  test::TempDir dir;
  const LevelInput input = Compile("ProbeFragile", ReadFixture("ProbeFragile"));
  const std::string file = dir.File("ProbeFragile.pzl");
  test::WriteBytes(file, input.bytes);
  test::WriteBytes(TickLimitPath(file), {'2', '0', '0', '\n'});
  ProbeOptions options;
  options.shortcuts = 30;
  options.seed = 7;
  // The same file is probed twice with two jobs; each worker's figures must match the in-process
  // result.
  const std::vector<ProbeResult> results = ProbeFiles({file, file}, options, 2, nullptr);
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(figures(results[0]), once);
  EXPECT_EQ(figures(results[1]), once);
}

TEST_F(ProbeTest, RandomArrangementsKeepTheBoardsRules) {
  LevelModel model;
  std::string error;
  const LevelInput input = Compile("ProbeTied", ReadFixture("ProbeTied"));
  ASSERT_TRUE(model.Init(input.bytes, area_, &error)) << error;
  EXPECT_TRUE(model.PlacementProblems().empty());
  int ropes = 0, belts = 0;
  for (int i = 0; i < 40; ++i) {
    // ArrangementSeed(3, i) gives each iteration its own repeatable seed.
    const LevelSource arrangement = model.Random(ArrangementSeed(3, i));
    LevelInput again = Compile("again", arrangement);
    LevelModel check;
    ASSERT_TRUE(check.Init(again.bytes, area_, &error)) << error;
    const std::vector<std::string> problems = check.PlacementProblems();
    // Each arrangement is compiled and loaded again, so its placement is checked exactly as a file
    // would be.
    EXPECT_TRUE(problems.empty()) << "arrangement " << i << ": " << problems.front();
    for (const SourceObject& o : arrangement.objects) {
      ropes += o.kind == kKindRope ? 1 : 0;
      belts += o.kind == kKindLoopRope ? 1 : 0;
    }
  }
  // Most ropes find their hooks; belts only when a wheel lands near the cage.
  EXPECT_GT(ropes, 30);
  EXPECT_GT(belts, 0);
}

TEST_F(ProbeTest, TheCommandFailsWhenAFileHasAProblem) {
  test::TempDir dir;
  for (const char* name : {"ProbeNeededBall", "ProbeUndeclaredDecoy"}) {
    const LevelSource source = ReadFixture(name);
    const std::string file = dir.File(std::string(name) + ".pzl");
    test::WriteBytes(file, Compile(name, source).bytes);
    const std::string limit = std::to_string(*source.ticks) + "\n";
    test::WriteBytes(TickLimitPath(file), std::vector<unsigned char>(limit.begin(), limit.end()));
  }
  const std::string json = dir.File("probe.json");
  EXPECT_EQ(RunProbe({"--shortcuts", "5", dir.File("ProbeNeededBall.pzl")}), 0);
  EXPECT_EQ(RunProbe({"--shortcuts", "5", "--jobs", "2", "--json", json,
                      dir.File("ProbeNeededBall.pzl"), dir.File("ProbeUndeclaredDecoy.pzl")}),
            1);
  std::string text;
  ASSERT_TRUE(ReadTextFile(json, &text));
  EXPECT_NE(text.find("\"name\": \"ProbeUndeclaredDecoy\", \"shipped\": false, \"ok\": false"),
            std::string::npos);
  // A negative shortcut count is rejected as bad usage, exit code 2.
  EXPECT_EQ(RunProbe({"--shortcuts", "-1", dir.File("ProbeNeededBall.pzl")}), 2);
}

TEST_F(ProbeTest, AnArrangementIsWrittenAsAPuzzleFile) {
  test::TempDir dir;
  const LevelInput input = Compile("ProbeTied", ReadFixture("ProbeTied"));
  const std::string file = dir.File("Tied.pzl");
  const std::string out = dir.File("Arranged.pzl");
  test::WriteBytes(file, input.bytes);
  test::WriteBytes(TickLimitPath(file), {'9', '\n'});
  ASSERT_EQ(RunProbe({"--arrangement", "12", "--write", out, file}), 0);
  LevelModel model;
  std::string error;
  ASSERT_TRUE(model.Init(input.bytes, area_, &error));
  std::vector<std::uint8_t> expected;
  // The written file must equal compiling model.Random(12) directly, and it carries the source's
  // tick limit of 9.
  ASSERT_TRUE(CompileLevel(model.Random(12), &expected, &error));
  const std::vector<unsigned char> written = test::ReadBytes(out);
  EXPECT_EQ(std::vector<std::uint8_t>(written.begin(), written.end()), expected);
  EXPECT_EQ(ReadTickLimit(out), 9);
}

}  // namespace
}  // namespace qv::level
