/*
 * Steps a world tick by tick, checking the task after each step, until it is solved or the ticks
 * run out.
 */
#include "game/TaskRun.h"

#include "physics/World.h"
#include "puzzle/TaskCheck.h"

namespace qv {

int TicksToSolve(World& world, int limit) {
  for (int tick = 1; tick <= limit; ++tick) {
    world.StepPhysics();
    if (IsTaskSolved(world)) return tick;
  }
  return 0;
}

}  // namespace qv
