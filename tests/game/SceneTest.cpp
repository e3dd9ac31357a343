#include "game/Scene.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/SceneRenderer.h"
#include "gfx/Display.h"
#include "gfx/Surface.h"
#include "physics/StateHash.h"
#include "puzzle/ShippedLevels.h"
#include "support/BallScene.h"

namespace qv {
namespace {

TEST(SceneTest, BackgroundFollowsTheLevelWhenRunning) {
  struct Case {
    bool running;
    int level;
    std::uint8_t r, g, b;
  } cases[] = {{false, 6, 128, 128, 255},
               {true, 4, 128, 128, 255},
               {true, 5, 120, 187, 102},
               {true, 6, 244, 211, 148},
               {true, 7, 134, 211, 177}};
  for (const Case& c : cases) {
    std::uint8_t r, g, b;
    BackgroundColour(c.running, c.level, &r, &g, &b);
    EXPECT_EQ(r, c.r);
    EXPECT_EQ(g, c.g);
    EXPECT_EQ(b, c.b);
  }
  World world;
  Surface screen(kFormatDirect888, 24);
  screen.Create(4, 4);
  DrawScene(screen, world, true, 6);
  std::uint8_t r, g, b;
  screen.ReadPixel(2, 2, &r, &g, &b);
  EXPECT_EQ(r, 244);
  EXPECT_EQ(g, 211);
  EXPECT_EQ(b, 148);
}

TEST(SceneTest, StopReturnsToExactlyTheStateTheRunStartedFrom) {
  Scene scene;
  test::BuildBallScene(scene.GetWorld());
  // On a board every part stands still when Start is pressed, where it was
  // put.
  for (int i = 0; i < scene.GetWorld().Count(); ++i) {
    GameObject* o = scene.GetWorld().At(i);
    o->velocity = Vec2();
    o->prevBox = o->box;
  }
  scene.GetPuzzle().textLoaded = ByteString("Title\nTask");
  const std::uint64_t before = StateHash(scene.GetWorld());
  Surface screen;
  screen.Create(kScreenWidth, kScreenHeight);

  ASSERT_TRUE(scene.Start());
  for (int t = 0; t < 50; ++t) scene.Tick(screen);
  EXPECT_NE(StateHash(scene.GetWorld()), before);
  scene.Stop();
  EXPECT_FALSE(scene.IsRunning());
  EXPECT_EQ(StateHash(scene.GetWorld()), before);
  EXPECT_STREQ(scene.GetPuzzle().textLoaded.Text(), "Title\nTask");

  // A second run from the restored world goes exactly the same way.
  ASSERT_TRUE(scene.Start());
  for (int t = 0; t < 50; ++t) scene.Tick(screen);
  const std::uint64_t after50 = StateHash(scene.GetWorld());
  scene.Stop();
  ASSERT_TRUE(scene.Start());
  for (int t = 0; t < 50; ++t) scene.Tick(screen);
  EXPECT_EQ(StateHash(scene.GetWorld()), after50);
}

// The editor leaves state no file holds (previous boxes of parts moved by
// hand, speeds, animation frames); the first run must still go exactly like
// every replay.
TEST(SceneTest, TheFirstRunGoesLikeEveryReplay) {
  Scene scene;
  test::BuildBallScene(scene.GetWorld());
  for (int i = 0; i < scene.GetWorld().Count(); ++i) {
    GameObject* o = scene.GetWorld().At(i);
    o->SetPosition(o->box.x + 2, o->box.y);  // moved by hand: prevBox is stale
  }
  Surface screen;
  screen.Create(kScreenWidth, kScreenHeight);
  auto run = [&] {
    std::vector<std::uint64_t> hashes;
    EXPECT_TRUE(scene.Start());
    for (int t = 0; t < 60; ++t) {
      scene.Tick(screen);
      hashes.push_back(StateHash(scene.GetWorld()));
    }
    scene.Stop();
    return hashes;
  };
  const std::vector<std::uint64_t> first = run();
  EXPECT_EQ(run(), first);
}

TEST(SceneTest, LevelNumberComesFromTheFileName) {
  struct Case {
    const char* path;
    int number;
  } cases[] = {
      {"Levels/Level07.pzl", 7}, {"x\\Level71.pzl", 71}, {"User03.pzl", 0}, {"Level7.pzl", 0}};
  for (const Case& c : cases) EXPECT_EQ(LevelNumberOf(c.path), c.number) << c.path;
}

}  // namespace
}  // namespace qv
