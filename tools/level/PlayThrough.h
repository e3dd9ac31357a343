#pragma once
#include <string>
#include <vector>

namespace qv::level {

struct PlayThroughResult {
  bool ok = false;
  std::string failure;  // the step that failed and why
  int parts = 0;        // parts taken from the bin and put where the solution has them
  int ties = 0;         // ropes and belts among them
  int ticks = 0;        // from Start to the congratulation (tutorials: to the task met)
  int replayTicks = 0;  // from the congratulation's Replay to the next one
  int limit = 0;
  // Set before the run: a folder for pictures of the screen with the
  // solution laid out and at the end (NAME-laid.png, NAME-solved.png); empty:
  // none.
  std::string shotsFolder;
};

// Plays a puzzle file through the real application with the stylus alone:
// closes the task dialog, takes every part of the bin from the parts window,
// drags it where the file's solution has it, turns it with its object menu,
// ties ropes and belts hook by hook, presses "Start puzzle" and runs until
// the congratulation (a tutorial page: until its task is met, since it never
// congratulates); then Replay must be congratulated at the same tick. The
// application keeps its files in userFolder.
PlayThroughResult PlayThrough(const std::string& path, const std::string& userFolder,
                              const std::string& shotsFolder = "");

// Plays the levels in the order given in one application, as a player going
// through the game: the first from the level selection's command, each next
// one from the previous one's congratulation ("Next Level"), whose progress
// must have risen; the last one's congratulation must offer "OK", which
// returns to the main menu. Stops at the first level that fails; one result
// per level tried.
std::vector<PlayThroughResult> PlayThroughCampaign(const std::vector<std::string>& paths,
                                                   const std::string& userFolder);

}  // namespace qv::level
