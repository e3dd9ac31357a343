/*
 * Clears the surface to a background chosen from whether the puzzle runs and its level number,
 * then has the world draw its objects over it.
 */
#include "game/SceneRenderer.h"

#include "gfx/Surface.h"
#include "physics/World.h"

namespace qv {

void BackgroundColour(bool running, int levelNumber, std::uint8_t* r, std::uint8_t* g,
                      std::uint8_t* b) {
  static constexpr std::uint8_t kColours[4][3] = {
      {128, 128, 255}, {120, 187, 102}, {244, 211, 148}, {134, 211, 177}};
  // For example, level 6 running gives 6 & 3 = 2, the third colour; editing always uses the first.
  const int pick = running ? (levelNumber & 3) : 0;
  *r = kColours[pick][0];
  *g = kColours[pick][1];
  *b = kColours[pick][2];
}

void DrawScene(Surface& surface, const World& world, bool running, int levelNumber) {
  std::uint8_t r, g, b;
  BackgroundColour(running, levelNumber, &r, &g, &b);
  surface.Clear(r, g, b);
  world.DrawObjects(surface);
}

}  // namespace qv
