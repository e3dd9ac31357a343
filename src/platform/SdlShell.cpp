// The windowed shell on SDL2: paced ticks, the desktop's input turned into
// the game's, and the back buffer shown when it changed.
#include <SDL.h>

#include <cstdint>
#include <cstdio>

#include "game/ShellClient.h"
#include "gfx/Display.h"
#include "platform/DesktopInput.h"
#include "platform/InputRouter.h"
#include "platform/SdlWindow.h"
#include "platform/Shell.h"
#include "platform/ShellArgs.h"
#include "platform/SingleInstance.h"
#include "platform/TickPacer.h"

namespace qv {
namespace {

std::int64_t NowNs() {
  static const double nsPerCount = 1e9 / static_cast<double>(SDL_GetPerformanceFrequency());
  return static_cast<std::int64_t>(static_cast<double>(SDL_GetPerformanceCounter()) * nsPerCount);
}

}  // namespace

int RunWindowed(ShellClient& client, const ShellConfig& config, SingleInstance* instance) {
  SdlWindow window(client);
  if (!window.Open(config)) return 1;
  if (!client.Init(kScreenWidth, kScreenHeight)) {
    std::fprintf(stderr, "cannot start: resources failed to load\n");
    return 1;
  }
  if (!config.openFile.empty()) client.OnOpenFile(config.openFile);
  InputRouter router(client, kScreenWidth, kScreenHeight);
  DesktopInput input(client, router, window);
  TickPacer pacer(config.tickRate);
  pacer.Start(NowNs());
  bool running = true;
  while (running && !TerminationRequested()) {
    // Wait for input until the next tick is due; the process idles meanwhile.
    const std::int64_t waitNs = pacer.WaitNs(NowNs());
    const int waitMs = static_cast<int>((waitNs + 999999) / 1000000);
    running = input.Pump(waitMs, NowNs());
    if (!running || pacer.WaitNs(NowNs()) > 0) continue;
    if (instance != nullptr && instance->RaiseRequested()) window.Raise();
    if (client.QuitRequested()) break;
    client.Tick();
    window.Present();
    pacer.TickDone(NowNs());
  }
  return 0;
}

}  // namespace qv
