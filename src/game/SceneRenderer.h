#pragma once
#include <cstdint>

namespace qv {

class Surface;
class World;

// The background behind a puzzle: (128, 128, 255) while it is edited; while
// it runs, one of four colours picked by the two lowest bits of the level
// number.
void BackgroundColour(bool running, int levelNumber, std::uint8_t* r, std::uint8_t* g,
                      std::uint8_t* b);

// The whole scene: background, then every object that is still in play.
void DrawScene(Surface& surface, const World& world, bool running, int levelNumber);

}  // namespace qv
