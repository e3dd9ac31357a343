#pragma once
#include "gfx/Surface.h"

namespace qv {

class World;

// Runs a puzzle from where it stands, as the play screen does after Start:
// each tick steps and draws the world into screen, then checks the task.
// Returns the tick (1..limit) after which the task is first met, 0 when it is
// not met within limit ticks. Stops at once when it is met.
int TicksToSolve(World& world, Surface& screen, int limit);

// A surface for runs nobody watches. Parts still change state while they
// draw (animation frames, balls seated in their bucket), so every tick must
// draw; into a single pixel, where it costs next to nothing.
class UnseenScreen {
 public:
  UnseenScreen() { surface_.Create(1, 1); }
  Surface& Get() { return surface_; }

 private:
  Surface surface_;
};

}  // namespace qv
