#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/Placement.h"

namespace qv {
class GameObject;
}

namespace qv::level {

// Targets every shipped puzzle must meet.
constexpr int kRobustTargetPercent = 75;      // share of one-pixel nudges that still solve
constexpr double kShortcutTargetRate = 0.01;  // share of random arrangements that solve

// A compiled puzzle with what the build keeps beside it.
struct LevelInput {
  std::string name;  // file name without folder and extension
  std::vector<std::uint8_t> bytes;
  int limit = 0;
  std::vector<int> decoys;  // record indices of declared decoys
  int levelNumber = 0;      // from a name "LevelNN.pzl", else 0
  bool shipped = false;     // a level of the game's own level folder
  bool tutorial = false;
};

// Reads a puzzle file, its tick limit and its decoys. A shipped level must
// pass the game's checksum check.
bool ReadLevelInput(const std::string& path, LevelInput* input, std::string* error);

struct ProbeOptions {
  int shortcuts = 200;
  std::uint64_t seed = 1;
};

// Nudges of one part by (dx, dy) in {-r, 0, r}^2 without (0, 0).
struct NudgeRing {
  int radius = 0;
  int tried = 0;    // nudges the board accepts
  int blocked = 0;  // nudges into something or off the board
  int solved = 0;
  // Percent of the accepted nudges that still solve; 100 with none accepted.
  int Percent() const;
};

struct PartFigures {
  int record = 0;
  int kind = 0;
  bool decoy = false;    // declared in the level source
  bool needed = true;    // taken out alone, the task is no longer met
  int unneededTick = 0;  // when not needed: the tick at which it is met anyway
  NudgeRing near{2};
  NudgeRing far{4};
  std::string Name() const;
};

struct ProbeResult {
  std::string name;
  bool shipped = false;
  bool tutorial = false;
  std::string fatal;  // the file could not be probed at all
  int limit = 0;
  int solvedTick = 0;              // 0: not solved within the limit
  int bareTick = 0;                // without the bin: 0 when not solved, as it must be
  std::vector<PartFigures> parts;  // the free parts, file order
  std::vector<std::string> placement;
  int shortcutsTried = 0;
  int shortcutsSolved = 0;
  std::vector<std::uint64_t> shortcutSeeds;  // arrangements that solve (first few)
  double seconds = 0;

  // The part with the lowest share of one-pixel nudges, or null.
  const PartFigures* WorstPart() const;
  double ShortcutRate() const;
};

ProbeResult ProbeLevel(const LevelInput& input, const ProbeOptions& options, const BoardArea& area);
// What fails the file: errors for any file, the targets for shipped ones.
std::vector<std::string> Problems(const ProbeResult& result);
// "ok"/"FAIL", name and the figures, on one line.
std::string SummaryLine(const ProbeResult& result);

// A result as text and back, to carry it out of a worker process.
std::string SerializeResult(const ProbeResult& result);
bool ParseResult(const std::string& text, ProbeResult* result);
std::string ResultsJson(const std::vector<ProbeResult>& results, const ProbeOptions& options);

// Probes files in up to jobs processes at once; each is called in file order
// (with the file's index) as results come in.
std::vector<ProbeResult> ProbeFiles(const std::vector<std::string>& files,
                                    const ProbeOptions& options, int jobs,
                                    const std::function<void(const ProbeResult&, int)>& each);

// The board of the game: the screen less the strip of its big font.
BoardArea GameBoardArea();
// Keeps one object of every kind alive while it lives, so the classes'
// shared pictures are loaded once for a whole run, not for every arrangement.
class PartImageKeeper {
 public:
  PartImageKeeper();
  ~PartImageKeeper();
  PartImageKeeper(const PartImageKeeper&) = delete;
  PartImageKeeper& operator=(const PartImageKeeper&) = delete;

 private:
  std::vector<std::unique_ptr<GameObject>> parts_;
};

}  // namespace qv::level
