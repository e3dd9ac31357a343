/*
 * Exercises World, an ordered list of game objects with a capacity limit, together with its
 * physics step. The tests cover adding and removing objects, the three force fields a new world
 * starts with, and contact detection between boxes and balls. They also cover contact resolution
 * with bounce, averaging and event delivery, and the order of calls inside a step and a sub-step.
 * Counter and small local Probe subclasses record which calls each object receives, so the
 * expectations are counts, velocities and event lists.
 */
#include <gtest/gtest.h>

#include "gfx/Display.h"
#include "gfx/Surface.h"
#include "physics/Ball.h"
#include "physics/ForceFields.h"
#include "physics/World.h"
#include "support/PhysicsFixtures.h"

namespace qv {
namespace {

using test::BoxAt;
using test::Make;
using test::Probe;

// Counts what the step does to it.
class Counter : public Probe {
 public:
  using Probe::Probe;
  // Counts the call, then forwards to Probe so the base class still does its own clearing.
  void ClearForces() override {
    ++clears;
    Probe::ClearForces();
  }
  // Counts the call only and adds no force, so a Counter never pushes itself.
  void ApplyForces(Fixed) override { ++applies; }
  // Forwards to Probe so the body still moves; the spawn test reads the velocity that integration
  // leaves behind.
  void Integrate(Fixed dt) override {
    ++integrates;
    Probe::Integrate(dt);
  }
  void AdvanceFrame() override { ++advances; }
  void Draw(Surface&) const override { ++draws; }
  int clears = 0, applies = 0, integrates = 0, advances = 0;
  // Mutable because Draw is const.
  mutable int draws = 0;
};

// Null is refused before anything is stored. Then exactly kWorldCapacity adds succeed and the next
// one fails with the count unchanged. At with an index equal to the count returns null, and Add
// sets the stored object's world to the receiver.
TEST(WorldTest, AddRefusesNullAndTheHundredAndFirst) {
  World world;
  EXPECT_FALSE(world.Add(nullptr));
  for (int i = 0; i < kWorldCapacity; ++i) {
    ASSERT_TRUE(world.Add(std::make_unique<GameObject>())) << i;
  }
  EXPECT_TRUE(world.IsFull());
  EXPECT_FALSE(world.Add(std::make_unique<GameObject>()));
  EXPECT_EQ(world.Count(), kWorldCapacity);
  EXPECT_EQ(world.At(kWorldCapacity), nullptr);
  EXPECT_EQ(world.At(0)->GetWorld(), &world);
}

TEST(WorldTest, RemovalClosesTheGap) {
  World world;
  GameObject* a = Make<GameObject>(world);
  GameObject* b = Make<GameObject>(world);
  GameObject* c = Make<GameObject>(world);
  // Out-of-range indices on either side are ignored, so all three objects remain.
  world.RemoveAt(5);
  world.RemoveAt(-1);
  EXPECT_EQ(world.Count(), 3);
  // Removing the middle object shifts the later one down: c moves from index 2 to 1 while a stays
  // at 0.
  world.Remove(b);
  ASSERT_EQ(world.Count(), 2);
  EXPECT_EQ(world.At(0), a);
  EXPECT_EQ(world.At(1), c);
  GameObject stranger;
  // An object that was never added is ignored too.
  world.Remove(&stranger);
  EXPECT_EQ(world.Count(), 2);
  world.Clear();
  EXPECT_EQ(world.Count(), 0);
}

TEST(WorldTest, NewWorldHoldsTheFieldsInOrder) {
  World world;
  Make<GameObject>(world);
  // SetUpNew drops the object added above. Afterwards only the three fields remain, each at its
  // named index, each a field and none collidable.
  world.SetUpNew();
  ASSERT_EQ(world.Count(), 3);
  EXPECT_EQ(world.At(kGravityFieldIndex)->GetKind(), kKindGravityField);
  EXPECT_EQ(world.At(kDragFieldIndex)->GetKind(), kKindDragField);
  EXPECT_EQ(world.At(kSupportFieldIndex)->GetKind(), kKindSupportField);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(world.At(i)->IsField());
    EXPECT_FALSE(world.At(i)->IsCollidable());
  }
}

TEST(WorldTest, ContactPoints) {
  World world;
  Probe* a = Make<Probe>(world, BoxAt(0, 0, 20, 20));
  Probe* b = Make<Probe>(world, BoxAt(10, 16, 20, 20));
  Vec2 p;
  // BoxAt(0,0,20,20) and BoxAt(10,16,20,20) overlap over x 10..20 and y 16..20; the contact point
  // is that rectangle's centre, (15, 18).
  ASSERT_TRUE(world.FindContactPoint(*a, *b, &p));
  EXPECT_EQ(p, Vec2(Fixed(15), Fixed(18)));
  // Sharing only an edge is no contact.
  b->box = BoxAt(20, 0, 20, 20);
  // BoxesOverlap counts a shared edge as overlap, while FindContactPoint does not.
  EXPECT_TRUE(world.BoxesOverlap(*a, *b));
  EXPECT_FALSE(world.FindContactPoint(*a, *b, &p));
  // Two balls whose boxes overlap only at the corners do not touch.
  auto ball = std::make_unique<TennisBall>();
  auto other = std::make_unique<TennisBall>();
  ball->SetBox(BoxAt(0, 0, 0, 0));
  other->SetBox(BoxAt(13, 13, 0, 0));
  EXPECT_FALSE(world.FindContactPoint(*ball, *other, &p));
}

TEST(WorldTest, ContactPointScansAwkwardOverlaps) {
  // The centre of the overlap lies in the ball's corner, outside the circle:
  // the grid scan finds the common part instead.
  World world;
  auto ball = std::make_unique<Football>();
  ball->SetBox(BoxAt(0, 0, 0, 0));
  Probe block(BoxAt(24, 24, 40, 40));
  Vec2 p;
  // Only membership in both shapes is checked, not which cell of the scan was chosen.
  ASSERT_TRUE(world.FindContactPoint(*ball, block, &p));
  EXPECT_TRUE(ball->Contains(p.x.ToInt(), p.y.ToInt()));
  EXPECT_TRUE(block.Contains(p.x.ToInt(), p.y.ToInt()));
  // Huge boxes from a damaged file finish in bounded time.
  Probe huge(Box(Fixed::FromRaw(-2000000000), Fixed::FromRaw(-2000000000),
                 Fixed::FromRaw(2100000000), Fixed::FromRaw(2100000000)));
  // The result is not checked; the call only has to return for raw extents near the 32-bit limits.
  world.FindContactPoint(*ball, huge, &p);
}

TEST(WorldTest, DetectContactsSkipsStaticPairsAndNonColliders) {
  World world;
  Make<Probe>(world, BoxAt(0, 0, 20, 20), true);
  Make<Probe>(world, BoxAt(10, 10, 20, 20), true);
  Probe* body = Make<Probe>(world, BoxAt(5, 5, 20, 20));
  Probe* ghost = Make<Probe>(world, BoxAt(5, 5, 20, 20));
  ghost->flags &= ~kFlagCollidable;
  // Two static probes (third Make argument true) never pair with each other. A static and a moving
  // probe pair whichever index comes first, and a non-collidable probe pairs with nothing.
  world.DetectContacts();
  EXPECT_FALSE(world.InContact(0, 1));
  EXPECT_TRUE(world.InContact(0, 2));
  EXPECT_TRUE(world.InContact(2, 1));
  EXPECT_FALSE(world.InContact(2, 3));
  // A removed object drops out of the next detection, which clears its old contacts.
  body->Remove();
  world.DetectContacts();
  EXPECT_FALSE(world.InContact(0, 2));
}

TEST(WorldTest, BallOnFloorIsMirroredByItsOwnBounce) {
  World world;
  Probe* floor = Make<Probe>(world, BoxAt(0, 100, 200, 20), true);
  TennisBall* ball = test::Put(world, std::make_unique<TennisBall>());
  ball->SetBox(BoxAt(50, 86, 0, 0));
  ball->velocity = Vec2(Fixed(0), Fixed(10));
  ball->bounce = Fixed(0.5);
  world.DetectContacts();
  // Velocity (0, 10) with bounce 0.5 comes out as (0, -5): the component into the floor is
  // reversed and scaled by the ball's own bounce. prevBox is reset to the current box, the static
  // floor keeps zero velocity, and the floor receives one contact event naming the ball.
  world.ResolveContacts();
  EXPECT_EQ(ball->velocity, Vec2(Fixed(0), Fixed(-5)));
  EXPECT_TRUE(ball->bounced);
  EXPECT_EQ(ball->prevBox, ball->box);
  EXPECT_EQ(floor->velocity, Vec2());
  ASSERT_EQ(floor->events.size(), 1u);
  EXPECT_EQ(floor->events[0].code, kEventContact);
  EXPECT_EQ(floor->events[0].other, ball);
}

TEST(WorldTest, BodyLeavingAStaticSurfaceIsLeftAlone) {
  // The body comes first: the rule looks at the first one's motion against
  // the static second one's surface.
  World world;
  Probe* body = Make<Probe>(world, BoxAt(50, 90, 20, 20));
  Probe* floor = Make<Probe>(world, BoxAt(0, 100, 200, 20), true);
  body->velocity = Vec2(Fixed(3), Fixed(-4));
  world.DetectContacts();
  // Moving at (3, -4) while overlapping the floor's top counts as leaving it, so the velocity, the
  // bounced flag and both event lists stay untouched.
  world.ResolveContacts();
  EXPECT_EQ(body->velocity, Vec2(Fixed(3), Fixed(-4)));
  EXPECT_FALSE(body->bounced);
  EXPECT_TRUE(body->events.empty());
  EXPECT_TRUE(floor->events.empty());
}

TEST(WorldTest, SeveralContactsAverageWithTruncation) {
  // A body falling into the corner between a floor (top face) and a wall
  // (side face): its two pair results are averaged.
  World world;
  Probe* left = Make<Probe>(world, BoxAt(0, 100, 50, 20), true);
  Probe* right = Make<Probe>(world, BoxAt(55, 80, 40, 40), true);
  Probe* body = Make<Probe>(world, BoxAt(40, 86, 20, 20));
  // Raw values are used so the expected average can be checked bit for bit.
  body->velocity = Vec2(Fixed::FromRaw(771), Fixed::FromRaw(2561));
  body->bounce = Fixed(1.0);

  // The two pair results, computed one at a time from the same start.
  auto single = [&](Probe* block) {
    // A fresh world holds only the block and a copy of the body, with the static block added
    // first.
    World alone;
    Probe* b = Make<Probe>(alone, block->box, true);
    Probe* m = Make<Probe>(alone, body->box);
    m->velocity = body->velocity;
    m->bounce = body->bounce;
    Vec2 p;
    alone.FindContactPoint(*b, *m, &p);
    alone.ResolvePair(*b, *m, p);
    return m->velocity;
  };
  const Vec2 r1 = single(left);
  const Vec2 r2 = single(right);
  world.DetectContacts();
  world.ResolveContacts();
  // Each component is the integer mean of the two raw values, truncated as C++ integer division
  // truncates.
  EXPECT_EQ(body->velocity.x.Raw(), (r1.x.Raw() + r2.x.Raw()) / 2);
  EXPECT_EQ(body->velocity.y.Raw(), (r1.y.Raw() + r2.y.Raw()) / 2);
  // If the two results were equal, the average would match either one and the test would prove
  // nothing.
  EXPECT_NE(r1, r2);
}

TEST(WorldTest, RestingBodyStruckKeepsZeroSpeed) {
  World world;
  Probe* rest = Make<Probe>(world, BoxAt(50, 50, 20, 20));
  Probe* striker = Make<Probe>(world, BoxAt(35, 50, 20, 20));
  striker->velocity = Vec2(Fixed(10), Fixed(0));
  world.DetectContacts();
  world.ResolveContacts();
  // The struck body had zero speed and keeps it, yet it is still marked bounced and told which
  // object hit it.
  EXPECT_EQ(rest->velocity, Vec2());
  EXPECT_TRUE(rest->bounced);
  ASSERT_EQ(rest->events.size(), 1u);
  EXPECT_EQ(rest->events[0].other, striker);
}

TEST(WorldTest, ObjectTakenOutByAReactionSkipsItsOtherPairs) {
  // A catcher that takes the ball in on contact, the way a bucket does.
  class Catcher : public Probe {
   public:
    using Probe::Probe;
    void OnEvent(int event, GameObject* other, void* data) override {
      Probe::OnEvent(event, other, data);
      if (auto* ball = dynamic_cast<Ball*>(other)) ball->EnterBucket(this);
    }
  };
  World world;
  Catcher* catcher = Make<Catcher>(world, BoxAt(0, 20, 40, 40));
  TennisBall* ball = test::Put(world, std::make_unique<TennisBall>());
  ball->SetPosition(Fixed(10), Fixed(8));
  ball->velocity = Vec2(Fixed(0), Fixed(10));
  Probe* later = Make<Probe>(world, BoxAt(10, 0, 16, 10));
  world.DetectContacts();
  // Confirms that the ball and later do form a pair, so later's empty event list comes from the
  // skip and not from a missed contact.
  ASSERT_TRUE(world.InContact(1, 2));
  world.ResolveContacts();
  EXPECT_TRUE(ball->IsInBucket());
  // EnterBucket, called from the catcher's reaction, leaves the ball with zero velocity.
  EXPECT_EQ(ball->velocity, Vec2());
  EXPECT_EQ(catcher->events.size(), 1u);
  EXPECT_TRUE(later->events.empty());
}

TEST(WorldTest, RemovedObjectsSitOutTheStepButHearBroadcasts) {
  World world;
  world.SetUpNew();
  Counter* live = Make<Counter>(world, BoxAt(0, 0, 10, 10));
  Counter* gone = Make<Counter>(world, BoxAt(200, 0, 10, 10), true);
  gone->Remove();
  Surface screen(kFormatDirect565, 16);
  screen.Create(240, 320);
  // One StepWorld runs clear, apply and integrate three times each, but advances and draws only
  // once.
  world.StepWorld(screen);
  EXPECT_EQ(live->clears, 3);
  EXPECT_EQ(live->applies, 3);
  EXPECT_EQ(live->integrates, 3);
  EXPECT_EQ(live->advances, 1);
  EXPECT_EQ(live->draws, 1);
  // The removed object gets none of those calls, yet StaticObjectAt still finds it, while the
  // moving live probe is never returned.
  EXPECT_EQ(gone->clears + gone->applies + gone->integrates + gone->advances + gone->draws, 0);
  EXPECT_EQ(world.StaticObjectAt(Fixed(205), Fixed(5)), gone);
  EXPECT_EQ(world.StaticObjectAt(Fixed(5), Fixed(5)), nullptr);

  // The object passed second is left out: live gets nothing, while the removed object still hears
  // the broadcast.
  world.BroadcastEvent(kEventExplosion, live, nullptr);
  EXPECT_TRUE(live->events.empty());
  ASSERT_EQ(gone->events.size(), 1u);
  // BroadcastEventExcept skips the object passed third, here the removed one.
  world.BroadcastEventExcept(kEventCut, nullptr, gone, nullptr);
  EXPECT_EQ(live->events.size(), 1u);
  EXPECT_EQ(gone->events.size(), 1u);
}

// What a part adds while the parts act (a bullet, a cut rope's knots) sits
// out that loop: the fields push it, and it collides and moves from then on.
TEST(WorldTest, AnObjectAddedWhileThePartsActJoinsFromTheNextLoop) {
  class Spawner : public Probe {
   public:
    using Probe::Probe;
    void ApplyForces(Fixed) override {
      // Spawns once, on the first sub-step, into the world the spawner belongs to.
      if (spawned == nullptr) spawned = Make<Counter>(*world, BoxAt(0, 0, 10, 10));
    }
    Counter* spawned = nullptr;
  };
  World world;
  world.SetUpNew();
  auto* spawner = Make<Spawner>(world, BoxAt(100, 0, 10, 10));
  world.SubStep(kTimeStep);
  Counter* added = spawner->spawned;
  ASSERT_NE(added, nullptr);
  // The new object missed the parts loop it was added in, but the fields and integration that
  // follow in that sub-step already reached it.
  EXPECT_EQ(added->applies, 0);
  EXPECT_EQ(added->integrates, 1);
  EXPECT_GT(added->velocity.y, Fixed()) << "gravity pulled it in the same sub-step";
  // On the next sub-step it is cleared and asked for forces like every other object.
  world.SubStep(kTimeStep);
  EXPECT_EQ(added->applies, 1);
  EXPECT_EQ(added->clears, 1);
}

TEST(WorldTest, FieldsActAfterTheParts) {
  // A part that pushes down in ApplyForces gets support on the same sub-step.
  class Pusher : public Probe {
   public:
    using Probe::Probe;
    void ApplyForces(Fixed) override { AddForce(this, Vec2(Fixed(0), Fixed(30))); }
  };
  World world;
  world.SetUpNew();
  // Only the support field is left, so any change in motion can come only from the push or the
  // support.
  world.At(kGravityFieldIndex)->Remove();
  world.At(kDragFieldIndex)->Remove();
  Make<Probe>(world, BoxAt(0, 100, 100, 20), true);
  Pusher* p = Make<Pusher>(world, BoxAt(40, 85, 20, 20));
  // The downward push of 30 is cancelled by the floor's support inside the same sub-step, so the
  // pusher neither speeds up nor moves.
  world.StepPhysics();
  EXPECT_EQ(p->velocity, Vec2());
  EXPECT_EQ(p->box, BoxAt(40, 85, 20, 20));
}

}  // namespace
}  // namespace qv
