#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "forge/ForgeTree.h"
#include "parts/PartTable.h"
#include "physics/ObjectKind.h"
#include "physics/PartConventions.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;
using qv::forge::Picture;

struct Size {
  int width;
  int height;  // 0: the rabbit's, which follows its pose
};

struct SetSizes {
  int kind;
  // Frame by frame; the last size holds for the rest of the set.
  std::vector<Size> sizes;
};

// The frame sizes the parts' boxes imply, for every kind that has frames.
const SetSizes kSizes[] = {
    {kKindBalloon, {{19, 20}}},
    {kKindBomb, {{37, 37}}},
    {kKindBucket, {{18, 23}}},
    {kKindBullet, {{7, 6}}},
    {kKindCandle, {{15, 20}}},
    {kKindCarrot, {{10, 4}}},
    {kKindFlashlight, {{30, 16}, {30, 16}, {32, 24}}},
    {kKindFootball, {{16, 16}}},
    {kKindGround, {{12, 11}, {24, 22}, {11, 24}}},
    {kKindGroundBlock, {{12, 11}, {24, 22}, {11, 24}}},
    {kKindLever, {{39, 18}}},
    {kKindMagnifier, {{12, 32}, {16, 14}}},
    {kKindOstrich, {{35, 35}}},
    {kKindPinion, {{18, 18}}},
    {kKindPistol, {{30, 18}}},
    {kKindRabbit, {{20, 0}}},
    {kKindRopeBlock, {{13, 15}}},
    {kKindScissors, {{28, 16}}},
    {kKindSquirrelCage, {{33, 24}}},
    {kKindTennisBall, {{8, 8}}},
    {kKindTrack, {{22, 11}}},
};

const FrameSetInfo& FramesOf(int kind) {
  return *FindPartKind(kind)->frames;
}

// Frame i of a kind's set as the game names it.
std::string FrameName(int kind, int i) {
  return FramesOf(kind).PictureName(i).Text();
}

Picture Load(int kind, int i) {
  Picture pic;
  EXPECT_TRUE(qv::forge::ReadPicture(ForgedPath(FrameName(kind, i)), &pic)) << FrameName(kind, i);
  return pic;
}

int Opacity(const Picture& pic, int x, int y) {
  if (x < 0 || y < 0 || x >= pic.width || y >= pic.height) return 0;
  return pic.alpha[static_cast<std::size_t>(y) * pic.width + x];
}

// True when pixel (x, y) or one of its neighbours is solid: a point given in
// fractions may fall on a pixel edge.
bool SolidNear(const Picture& pic, double px, double py) {
  const int x = static_cast<int>(px);
  const int y = static_cast<int>(py);
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if (Opacity(pic, x + dx, y + dy) >= 128) return true;
    }
  }
  return false;
}

TEST(PartSprites, EverySetHasItsFilesCompanionsAndFrameSizes) {
  for (const PartKindInfo& part : PartKinds()) {
    if (part.frames == nullptr) continue;
    const auto sizes = std::find_if(std::begin(kSizes), std::end(kSizes),
                                    [&](const SetSizes& s) { return s.kind == part.kind; });
    ASSERT_NE(sizes, std::end(kSizes)) << "no frame sizes for kind " << part.kind;
    for (int i = 0; i < part.frames->count; ++i) {
      const std::string name = part.frames->PictureName(i).Text();
      const std::string alpha = part.frames->AlphaName(i).Text();
      SCOPED_TRACE(name);
      // The companion exactly as the game asks for it, letter case and all.
      ASSERT_TRUE(fs::exists(ForgedPath(name)));
      ASSERT_TRUE(fs::exists(ForgedPath(alpha)));
      Picture pic;
      ASSERT_TRUE(qv::forge::ReadPicture(ForgedPath(name), &pic));
      EXPECT_EQ(BitCount(ForgedPath(name)), 24);
      EXPECT_EQ(BitCount(ForgedPath(alpha)), 8);
      const std::size_t last = sizes->sizes.size() - 1;
      const Size& size = sizes->sizes[std::min(static_cast<std::size_t>(i), last)];
      EXPECT_EQ(pic.width, size.width);
      if (size.height > 0) {
        EXPECT_EQ(pic.height, size.height);
      }
    }
  }
}

// The standing rabbit fills its 20 x 30 box; every other pose is at most as
// tall and stands on the bottom row, since the game sets the box height from
// the frame and keeps the box's top.
TEST(PartSprites, RabbitFramesStandOnTheirBottomRow) {
  for (int f = 0; f < FramesOf(kKindRabbit).count; ++f) {
    SCOPED_TRACE(f);
    Picture pic = Load(kKindRabbit, f);
    if (f == 0) {
      EXPECT_EQ(pic.height, 30);
    }
    EXPECT_LE(pic.height, 30);
    int feet = 0;
    for (int x = 0; x < pic.width; ++x) feet += Opacity(pic, x, pic.height - 1) >= 128;
    EXPECT_GE(feet, 3);
  }
}

// Frame k is tilt k: the beam's ends pass through the rope hooks
// (3, 18 - 2.25 k) and (36, 2.25 k).
TEST(PartSprites, LeverBeamPassesThroughBothHooksAtEveryTilt) {
  for (int k = 0; k < FramesOf(kKindLever).count; ++k) {
    SCOPED_TRACE(k);
    Picture pic = Load(kKindLever, k);
    EXPECT_TRUE(SolidNear(pic, 3, 18 - 2.25 * k));
    EXPECT_TRUE(SolidNear(pic, 36, 2.25 * k));
    // Away from level, each end is at its own height and not the other's.
    if (k != 4) {
      EXPECT_FALSE(SolidNear(pic, 3, 2.25 * k)) << "left end high";
      EXPECT_FALSE(SolidNear(pic, 36, 18 - 2.25 * k)) << "right end low";
    }
  }
}

struct HookCase {
  int kind;
  int frames;
  double x;
  double y;
};

// Points the parts use on their pictures: ropes tie to the pistol's trigger,
// belts to the cage's pulley axle and the bucket's handle, the candle's wick
// and the bomb's fuse catch fire.
TEST(PartSprites, HookAndFirePointsLieOnTheDrawing) {
  const HookCase cases[] = {
      {kKindPistol, 9, 20, 8},   {kKindSquirrelCage, 13, 24, 7}, {kKindBucket, 2, 9, 0},
      {kKindBalloon, 10, 9, 19}, {kKindCandle, 5, 7, 5},         {kKindBomb, 3, 25, 12},
      {kKindRopeBlock, 1, 6, 7},
  };
  for (const HookCase& c : cases) {
    for (int f = 0; f < c.frames; ++f) {
      SCOPED_TRACE(FrameName(c.kind, f));
      Picture pic = Load(c.kind, f);
      const int x = static_cast<int>(c.x);
      const int y = static_cast<int>(c.y);
      EXPECT_GE(Opacity(pic, x, y), 128);
    }
  }
}

// A ball is caught when it touches the bucket's mask in the top quarter, so
// the mask (frame 1) must be solid across the mouth, not only at the rim.
TEST(PartSprites, BucketMaskCatchesAcrossTheMouth) {
  Picture mask = Load(kKindBucket, 1);
  const int quarter = mask.height / 4;
  for (int x = 4; x < mask.width - 4; ++x) {
    bool solid = false;
    for (int y = 0; y < quarter; ++y) solid = solid || Opacity(mask, x, y) >= 128;
    EXPECT_TRUE(solid) << "column " << x;
  }
  // Frame 0, the one drawn, leaves the mouth open so held balls show.
  Picture drawn = Load(kKindBucket, 0);
  EXPECT_EQ(Opacity(drawn, drawn.width / 2, 3), 0);
}

// The pieces' pictures show their solid parts: a ground piece's soil is the
// lower half of its box, a brick slope a band half the height thick falling
// from the top-left corner.
TEST(PartSprites, GroundPicturesMatchTheirSolidParts) {
  Picture grass = Load(kKindGround, 0);
  for (int y = grass.height / 2 + 1; y < grass.height; ++y) {
    for (int x = 0; x < grass.width; ++x) EXPECT_GE(Opacity(grass, x, y), 128) << x << "," << y;
  }
  Picture brick = Load(kKindGroundBlock, 1);
  const double w = brick.width;
  const double h = brick.height;
  for (int x = 1; x < brick.width - 1; ++x) {
    const double top = h * x / (2 * w);
    EXPECT_GE(Opacity(brick, x, static_cast<int>(top + h / 4)), 128) << x;
    EXPECT_EQ(Opacity(brick, x, static_cast<int>(top - 2)), 0) << x;
    EXPECT_EQ(Opacity(brick, x, static_cast<int>(top + h / 2 + 2)), 0) << x;
  }
  for (int kind : {kKindGround, kKindGroundBlock}) {
    Picture flat = Load(kind, 0);
    EXPECT_EQ(24 % flat.width, 0);  // tiled across a 24-pixel piece
  }
}

}  // namespace
}  // namespace qv::test
