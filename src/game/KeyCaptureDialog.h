#pragma once
#include "ui/Dialog.h"
#include "util/ByteString.h"

namespace qv {

// Sent to the parent when a key has been chosen; the parent reads the key's
// virtual code from where the platform keeps it.
constexpr int kCommandKeyChosen = 25;

// Waits, over a blacked-out screen, for the release of the key the player
// wants for one of the game's buttons. Arrow keys are refused: they must keep
// moving the cursor.
class KeyCaptureDialog : public Dialog {
 public:
  explicit KeyCaptureDialog(Screen* parent);

  void Draw() override;
  bool OnKey(int key, bool pressed) override;

  // An unarmed dialog first lets one key release pass by: that of the key
  // still held from opening it.
  void SetPrompt(const char* text, int keyCode, bool armed);
  const char* Prompt() const { return prompt_.CStr(); }
  // The game key (Enter, Start or Choose) the capture is for.
  int KeyCode() const { return keyCode_; }
  bool IsArmed() const { return armed_; }

 private:
  ByteString prompt_;
  int keyCode_ = 0;
  bool armed_ = false;
};

}  // namespace qv
