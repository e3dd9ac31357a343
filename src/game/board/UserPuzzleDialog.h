#pragma once
#include <memory>

#include "game/Progress.h"
#include "ui/Dialog.h"
#include "ui/ListBox.h"
#include "ui/PushButton.h"
#include "util/ByteString.h"

namespace qv {

// The player's ten puzzle slots, to save the board's puzzle into or load one
// from. Save sends the board command 30 with the slot, Load command 29 (only
// for a slot whose file can be read), Cancel command 31.
class UserPuzzleDialog : public Dialog {
 public:
  UserPuzzleDialog(Screen* parent, bool saveMode);
  ~UserPuzzleDialog() override;

  void SetRect(int x, int y, int w, int h) override;
  void Draw() override;
  int OnCommand(Screen* sender, int code, int value, int extra) override;

  // One row per slot, "My NN. " and the text read from its file; a slot
  // without a readable file is greyed when loading.
  void Fill();
  bool IsSaveMode() const { return saveMode_; }
  ListBox& List() const { return *list_; }

 private:
  std::unique_ptr<ListBox> list_;
  std::unique_ptr<PushButton> confirm_;
  std::unique_ptr<PushButton> cancel_;
  bool saveMode_;
  bool readable_[kUserSlotCount] = {};
};

// The file of player slot 0..9, in the player's own folder; empty outside.
ByteString UserSlotPath(int slot);
// The row label of slot 0..9: "My  1. " .. "My 10. ".
ByteString UserSlotLabel(int slot);

}  // namespace qv
