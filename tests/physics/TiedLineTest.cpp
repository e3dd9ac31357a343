#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "gfx/Surface.h"
#include "physics/LoopRope.h"
#include "physics/Rope.h"
#include "physics/World.h"
#include "support/RopeFixtures.h"

namespace qv {
namespace {

using test::AddTo;
using test::HookBody;
using test::UnitBox;

// A rope from a balloon over a pulley to a bucket, and a belt from a turning
// wheel to a second wheel, in a world with its fields.
struct TiedScene {
  TiedScene() {
    w.SetUpNew();
    balloon = AddTo<HookBody>(w, UnitBox(95, 195, 10, 10));
    pulley = AddTo<HookBody>(w, UnitBox(145, 95, 10, 10), true, kKindRopeBlock, kRopeModePulley);
    bucket = AddTo<HookBody>(w, UnitBox(195, 195, 10, 10));
    rope = AddTo<Rope>(w);
    for (GameObject* o : {balloon, pulley, bucket}) EXPECT_TRUE(rope->AddEnd(o, 0));
    rope->OnPlaced(w.IndexOf(rope));
    driver = AddTo<HookBody>(w, UnitBox(300, 300, 10, 10), true, kNoKind, kRopeModeWheel);
    driver->canDrive = true;
    driver->spin = 1;
    driven = AddTo<HookBody>(w, UnitBox(400, 300, 10, 10), true, kNoKind, kRopeModeWheel);
    belt = AddTo<LoopRope>(w);
    EXPECT_TRUE(belt->AddEnd(driver, 0));
    EXPECT_TRUE(belt->AddEnd(driven, 0));
  }

  // Everything that follows a rope or belt end to its object.
  void Exercise() {
    for (int tick = 0; tick < 3; ++tick) w.StepPhysics();
    Surface screen(0, 16);
    screen.Create(240, 320);
    w.DrawObjects(screen);
    rope->DrawOutline(screen);
    belt->DrawOutline(screen);
    rope->Contains(150, 100);
    belt->Contains(350, 305);
    Box area = UnitBox(100, 100, 100, 100);
    rope->OnEvent(kEventCut, nullptr, &area);
  }

  World w;
  HookBody* balloon;
  HookBody* pulley;
  HookBody* bucket;
  Rope* rope;
  HookBody* driver;
  HookBody* driven;
  LoopRope* belt;
};

std::int32_t EndIdInRecord(GameObject& line, int end) {
  test::CollectingStream out;
  line.Save(out);
  const std::size_t at = 44 + 4 + kRopeEndRecordSize * end + 4;
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | out.bytes.at(at + i);
  return static_cast<std::int32_t>(v);
}

TEST(TiedLineTest, FindsRopesAndBeltsAndWhatTheyAreTiedTo) {
  TiedScene s;
  EXPECT_EQ(AsTiedLine(s.rope), s.rope);
  EXPECT_EQ(AsTiedLine(s.belt), s.belt);
  EXPECT_EQ(AsTiedLine(s.pulley), nullptr);
  EXPECT_EQ(AsTiedLine(static_cast<GameObject*>(nullptr)), nullptr);
  EXPECT_TRUE(s.rope->IsTiedTo(s.pulley));
  EXPECT_FALSE(s.rope->IsTiedTo(s.driven));
  EXPECT_FALSE(s.rope->IsTiedTo(nullptr));
  EXPECT_TRUE(s.belt->IsTiedTo(s.driven));
}

// Removing, or taking out, a pulley and a wheel lets go of them: the rope and
// the belt stay with those ends empty, and nothing reads the objects again
// (a freed object would be read here by the step, the drawing and the save).
TEST(TiedLineTest, ObjectsLeavingTheWorldAreLetGo) {
  enum class Way { kRemoveAt, kRemove, kTakeOut };
  for (Way way : {Way::kRemoveAt, Way::kRemove, Way::kTakeOut}) {
    SCOPED_TRACE(static_cast<int>(way));
    TiedScene s;
    const std::int32_t pulleyId = EndIdInRecord(*s.rope, 1);
    ASSERT_NE(pulleyId, 0);
    std::unique_ptr<GameObject> heldPulley, heldWheel;
    for (HookBody* gone : {s.pulley, s.driven}) {
      const int index = s.w.IndexOf(gone);
      if (way == Way::kRemoveAt) s.w.RemoveAt(index);
      if (way == Way::kRemove) s.w.Remove(gone);
      if (way == Way::kTakeOut) (gone == s.pulley ? heldPulley : heldWheel) = s.w.TakeOut(index);
    }
    EXPECT_EQ(s.w.Count(), 8);

    ASSERT_EQ(s.rope->EndCount(), 3);
    EXPECT_EQ(s.rope->End(0)->object, s.balloon);
    EXPECT_EQ(s.rope->End(1)->object, nullptr);
    EXPECT_EQ(s.rope->End(1)->mode, kRopeModePulley);
    EXPECT_EQ(s.rope->End(2)->object, s.bucket);
    EXPECT_TRUE(s.rope->IsSlack());
    ASSERT_EQ(s.belt->EndCount(), 2);
    EXPECT_EQ(s.belt->End(0)->object, s.driver);
    EXPECT_EQ(s.belt->End(1)->object, nullptr);

    s.Exercise();
    EXPECT_EQ(s.w.Count(), 8) << "a slack rope is not cut";
    EXPECT_EQ(EndIdInRecord(*s.rope, 1), 0);
    EXPECT_EQ(EndIdInRecord(*s.rope, 0), s.balloon->fileId);

    if (way == Way::kTakeOut) {
      ASSERT_NE(heldPulley, nullptr);
      EXPECT_EQ(heldPulley.get(), s.pulley);
      EXPECT_EQ(heldPulley->GetWorld(), nullptr);
      EXPECT_EQ(heldWheel->GetWorld(), nullptr);
      // The wheel, held outside, was never driven after it left.
      EXPECT_EQ(s.driven->CountEvents(kEventDrive), 0);
      EXPECT_EQ(s.w.IndexOf(s.pulley), -1);
    }
  }
}

// A rope or belt taken out lets go of its own ends, so what it was tied to
// can go too while it is held; it can be put back, slack.
TEST(TiedLineTest, TakenOutLineLetsGoOfItsOwnEnds) {
  TiedScene s;
  std::unique_ptr<GameObject> held = s.w.TakeOut(s.w.IndexOf(s.rope));
  std::unique_ptr<GameObject> heldBelt = s.w.TakeOut(s.w.IndexOf(s.belt));
  ASSERT_EQ(held.get(), s.rope);
  for (int i = 0; i < s.rope->EndCount(); ++i) EXPECT_EQ(s.rope->End(i)->object, nullptr) << i;
  EXPECT_EQ(s.rope->End(1)->mode, kRopeModePulley);
  EXPECT_EQ(s.belt->End(0)->object, nullptr);

  s.w.Remove(s.balloon);
  s.w.Remove(s.driver);
  Surface screen(0, 16);
  screen.Create(240, 320);
  s.rope->Draw(screen);
  s.rope->DrawOutline(screen);
  s.belt->Draw(screen);
  EXPECT_EQ(EndIdInRecord(*s.rope, 0), 0);

  ASSERT_TRUE(s.w.Add(std::move(held)));
  EXPECT_EQ(s.rope->GetWorld(), &s.w);
  EXPECT_TRUE(s.rope->IsSlack());
  s.Exercise();
}

TEST(TiedLineTest, TakeOutOutsideTheListHandsBackNothing) {
  TiedScene s;
  const int count = s.w.Count();
  EXPECT_EQ(s.w.TakeOut(-1), nullptr);
  EXPECT_EQ(s.w.TakeOut(count), nullptr);
  EXPECT_EQ(s.w.Count(), count);
  EXPECT_EQ(s.rope->End(1)->object, s.pulley);
}

}  // namespace
}  // namespace qv
