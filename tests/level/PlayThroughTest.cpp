/*
 * Compiles level fixtures from the test data into puzzle files and plays them through the game
 * with PlayThrough. Each puzzle file gets a tick-limit file beside it. The results report success,
 * the parts placed, the ties and the ticks used, or a failure message naming the step.
 */
#include "PlayThrough.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "LevelBuild.h"
#include "LevelSource.h"
#include "TickLimit.h"
#include "support/TempDir.h"

namespace qv::level {
namespace {

// Level sources of the test data compiled into a folder of puzzle files
// with their tick limits, and played through the game.
class PlayThroughTest : public ::testing::Test {
 protected:
  std::string Build(const std::string& fixture, int ticks = 0) {
    std::string text, error;
    LevelSource source;
    EXPECT_TRUE(ReadTextFile(std::string(QV_TEST_DATA_DIR) + "/level/" + fixture + ".txt", &text));
    EXPECT_TRUE(ParseLevelSource(text, &source, &error)) << error;
    std::vector<std::uint8_t> bytes;
    EXPECT_TRUE(CompileLevel(source, &bytes, &error)) << error;
    const std::string path = files_.File(fixture + ".pzl");
    test::WriteBytes(path, std::vector<unsigned char>(bytes.begin(), bytes.end()));
    // An explicit ticks argument overrides the source's limit, which otherwise defaults to 100.
    std::ofstream(TickLimitPath(path)) << (ticks > 0 ? ticks : source.ticks.value_or(100)) << "\n";
    return path;
  }
  PlayThroughResult Play(const std::string& path) { return PlayThrough(path, user_.Path()); }

  test::TempDir files_;
  // A separate folder serves as the user directory, so played levels leave no state in the puzzle
  // folder.
  test::TempDir user_;
};

TEST_F(PlayThroughTest, PartsRopesAndBeltsArePutTogetherByTheStylus) {
  const PlayThroughResult ball = Play(Build("ProbeNeededBall"));
  EXPECT_TRUE(ball.ok) << ball.failure;
  EXPECT_EQ(ball.parts, 1);
  EXPECT_GT(ball.ticks, 0);

  const PlayThroughResult tied = Play(Build("ProbeTied"));
  EXPECT_EQ(tied.parts, 4) << tied.failure;
  EXPECT_EQ(tied.ties, 2);
}

TEST_F(PlayThroughTest, FailuresSayWhichStepAndWhy) {
  const PlayThroughResult overlap = Play(Build("ProbeOverlap"));
  EXPECT_FALSE(overlap.ok);
  EXPECT_NE(overlap.failure.find("overlaps"), std::string::npos) << overlap.failure;

  // A limit of 5 ticks is too short for this level to be solved, so the failure must name the tick
  // limit.
  const PlayThroughResult late = Play(Build("ProbeNeededBall", 5));
  EXPECT_FALSE(late.ok);
  EXPECT_NE(late.failure.find("tick limit"), std::string::npos) << late.failure;
}

}  // namespace
}  // namespace qv::level
