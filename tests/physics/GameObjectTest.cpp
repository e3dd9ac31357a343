/*
 * Tests the base game object: its defaults, and moving and integrating its box and velocity. It
 * also covers the 44-byte file record written by Save and read by Load after a 6-byte header. The
 * rest covers the box normal, which depends on static neighbours in the object's world, and the
 * mapping between world points and frame pixels for the alpha mask.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "gfx/Display.h"
#include "gfx/Surface.h"
#include "physics/GameObject.h"
#include "physics/PartConventions.h"
#include "physics/World.h"
#include "support/PhysicsFixtures.h"
#include "util/MemoryStream.h"

namespace qv {
namespace {

using test::BoxAt;
using test::Probe;

// A class with a kind and goals, to exercise the record and the targets.
class Kinded : public GameObject {
 public:
  // The goal count comes from the constructor so the tests can compare classes with no goals
  // against those with two, three or ten.
  explicit Kinded(int targetCount = 0) : targetCount_(targetCount) {}
  int GetKind() const override { return 7; }
  int GetTargetCount() const override { return targetCount_; }

 private:
  int targetCount_;
};

TEST(GameObjectTest, FreshObjectDefaults) {
  GameObject obj;
  // Raw 512 is a mass of 2.0, and raw 13 is the default bounce of 0.05.
  EXPECT_EQ(obj.GetMass().Raw(), 512);
  EXPECT_EQ(obj.GetBounce().Raw(), 13);
  EXPECT_EQ(obj.flags, 8);
  EXPECT_TRUE(obj.IsCollidable());
  EXPECT_FALSE(obj.IsStatic());
  EXPECT_FALSE(obj.IsField());
  EXPECT_TRUE(obj.HasGravity());
  EXPECT_EQ(obj.GetOrientation(), 0);
  EXPECT_EQ(obj.GetOrientationCount(), 1);
  EXPECT_EQ(obj.GetKind(), -1);
  EXPECT_FALSE(obj.HasTargets());
  EXPECT_TRUE(obj.IsTargetMet(0));
  EXPECT_EQ(obj.GetName(), nullptr);
  EXPECT_EQ(obj.GetBox(), Box());
  // A fresh object's file id starts equal to its identity, and two objects never share an
  // identity.
  EXPECT_EQ(obj.fileId, obj.Identity());
  GameObject other;
  EXPECT_NE(obj.Identity(), other.Identity());
}

TEST(GameObjectTest, SetBoxWithoutSizeOnlyMoves) {
  GameObject obj;
  obj.SetBox(BoxAt(1, 2, 30, 40));
  // A zero width and height keep the old size, so only the position moves.
  obj.SetBox(BoxAt(5, 6, 0, 0));
  EXPECT_EQ(obj.box, BoxAt(5, 6, 30, 40));
  obj.SetPosition(Fixed(-3), Fixed(9));
  EXPECT_EQ(obj.box, BoxAt(-3, 9, 30, 40));
}

TEST(GameObjectTest, ContainsIncludesEveryEdge) {
  GameObject obj;
  obj.SetBox(BoxAt(10, 20, 30, 40));
  struct Case {
    int x, y;
    bool inside;
  } cases[] = {{10, 20, true}, {40, 20, true},  {10, 60, true},  {40, 60, true}, {25, 40, true},
               {9, 30, false}, {41, 30, false}, {20, 19, false}, {20, 61, false}};
  for (const Case& c : cases) EXPECT_EQ(obj.Contains(c.x, c.y), c.inside) << c.x << "," << c.y;
}

TEST(GameObjectTest, StaticObjectKeepsStateButLosesForce) {
  GameObject obj;
  obj.flags |= kFlagStatic;
  obj.SetBox(BoxAt(1, 1, 4, 4));
  obj.velocity = Vec2(Fixed(3), Fixed(4));
  obj.AddForce(nullptr, Vec2(Fixed(10), Fixed(10)));
  // A static object neither moves nor loses velocity on integration, whatever force was added.
  obj.Integrate(kTimeStep);
  EXPECT_EQ(obj.box, BoxAt(1, 1, 4, 4));
  EXPECT_EQ(obj.velocity, Vec2(Fixed(3), Fixed(4)));
  obj.bounced = true;
  // Clearing the forces also resets the bounced mark.
  obj.ClearForces();
  EXPECT_EQ(obj.GetForce(), Vec2());
  EXPECT_FALSE(obj.bounced);
}

TEST(GameObjectTest, IntegrateIsSemiImplicitEuler) {
  GameObject obj;
  obj.SetBox(BoxAt(0, 0, 4, 4));
  obj.AddForce(nullptr, Vec2(Fixed(0), Fixed(18)));
  obj.Integrate(kTimeStep);
  // force x dt = (4608 * 15) >> 8 = raw 270; divided by the mass 2.0: raw 135.
  EXPECT_EQ(obj.velocity.y.Raw(), 135);
  EXPECT_EQ(obj.box.y.Raw(), (135 * 15) >> 8);
  // The box before the step is kept as prevBox.
  EXPECT_EQ(obj.prevBox, BoxAt(0, 0, 4, 4));
  // A zero mass from a damaged file divides harmlessly.
  obj.mass = Fixed();
  // Dividing by the zero mass gives zero, so the velocity stays at 135.
  obj.Integrate(kTimeStep);
  EXPECT_EQ(obj.velocity.y.Raw(), 135);
}

TEST(GameObjectTest, RemoveLeavesTheSimulation) {
  GameObject obj;
  obj.Remove();
  EXPECT_TRUE(obj.IsRemoved());
  // Removal clears the collidable bit in the flags themselves, not just the answer from
  // IsCollidable.
  EXPECT_FALSE(obj.IsCollidable());
  EXPECT_EQ(obj.flags & kFlagCollidable, 0);
}

TEST(GameObjectTest, TargetsNeedAClassWithGoals) {
  Kinded none;
  // A class with no goals still records the mark, but HasTargets stays false.
  none.SetTarget(0, true);
  EXPECT_TRUE(none.IsTargetSet(0));
  EXPECT_FALSE(none.HasTargets());
  Kinded two(2);
  EXPECT_FALSE(two.HasTargets());
  two.SetTarget(1, true);
  EXPECT_TRUE(two.HasTargets());
  // With two goals, index 10 is past the count and is neither stored nor reported.
  two.SetTarget(10, true);  // out of range: ignored
  EXPECT_FALSE(two.IsTargetSet(10));
}

// --- the file record ---

std::int32_t IntAt(const std::vector<std::uint8_t>& b, int at) {
  // Reads a little-endian 32-bit value. The top byte is widened to unsigned before shifting so
  // that shifting into bit 31 stays defined.
  std::uint32_t u =
      b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
  return static_cast<std::int32_t>(u);
}

TEST(GameObjectTest, RecordIs44BytesOfWholeUnits) {
  Kinded obj(3);
  obj.box = Box(Fixed(-0.5), Fixed(10.75), Fixed(16), Fixed(16.5));
  obj.SetLocked(true);
  obj.SetTarget(2, true);
  MemoryStream out;
  ASSERT_TRUE(obj.Save(out));
  const auto& b = out.Bytes();
  ASSERT_EQ(b.size(), static_cast<std::size_t>(kObjectRecordSize));
  // The first six bytes are three 16-bit header values, and the middle one is the kind, 7.
  EXPECT_EQ(b[0] | (b[1] << 8), 6);
  EXPECT_EQ(b[2] | (b[3] << 8), 7);
  EXPECT_EQ(b[4] | (b[5] << 8), 1);
  // From offset 6 come four 32-bit whole-unit fields x, y, w, h, each floored: 10.75 becomes 10
  // and 16.5 becomes 16.
  EXPECT_EQ(IntAt(b, 6), -1);  // -0.5 floors to -1
  EXPECT_EQ(IntAt(b, 10), 10);
  EXPECT_EQ(IntAt(b, 14), 16);
  EXPECT_EQ(IntAt(b, 18), 16);
  EXPECT_EQ(IntAt(b, 22), obj.fileId);
  EXPECT_EQ(IntAt(b, 26), 0);
  // Offset 22 holds the file id, 26 holds zero and 30 holds the locked state. The ten target bytes
  // follow at 34, which gives 6 + 7 * 4 + 10 = 44 bytes.
  EXPECT_EQ(IntAt(b, 30), 1);
  const std::uint8_t targets[10] = {0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(std::memcmp(b.data() + 34, targets, 10), 0);
}

TEST(GameObjectTest, LoadReadsTheRecordAfterItsHeader) {
  Kinded source;
  source.box = BoxAt(12, -7, 20, 30);
  MemoryStream stream;
  source.Save(stream);
  auto& b = stream.Bytes();
  // Any nonzero locked value reads back as locked.
  b[30] = 5;      // locked 5
  b[34 + 4] = 2;  // target byte 2
  const std::int32_t id = 0x12345678;
  std::memcpy(b.data() + 22, &id, 4);
  // Load starts after the 6-byte header, so the stream is placed at offset 6 first.
  stream.Seek(6, kSeekStart);

  // Ten goals keep target index 4 in range, so the edited byte can be read back.
  Kinded loaded(10);
  loaded.prevBox = BoxAt(1, 1, 1, 1);
  ASSERT_TRUE(loaded.Load(stream));
  EXPECT_EQ(loaded.box, BoxAt(12, -7, 20, 30));
  // Load sets prevBox to the loaded box, replacing the value set before it.
  EXPECT_EQ(loaded.prevBox, loaded.box);
  EXPECT_TRUE(loaded.IsLocked());
  EXPECT_TRUE(loaded.IsTargetSet(4));
  EXPECT_FALSE(loaded.IsTargetSet(3));
  EXPECT_EQ(loaded.fileId, id);
  loaded.ResetFileId();
  // ResetFileId puts the identity back in place of the id read from the file.
  EXPECT_EQ(loaded.fileId, loaded.Identity());
}

TEST(GameObjectTest, ShortRecordAndFailedWritesAreReported) {
  // Twenty bytes are fewer than a full record, so Load fails.
  MemoryStream truncated(std::vector<std::uint8_t>(20, 0));
  GameObject obj;
  EXPECT_FALSE(obj.Load(truncated));

  MemoryStream full;
  full.LimitWrites(2);
  // With only two writes allowed, the header write fails and reports it.
  EXPECT_FALSE(obj.SaveHeader(full));
  EXPECT_TRUE(obj.Save(full));  // the record writer ignores the stream
}

// --- the box normal ---

Vec2 Raw(int x, int y) {
  // Builds a vector from raw eighths-of-a-unit values, so normals can be compared bit for bit.
  return Vec2(Fixed::FromRaw(x), Fixed::FromRaw(y));
}

TEST(GameObjectTest, LoneTopLeftCornerIsSlanted) {
  World world;
  Probe* block = test::Make<Probe>(world, BoxAt(100, 100, 48, 22), true);
  // A top corner with no neighbours gets a slanted unit normal, mostly upward: 73² + 245² is about
  // 256². The top-right corner mirrors x.
  EXPECT_EQ(block->GetNormal(Fixed(100), Fixed(100)), Raw(-73, -245));
  EXPECT_EQ(block->GetNormal(Fixed(148), Fixed(100)), Raw(73, -245));
  // Without a world there are no neighbours either.
  Probe alone(BoxAt(0, 0, 48, 22), true);
  EXPECT_EQ(alone.GetNormal(Fixed(0), Fixed(0)), Raw(-73, -245));
}

TEST(GameObjectTest, NeighboursTurnCornersIntoFaces) {
  struct Case {
    const char* name;
    Box neighbour;
    Vec2 expected;
  } cases[] = {
      {"left", BoxAt(52, 100, 48, 22), Vec2(Fixed(0), Fixed(-1))},
      {"above", BoxAt(100, 78, 48, 22), Vec2(Fixed(-1), Fixed(0))},
  };
  for (const Case& c : cases) {
    World world;
    Probe* block = test::Make<Probe>(world, BoxAt(100, 100, 48, 22), true);
    // A static neighbour flush on the left turns the top-left corner into part of the top face,
    // and one directly above turns it into the left face.
    test::Make<Probe>(world, c.neighbour, true);
    EXPECT_EQ(block->GetNormal(Fixed(100), Fixed(100)), c.expected) << c.name;
  }
  // Both: the diagonal again, and a moving neighbour does not count.
  World world;
  Probe* block = test::Make<Probe>(world, BoxAt(100, 100, 48, 22), true);
  test::Make<Probe>(world, BoxAt(52, 100, 48, 22), true);
  test::Make<Probe>(world, BoxAt(100, 78, 48, 22), true);
  Vec2 diagonal(Fixed(-10), Fixed(-10));
  Normalize(diagonal);
  EXPECT_EQ(block->GetNormal(Fixed(100), Fixed(100)), diagonal);
  World movingWorld;
  Probe* lone = test::Make<Probe>(movingWorld, BoxAt(100, 100, 48, 22), true);
  // The neighbour is not static here, so the corner stays slanted as if it were alone.
  test::Make<Probe>(movingWorld, BoxAt(52, 100, 48, 22), false);
  EXPECT_EQ(lone->GetNormal(Fixed(100), Fixed(100)), Raw(-73, -245));
}

TEST(GameObjectTest, EdgesAndTheDeepInsideDiagonals) {
  // The diagonals run from (0,0) to (40,20) and from (40,0) to (0,20). A point above both maps to
  // the top face and below both to the bottom face. Below the first only maps to the left face,
  // and below the second only maps to the right face.
  Probe block(BoxAt(0, 0, 40, 20), true);
  struct Case {
    double x, y;
    Vec2 expected;
  } cases[] = {
      {1, 19, Vec2(Fixed(-1), Fixed(0))},  // bottom-left corner
      {39, 19, Vec2(Fixed(1), Fixed(0))},  // bottom-right corner
      {20, 1, Vec2(Fixed(0), Fixed(-1))},  // top face
      {20, 19, Vec2(Fixed(0), Fixed(1))},  // bottom face
      {1, 10, Vec2(Fixed(-1), Fixed(0))},  // left face
      {39, 10, Vec2(Fixed(1), Fixed(0))},  // right face
      {10, 5, Vec2(Fixed(-1), Fixed(0))},  // on the main diagonal: counts as below it
      {12, 5, Vec2(Fixed(0), Fixed(-1))},  // just above it
      {32, 5, Vec2(Fixed(1), Fixed(0))},   // below the other one only
      {20, 12, Vec2(Fixed(0), Fixed(1))},  // below both
      {20, 8, Vec2(Fixed(0), Fixed(-1))},  // above both
  };
  for (const Case& c : cases) {
    EXPECT_EQ(block.GetNormal(Fixed(c.x), Fixed(c.y)), c.expected) << c.x << "," << c.y;
  }
  // A zero-size box from a file gives an answer, not a trap.
  Probe flat(BoxAt(0, 0, 0, 0), true);
  // Only the absence of a trap is checked; the result is not compared.
  flat.GetNormal(Fixed(0), Fixed(0));
}

// --- frames ---

// A frame set built in memory: one 4x3 frame whose alpha is 0 in column 0.
struct MemoryFrames {
  // Column 0 of each of the three rows is index row * 4 in the 4-wide alpha plane.
  MemoryFrames() {
    auto s = std::make_unique<Surface>(kFormatDirect565, 16);
    s->Create(4, 3);
    for (int row = 0; row < 3; ++row) s->Alpha()[row * 4] = 0;
    set.frames.push_back(std::move(s));
    set.frameCount = 1;
  }
  FrameSet set;
};

TEST(GameObjectTest, MaskContainsReadsTheAlphaUnderThePoint) {
  MemoryFrames frames;
  GameObject obj;
  obj.SetBox(BoxAt(10, 10, 8, 6));
  // The 8x6 box maps to the 4x3 frame by halving, so x 10 is column 0 and x 12 is column 1.
  EXPECT_FALSE(obj.MaskContains(frames.set, 0, 10, 10, 0));  // column 0
  EXPECT_TRUE(obj.MaskContains(frames.set, 0, 12, 10, 0));
  EXPECT_TRUE(obj.MaskContains(frames.set, 0, 10, 10, kMirrorX));
  // x 17 is 7 units into the box, which is pixel 3; mirroring gives 4 - 1 - 3 = 0, the transparent
  // column.
  EXPECT_FALSE(obj.MaskContains(frames.set, 0, 17, 10, kMirrorX));  // column 3 mirrored to 0
  EXPECT_FALSE(obj.MaskContains(frames.set, 0, 30, 10, 0));         // outside the box
  EXPECT_FALSE(obj.MaskContains(frames.set, 1, 12, 10, 0));         // no such frame
  // The box edge maps past the frame: refused, not read out of bounds.
  EXPECT_FALSE(obj.MaskContains(frames.set, 0, 18, 16, 0));
}

TEST(GameObjectTest, FramePixelToWorldMirrors) {
  GameObject obj;
  obj.SetBox(BoxAt(100, 50, 26, 26));
  // Frame pixels double into world units from the box origin: pixel 13 is 100 + 26 = 126. The
  // frame width of 13 is half the box width.
  EXPECT_EQ(obj.FramePixelToWorld(13, 0, 0), Vec2(Fixed(126), Fixed(50)));
  EXPECT_EQ(obj.FramePixelToWorld(13, 0, kMirrorX),
            Vec2(Fixed(100 + 2 * (13 - 13 - 1)), Fixed(50)));
  EXPECT_EQ(obj.FramePixelToWorld(0, 2, kMirrorY), Vec2(Fixed(100), Fixed(50 + 2 * (13 - 2 - 1))));
}

}  // namespace
}  // namespace qv
