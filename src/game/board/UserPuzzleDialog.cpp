/*
 * Backs the dialog of the player's puzzle slots. The helpers map a slot number to its file and row
 * label. Fill reads every slot's file once and remembers in readable_ which ones could be read.
 * OnCommand turns the two buttons into board commands carrying the selected slot, and in load mode
 * readable_ decides whether anything is sent, so Fill must run before the buttons are used.
 */
#include "game/board/UserPuzzleDialog.h"

#include "game/LevelSelectDialog.h"
#include "game/Progress.h"
#include "game/board/BoardCommands.h"
#include "game/board/GoalDialog.h"
#include "puzzle/Puzzle.h"

namespace qv {
namespace {

bool ValidSlot(int slot) {
  return slot >= 0 && slot < kUserSlotCount;
}

}  // namespace

ByteString UserSlotPath(int slot) {
  // Slot 0 maps to puzzle number kFirstUserSlot and the rest follow in order.
  return ValidSlot(slot) ? PuzzlePath(kFirstUserSlot + slot) : ByteString();
}

ByteString UserSlotLabel(int slot) {
  ByteString label;
  label.Format("My %2d. ", slot + 1);
  return label;
}

UserPuzzleDialog::UserPuzzleDialog(Screen* parent, bool saveMode)
    : Dialog(parent, false), saveMode_(saveMode) {
  list_ = std::make_unique<ListBox>(this);
  confirm_ = MakeButton(this, 1, saveMode ? " Save " : " Load ");
  cancel_ = MakeButton(this, 2, " Cancel ");
}

UserPuzzleDialog::~UserPuzzleDialog() = default;

void UserPuzzleDialog::SetRect(int x, int y, int w, int h) {
  LayOutListDialog(*this, *list_, *confirm_, *cancel_, x, y, w, h);
}

void UserPuzzleDialog::Fill() {
  for (int slot = 0; slot < kUserSlotCount; ++slot) {
    ByteString text;
    readable_[slot] = ReadPuzzleText(UserSlotPath(slot).CStr(), &text);
    const ByteString row = UserSlotLabel(slot) + FirstLine(text.CStr());
    // Rows are greyed only when loading, since saving may write into a slot whose file is missing
    // or unreadable.
    list_->AddItem(row.CStr(), false, !saveMode_ && !readable_[slot]);
  }
}

void UserPuzzleDialog::Draw() {
  if (!visible_) return;
  Dialog::Draw();
  DrawDialogTitle(*this, saveMode_ ? "Save puzzle as..." : "Load user puzzle...");
}

// Sending closes this dialog: nothing is touched after it.
int UserPuzzleDialog::OnCommand(Screen*, int code, int value, int) {
  // Any other command or button returns 0, leaving it unhandled here.
  if (code != kCommandButtonUp || (value != 1 && value != 2)) return 0;
  const int slot = list_->Selected();
  if (value == 2) {
    Send(nullptr, kCommandFileCancel, 0, 0);
  } else if (saveMode_) {
    Send(nullptr, kCommandSaveSlot, slot, 0);
  } else if (ValidSlot(slot) && readable_[slot]) {
    Send(nullptr, kCommandLoadSlot, slot, 0);
  }
  return 1;
}

}  // namespace qv
