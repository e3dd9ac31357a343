/*
 * Runs the editor or play screen over the scene's world. The board owns the cursor pictures and
 * the button bar, and holds at most one of each overlay: object menu, parts window, goal dialog,
 * file dialog and exit box. A closed overlay is handed to the application through Retire. Commands
 * from the overlays arrive in OnCommand, and tool choices are carried out in OnTool. After a load,
 * a run start or a run stop, ForgetWorld drops every pointer the board keeps into the world.
 */
#include "game/board/BoardScreen.h"

#include "game/GameApp.h"
#include "game/board/BoardButtons.h"
#include "game/board/GoalDialog.h"
#include "game/board/ToolPopups.h"
#include "game/board/UserPuzzleDialog.h"
#include "physics/GameObject.h"
#include "physics/World.h"
#include "puzzle/TaskCheck.h"
#include "ui/Framework.h"
#include "ui/GameKeys.h"
#include "ui/MessageBox.h"
#include "util/Folders.h"

namespace qv {
namespace {

constexpr const char* kExitQuestion =
    "You selected to\nexit to main menu.\nAll progress\nwill be lost.\nAre you sure ?";
// The popups are laid out within the screen less this margin on each axis.
constexpr int kPopupMargin = 20;

void LoadPicture(Surface& surface, const char* name) {
  const ByteString path = ImagesFolder() + "Z_System\\" + name;
  const ByteString alpha = ImagesFolder() + "Z_System\\A_" + name;
  // The alpha file, the same name with an A_ prefix, is loaded only when the bitmap itself loaded.
  if (surface.LoadBitmap(path.CStr())) surface.LoadAlpha(alpha.CStr());
}

}  // namespace

BoardScreen::BoardScreen(GameApp& app, int mode) : Screen(&app), app_(app), mode_(mode) {
  const int w = app.ScreenWidth(), h = app.ScreenHeight();
  SetRect(0, 0, w, h);
  // The cursor starts at the centre of the screen.
  cursorX_ = w / 2;
  cursorY_ = h / 2;
  LoadPicture(cursorImage_, "Cursor1.bmp");
  LoadPicture(ropeCursorImage_, "Cursor2.bmp");
  LoadPicture(beltCursorImage_, "Cursor3.bmp");
  LoadPicture(lockImage_, "Locker.bmp");
  LoadPicture(targetImage_, "Target.bmp");
  buttons_ = std::make_unique<BoardButtons>(this, w, h);
  // The strip's buttons would eat every key: the board keeps the keyboard.
  Screen::SetFocus(nullptr);
}

// The world is the scene's and may already be cleared: only what the board
// owns is touched here.
BoardScreen::~BoardScreen() = default;

World& BoardScreen::GetWorld() const {
  return app_.GetScene().GetWorld();
}

bool BoardScreen::IsRunning() const {
  return app_.GetScene().IsRunning();
}

bool BoardScreen::IsTaskSolved() const {
  return qv::IsTaskSolved(GetWorld());
}

bool BoardScreen::HasOverlay() const {
  // The parts window and the object menu refuse to open while any of these is open.
  return objectMenu_ || partsWindow_ || goalWindow_ || fileDialog_ || exitBox_;
}

template <class Page>
void BoardScreen::Retire(std::unique_ptr<Page>& page) {
  if (!page) return;
  // The stylus capture is released before the page is handed to the application, so it gets no
  // more stylus events.
  if (StylusCaptureWidget() == page.get()) ClearStylusCapture();
  app_.Retire(std::move(page));
}

void BoardScreen::ClosePopups() {
  Retire(objectMenu_);
  Retire(partsWindow_);
}

void BoardScreen::OpenObjectMenu() {
  if (HasOverlay()) return;
  const GameObject* target = Target();
  // The target may be null; only a target that exists and is locked sets the last flag.
  auto menu = std::make_unique<ObjectMenu>(this, app_.Icons(), mode_ == kBoardPlay,
                                           target != nullptr && target->IsLocked());
  menu->Layout(app_.ScreenWidth() - kPopupMargin, app_.ScreenHeight() - kPopupMargin);
  objectMenu_ = std::move(menu);
}

void BoardScreen::OpenPartsWindow() {
  if (HasOverlay()) return;
  auto window = std::make_unique<PartsWindow>(this, app_.Icons(), Bin());
  window->Layout(app_.ScreenWidth() - kPopupMargin, app_.ScreenHeight() - kPopupMargin);
  partsWindow_ = std::move(window);
}

void BoardScreen::OpenGoalDialog() {
  GameObject* target = Target();
  // Only an open goal dialog or a missing target stops this, not the other overlays.
  if (target == nullptr || goalWindow_) return;
  goalWindow_ = std::make_unique<GoalDialog>(this);
  goalWindow_->SetObject(target);
  goalWindow_->SetRect(5, 5, app_.ScreenWidth() - 10, app_.ScreenHeight() - 10);
}

void BoardScreen::OpenFileDialog(bool saveMode) {
  if (fileDialog_) return;
  fileDialog_ = std::make_unique<UserPuzzleDialog>(this, saveMode);
  // The slots are filled before the layout.
  fileDialog_->Fill();
  fileDialog_->SetRect(5, 5, app_.ScreenWidth() - 10, app_.ScreenHeight() - 10);
}

void BoardScreen::AskExit() {
  if (exitBox_) return;
  exitBox_.reset(
      ShowMessage(this, kExitQuestion, " Yes ", kCommandExitYes, " No ", kCommandExitNo));
}

void BoardScreen::ApplyGoal() {
  if (!goalWindow_) return;
  GameObject* object = goalWindow_->Object();
  const int goal = goalWindow_->SelectedGoal();
  // An index outside the object's goals is ignored; a valid one has its goal toggled.
  if (object != nullptr && goal >= 0 && goal < object->GetTargetCount()) {
    object->SetTarget(goal, !object->IsTargetSet(goal));
  }
  // The dialog closes whether or not a goal was applied.
  Retire(goalWindow_);
}

void BoardScreen::CloseSender(Screen* sender) {
  if (sender != nullptr && sender == objectMenu_.get()) Retire(objectMenu_);
  if (sender != nullptr && sender == partsWindow_.get()) Retire(partsWindow_);
}

int BoardScreen::OnCommand(Screen* sender, int code, int value, int) {
  switch (code) {
    case kCommandTool:
      // Only the popups (or the board itself) choose tools.
      if (sender != nullptr && sender != this && sender != objectMenu_.get() &&
          sender != partsWindow_.get()) {
        return 0;
      }
      // A popup that sent the tool is closed before the tool acts.
      CloseSender(sender);
      OnTool(value, nullptr);
      return 1;
    case kCommandGoalApply:
      ApplyGoal();
      return 1;
    case kCommandGoalCancel:
      Retire(goalWindow_);
      return 1;
    case kCommandLoadSlot:
    case kCommandSaveSlot: {
      Retire(fileDialog_);
      // The dialog is closed even when the slot gives no path, and then nothing is loaded or
      // saved.
      const ByteString path = UserSlotPath(value);
      // For example, choosing load in slot 3 calls OnTool(kToolLoad, path of slot 3), which ends
      // in LoadPuzzleFile.
      if (path.Length() > 0) OnTool(code == kCommandLoadSlot ? kToolLoad : kToolSave, path.CStr());
      return 1;
    }
    case kCommandFileCancel:
      Retire(fileDialog_);
      return 1;
    case kCommandExitYes:
    case kCommandCongratsOk:
      Exit();
      return 1;
    case kCommandExitNo:
      Retire(exitBox_);
      return 1;
    case kCommandStartButton:
      OnKey(kKeyStart, true);
      return 1;
    case kCommandOpenParts:
      OpenPartsWindow();
      return 1;
    case kCommandMenuButton:
      if (held_ != nullptr || hovered_ != nullptr) {
        OpenObjectMenu();
      } else {
        OpenPartsWindow();
      }
      return 1;
    default:
      return 0;
  }
}

int BoardScreen::OnTool(int value, const char* path) {
  if (IsRunning()) return 0;
  // For example, a value of 5 is a part kind and makes a new part under the cursor; tool values
  // lie outside 0..kKindCount-1.
  if (value >= 0 && value < kKindCount) {
    TakeNewPart(value);
    return 1;
  }
  GameObject* target = Target();
  switch (value) {
    case kToolSave:
      // With a path, the file is written or read now. Without one, the file dialog opens, and its
      // slot command calls back here with a path.
      if (path != nullptr) return SavePuzzleFile(path) ? 1 : 0;
      OpenFileDialog(true);
      break;
    case kToolLoad:
      if (path != nullptr) return LoadPuzzleFile(path) ? 1 : 0;
      OpenFileDialog(false);
      break;
    case kToolRotate:
      if (target != nullptr && target->GetOrientationCount() >= 2) {
        // For example, orientation 3 of 4 wraps round to 0; an object with fewer than two
        // orientations is left as it is.
        target->SetOrientation((target->GetOrientation() + 1) % target->GetOrientationCount());
      }
      break;
    case kToolExit:
      AskExit();
      break;
    case kToolLock:
    case kToolUnlock:
      if (target != nullptr) target->SetLocked(value == kToolLock);
      break;
    case kToolGoals:
      OpenGoalDialog();
      break;
    case kToolDelete:
      DeleteObject(target);
      break;
    default:
      break;
  }
  // Tools that only open a dialog or find no target still report 1.
  return 1;
}

bool BoardScreen::SavePuzzleFile(const char* path) {
  return app_.GetScene().GetPuzzle().SavePuzzle(path);
}

bool BoardScreen::LoadPuzzleFile(const char* path) {
  if (!app_.GetScene().LoadWhole(path)) return false;
  // The pointers are dropped only when the load reports success.
  ForgetWorld();
  return true;
}

void BoardScreen::ForgetWorld() {
  // A new part that is dropped goes back to the bin.
  if (newPart_) DiscardNewPart();
  held_ = nullptr;
  hovered_ = nullptr;
  dragging_ = false;
  pressTied_ = false;
  Retire(goalWindow_);
}

void BoardScreen::ForgetObject(const GameObject* object) {
  if (object == nullptr) return;
  if (held_ == object) held_ = nullptr;
  if (hovered_ == object) hovered_ = nullptr;
  // The goal dialog closes if it edits the object that is leaving.
  if (goalWindow_ && goalWindow_->Object() == object) Retire(goalWindow_);
}

// Nothing of the board is touched once the application has the command: it
// takes this page down.
void BoardScreen::Exit() {
  Retire(exitBox_);
  if (IsRunning()) {
    app_.GetScene().Stop();
    ForgetWorld();
  }
  // A new part is freed without going back to the bin; a held world object is deleted together
  // with its ties.
  if (newPart_) {
    newPart_.reset();
  } else if (held_ != nullptr) {
    DeleteObject(held_);
  }
  held_ = nullptr;
  hovered_ = nullptr;
  Send(nullptr, kCommandBoardExit, 0, 0);
}

}  // namespace qv
