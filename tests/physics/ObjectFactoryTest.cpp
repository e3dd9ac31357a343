/*
 * Checks the object factory against the part table: each row's kind, names, field status and frame
 * count match the object that is built. It also checks that kinds without a class or out of range
 * give null, the starting box, flags and mass of several kinds, and the icon lookup with its
 * field-kind range.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "parts/ObjectFactory.h"
#include "parts/PartTable.h"
#include "physics/PartConventions.h"

namespace qv {
namespace {

// Each row of the part table agrees with the object the factory makes from
// it: kind, name, field or not, and the frame set it loads.
TEST(ObjectFactoryTest, MakesEachKindAsItsTableRowSays) {
  ObjectFactory factory;
  std::set<int> kinds;
  std::set<std::string> sourceNames;
  for (const PartKindInfo& row : PartKinds()) {
    SCOPED_TRACE(row.kind);
    // A kind listed twice would let two rows claim one object, so set insertion must succeed.
    EXPECT_TRUE(kinds.insert(row.kind).second) << "listed twice";
    auto obj = factory.Create(row.kind);
    if (row.create == nullptr) {
      EXPECT_EQ(obj, nullptr);
      // A row the factory cannot build must also have no source name, because levels refer to
      // parts by that name.
      EXPECT_EQ(row.sourceName, nullptr) << "a level cannot hold what the factory cannot make";
      continue;
    }
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->GetKind(), row.kind);
    EXPECT_EQ(obj->IsField(), IsFieldKind(row.kind));
    // Only field kinds lack a display name, so GetName must return null for them.
    EXPECT_EQ(row.displayName == nullptr, IsFieldKind(row.kind));
    EXPECT_STREQ(obj->GetName(), row.displayName);
    ASSERT_NE(row.sourceName, nullptr);
    EXPECT_TRUE(sourceNames.insert(row.sourceName).second) << row.sourceName;
    obj->LoadImages();
    const FrameSet* frames = obj->GetImages();
    // LoadImages must produce a frame set exactly when the row names one, with the same frame
    // count.
    ASSERT_EQ(frames != nullptr, row.frames != nullptr);
    if (frames != nullptr) {
      EXPECT_EQ(frames->frameCount, row.frames->count);
    }
  }
  // Every kind below the factory's count must appear in the table, so the rows cover 0..24 with no
  // gaps.
  for (int k = 0; k < factory.KindCount(); ++k) EXPECT_TRUE(kinds.count(k)) << k;
  EXPECT_EQ(factory.KindCount(), 25);
}

TEST(ObjectFactoryTest, KindsWithoutAClassGiveNothing) {
  ObjectFactory factory;
  // The named kinds have table rows without a class. The others are outside 0..24 and outside the
  // field range 500..502.
  for (int kind : {kKindFox, kKindWolf, kKindMan, kKindBullet, kKindRopeKnot, -1, 25, 499, 505}) {
    EXPECT_EQ(factory.Create(kind), nullptr) << kind;
  }
}

TEST(ObjectFactoryTest, InitialShapes) {
  ObjectFactory factory;
  struct Case {
    int kind, w, h;
    std::int32_t flags;
    int mass;
  } cases[] = {{kKindTennisBall, 16, 16, kFlagCollidable, 2},
               {kKindFootball, 32, 32, kFlagCollidable, 2},
               {kKindGroundBlock, 48, 22, kFlagCollidable | kFlagStatic, 100},
               {kKindGround, 48, 22, kFlagCollidable | kFlagStatic, 100},
               {kKindSupportField, 0, 0, kFlagCollidable | kFlagField, 2}};
  for (const Case& c : cases) {
    auto obj = factory.Create(c.kind);
    ASSERT_NE(obj, nullptr) << c.kind;
    EXPECT_EQ(obj->box, Box(Fixed(0), Fixed(0), Fixed(c.w), Fixed(c.h))) << c.kind;
    EXPECT_EQ(obj->flags, c.flags) << c.kind;
    EXPECT_EQ(obj->GetMass(), Fixed(c.mass)) << c.kind;
  }
}

TEST(ObjectFactoryTest, IconTableAndFieldKinds) {
  EXPECT_STREQ(IconFile(0), "magnifier.bmp");
  EXPECT_EQ(IconNumber(0), 17);
  EXPECT_STREQ(IconFile(8), "squirre_cage.bmp");
  EXPECT_EQ(IconNumber(8), 29);
  EXPECT_STREQ(IconFile(22), "man.bmp");
  EXPECT_EQ(IconNumber(22), 18);
  EXPECT_STREQ(IconFile(24), "carrot.bmp");
  EXPECT_EQ(IconNumber(24), 8);
  // Indexes outside 0..24 give a null file name and an icon number of -1.
  EXPECT_EQ(IconFile(25), nullptr);
  EXPECT_EQ(IconFile(-1), nullptr);
  EXPECT_EQ(IconNumber(500), -1);
  std::set<int> numbers;
  // No two kinds share an icon number.
  for (int k = 0; k < kKindCount; ++k) EXPECT_TRUE(numbers.insert(IconNumber(k)).second) << k;
  for (int k : {500, 501, 502}) EXPECT_TRUE(IsFieldKind(k));
  for (int k : {0, 21, 499, 503}) EXPECT_FALSE(IsFieldKind(k));
}

}  // namespace
}  // namespace qv
