// quirkvale: the game in its window, or headless from a script.
#include <cstdio>
#include <string>
#include <vector>

#include "game/GameApp.h"
#include "platform/AudioSdl.h"
#include "platform/Shell.h"
#include "platform/ShellArgs.h"
#include "sound/SoundSystem.h"

int main(int argc, char** argv) {
  using namespace qv;
  ShellConfig config;
  config.title = "Quirkvale Game";
  config.singleInstance = true;
  std::vector<std::string> rest;
  std::string error;
  const ArgsResult result = ParseShellArgs(
      std::vector<std::string>(argv + 1, argv + argc), "quirkvale",
      "usage: quirkvale [options]\nThe Quirkvale puzzle game.\n", &config, &rest, &error);
  if (result == ArgsResult::kExitOk) return 0;
  if (result == ArgsResult::kError || !rest.empty()) {
    std::fprintf(stderr, "quirkvale: %s\n",
                 !error.empty() ? error.c_str() : ("unexpected argument " + rest[0]).c_str());
    std::fprintf(stderr, "usage: quirkvale [options]; see quirkvale --help\n");
    return 2;
  }
  // A headless run plays silently; the window gets the sound device.
  if (!config.headless) {
    UseSdlAudio();
    InstallSoundSystem();
  }
  GameApp app;
  return RunShell(app, config);
}
