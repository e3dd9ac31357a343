#pragma once
#include <memory>

#include "ui/Dialog.h"
#include "ui/ListBox.h"
#include "ui/PushButton.h"

namespace qv {

class GameObject;

// The goals one object can fulfil, ticked where the puzzle requires them.
// " Apply " sends the board command 7, " Cancel " command 8; the board
// toggles the selected goal itself. The object must outlive the dialog.
class GoalDialog : public Dialog {
 public:
  explicit GoalDialog(Screen* parent);
  ~GoalDialog() override;

  void SetRect(int x, int y, int w, int h) override;
  void Draw() override;
  int OnCommand(Screen* sender, int code, int value, int extra) override;

  // One row per goal of the object, marked when it is set.
  void SetObject(GameObject* object);
  GameObject* Object() const { return object_; }
  int SelectedGoal() const { return list_->Selected(); }
  ListBox& List() const { return *list_; }

 private:
  std::unique_ptr<ListBox> list_;
  std::unique_ptr<PushButton> apply_;
  std::unique_ptr<PushButton> cancel_;
  GameObject* object_ = nullptr;
};

// Lays out a title, a list and the two buttons of the board's list dialogs.
void LayOutListDialog(Dialog& dialog, ListBox& list, PushButton& first, PushButton& cancel, int x,
                      int y, int w, int h);
// The title of a list dialog, at its top-left in the big font.
void DrawDialogTitle(const Dialog& dialog, const char* title);

}  // namespace qv
