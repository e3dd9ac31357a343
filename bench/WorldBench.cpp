/*
 * Measures ticks per second on the same full ball world two ways: StepWorld, which also draws into
 * a 240 by 320 surface, and StepPhysics alone. The gap between the two results is the cost of
 * drawing.
 */
#include <benchmark/benchmark.h>

#include "gfx/Surface.h"
#include "physics/World.h"
#include "support/BallScene.h"

namespace qv {
namespace {

void BM_StepWorldDrawing(benchmark::State& state) {
  World world;
  test::BuildFullBallWorld(world);
  Surface screen;
  screen.Create(240, 320);
  for (auto _ : state) {
    // The world is built once and never reset, so each iteration runs on the state the previous
    // tick left.
    world.StepWorld(screen);
    benchmark::ClobberMemory();
  }
  // kIsRate divides the iteration count by the elapsed time, which turns one tick per iteration
  // into ticks per second.
  state.counters["ticks/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StepWorldDrawing);

void BM_StepWorldPhysicsOnly(benchmark::State& state) {
  World world;
  test::BuildFullBallWorld(world);
  for (auto _ : state) {
    world.StepPhysics();
    benchmark::ClobberMemory();
  }
  state.counters["ticks/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StepWorldPhysicsOnly);

}  // namespace
}  // namespace qv
