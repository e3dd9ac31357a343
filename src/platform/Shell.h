#pragma once

namespace qv {

class ShellClient;
struct ShellConfig;

// Runs the client until it asks to quit, the window closes, Ctrl+Q, SIGTERM,
// SIGINT or SIGHUP: windowed and paced, or headless from a script. A file in
// config.openFile goes to the client's OnOpenFile once it is initialised.
// Returns the exit code: 0 on a normal end, non-zero when the display or the
// script fails.
int RunShell(ShellClient& client, const ShellConfig& config);

// Set by SIGTERM, SIGINT and SIGHUP; the loops end through the normal
// shutdown. Installing the handlers clears it.
bool TerminationRequested();
void InstallTerminationHandlers();

}  // namespace qv
