#pragma once
#include <memory>

#include "physics/Ball.h"
#include "physics/Ground.h"
#include "physics/World.h"

// Ball scenes shared by the tests and the benchmarks.
namespace qv::test {

// A terrain piece (GroundBlock or Ground) at (x, y) in the given orientation.
template <typename Piece>
void AddTerrain(World& world, int x, int y, int orientation) {
  auto piece = std::make_unique<Piece>();
  piece->LoadImages();
  piece->SetOrientation(orientation);
  piece->SetPosition(Fixed(x), Fixed(y));
  world.Add(std::move(piece));
}

inline void AddBall(World& world, bool football, int x, int y, int vx, int vy) {
  std::unique_ptr<Ball> ball;
  if (football) {
    ball = std::make_unique<Football>();
  } else {
    ball = std::make_unique<TennisBall>();
  }
  ball->LoadImages();
  ball->SetPosition(Fixed(x), Fixed(y));
  ball->velocity = Vec2(Fixed(vx), Fixed(vy));
  world.Add(std::move(ball));
}

// A brick floor across the screen between two upright walls.
inline void AddWalledFloor(World& world) {
  for (int x = 0; x < 480; x += 48) AddTerrain<GroundBlock>(world, x, 600, 0);
  AddTerrain<GroundBlock>(world, 0, 552, 3);
  AddTerrain<GroundBlock>(world, 458, 552, 3);
}

inline void PlaceAll(World& world) {
  for (int i = 0; i < world.Count(); ++i) world.At(i)->OnPlaced(i);
}

// A small fixed scene: the walled floor, a grass ledge, two slopes, and balls
// dropped and thrown onto them.
inline void BuildBallScene(World& world) {
  world.SetUpNew();
  AddWalledFloor(world);
  for (int x = 0; x < 144; x += 48) AddTerrain<Ground>(world, x, 380, 0);
  AddTerrain<GroundBlock>(world, 144, 380, 1);
  AddTerrain<Ground>(world, 300, 450, 2);
  AddTerrain<GroundBlock>(world, 348, 430, 0);

  struct Throw {
    bool football;
    int x, y, vx, vy;
  } throws[] = {{false, 20, 300, 6, 0},   {false, 60, 250, 0, 0},   {true, 100, 200, -3, 0},
                {false, 160, 320, 0, 0},  {false, 200, 100, 2, -5}, {true, 320, 350, 0, 0},
                {false, 360, 380, -8, 0}, {false, 400, 200, 0, 10}, {true, 250, 500, 12, -20},
                {false, 440, 520, -4, 0}};
  for (const Throw& t : throws) AddBall(world, t.football, t.x, t.y, t.vx, t.vy);
  PlaceAll(world);
}

// A full world: the walled floor, ledges and slopes, and balls until the
// world holds all it can, let fall for a while so that they pile up.
inline void BuildFullBallWorld(World& world) {
  world.SetUpNew();
  AddWalledFloor(world);
  AddTerrain<Ground>(world, 0, 400, 0);
  AddTerrain<Ground>(world, 48, 400, 1);
  AddTerrain<GroundBlock>(world, 400, 420, 2);
  AddTerrain<GroundBlock>(world, 352, 420, 0);
  for (int i = 0; !world.IsFull(); ++i) {
    AddBall(world, i % 4 == 0, 24 + (i * 37) % 420, 40 + (i / 12) * 36, (i % 7) - 3, 0);
  }
  PlaceAll(world);
  for (int tick = 0; tick < 600; ++tick) world.StepPhysics();
}

}  // namespace qv::test
