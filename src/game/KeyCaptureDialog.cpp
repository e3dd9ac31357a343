#include "game/KeyCaptureDialog.h"

#include <sstream>
#include <string>
#include <vector>

#include "gfx/Surface.h"
#include "ui/GameKeys.h"
#include "ui/UiResources.h"

namespace qv {
namespace {

bool IsArrow(int key) {
  return key == kKeyLeft || key == kKeyRight || key == kKeyUp || key == kKeyDown;
}

// Breaks the text at spaces into lines no wider than width; a word wider than
// that stands alone.
std::vector<std::string> WrapText(const Font& font, const char* text, int width) {
  std::vector<std::string> lines;
  std::istringstream words(text != nullptr ? text : "");
  std::string word, line;
  while (words >> word) {
    const std::string longer = line.empty() ? word : line + " " + word;
    if (!line.empty() && font.TextWidth(longer.c_str()) > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = longer;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace

KeyCaptureDialog::KeyCaptureDialog(Screen* parent) : Dialog(parent, false) {}

void KeyCaptureDialog::SetPrompt(const char* text, int keyCode, bool armed) {
  prompt_.Assign(text);
  keyCode_ = keyCode;
  armed_ = armed;
}

void KeyCaptureDialog::Draw() {
  Surface* target = BackBuffer();
  if (!visible_ || target == nullptr) return;
  target->Clear(0, 0, 0);
  Dialog::Draw();
  // The refusal is wider than the screen in the big font, so the prompt wraps.
  const Font& font = BigFont();
  const int x = rect_.x.ToInt() + 5;
  int y = rect_.y.ToInt() + 5;
  for (const std::string& line : WrapText(font, prompt_.CStr(), rect_.w.ToInt() - 10)) {
    font.DrawText(*target, x, y, line.c_str(), 255, 255, 255, kTextShadowed, 255, nullptr);
    y += font.LineHeight();
  }
}

// The chosen key is taken on its release, so there is nothing left of it to
// latch: a latch now would only swallow the player's next press of it.
// Sending lets the parent delete this dialog, so nothing follows the Send.
bool KeyCaptureDialog::OnKey(int key, bool pressed) {
  if (!visible_) return false;
  if (pressed) return true;
  if (!armed_) {
    armed_ = true;
    return true;
  }
  if (IsArrow(key)) {
    prompt_.Assign("Please, don't choose this key");
    return true;
  }
  Send(nullptr, kCommandKeyChosen, 0, 0);
  return true;
}

}  // namespace qv
