#include <cstdio>

#include "Commands.h"
#include "LevelBuild.h"
#include "util/AtomicFile.h"

namespace qv::level {

namespace {

bool WriteText(const std::string& path, const std::string& text) {
  if (WriteFileAtomically(path.c_str(), text.data(), static_cast<int>(text.size()))) return true;
  std::fprintf(stderr, "%s: cannot write\n", path.c_str());
  return false;
}

}  // namespace

// compile SRC OUT.pzl [--ticks-file PATH] [--decoys-file PATH]: the limit
// declared in the source and the record indices of its decoys go to files of
// their own, since the puzzle file has no room for them.
int RunCompile(const Args& argsIn) {
  Args args = argsIn;
  std::string ticksFile;
  std::string decoysFile;
  TakeOption(&args, "--ticks-file", &ticksFile);
  TakeOption(&args, "--decoys-file", &decoysFile);
  if (args.size() != 2) {
    return Usage("compile SRC.txt OUT.pzl [--ticks-file PATH] [--decoys-file PATH]");
  }
  std::string text;
  if (!ReadTextFile(args[0], &text)) {
    std::fprintf(stderr, "%s: cannot read\n", args[0].c_str());
    return 1;
  }
  LevelSource source;
  std::string error;
  std::vector<std::uint8_t> bytes;
  if (!ParseLevelSource(text, &source, &error) || !CompileLevel(source, &bytes, &error)) {
    std::fprintf(stderr, "%s: %s\n", args[0].c_str(), error.c_str());
    return 1;
  }
  if (!WriteFileAtomically(args[1].c_str(), bytes.data(), static_cast<int>(bytes.size()))) {
    std::fprintf(stderr, "%s: cannot write\n", args[1].c_str());
    return 1;
  }
  if (!ticksFile.empty()) {
    if (!source.ticks) {
      std::fprintf(stderr, "%s: no tick limit declared (ticks N)\n", args[0].c_str());
      return 1;
    }
    if (!WriteText(ticksFile, std::to_string(*source.ticks) + "\n")) return 1;
  }
  if (!decoysFile.empty()) {
    std::string records;
    for (int r : DecoyRecords(source)) records += std::to_string(r) + "\n";
    if (!WriteText(decoysFile, records)) return 1;
  }
  return 0;
}

}  // namespace qv::level
