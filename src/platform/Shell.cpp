/*
 * Decides how the program runs and carries termination signals to its loops. RunShell installs the
 * signal handlers first, then runs headless from a script or windowed. When a single instance is
 * asked for, the lock is held for the whole windowed run, and a second copy exits with 0 at once.
 * The handlers only set a flag that TerminationRequested reads, so each loop ends through its
 * usual shutdown.
 */
#include "platform/Shell.h"

#include <signal.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "game/ShellClient.h"
#include "gfx/Display.h"
#include "platform/InputRouter.h"
#include "platform/Script.h"
#include "platform/ShellArgs.h"
#include "platform/SingleInstance.h"
#include "util/Folders.h"

namespace qv {

int RunWindowed(ShellClient& client, const ShellConfig& config, SingleInstance* instance);

namespace {

volatile std::sig_atomic_t gTerminate = 0;

void OnTerminate(int) {
  gTerminate = 1;
}

// The script is loaded before the client starts, so a bad script ends with code 2 before any
// resources load. The open file is handed over only after Init succeeds.
int RunHeadless(ShellClient& client, const ShellConfig& config) {
  std::vector<ScriptCommand> commands;
  std::string error;
  if (!LoadScript(config.script, &commands, &error)) {
    std::fprintf(stderr, "script: %s\n", error.c_str());
    return 2;
  }
  if (!client.Init(kScreenWidth, kScreenHeight)) {
    std::fprintf(stderr, "cannot start: resources failed to load\n");
    return 1;
  }
  if (!config.openFile.empty()) client.OnOpenFile(config.openFile);
  InputRouter router(client, kScreenWidth, kScreenHeight);
  if (!RunScript(commands, client, router, &error)) {
    std::fprintf(stderr, "script: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

bool TerminationRequested() {
  return gTerminate != 0;
}

void InstallTerminationHandlers() {
  gTerminate = 0;
  // A closed terminal (SIGHUP) ends the game as politely as Ctrl+C.
  for (int number : {SIGTERM, SIGINT, SIGHUP}) {
    // Value-initialised, so sa_flags is zero and SA_RESTART is not set: a blocking call
    // interrupted by one of these signals fails with EINTR instead of restarting.
    struct sigaction action {};
    action.sa_handler = OnTerminate;
    sigemptyset(&action.sa_mask);
    ::sigaction(number, &action, nullptr);
  }
}

int RunShell(ShellClient& client, const ShellConfig& config) {
  InstallTerminationHandlers();
  if (config.headless) return RunHeadless(client, config);
  if (config.singleInstance) {
    // The instance lives in this block, so the lock stays held until RunWindowed returns; Acquire
    // failing means another copy runs, and this one quits quietly.
    SingleInstance instance(UserFolder().Text());
    if (!instance.Acquire()) return 0;
    return RunWindowed(client, config, &instance);
  }
  return RunWindowed(client, config, nullptr);
}

}  // namespace qv
