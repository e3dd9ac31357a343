/*
 * Loads and starts a puzzle scene, advances it N ticks, and writes the screen as a PNG enlarged by
 * a factor of 1 to 8.
 */
#include <cstdio>
#include <cstdlib>

#include "Commands.h"
#include "game/Scene.h"
#include "gfx/PngWriter.h"
#include "gfx/ScreenBuffer.h"

namespace qv::level {

// The scene at tick N (0: as loaded) in the level's colour, as a PNG.
int RunRender(const Args& argsIn) {
  Args args = argsIn;
  std::string tickText = "0";
  std::string scaleText = "1";
  TakeOption(&args, "--tick", &tickText);
  TakeOption(&args, "--scale", &scaleText);
  // atoi turns a non-number into 0, so a bad --tick means tick 0 while a bad --scale is rejected.
  const int ticks = std::atoi(tickText.c_str());
  const int scale = std::atoi(scaleText.c_str());
  if (args.size() != 2 || ticks < 0 || scale < 1 || scale > 8) {
    return Usage("render IN.pzl OUT.png [--tick N] [--scale S]");
  }
  ScreenBuffer screen;
  Scene scene;
  if (!scene.Load(args[0]) || !scene.Start()) {
    std::fprintf(stderr, "%s: does not load\n", args[0].c_str());
    return 1;
  }
  // With ticks, only the Tick calls receive the screen, so the picture is whatever the last of
  // them leaves in it.
  if (ticks == 0) scene.Draw(screen.Get());
  for (int t = 0; t < ticks; ++t) scene.Tick(screen.Get());
  if (!WritePng(screen.Get(), args[1].c_str(), scale)) {
    std::fprintf(stderr, "%s: cannot write\n", args[1].c_str());
    return 1;
  }
  return 0;
}

}  // namespace qv::level
