/*
 * Handles the option syntax shared by the commands and maps level paths onto the data tree's level
 * folder. TakeOption and TakeFlag remove what they match from the argument vector. A command
 * therefore takes all its known options first, and only then checks the remainder with
 * HasUnknownOption and counts its positional arguments. GamePath and ShippedFiles both find the
 * folder through ResolvePath but name files with LevelsFolder's own text prefix.
 */
#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "Commands.h"
#include "puzzle/ShippedLevels.h"
#include "util/FileStream.h"
#include "util/Folders.h"

namespace qv::level {

bool TakeOption(Args* args, const std::string& name, std::string* value) {
  // The bound stops one short of the end, so a name in last place has no value and stays in args:
  // for {"a", "--x"} only index 0 is checked.
  for (std::size_t i = 0; i + 1 < args->size(); ++i) {
    if ((*args)[i] != name) continue;
    *value = (*args)[i + 1];
    // Only the first occurrence and its value are erased; a repeated option stays behind for
    // HasUnknownOption to reject.
    args->erase(args->begin() + static_cast<long>(i), args->begin() + static_cast<long>(i) + 2);
    return true;
  }
  return false;
}

bool TakeFlag(Args* args, const std::string& name) {
  for (std::size_t i = 0; i < args->size(); ++i) {
    if ((*args)[i] != name) continue;
    args->erase(args->begin() + static_cast<long>(i));
    return true;
  }
  return false;
}

bool HasUnknownOption(const Args& args) {
  for (const std::string& a : args) {
    if (a.rfind("--", 0) == 0) return true;
  }
  return false;
}

int Usage(const char* text) {
  std::fprintf(stderr, "usage: quirkvale-level %s\n", text);
  return 2;
}

}  // namespace qv::level

namespace qv::level {

namespace fs = std::filesystem;

std::string GamePath(const std::string& path) {
  std::error_code ec;
  const fs::path levels = fs::weakly_canonical(ResolvePath(LevelsFolder().CStr()), ec);
  const fs::path file = fs::weakly_canonical(path, ec);
  // Only direct children of the folder are renamed; a file in a subfolder keeps its path.
  if (!ec && file.parent_path() == levels) {
    return std::string(LevelsFolder().Text()) + file.filename().string();
  }
  return path;
}

std::vector<std::string> ShippedFiles(bool withTutorials) {
  std::vector<std::string> files;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(ResolvePath(LevelsFolder().CStr()), ec)) {
    const std::string n = e.path().filename().string();
    int number = 0;
    if (MatchesNumberedName(n, "Level", &number) ||
        (withTutorials && MatchesNumberedName(n, "tutor", &number)))
      files.push_back(std::string(LevelsFolder().Text()) + n);
  }
  // Plain string order, not numeric order of the level numbers.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace qv::level
