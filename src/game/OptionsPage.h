#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "game/Options.h"
#include "ui/Dialog.h"
#include "ui/GameKeys.h"
#include "ui/PushButton.h"

namespace qv {

class KeyCaptureDialog;
class VolumeSlider;

// Commands the page sends its parent, which then closes and deletes it (and
// writes the options file after Apply).
constexpr int kCommandOptionsApplied = 12;
constexpr int kCommandOptionsCancelled = 13;

// Button ids of the page.
constexpr int kOptionsApplyId = 1;
constexpr int kOptionsCancelId = 2;
constexpr int kOptionsSoundId = 3;
constexpr int kOptionsStartKeyId = 4;
constexpr int kOptionsChooseKeyId = 5;
constexpr int kOptionsEnterKeyId = 6;
constexpr int kOptionsMusicId = 19;

// The name a key button shows for a stored virtual key: "Enter", "App1" ..
// "App5", or " " for a key without a name.
const char* KeyName(std::uint32_t virtualKey);

// Where the page reads the virtual key of the last key-down, to store the key
// the player chose for a button.
using LastVirtualKeySource = std::function<int()>;

// The options page: sound and music switches and the volume, heard at once,
// and the keys acting as the START, CHOOSE and ENTER buttons. Edits the
// options record in place; Cancel puts back what it held at SetOptions, in
// the record and in the sound service.
class OptionsPage : public Dialog {
 public:
  explicit OptionsPage(Screen* parent);
  ~OptionsPage() override;

  void Draw() override;
  // Every key is handled here; the page remembers which are held so a key
  // capture opened by a key can let that key's release pass.
  bool OnKey(int key, bool pressed) override;
  // Lays out the controls and focuses Apply.
  void SetRect(int x, int y, int w, int h) override;
  int OnCommand(Screen* sender, int code, int value, int extra) override;

  // The record to edit (kept by reference; it must outlive the page). Takes
  // its values as the ones Cancel restores.
  void SetOptions(Options& options);
  // Without a source a chosen key leaves the record unchanged.
  void SetLastVirtualKeySource(LastVirtualKeySource source) { lastVirtualKey_ = std::move(source); }

  // The page's button with this id, or null.
  PushButton* Button(int id) const;
  VolumeSlider& Slider() const { return *slider_; }
  // The open key capture, or null.
  KeyCaptureDialog* Capture() const { return capture_.get(); }

 private:
  void PlaceControls();
  void UpdateLabels();
  void DrawTexts();
  void ToggleSound();
  void ToggleMusic();
  void Cancel();
  void OpenCapture(int buttonId, bool byStylus);
  void TakeChosenKey();
  void SetVolume(int volume);
  bool AnyKeyHeld() const;

  Options* options_ = nullptr;
  Options saved_;
  LastVirtualKeySource lastVirtualKey_;
  std::unique_ptr<PushButton> sound_;
  std::unique_ptr<PushButton> music_;
  std::unique_ptr<VolumeSlider> slider_;
  std::unique_ptr<PushButton> startKey_;
  std::unique_ptr<PushButton> chooseKey_;
  std::unique_ptr<PushButton> enterKey_;
  std::unique_ptr<PushButton> apply_;
  std::unique_ptr<PushButton> cancel_;
  std::unique_ptr<KeyCaptureDialog> capture_;
  bool held_[kGameKeyCount] = {};
};

}  // namespace qv
