#pragma once
#include <memory>

#include "ui/Dialog.h"
#include "ui/PushButton.h"
#include "ui/TextView.h"
#include "util/ByteString.h"

namespace qv {

class Font;

// Commands of the text pages' Ok buttons.
constexpr int kCommandTaskClose = 23;

// A dialog showing a block of text in a text view under a title, with an
// Ok button at the bottom that sends the page's command to its parent, which
// closes and deletes the page.
class TextPage : public Dialog {
 public:
  ~TextPage() override;

  // Lays out the button and the text view and wraps the text to the view.
  void SetRect(int x, int y, int w, int h) override;
  void Draw() override;
  int OnCommand(Screen* sender, int code, int value, int extra) override;

  void SetText(const char* text);
  const char* Title() const { return title_; }
  TextView& View() const { return *view_; }
  PushButton& OkButton() const { return *ok_; }

 protected:
  TextPage(Screen* parent, bool transparent, const char* title, bool bigTitle, int command);

 private:
  const Font& TitleFont() const;

  const char* title_;
  bool bigTitle_;
  int command_;
  ByteString text_;
  std::unique_ptr<TextView> view_;
  std::unique_ptr<PushButton> ok_;
};

// What Quirkvale is and what it is made with.
class AboutPage : public TextPage {
 public:
  explicit AboutPage(Screen* parent);
};

// Advice on every part, then the desktop keys.
class HelpPage : public TextPage {
 public:
  explicit HelpPage(Screen* parent);
};

// The puzzle's own text, over the board, which shows through.
class TaskDialog : public TextPage {
 public:
  explicit TaskDialog(Screen* parent);
};

}  // namespace qv
