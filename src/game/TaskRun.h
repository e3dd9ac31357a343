#pragma once

namespace qv {

class World;

// Runs a puzzle from where it stands, as the play screen does after Start:
// each tick steps the world, then checks the task. Nothing is drawn (drawing
// does not change the simulation). Returns the tick (1..limit) after which the
// task is first met, 0 when it is not met within limit ticks. Stops at once
// when it is met.
int TicksToSolve(World& world, int limit);

}  // namespace qv
