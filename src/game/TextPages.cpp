/*
 * Shows a titled page of text in a dialog, with an Ok button that reports the page's close command
 * to its parent. The stored text is handed to the text view again on every relayout, so it always
 * wraps to the view's current size. The subclasses differ only in title, transparency, title font
 * and close command; the help page joins its two text blocks into one text.
 */
#include "game/TextPages.h"

#include <string>

#include "game/GameTexts.h"
#include "game/MainMenu.h"
#include "gfx/Surface.h"
#include "ui/UiResources.h"

namespace qv {

TextPage::TextPage(Screen* parent, bool transparent, const char* title, bool bigTitle, int command)
    : Dialog(parent, transparent),
      title_(title),
      bigTitle_(bigTitle),
      command_(command),
      view_(std::make_unique<TextView>(this, 0)),
      ok_(std::make_unique<PushButton>(this)) {
  // OnCommand takes only a button-up with value 1, so this id is what marks the Ok button.
  ok_->SetId(1);
  ok_->SetText(" Ok ");
}

TextPage::~TextPage() = default;

const Font& TextPage::TitleFont() const {
  return bigTitle_ ? BigFont() : MenuFont();
}

void TextPage::SetRect(int x, int y, int w, int h) {
  Dialog::SetRect(x, y, w, h);
  const int b = ButtonHeight();
  const int t = TitleFont().LineHeight();
  // The button's top sits one and a half button heights above the bottom edge; a width and height
  // of 0 are passed.
  ok_->SetRect(x + w / 2 - ButtonWidth(*ok_) / 2, y + h - b / 2 - b, 0, 0);
  // Two title lines are left on top and two button heights below. For example, with a title line
  // of 12, a button height of 20 and a page height of 200, the view starts 24 pixels down and is
  // 136 tall.
  view_->SetRect(x + 5, y + 2 * t, w - 10, h - 2 * b - 2 * t);
  // The text can be set before the first layout, because it is kept in text_ and fed to the view
  // here.
  view_->SetText(text_.CStr());
}

void TextPage::SetText(const char* text) {
  text_.Assign(text);
  view_->SetText(text_.CStr());
}

void TextPage::Draw() {
  if (!visible_) return;
  Dialog::Draw();
  Surface* target = BackBuffer();
  if (target == nullptr) return;
  const Font& font = TitleFont();
  // The title is centred across the whole back buffer rather than the dialog, and sits half a line
  // below the dialog's top.
  font.DrawText(*target, (target->Width() - font.TextWidth(title_)) / 2,
                rect_.y.ToInt() + font.LineHeight() / 2, title_, 255, 255, 255, kTextShadowed, 255,
                nullptr);
}

// Sending closes this page: nothing is touched after it.
int TextPage::OnCommand(Screen*, int code, int value, int) {
  if (code != kCommandButtonUp || value != 1) return 0;
  Send(nullptr, command_, 0, 0);
  return 1;
}

AboutPage::AboutPage(Screen* parent) : TextPage(parent, false, "ABOUT", false, kCommandAboutClose) {
  SetText(kAboutText);
}

// The two blocks follow each other as paragraphs of one text.
HelpPage::HelpPage(Screen* parent) : TextPage(parent, false, "HELP", false, kCommandHelpClose) {
  SetText((std::string(kHelpTextParts) + "\n" + kHelpTextMore).c_str());
}

TaskDialog::TaskDialog(Screen* parent) : TextPage(parent, true, "Task:", true, kCommandTaskClose) {}

}  // namespace qv
