#include "game/TaskRun.h"

#include "physics/World.h"
#include "puzzle/TaskCheck.h"

namespace qv {

int TicksToSolve(World& world, Surface& screen, int limit) {
  for (int tick = 1; tick <= limit; ++tick) {
    world.StepWorld(screen);
    if (IsTaskSolved(world)) return tick;
  }
  return 0;
}

}  // namespace qv
