#pragma once
#include <memory>

#include "game/board/BoardScreen.h"
#include "game/board/ToolPopups.h"

namespace qv {

class MessageBox;

// The congratulation's texts and the ticks between meeting the task and it.
extern const char* const kCongratsNextText;
extern const char* const kCongratsLastText;
constexpr int kSolveDelay = 60;

// The board in play mode: a loaded level's free parts go into a bin the
// player places them from again, locked parts cannot be touched, the task
// objects blink after the task dialog closes, and a run that meets the task
// ends in the congratulation, the trumpet and the choice of what comes next.
class PlayScreen : public BoardScreen {
 public:
  explicit PlayScreen(GameApp& app);
  ~PlayScreen() override;

  int OnCommand(Screen* sender, int code, int value, int extra) override;
  int OnTool(int value, const char* path) override;

  // Loads a puzzle file and fills the bin from it; false when it does not
  // load.
  bool LoadLevel(const char* path);
  // The blink of the task objects, from its first (slower) fade.
  void StartBlink();

  const PartsBin& GetBin() const { return bin_; }
  bool IsBlinking() const { return blinkOn_; }
  int BlinkAlpha() const { return blinkAlpha_; }
  bool IsSolved() const { return solved_; }
  int SolveDelay() const { return solveDelay_; }
  MessageBox* CongratsBox() const { return congratsBox_.get(); }

 protected:
  const PartsBin* Bin() const override { return &bin_; }
  void ReturnToBin(int kind) override;
  bool HasOverlay() const override;
  void RunTick(Surface* target) override;
  void StillBackground(std::uint8_t* r, std::uint8_t* g, std::uint8_t* b) const override;
  void DrawAboveScene(Surface& target) override;
  void OnRunStopped() override;
  // The level number whose colour the scene is drawn in.
  virtual int ColourLevel() const;
  // Counts the free parts of the world into the bin and takes them out.
  void FillBin();
  void BlinkStep(Surface& target);

 private:
  void TakeFromBin(int kind);
  bool DeleteToBin();
  void Congratulate();
  void CloseCongrats();
  void NextLevel();
  void Replay();

  PartsBin bin_;
  bool blinkOn_ = false;
  int blinkCycles_ = 0;
  int blinkAlpha_ = 0;
  int blinkStep_ = 15;
  bool solved_ = false;
  int solveDelay_ = kSolveDelay;
  bool congratsShown_ = false;
  std::unique_ptr<MessageBox> congratsBox_;
};

}  // namespace qv
