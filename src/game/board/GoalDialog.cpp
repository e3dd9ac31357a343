/*
 * Builds the dialog that lists one object's goals with a tick for each set one, plus the layout
 * and title helpers the board's list dialogs share. SetObject fills the list from the object, and
 * OnCommand turns the two button releases into the board's apply or cancel command.
 */
#include "game/board/GoalDialog.h"

#include "game/board/BoardCommands.h"
#include "gfx/Surface.h"
#include "physics/GameObject.h"
#include "ui/UiResources.h"
#include "util/ByteString.h"

namespace qv {
void LayOutListDialog(Dialog& dialog, ListBox& list, PushButton& first, PushButton& cancel, int x,
                      int y, int w, int h) {
  dialog.Screen::SetRect(x, y, w, h);
  const int b = ButtonHeight();
  const int a = BigFont().LineHeight();
  list.SetRect(x + 5, y + 2 * a, w - 10, h - 2 * b - 2 * a);
  first.SetRect(x + b / 2, y + h - b - b / 2, 0, 0);
  cancel.SetPosition(x + w - b / 2, y + h - b - b / 2);
}

void DrawDialogTitle(const Dialog& dialog, const char* title) {
  Surface* target = BackBuffer();
  if (target == nullptr) return;
  const Box r = dialog.GetRect();
  BigFont().DrawText(*target, r.x.ToInt() + 5, r.y.ToInt() + 5, title, 255, 255, 255, kTextShadowed,
                     255, nullptr);
}

GoalDialog::GoalDialog(Screen* parent) : Dialog(parent, false) {
  list_ = std::make_unique<ListBox>(this);
  apply_ = MakeButton(this, 1, " Apply ");
  cancel_ = MakeButton(this, 2, " Cancel ");
}

GoalDialog::~GoalDialog() = default;

void GoalDialog::SetRect(int x, int y, int w, int h) {
  LayOutListDialog(*this, *list_, *apply_, *cancel_, x, y, w, h);
}

void GoalDialog::SetObject(GameObject* object) {
  object_ = object;
  if (object == nullptr) return;
  for (int i = 0; i < object->GetTargetCount(); ++i) {
    const char* name = object->GetTargetName(i);
    // A goal without a name still gets a row, so row i stays goal i.
    list_->AddItem(name != nullptr ? name : "", object->IsTargetSet(i), false);
  }
}

void GoalDialog::Draw() {
  if (!visible_) return;
  Dialog::Draw();
  const char* name = object_ != nullptr ? object_->GetName() : nullptr;
  const ByteString title = ByteString("The ") + (name != nullptr ? name : "") + " must...";
  DrawDialogTitle(*this, title.CStr());
}

// Sending closes this dialog: nothing is touched after it.
int GoalDialog::OnCommand(Screen*, int code, int value, int) {
  // Only the release of button 1 or 2 is answered; anything else returns 0 as unhandled.
  if (code != kCommandButtonUp || (value != 1 && value != 2)) return 0;
  Send(nullptr, value == 1 ? kCommandGoalApply : kCommandGoalCancel, 0, 0);
  return 1;
}

}  // namespace qv
