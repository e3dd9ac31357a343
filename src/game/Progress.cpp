/*
 * Maps puzzle numbers to their files and decides which puzzles the player may open or start. It
 * uses the progress held in the options record and whether a shipped level has a listed checksum.
 */
#include "game/Progress.h"

#include "puzzle/Puzzle.h"
#include "puzzle/ShippedLevels.h"
#include "util/Folders.h"

namespace qv {

ByteString PuzzlePath(int number) {
  ByteString name;
  if (number >= kFirstLevel && number <= kLastLevel) {
    // For example, 7 gives Level07.pzl, and slot 75 below gives User04.pzl.
    name.Format("Level%02d.pzl", number);
    return LevelsFolder() + name;
  }
  if (number >= kFirstUserSlot && number <= kLastUserSlot) {
    name.Format("User%02d.pzl", number - kLastLevel);
    return UserFolder() + name;
  }
  return ByteString();
}

ByteString TutorialPath(int number) {
  ByteString name;
  name.Format("tutor%02d.pzl", number);
  return LevelsFolder() + name;
}

// A level number this build has no file for stays locked, so progress past
// the last shipped level never leads to a missing file.
bool LevelShips(int number) {
  std::uint32_t expected = 0;
  // Only whether a checksum is listed matters; the value itself is discarded.
  return ShippedLevelChecksum(number, &expected);
}

bool IsPuzzleOpen(int number, const Options& options) {
  if (number >= kFirstLevel && number <= kLastLevel) {
    // With highestLevel 0 only level 1 is open; solving level 1 raises it to 1 and opens level 2.
    return number - 1 <= options.highestLevel && LevelShips(number);
  }
  if (number >= kFirstUserSlot && number <= kLastUserSlot) {
    ByteString text;
    return ReadPuzzleText(PuzzlePath(number).CStr(), &text);
  }
  return false;
}

bool CanStartFromList(int index, const Options& options) {
  if (index < 0 || index > kLastUserSlot - 1) return false;
  // Indexes 71..80 are player slots and start without the file check that IsPuzzleOpen makes.
  if (index > kLastLevel - 1) return true;
  return index <= options.highestLevel && LevelShips(index + 1);
}

void RecordSolved(int number, Options& options) {
  // Solving level 71 leaves the progress as it is, since only numbers below kLastLevel count.
  if (number >= kFirstLevel && number < kLastLevel && number > options.highestLevel) {
    options.highestLevel = static_cast<std::uint16_t>(number);
  }
}

}  // namespace qv
