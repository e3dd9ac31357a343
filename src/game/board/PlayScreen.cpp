#include "game/board/PlayScreen.h"

#include "game/GameApp.h"
#include "game/Progress.h"
#include "game/SceneRenderer.h"
#include "game/TextPages.h"
#include "game/board/BoardGeometry.h"
#include "physics/GameObject.h"
#include "physics/World.h"
#include "puzzle/TaskCheck.h"
#include "ui/Framework.h"
#include "ui/MessageBox.h"

namespace qv {

const char* const kCongratsNextText =
    "Congratulations!!!\nThe puzzle is solved\nChoose your action:";
const char* const kCongratsLastText = "Congratulations!!!\nThe puzzle is solved";

namespace {

// The first fade of the blink is slower than the ones after it.
constexpr int kFirstBlinkStep = 10;
constexpr int kBlinkStep = 15;
constexpr int kBlinkCycles = 3;

}  // namespace

PlayScreen::PlayScreen(GameApp& app) : BoardScreen(app, kBoardPlay) {}

PlayScreen::~PlayScreen() = default;

int PlayScreen::OnCommand(Screen* sender, int code, int value, int extra) {
  switch (code) {
    case kCommandTool:
      // A delete with nothing to delete leaves the menu open.
      if (value == kToolDelete && (Target() == nullptr || Target()->IsLocked())) return 1;
      break;
    case kCommandTaskClose:
      App().CloseTaskDialog();
      StartBlink();
      return 1;
    case kCommandNextLevel:
      NextLevel();
      return 1;
    case kCommandReplay:
      Replay();
      return 1;
    case kCommandCongratsOk:
      CloseCongrats();
      break;
    default:
      break;
  }
  return BoardScreen::OnCommand(sender, code, value, extra);
}

// The player neither saves, loads, locks nor marks goals here; a load with
// a path is the level being started.
int PlayScreen::OnTool(int value, const char* path) {
  switch (value) {
    case kToolLoad:
      return path != nullptr && LoadLevel(path) ? 1 : 0;
    case kToolSave:
    case kToolLock:
    case kToolUnlock:
    case kToolGoals:
      return 0;
    default:
      break;
  }
  if (IsRunning()) return 0;
  if (value == kToolTask) {
    App().OpenTaskDialog(*this);
    return 1;
  }
  if (value == kToolDelete) return DeleteToBin() ? 1 : 0;
  if (value >= 0 && value < kKindCount) {
    TakeFromBin(value);
    return 1;
  }
  return BoardScreen::OnTool(value, path);
}

bool PlayScreen::LoadLevel(const char* path) {
  ClosePopups();
  CloseCongrats();
  const bool loaded = App().GetScene().Load(path);
  ForgetWorld();
  bin_ = PartsBin{};
  blinkOn_ = false;
  solved_ = false;
  solveDelay_ = kSolveDelay;
  congratsShown_ = false;
  if (!loaded) return false;
  FillBin();
  return true;
}

void PlayScreen::FillBin() {
  TakeFreeParts(GetWorld(), bin_.counts);
  bin_.minKind = bin_.maxKind = -1;
  for (int kind = 0; kind < kKindCount; ++kind) {
    if (bin_.counts[kind] <= 0) continue;
    if (bin_.minKind < 0) bin_.minKind = kind;
    bin_.maxKind = kind;
  }
}

// Only a kind the bin still holds can be taken, so the bin and the board
// together always hold the parts the level gave.
void PlayScreen::TakeFromBin(int kind) {
  if (bin_.counts[kind] <= 0) return;
  BoardScreen::OnTool(kind, nullptr);
  if (HoldsNewPart() && Held()->GetKind() == kind) --bin_.counts[kind];
}

bool PlayScreen::DeleteToBin() {
  const GameObject* target = Target();
  if (target == nullptr || target->IsLocked()) return false;
  const int kind = target->GetKind();
  BoardScreen::OnTool(kToolDelete, nullptr);
  ReturnToBin(kind);
  return true;
}

void PlayScreen::ReturnToBin(int kind) {
  if (kind < 0 || kind >= kKindCount) return;
  ++bin_.counts[kind];
  if (bin_.minKind < 0 || kind < bin_.minKind) bin_.minKind = kind;
  if (kind > bin_.maxKind) bin_.maxKind = kind;
}

bool PlayScreen::HasOverlay() const {
  return BoardScreen::HasOverlay() || congratsBox_ || App().GetTaskDialog() != nullptr;
}

int PlayScreen::ColourLevel() const {
  return App().CurrentLevel();
}

void PlayScreen::StillBackground(std::uint8_t* r, std::uint8_t* g, std::uint8_t* b) const {
  BackgroundColour(true, ColourLevel(), r, g, b);
}

// The task is tested after every step; once met it stays met for this run,
// and the congratulation follows kSolveDelay + 1 ticks later.
void PlayScreen::RunTick(Surface* target) {
  World& world = GetWorld();
  world.StepPhysics();
  if (target != nullptr) DrawScene(*target, world, true, ColourLevel());
  if (IsTaskSolved()) solved_ = true;
  if (solved_) --solveDelay_;
  if (solveDelay_ < 0 && !congratsShown_) Congratulate();
}

// A stop before the congratulation starts the count afresh, so only a run
// that meets the task itself is congratulated.
void PlayScreen::OnRunStopped() {
  solved_ = false;
  solveDelay_ = kSolveDelay;
}

void PlayScreen::Congratulate() {
  congratsShown_ = true;
  GameApp& app = App();
  const int level = app.CurrentLevel();
  // Past the last level this build ships there is no next one to open.
  const bool hasNext = level < kLastLevel && LevelShips(level + 1);
  if (hasNext) {
    congratsBox_.reset(ShowMessage(this, kCongratsNextText, "Next Level", kCommandNextLevel,
                                   "Replay", kCommandReplay));
  } else {
    congratsBox_.reset(
        ShowMessage(this, kCongratsLastText, "OK", kCommandCongratsOk, "Replay", kCommandReplay));
  }
  app.PlayTrumpet();
  app.GetScene().Halt();
  // Written at once: the level stays won even if the program never ends
  // cleanly.
  Options& options = app.GetOptions();
  const int before = options.highestLevel;
  RecordSolved(level, options);
  if (options.highestLevel != before) app.SaveOptions();
}

void PlayScreen::CloseCongrats() {
  if (!congratsBox_) return;
  if (StylusCaptureWidget() == congratsBox_.get()) ClearStylusCapture();
  App().Retire(std::move(congratsBox_));
}

void PlayScreen::NextLevel() {
  GameApp& app = App();
  if (!congratsBox_ || app.CurrentLevel() >= kLastLevel) return;
  CloseCongrats();
  app.SaveOptions();
  // The application replaces this page: nothing of it is touched after.
  app.StartPuzzle(app.CurrentLevel() + 1);
}

// The same solution again from the moment Start was pressed; the bin stays
// as the player left it.
void PlayScreen::Replay() {
  if (!congratsBox_) return;
  CloseCongrats();
  App().SaveOptions();
  App().GetScene().Replay();
  ForgetWorld();
  congratsShown_ = false;
  solved_ = false;
  solveDelay_ = kSolveDelay;
}

void PlayScreen::StartBlink() {
  blinkOn_ = true;
  blinkCycles_ = 0;
  blinkAlpha_ = 0;
  blinkStep_ = kFirstBlinkStep;
}

void PlayScreen::DrawAboveScene(Surface& target) {
  BlinkStep(target);
}

// The task objects fade under the background and back, kBlinkCycles times;
// any popup or dialog over the board ends it for good.
void PlayScreen::BlinkStep(Surface& target) {
  if (childCount_ > 1 || (childCount_ == 1 && ChildAt(0)->Kind() != kKindButtonStrip)) {
    blinkOn_ = false;
  }
  if (!blinkOn_) return;
  std::uint8_t r = 0, g = 0, b = 0;
  StillBackground(&r, &g, &b);
  const World& world = GetWorld();
  bool any = false;
  for (int i = 0; i < world.Count(); ++i) {
    const GameObject& object = *world.At(i);
    const int kind = object.GetKind();
    if (object.IsRemoved() || !object.HasTargets() || kind == kKindRope || kind == kKindLoopRope) {
      continue;
    }
    const PixelRect p = PixelRectOf(object);
    target.FillRectAlpha(p.x - 1, p.y - 1, p.w + 2, p.h + 2, r, g, b,
                         static_cast<std::uint8_t>(blinkAlpha_));
    any = true;
  }
  if (!any) blinkOn_ = false;
  blinkAlpha_ += blinkStep_;
  if (blinkAlpha_ > 255) {
    blinkAlpha_ = 255;
    blinkStep_ = -kBlinkStep;
  } else if (blinkAlpha_ < 0) {
    blinkAlpha_ = 0;
    blinkStep_ = kBlinkStep;
    ++blinkCycles_;
  }
  if (blinkCycles_ >= kBlinkCycles) blinkOn_ = false;
}

}  // namespace qv
