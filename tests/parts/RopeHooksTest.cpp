#include <gtest/gtest.h>

#include <memory>

#include "parts/ObjectFactory.h"
#include "physics/Rope.h"
#include "physics/RopeEnd.h"

namespace qv {
namespace {

// Every part with a single hook holds a rope or belt end there in its own
// mode and refuses other hooks.
TEST(RopeHooksTest, SingleHookPartsFastenInTheirMode) {
  struct Case {
    int kind;
    int mode;
  } cases[] = {{kKindRopeBlock, kRopeModePulley}, {kKindSquirrelCage, kRopeModeWheel},
               {kKindPinion, kRopeModeWheel},     {kKindTrack, kRopeModeWheel},
               {kKindBalloon, kRopeModeTie},      {kKindBucket, kRopeModeTie},
               {kKindPistol, kRopeModeTie},       {kKindRopeKnot, kRopeModeTie}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    std::unique_ptr<GameObject> part =
        c.kind == kKindRopeKnot ? std::make_unique<RopeKnot>() : ObjectFactory().Create(c.kind);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->GetHookCount(), 1);
    RopeEnd end;
    EXPECT_FALSE(part->AttachRope(1, &end));
    EXPECT_FALSE(part->AttachRope(-1, &end));
    EXPECT_FALSE(part->AttachRope(0, nullptr));
    EXPECT_EQ(end.object, nullptr);
    ASSERT_TRUE(part->AttachRope(0, &end));
    EXPECT_EQ(end.object, part.get());
    EXPECT_EQ(end.mode, c.mode);
  }
}

}  // namespace
}  // namespace qv
