#pragma once
#include <memory>
#include <string>
#include <vector>

#include "gfx/Display.h"
#include "puzzle/Puzzle.h"

namespace qv {

class Surface;

// The puzzle being played: its world, whether it runs, and the snapshot that
// a run starts from. The snapshot is the puzzle file's bytes kept in memory,
// so stopping always returns to exactly the state the run started from.
class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // LoadPuzzle (with the shipped-level check); the level number comes from a
  // name "LevelNN.pzl", else 0. Stops a run first.
  bool Load(const std::string& path);
  // The same, but the file is read into a puzzle of its own and taken only
  // when it loaded whole: a damaged file leaves the puzzle in play as it was.
  bool LoadWhole(const std::string& path);
  int LevelNumber() const { return levelNumber_; }
  void SetLevelNumber(int number) { levelNumber_ = number; }

  // The area the puzzle is laid out on, in screen pixels: the back buffer's.
  // Every world the scene holds gets it (goals such as leaving the screen
  // measure against it).
  void SetSize(int width, int height);
  int Width() const { return width_; }
  int Height() const { return height_; }

  Puzzle& GetPuzzle() { return *puzzle_; }
  World& GetWorld() { return puzzle_->GetWorld(); }
  bool IsRunning() const { return running_; }

  // Takes the snapshot and runs from it; false (and not running) when the
  // puzzle cannot be written. The world is replaced: pointers into it are
  // stale.
  bool Start();
  // Back to the snapshot. The world is replaced: pointers into it are stale.
  void Stop();
  // Ends the run where it stands, keeping the snapshot (the solved scene
  // stays on show behind the congratulation).
  void Halt() { running_ = false; }
  // Runs again from the last snapshot; false (and not running) without one.
  // The world is replaced: pointers into it are stale.
  bool Replay();

  // One tick: a running world steps; then the scene is drawn.
  void Tick(Surface& screen);
  // The scene as it stands, not stepped.
  void Draw(Surface& screen);

 private:
  bool RestoreSnapshot();

  std::unique_ptr<Puzzle> puzzle_;
  std::vector<std::uint8_t> snapshot_;
  int levelNumber_ = 0;
  int width_ = kScreenWidth;
  int height_ = kScreenHeight;
  bool running_ = false;
};

}  // namespace qv
