#pragma once
#include <string>

namespace qv::level {

struct PlayThroughResult {
  bool ok = false;
  std::string failure;  // the step that failed and why
  int parts = 0;        // parts taken from the bin and put where the solution has them
  int ties = 0;         // ropes and belts among them
  int ticks = 0;        // from Start to the congratulation (tutorials: to the task met)
  int replayTicks = 0;  // from the congratulation's Replay to the next one
  int limit = 0;
};

// Plays a puzzle file through the real application with the stylus alone:
// closes the task dialog, takes every part of the bin from the parts window,
// drags it where the file's solution has it, turns it with its object menu,
// ties ropes and belts hook by hook, presses "Start puzzle" and runs until
// the congratulation (a tutorial page: until its task is met, since it never
// congratulates); then Replay must be congratulated at the same tick. The
// application keeps its files in userFolder.
PlayThroughResult PlayThrough(const std::string& path, const std::string& userFolder);

}  // namespace qv::level
