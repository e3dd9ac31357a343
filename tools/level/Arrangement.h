#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "LevelSource.h"
#include "game/Placement.h"

namespace qv {
class Puzzle;
}

namespace qv::level {

// A level's solution and its bin, from which the probe makes other
// arrangements of the same parts: the solution with one part nudged, or
// every free part put somewhere at random. Arrangements are sources, so any
// of them can be compiled, run and written out like a level.
class LevelModel {
 public:
  // From the bytes of a compiled level; false (with *error) when the file
  // cannot be expressed as a source.
  bool Init(const std::vector<std::uint8_t>& bytes, const BoardArea& area, std::string* error);

  const LevelSource& Solution() const { return solution_; }
  const BoardArea& Area() const { return area_; }
  // Source indices of the free parts, in file order.
  const std::vector<int>& FreeParts() const { return free_; }
  // Where source object i lands in the compiled file (fields included).
  int RecordOf(int sourceIndex) const;
  static bool IsTie(int kind);

  // The board's rules for the solution: every problem found, as text; empty
  // when the player can put the whole solution together.
  std::vector<std::string> PlacementProblems() const;
  // The solution with free part `part` (a source index) moved by (dx, dy);
  // false when the board would not let it go there (by a rule the solution
  // itself keeps).
  bool Nudged(int part, int dx, int dy, LevelSource* out) const;
  // Every free part at a random spot the board accepts, in a random
  // orientation; ropes and belts tied at random between hooks their steps
  // accept, or left out where there are none. The same seed gives the same
  // arrangement.
  LevelSource Random(std::uint64_t seed) const;

 private:
  LevelSource WithoutFreeParts(std::vector<int>* sourceOf) const;
  bool TieAtRandom(const World& world, const std::vector<int>& sourceOf, int part,
                   std::uint64_t* state, SourceObject* tie) const;

  // Whether a free part of the solution lies on the board and clear of
  // everything else.
  struct Fit {
    bool inside = true;
    bool clear = true;
  };

  LevelSource solution_;
  BoardArea area_;
  std::vector<int> free_;
  std::vector<Fit> fits_;  // by source index
};

// The seed of arrangement i of a probe run with seed s.
std::uint64_t ArrangementSeed(std::uint64_t runSeed, int index);

// Compiles a source and loads it as the game loads a file (every object told
// OnPlaced); false with *error when it does not compile.
bool LoadSource(const LevelSource& source, Puzzle& puzzle, std::string* error);

}  // namespace qv::level
