#pragma once
#include <string>
#include <vector>

#include "puzzle/ShippedLevels.h"

namespace qv::level {

using Args = std::vector<std::string>;

// Each command returns the process exit code: 0 success, 1 failure, 2 usage.
int RunCompile(const Args& args);
int RunDecompile(const Args& args);
int RunSimulate(const Args& args);
int RunValidate(const Args& args);
int RunRender(const Args& args);
int RunTable(const Args& args);
int RunView(const Args& args);
int RunProbe(const Args& args);
int RunReport(const Args& args);
int RunPlayThrough(const Args& args);
int RunCoverage(const Args& args);

// "--name VALUE" anywhere in args: removed, its value in *value.
bool TakeOption(Args* args, const std::string& name, std::string* value);
// "--name" anywhere in args: removed, true when present.
bool TakeFlag(Args* args, const std::string& name);
int Usage(const char* text);
// Whether an argument left over after the options were taken is one too.
bool HasUnknownOption(const Args& args);

// A file inside the data tree's level folder named as the game names it, so
// the shipped-level check applies exactly as in the game; others unchanged.
std::string GamePath(const std::string& path);
// The level files (and tutorial puzzles) of the data tree, sorted.
std::vector<std::string> ShippedFiles(bool withTutorials);

}  // namespace qv::level
