#pragma once
#include <string>
#include <vector>

namespace qv {

// How the shell runs: window or headless script, scale, pacing.
struct ShellConfig {
  // 0: the largest whole-number scale that suits the desktop (DisplayFit).
  int scale = 0;
  bool fullscreen = false;
  int tickRate = 40;
  bool headless = false;
  std::string script;
  std::string title = "Quirkvale Game";
  // Only the game itself keeps one instance per user.
  bool singleInstance = false;
  // A file handed to the client's OnOpenFile once it is initialised.
  std::string openFile;
};

enum class ArgsResult { kRun, kExitOk, kError };

// Parses the shell's options out of args (program name excluded): --scale N,
// --fullscreen, --tick-rate N, --headless, --script FILE, --help, --version.
// Other arguments are left in *rest in order. --help prints usage (the
// caller's text for its own arguments) and --version the version to stdout.
ArgsResult ParseShellArgs(const std::vector<std::string>& args, const std::string& program,
                          const std::string& usage, ShellConfig* config,
                          std::vector<std::string>* rest, std::string* error);

// Moves the one file argument left in *rest (such as a puzzle to open) into
// config->openFile as an absolute path. False with *error when more than one
// is left.
bool TakeOpenFile(std::vector<std::string>* rest, ShellConfig* config, std::string* error);

// The text --help prints for the shell's own options.
const char* ShellOptionsHelp();

}  // namespace qv
