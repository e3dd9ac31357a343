// quirkvale-level: compiles, inspects, runs and draws puzzle files.
#include <cstdio>
#include <cstring>

#include "Commands.h"
#include "util/Folders.h"

namespace {

using qv::level::Args;

// One command line: name is matched against the first argument, run gets the arguments after it,
// and usage is the line printed by the help.
struct CommandEntry {
  const char* name;
  int (*run)(const Args& args);
  const char* usage;
};

// When QV_LEVEL_BOOTSTRAP is defined only compile and table are built.
const CommandEntry kCommands[] = {
    {"compile", qv::level::RunCompile, "compile SRC.txt OUT.pzl      level source to puzzle file"},
#ifndef QV_LEVEL_BOOTSTRAP
    {"decompile", qv::level::RunDecompile,
     "decompile IN.pzl             puzzle file to level source"},
    {"simulate", qv::level::RunSimulate,
     "simulate IN.pzl --ticks N [--trace]  run the solution as Start would"},
    {"validate", qv::level::RunValidate,
     "validate [FILES]             solutions meet their tasks in time, bins alone do not"},
    {"render", qv::level::RunRender,
     "render IN.pzl OUT.png [--tick N] [--scale S]  draw the scene"},
    {"view", qv::level::RunView,
     "view IN.pzl [--headless --script FILE]  show the puzzle in a window; Start runs it"},
    {"probe", qv::level::RunProbe,
     "probe [--jobs N] [--shortcuts K] [--seed S] [--json OUT] [FILES]  level quality figures\n"
     "    probe --arrangement SEED --write OUT.pzl FILE  a random arrangement as a file"},
    {"report", qv::level::RunReport,
     "report OUT_DIR [--jobs N] [--shortcuts K] [--seed S] [FILES]  an HTML page of the levels"},
    {"playthrough", qv::level::RunPlayThrough,
     "playthrough [FILES]          play each puzzle through the game with the stylus"},
    {"coverage", qv::level::RunCoverage,
     "coverage [FILES]             kinds and goals the levels use; fails when a rule breaks"},
#endif
    {"table", qv::level::RunTable,
     "table OUT.cpp [FILES]        generate the shipped-level checksums"},
};

void PrintHelp() {
  std::printf(
      "usage: quirkvale-level [--data DIR] COMMAND ...\n"
      "  --data DIR   the data tree (Images/, Levels/...); default: as the game finds it\n\n"
      "commands:\n");
  // The usage text of a command may hold a newline and a second indented line.
  for (const CommandEntry& c : kCommands) std::printf("  %s\n", c.usage);
}

}  // namespace

int main(int argc, char** argv) {
  Args args(argv + 1, argv + argc);
  if (args.empty() || qv::level::TakeFlag(&args, "--help") || qv::level::TakeFlag(&args, "-h")) {
    PrintHelp();
    // Running with no arguments at all returns 2, while an explicit --help or -h returns 0.
    return args.empty() && argc <= 1 ? 2 : 0;
  }
  std::string data;
  // --data is taken out before the command name is read, and its folder replaces the program
  // folder for the whole run.
  if (qv::level::TakeOption(&args, "--data", &data)) qv::SetProgramFolderOverride(data.c_str());
  // A command line holding only --data DIR still shows the help and returns 2.
  if (args.empty()) {
    PrintHelp();
    return 2;
  }
  const std::string name = args.front();
  args.erase(args.begin());
  for (const CommandEntry& c : kCommands) {
    // The first entry whose name matches runs, and its result becomes the exit code.
    if (name == c.name) return c.run(args);
  }
  // An unknown command is reported on stderr and returns 2, the same code as a missing one.
  std::fprintf(stderr, "quirkvale-level: unknown command '%s' (see --help)\n", name.c_str());
  return 2;
}
