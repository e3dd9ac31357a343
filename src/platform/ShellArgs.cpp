/*
 * Turns command-line words into a ShellConfig. ParseShellArgs walks the words once, and options
 * that take a value consume the next word through a shared lambda. Unknown dash words are errors,
 * and other words are kept in order in rest. TakeOpenFile then turns the single leftover word into
 * an absolute path. --help and --version print and end the parse at once, even when later words
 * are bad.
 */
#include "platform/ShellArgs.h"

#include <unistd.h>

#include <cstdio>

namespace qv {
namespace {

// The whole text must be the number: "12x" stops with used 2 against size 3 and fails. stoi throws
// on text with no digits or outside int range, and that is caught as a failure. Leading whitespace
// is skipped by stoi, so " 5" is accepted.
bool ToInt(const std::string& s, int lo, int hi, int* out) {
  try {
    std::size_t used = 0;
    int v = std::stoi(s, &used);
    if (used != s.size() || v < lo || v > hi) return false;
    *out = v;
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace

const char* ShellOptionsHelp() {
  return "Window and timing:\n"
         "  --scale N        draw each screen pixel as N x N window pixels (1-8; by default\n"
         "                   the largest that suits the desktop)\n"
         "  --fullscreen     start in fullscreen (F11 toggles)\n"
         "  --tick-rate N    ticks per second (1-1000, default 40)\n"
         "  --headless       run without a display, as fast as possible (needs --script)\n"
         "  --script FILE    drive the program from FILE (see the README)\n"
         "  --help           show this help and exit\n"
         "  --version        show the version and exit\n";
}

bool TakeOpenFile(std::vector<std::string>* rest, ShellConfig* config, std::string* error) {
  if (rest->empty()) return true;
  if (rest->size() > 1) {
    *error = "one file at a time, not " + std::to_string(rest->size());
    return false;
  }
  std::string path = rest->front();
  rest->clear();
  // A relative path is joined to the working folder at parse time. If getcwd fails, for example on
  // a folder longer than 4096 bytes, the path stays relative. An empty word is kept as is.
  if (!path.empty() && path[0] != '/') {
    char cwd[4096];
    if (::getcwd(cwd, sizeof cwd) != nullptr) path = std::string(cwd) + "/" + path;
  }
  config->openFile = path;
  return true;
}

ArgsResult ParseShellArgs(const std::vector<std::string>& args, const std::string& program,
                          const std::string& usage, ShellConfig* config,
                          std::vector<std::string>* rest, std::string* error) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Advances i past the consumed word, so the loop's own ++i moves on to the next option.
    // "--scale" as the last word gives "--scale needs a number".
    auto value = [&](const char* what) -> const std::string* {
      if (i + 1 >= args.size()) {
        *error = a + " needs " + what;
        return nullptr;
      }
      return &args[++i];
    };
    if (a == "--help" || a == "-h") {
      std::printf("%s\n%s", usage.c_str(), ShellOptionsHelp());
      return ArgsResult::kExitOk;
    }
    if (a == "--version") {
      std::printf("%s %s\n", program.c_str(), QV_VERSION_STRING);
      return ArgsResult::kExitOk;
    }
    if (a == "--fullscreen") {
      config->fullscreen = true;
    } else if (a == "--headless") {
      config->headless = true;
    } else if (a == "--scale" || a == "--tick-rate") {
      const std::string* v = value("a number");
      if (v == nullptr) return ArgsResult::kError;
      bool scale = a == "--scale";
      // --scale takes 1..8 and --tick-rate takes 1..1000, so "--scale 0" is rejected even though 0
      // is the config's automatic default.
      if (!ToInt(*v, 1, scale ? 8 : 1000, scale ? &config->scale : &config->tickRate)) {
        *error = "bad value for " + a + ": " + *v;
        return ArgsResult::kError;
      }
    } else if (a == "--script") {
      const std::string* v = value("a file");
      if (v == nullptr) return ArgsResult::kError;
      config->script = *v;
    } else if (a.size() > 1 && a[0] == '-' && a != "-") {
      *error = "unknown option " + a;
      return ArgsResult::kError;
    } else {
      rest->push_back(a);
    }
  }
  // Checked after the loop, so --headless and --script may come in either order.
  if (config->headless && config->script.empty()) {
    *error = "--headless needs --script FILE";
    return ArgsResult::kError;
  }
  return ArgsResult::kRun;
}

}  // namespace qv
