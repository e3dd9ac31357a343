/*
 * Runs the options page: sound and music toggles, a volume slider, three key buttons, and Apply
 * and Cancel. Edits go straight into the application's options record and to the sound service.
 * SetOptions keeps a copy in saved_, which Cancel restores. A key button opens a KeyCaptureDialog
 * child. When a key is chosen, TakeChosenKey reads the last virtual key through the parent's
 * callback and stores it in the matching field. UpdateLabels refreshes the labels and re-places
 * the buttons together.
 */
#include "game/OptionsPage.h"

#include <cstdio>

#include "game/KeyCaptureDialog.h"
#include "game/VolumeSlider.h"
#include "gfx/Display.h"
#include "gfx/Surface.h"
#include "sound/SoundInterface.h"
#include "ui/UiResources.h"

namespace qv {
namespace {

constexpr const char* kSoundLabel = "SOUND:";
constexpr const char* kMusicLabel = "MUSIC:";
constexpr const char* kKeyLabels[] = {"START BUTTON:", "CHOOSE BUTTON:", "ENTER BUTTON:"};

struct KeyNameEntry {
  std::uint32_t virtualKey;
  const char* name;
};

// 134 is the navigation pad's action key, which also sends Return.
constexpr KeyNameEntry kKeyNames[] = {
    {13, "Enter"}, {134, "Enter"}, {193, "App1"}, {194, "App2"},
    {195, "App3"}, {196, "App4"},  {197, "App5"},
};

int ScreenWidth() {
  const Surface* buffer = BackBuffer();
  // With no back buffer, the platform's fixed screen size is used.
  return buffer != nullptr ? buffer->Width() : kScreenWidth;
}

int ScreenHeight() {
  const Surface* buffer = BackBuffer();
  return buffer != nullptr ? buffer->Height() : kScreenHeight;
}

int TextWidth(const char* text) {
  return BigFont().TextWidth(text);
}

// The record's volume as the slider and the sound service take it; a damaged
// file may hold anything.
int Percent(std::uint32_t volume) {
  // Unsigned, so only the upper bound needs a clamp; a stored 250 becomes 100.
  return volume > 100 ? 100 : static_cast<int>(volume);
}

const char* OnOff(std::uint16_t on) {
  // "ON " has a trailing space so both labels are three characters long.
  return on != 0 ? "ON " : "OFF";
}

void DrawWhite(const Font& font, int x, int y, const char* text) {
  if (Surface* target = BackBuffer())
    font.DrawText(*target, x, y, text, 255, 255, 255, kTextShadowed, 255, nullptr);
}

}  // namespace

const char* KeyName(std::uint32_t virtualKey) {
  for (const KeyNameEntry& entry : kKeyNames) {
    if (entry.virtualKey == virtualKey) return entry.name;
  }
  // Unknown codes give a single space rather than null, so the button still gets a label.
  return " ";
}

// The children are made in the order Up and Down walk through them: top to
// bottom as they stand on the page.
OptionsPage::OptionsPage(Screen* parent)
    : Dialog(parent, false),
      sound_(MakeButton(this, kOptionsSoundId, "ON ")),
      music_(MakeButton(this, kOptionsMusicId, "ON ")),
      slider_(std::make_unique<VolumeSlider>(this)),
      startKey_(MakeButton(this, kOptionsStartKeyId, "App1")),
      chooseKey_(MakeButton(this, kOptionsChooseKeyId, "App2")),
      enterKey_(MakeButton(this, kOptionsEnterKeyId, "Enter")),
      apply_(MakeButton(this, kOptionsApplyId, " Apply ")),
      cancel_(MakeButton(this, kOptionsCancelId, " Cancel ")) {
  // Where the main menu puts it; the parent may place it anew.
  SetRect(5, 5, ScreenWidth() - 10, ScreenHeight() - 10);
}

OptionsPage::~OptionsPage() = default;

PushButton* OptionsPage::Button(int id) const {
  for (PushButton* button : {apply_.get(), cancel_.get(), sound_.get(), music_.get(),
                             startKey_.get(), chooseKey_.get(), enterKey_.get()}) {
    // The slider is not searched; an id that no button has gives null.
    if (button->Id() == id) return button;
  }
  return nullptr;
}

void OptionsPage::SetRect(int x, int y, int w, int h) {
  Dialog::SetRect(x, y, w, h);
  PlaceControls();
  // Every placement hands focus back to Apply.
  SetFocus(apply_.get());
}

// Text buttons size themselves to their label when placed, so this also
// re-sizes a button whose label changed.
void OptionsPage::PlaceControls() {
  const int x = rect_.x.ToInt(), y = rect_.y.ToInt();
  const int w = rect_.w.ToInt(), h = rect_.h.ToInt();
  const int a = BigFont().LineHeight(), b = ButtonHeight();
  apply_->SetRect(x + b / 2, y + h - b - b / 2, 0, 0);
  cancel_->SetPosition(x + w - b / 2, y + h - b - b / 2);
  const int soundX = x + 8 + TextWidth(kSoundLabel);
  sound_->SetRect(soundX + 4, y + 2 * a, 0, 0);
  // The music button stays put whichever label the sound button shows.
  const int onWidth = TextWidth("ON ") + 4;
  music_->SetRect(soundX + onWidth + TextWidth(kMusicLabel) + 12, y + 2 * a, 0, 0);
  slider_->SetRect(x + 5, y + 5 * a, 0, 0);
  PushButton* keys[] = {startKey_.get(), chooseKey_.get(), enterKey_.get()};
  int rowY = y + 7 * a + b / 2;
  // Rows step down by half a button height plus a line, the same pitch DrawTexts uses for their
  // labels.
  for (int i = 0; i < 3; ++i, rowY += b / 2 + a) {
    keys[i]->SetRect(x + 11 + TextWidth(kKeyLabels[i]), rowY, 0, 0);
  }
}

void OptionsPage::UpdateLabels() {
  if (options_ == nullptr) return;
  sound_->SetText(OnOff(options_->soundOn));
  music_->SetText(OnOff(options_->musicOn));
  startKey_->SetText(KeyName(options_->startKey));
  chooseKey_->SetText(KeyName(options_->chooseKey));
  enterKey_->SetText(KeyName(options_->enterKey));
  PlaceControls();
}

void OptionsPage::SetOptions(Options& options) {
  options_ = &options;
  // A full copy taken before any edit; Cancel restores only the six fields this page edits.
  saved_ = options;
  slider_->SetValue(Percent(options.volume));
  UpdateLabels();
}

void OptionsPage::Draw() {
  if (!visible_) return;
  Dialog::Draw();
  DrawTexts();
  // Again, over the texts.
  Screen::Draw();
}

void OptionsPage::DrawTexts() {
  Surface* target = BackBuffer();
  if (target == nullptr) return;
  const Font& font = BigFont();
  const int x = rect_.x.ToInt(), y = rect_.y.ToInt();
  const int a = font.LineHeight(), b = ButtonHeight();
  const int screenWidth = target->Width();
  DrawWhite(MenuFont(), (screenWidth - MenuFont().TextWidth("OPTIONS")) / 2, y + 5, "OPTIONS");

  const int soundRowY = y + 2 * a + (b - a) / 2;
  DrawWhite(font, x + 8, soundRowY, kSoundLabel);
  // The music label follows the sound button's current width, while the music button is placed
  // from the fixed "ON " width.
  const int musicX = x + 8 + TextWidth(kSoundLabel) + sound_->GetRect().w.ToInt() + 8;
  DrawWhite(font, musicX, soundRowY, kMusicLabel);

  char volume[32];
  // Reads the slider, not the record, so the number shows what the slider holds.
  std::snprintf(volume, sizeof volume, "SOUND VOLUME: %d%%", slider_->Value());
  DrawWhite(font, x + 8, y + 4 * a, volume);

  const char* keysTitle = "KEYS OPTIONS:";
  const int titleWidth = TextWidth(keysTitle);
  const int titleX = (screenWidth - titleWidth) / 2, titleY = y + 6 * a + 5;
  DrawWhite(font, titleX, titleY, keysTitle);
  target->DrawLineSmooth(titleX, titleY + a, titleX + titleWidth, titleY + a, 255, 255, 255);

  // Labels sit 5 pixels below the tops of their buttons' rows.
  int rowY = y + 7 * a + 5 + b / 2;
  for (const char* label : kKeyLabels) {
    DrawWhite(font, x + 5, rowY, label);
    rowY += b / 2 + a;
  }
}

bool OptionsPage::OnKey(int key, bool pressed) {
  // Records which game keys are down, so OpenCapture can tell whether a key is still held. Keys
  // outside the range are passed on but not recorded.
  if (key >= 0 && key < kGameKeyCount) held_[key] = pressed;
  Dialog::OnKey(key, pressed);
  // Every key is reported as handled, whatever the dialog does with it.
  return true;
}

bool OptionsPage::AnyKeyHeld() const {
  for (bool held : held_) {
    if (held) return true;
  }
  return false;
}

int OptionsPage::OnCommand(Screen*, int code, int value, int extra) {
  // Sound and music toggle on press; Apply, Cancel and the key buttons act on release.
  if (code == kCommandButtonDown && value == kOptionsSoundId) {
    ToggleSound();
  } else if (code == kCommandButtonDown && value == kOptionsMusicId) {
    ToggleMusic();
  } else if (code == kCommandButtonUp && value == kOptionsApplyId) {
    Send(nullptr, kCommandOptionsApplied, 0, 0);
  } else if (code == kCommandButtonUp && value == kOptionsCancelId) {
    Cancel();
  } else if (code == kCommandButtonUp && value >= kOptionsStartKeyId &&
             value <= kOptionsEnterKeyId) {
    // extra == 0 is taken as a stylus release, which opens the capture armed.
    OpenCapture(value, extra == 0);
  } else if (code == kCommandKeyChosen) {
    TakeChosenKey();
  } else if (code == kCommandVolumeChanged) {
    // The record and the sound service both take the slider's current value.
    SetVolume(slider_->Value());
  } else {
    return 0;
  }
  return 1;
}

void OptionsPage::ToggleSound() {
  if (options_ == nullptr) return;
  // Any nonzero stored value counts as on, so a toggle always writes 0 or 1.
  options_->soundOn = options_->soundOn != 0 ? 0 : 1;
  Sound().SetSoundOn(options_->soundOn != 0);
  UpdateLabels();
}

void OptionsPage::ToggleMusic() {
  if (options_ == nullptr) return;
  options_->musicOn = options_->musicOn != 0 ? 0 : 1;
  Sound().SetMusicOn(options_->musicOn != 0);
  UpdateLabels();
}

void OptionsPage::SetVolume(int volume) {
  if (options_ == nullptr) return;
  options_->volume = static_cast<std::uint32_t>(volume);
  Sound().SetVolume(volume);
}

// The parent may delete the page on the command, so it comes last.
void OptionsPage::Cancel() {
  if (options_ != nullptr) {
    options_->soundOn = saved_.soundOn;
    options_->musicOn = saved_.musicOn;
    options_->volume = saved_.volume;
    options_->startKey = saved_.startKey;
    options_->chooseKey = saved_.chooseKey;
    options_->enterKey = saved_.enterKey;
    Sound().SetSoundOn(saved_.soundOn != 0);
    Sound().SetMusicOn(saved_.musicOn != 0);
    // The saved volume is clamped as on load, so an out-of-range value never reaches the sound
    // service.
    Sound().SetVolume(Percent(saved_.volume));
  }
  Send(nullptr, kCommandOptionsCancelled, 0, 0);
}

// A tap opens the capture armed. A key click arrives on that key's release;
// the capture then waits unarmed only while some key is still held (a pad
// key that clicks through Return releases after it), so that release is the
// one let pass and the next key the player presses is taken.
void OptionsPage::OpenCapture(int buttonId, bool byStylus) {
  // Only one capture at a time; while one is open, the key buttons do nothing.
  if (capture_ != nullptr) return;
  static constexpr const char* kPrompts[] = {"Press START button...", "Press CHOOSE button...",
                                             "Press ENTER button..."};
  static constexpr int kKeyCodes[] = {kKeyStart, kKeyChoose, kKeyEnter};
  // The three key ids must be consecutive from start to enter, the same range OnCommand checks.
  const int index = buttonId - kOptionsStartKeyId;
  capture_ = std::make_unique<KeyCaptureDialog>(this);
  // For example, Enter released on the start button with no other key down opens armed. If a pad
  // key is still held, the capture opens unarmed and lets that key's release pass.
  capture_->SetPrompt(kPrompts[index], kKeyCodes[index], byStylus || !AnyKeyHeld());
  // The capture covers the top third of the screen, less the margins.
  capture_->SetRect(5, 5, ScreenWidth() - 10, ScreenHeight() / 3);
  SetFocus(capture_.get());
}

void OptionsPage::TakeChosenKey() {
  if (capture_ == nullptr) return;
  // With no callback, or a code of 0 or below, no option changes, but the capture still closes.
  const int virtualKey = lastVirtualKey_ ? lastVirtualKey_() : 0;
  if (options_ != nullptr && virtualKey > 0) {
    const auto key = static_cast<std::uint32_t>(virtualKey);
    switch (capture_->KeyCode()) {
      case kKeyStart:
        options_->startKey = key;
        break;
      case kKeyChoose:
        options_->chooseKey = key;
        break;
      // The only other code kKeyCodes can hold is Enter's.
      default:
        options_->enterKey = key;
        break;
    }
  }
  capture_->Close();
  // The dialog is destroyed here, inside the handling of its own Send, which is why its OnKey does
  // nothing after sending.
  capture_.reset();
  // The button shows the new key's name, and focus returns to Apply.
  UpdateLabels();
  SetFocus(apply_.get());
}

}  // namespace qv
