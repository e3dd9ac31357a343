/*
 * Checks how parts share class-wide resources: a frame set counted by the instances that loaded
 * it, a sound sample counted by its SampleShare users, and the name given to target indices
 * outside a list. The frame tests point the program folder at an empty temp folder, so frames get
 * created but stay empty. Loads raise the counts and releases lower them. The last release clears
 * the set, and a later load builds it again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "gfx/Display.h"
#include "gfx/Surface.h"
#include "physics/Ball.h"
#include "physics/PartConventions.h"
#include "support/RecordingSound.h"
#include "support/TempDir.h"
#include "util/Folders.h"

namespace qv {
namespace {

// Points the program folder at an empty temp folder: no bitmap can load.
class EmptyDataFolder : public ::testing::Test {
 protected:
  // The override is a folder prefix, so a slash is appended to the temp path; TearDown undoes it
  // for later tests.
  void SetUp() override { SetProgramFolderOverride((dir_.Path() + "/").c_str()); }
  void TearDown() override { SetProgramFolderOverride(""); }
  test::TempDir dir_;
};

using FrameSetTest = EmptyDataFolder;

TEST_F(FrameSetTest, SharedByTheClassAndReleasedWithTheLast) {
  auto first = std::make_unique<TennisBall>();
  auto second = std::make_unique<TennisBall>();
  // The set belongs to the class, not to `first`, so this reference stays valid after both
  // instances are reset below.
  const FrameSet& set = *first->GetImages();
  EXPECT_EQ(set.frameCount, 0);
  first->LoadImages();
  first->LoadImages();  // a second call takes no second share
  second->LoadImages();
  EXPECT_EQ(set.instanceCount, 2);
  // TennisBall has nine frames, and the second ball reuses the first ball's load rather than
  // adding more.
  EXPECT_EQ(set.frameCount, 9);
  EXPECT_EQ(second->GetImages(), &set);
  const Surface* frame0 = set.Frame(0);
  ASSERT_NE(frame0, nullptr);
  // Missing bitmaps: the frames exist but are empty and draw nothing.
  EXPECT_EQ(frame0->Width(), 0);
  Surface screen(kFormatDirect565, 16);
  screen.Create(240, 320);
  first->Draw(screen);

  auto never = std::make_unique<TennisBall>();
  never.reset();  // never loaded: takes nothing from the others
  EXPECT_EQ(set.frameCount, 9);
  first.reset();
  EXPECT_EQ(set.frameCount, 9);
  EXPECT_EQ(set.instanceCount, 1);
  // With the last loading instance gone the frames are freed, so index 0 now yields null instead
  // of an empty surface.
  second.reset();
  EXPECT_EQ(set.frameCount, 0);
  EXPECT_EQ(set.instanceCount, 0);
  EXPECT_EQ(set.Frame(0), nullptr);

  // After a full release, a new load starts the shared set from scratch with its nine frames.
  TennisBall again;
  again.LoadImages();
  EXPECT_EQ(again.GetImages()->frameCount, 9);
}

TEST_F(FrameSetTest, PlainLoadAndRelease) {
  FrameSet set;
  Fixed frame = Fixed(3);
  // The load reports success although no bitmap exists, and it resets the caller's frame value
  // from 3 to zero.
  EXPECT_TRUE(LoadFrameSet(2, 1, "x\\f_%1d.bmp", "x\\A_f_%1d.bmp", &frame, set));
  EXPECT_EQ(frame, Fixed());
  EXPECT_EQ(set.frameCount, 2);
  // Frame is bounds-checked: with two frames, index 2 and index -1 both give null.
  EXPECT_EQ(set.Frame(2), nullptr);
  EXPECT_EQ(set.Frame(-1), nullptr);
  // A release without a matching load (count never raised) still frees.
  ReleaseFrameSet(set);
  EXPECT_EQ(set.frameCount, 0);
  // Releasing an already empty set leaves the instance count at 0 rather than taking it below
  // zero.
  ReleaseFrameSet(set);
  EXPECT_EQ(set.instanceCount, 0);
}

TEST(ClassSampleTest, LoadedOncePlayedAndFreedWithTheLastUser) {
  test::ScopedRecordingSound sound;
  ClassSample sample;
  {
    SampleShare a(sample);
    SampleShare b(sample);
    a.Load("Wav\\bangbang.wav");
    // A second Load through the same share takes no second user, so the count below is 2 for three
    // calls.
    a.Load("Wav\\bangbang.wav");
    b.Load("Wav\\bangbang.wav");
    ASSERT_EQ(sound->loads.size(), 1u);
    // The given path is looked up under the Sounds folder.
    EXPECT_NE(sound->loads[0].find("Sounds\\Wav\\bangbang.wav"), std::string::npos);
    EXPECT_EQ(sample.userCount, 2);
    b.Play();
    ASSERT_EQ(sound->plays.size(), 1u);
    EXPECT_EQ(sound->plays[0], sample.id);
  }
  // Leaving the scope destroys both shares, and the sample is freed once, when the last user goes.
  ASSERT_EQ(sound->frees.size(), 1u);
  EXPECT_EQ(sample.userCount, 0);
  EXPECT_EQ(sample.id, kNoSample);
  // A sample that failed to load stays silent.
  PlayClassSample(sample);
  EXPECT_EQ(sound->plays.back(), kNoSample);
}

TEST(TargetProtocolTest, NamesPastTheListSayNoTargets) {
  const char* const names[] = {"be exploded"};
  // TargetNameOf takes the list, its length and an index; any index outside [0, length), or a null
  // list, yields "NO TARGETS".
  EXPECT_STREQ(TargetNameOf(names, 1, 0), "be exploded");
  EXPECT_STREQ(TargetNameOf(names, 1, 1), "NO TARGETS");
  EXPECT_STREQ(TargetNameOf(names, 1, -1), "NO TARGETS");
  EXPECT_STREQ(TargetNameOf(nullptr, 0, 0), "NO TARGETS");
}

}  // namespace
}  // namespace qv
