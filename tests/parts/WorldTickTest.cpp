#include <gtest/gtest.h>

#include <initializer_list>

#include "gfx/Surface.h"
#include "parts/Balloon.h"
#include "parts/Bomb.h"
#include "parts/Bucket.h"
#include "parts/Candle.h"
#include "parts/Carrot.h"
#include "parts/Flashlight.h"
#include "parts/Lever.h"
#include "parts/Magnifier.h"
#include "parts/Ostrich.h"
#include "parts/PartScene.h"
#include "parts/Pinion.h"
#include "parts/Pistol.h"
#include "parts/Rabbit.h"
#include "parts/Scissors.h"
#include "parts/SquirrelCage.h"
#include "parts/Track.h"
#include "physics/Ball.h"
#include "physics/Ground.h"
#include "physics/LoopRope.h"
#include "physics/Rope.h"
#include "physics/RopeBlock.h"
#include "physics/StateHash.h"
#include "support/RopeFixtures.h"

namespace qv {
namespace {

// Every part kind at work: on an upper floor a running cage turning a pinion
// and a track under a football, a lever struck at its raised end, scissors
// cutting a balloon's rope, a bucket catching a ball and an ostrich scared on
// grass; on the lower floor a flashlight switched on by a ball lighting a
// lens whose spot lights a candle, a hanging bucket firing a pistol whose
// bullet sets off a bomb, and a rabbit running to a carrot.
class EveryPart {
 public:
  EveryPart() {
    world.SetUpNew();
    for (int x = 0; x < 336; x += 48) Place<GroundBlock>(x, 280);
    for (int x = 336; x < 480; x += 48) Place<Ground>(x, 269);
    for (int x = 0; x < 480; x += 48) Place<GroundBlock>(x, 600);

    cage = Place<SquirrelCage>(0, 232);
    pinion = Place<Pinion>(76, 252);
    track = Place<Track>(112, 258, 22, 11);
    belt = Belt(cage, pinion);
    Belt(pinion, track);
    Place<Football>(118, 226);
    ball = Place<TennisBall>(20, 150);  // starts the cage

    lever = Place<Lever>(170, 244, 39, 18);
    Place<TennisBall>(225, 228);
    Place<TennisBall>(175, 120);

    scissors = Place<Scissors>(262, 150, 28, 16);
    balloon = Place<Balloon>(283, 40, 19, 20);
    balloonRope = Tie({balloon, Place<RopeBlock>(289, 235, 13, 15)});
    Place<TennisBall>(264, 60);

    catcher = Place<Bucket>(330, 234, 18, 23);
    Place<TennisBall>(340, 100);
    ostrich = Place<Ostrich>(400, 210, 35, 35);
    Place<Football>(410, 60);

    candle = Place<Candle>(24, 560, 15, 20);
    lens = Place<Magnifier>(56, 520, 12, 32);
    lamp = Place<Flashlight>(96, 526, 30, 16);
    // The lit lamp's picture is shallower: its shape follows its frame.
    test::ShapeFrames(lamp->GetImages(), 30,
                      [](int i) { return i == kFlashlightOnFrame ? 10 : 16; });
    Place<TennisBall>(118, 420);

    GameObject* hanging = Place<Bucket>(175, 470, 18, 23);
    pistol = Place<Pistol>(200, 564, 30, 18);
    pistol->orientation = 1;
    Tie({hanging, Place<RopeBlock>(180, 420, 13, 15), pistol});
    bomb = Place<Bomb>(300, 574, 13, 13);

    rabbit = Place<Rabbit>(350, 540, 20, 30);
    Place<Carrot>(440, 592, 10, 4);
    for (int i = 0; i < world.Count(); ++i) world.At(i)->OnPlaced(i);
  }

  // Placed with its pictures (if any) made opaque frames of a chosen size.
  template <typename T>
  T* Place(int x, int y, int frameWidth = 0, int frameHeight = 0) {
    T* o = test::AddTo<T>(world);
    o->LoadImages();
    if (frameWidth > 0)
      test::ShapeFrames(o->GetImages(), frameWidth, [=](int) { return frameHeight; });
    o->SetPosition(Fixed(x), Fixed(y));
    o->prevBox = o->box;
    return o;
  }
  Rope* Tie(std::initializer_list<GameObject*> objects) {
    Rope* rope = test::AddTo<Rope>(world);
    for (GameObject* o : objects) rope->AddEnd(o, 0);
    return rope;
  }
  LoopRope* Belt(GameObject* a, GameObject* b) {
    LoopRope* loop = test::AddTo<LoopRope>(world);
    loop->AddEnd(a, 0);
    loop->AddEnd(b, 0);
    return loop;
  }

  test::NoPictures noPictures;
  World world;
  SquirrelCage* cage;
  Pinion* pinion;
  Track* track;
  Lever* lever;
  Scissors* scissors;
  Balloon* balloon;
  Bucket* catcher;
  Ostrich* ostrich;
  Candle* candle;
  Magnifier* lens;
  Flashlight* lamp;
  Pistol* pistol;
  Bomb* bomb;
  Rabbit* rabbit;
  TennisBall* ball;
  Rope* balloonRope;
  LoopRope* belt;
};

constexpr int kTicks = 300;

// Nothing a board draws may change the world, however often it redraws it:
// before the run, and at points through it.
TEST(WorldTick, DrawingAWorldLeavesItsStateAlone) {
  EveryPart s;
  Surface screen;
  screen.Create(240, 320);
  for (int t = 0; t <= kTicks; ++t) {
    if (t % 50 == 0) {
      const std::uint64_t before = StateHash(s.world);
      for (int i = 0; i < 5; ++i) s.world.DrawObjects(screen);
      ASSERT_EQ(StateHash(s.world), before) << "tick " << t;
    }
    s.world.StepPhysics();
  }
}

// The tick's state change does not depend on whether it is drawn.
TEST(WorldTick, AWorldSteppedWithoutDrawingKeepsPaceWithADrawnOne) {
  EveryPart drawn;
  EveryPart bare;
  Surface screen;
  screen.Create(240, 320);
  for (int t = 1; t <= kTicks; ++t) {
    drawn.world.StepWorld(screen);
    bare.world.StepPhysics();
    ASSERT_EQ(StateHash(bare.world), StateHash(drawn.world)) << "tick " << t;
  }
  // The scene did what it is built for, so every part had its say.
  EveryPart& s = bare;
  EXPECT_TRUE(s.cage->running);
  EXPECT_NE(s.pinion->frame, Fixed());
  EXPECT_TRUE(s.track->moving);
  EXPECT_TRUE(s.lever->changed);
  EXPECT_TRUE(s.scissors->done);
  EXPECT_TRUE(s.balloon->IsTargetMet(kBalloonGoalFlyOff));
  EXPECT_EQ(s.catcher->BallCount(), 1);
  EXPECT_TRUE(s.ostrich->IsTargetMet(kOstrichGoalHideHead));
  EXPECT_TRUE(s.lamp->on);
  EXPECT_TRUE(s.lens->IsLit());
  EXPECT_TRUE(s.candle->burning);
  EXPECT_TRUE(s.pistol->fired);
  EXPECT_TRUE(s.bomb->IsRemoved());
  EXPECT_TRUE(s.rabbit->eating);
}

// A divergence in any object's own state shows in the digest, and objects
// count by their place in the list, not their address.
TEST(WorldTick, TheStateHashSeesEachPartsOwnState) {
  const std::uint64_t base = StateHash(EveryPart().world);
  using Change = void (*)(EveryPart&);
  const std::pair<const char*, Change> changes[] = {
      {"prevBox", [](EveryPart& s) { s.ball->prevBox.y += Fixed::FromRaw(1); }},
      {"force", [](EveryPart& s) { s.ball->force.x += Fixed::FromRaw(1); }},
      {"mass", [](EveryPart& s) { s.catcher->mass += Fixed::FromRaw(1); }},
      {"bounced", [](EveryPart& s) { s.ball->bounced = true; }},
      {"orientation", [](EveryPart& s) { s.rabbit->orientation = 1; }},
      {"ball spin", [](EveryPart& s) { s.ball->spinFrame = Fixed::FromRaw(1); }},
      {"ball in bucket", [](EveryPart& s) { s.ball->bucket = s.catcher; }},
      {"balloon sway", [](EveryPart& s) { s.balloon->animDirection = -1; }},
      {"bomb stage", [](EveryPart& s) { s.bomb->state = BombState::Burning; }},
      {"bucket start", [](EveryPart& s) { s.catcher->ApplyForces(kTimeStep); }},
      {"candle", [](EveryPart& s) { s.candle->burning = true; }},
      {"lamp frame", [](EveryPart& s) { s.lamp->frame = Fixed(kFlashlightOnFrame); }},
      {"lever tilt", [](EveryPart& s) { s.lever->tilt -= Fixed::FromRaw(1); }},
      {"lever swing", [](EveryPart& s) { s.lever->swing = -1; }},
      {"lens", [](EveryPart& s) { s.lens->beamLeft = 0; }},
      {"ostrich", [](EveryPart& s) { s.ostrich->onGrass = true; }},
      {"pinion", [](EveryPart& s) { s.pinion->direction = kTurnBackward; }},
      {"pistol", [](EveryPart& s) { s.pistol->loaded = false; }},
      {"rabbit timer", [](EveryPart& s) { s.rabbit->runTimer = 1; }},
      {"scissors", [](EveryPart& s) { s.scissors->progress = Fixed::FromRaw(1); }},
      {"cage frame", [](EveryPart& s) { s.cage->frame = Fixed(1); }},
      {"track", [](EveryPart& s) { s.track->moving = true; }},
      {"belt", [](EveryPart& s) { s.belt->driven = true; }},
      {"rope burn", [](EveryPart& s) { s.balloonRope->burn = Fixed::FromRaw(1); }},
      {"rope rest", [](EveryPart& s) { s.balloonRope->End(0)->restLength += Fixed::FromRaw(1); }},
      {"rope hook", [](EveryPart& s) { s.balloonRope->End(0)->hook = 1; }},
      // Tied to another object: only the end's reference changes.
      {"rope end object", [](EveryPart& s) { s.balloonRope->End(0)->object = s.lamp; }},
  };
  for (const auto& [name, change] : changes) {
    EveryPart s;
    EXPECT_EQ(StateHash(s.world), base) << "a world built alike, elsewhere in memory";
    change(s);
    EXPECT_NE(StateHash(s.world), base) << name;
  }
}

}  // namespace
}  // namespace qv
