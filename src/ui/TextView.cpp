/*
 * Shows read-only text as wrapped rows. SetText clears the rows and runs a Wrapper, which breaks
 * the text to the width left of the scroll bar and hands each line back through AddLine. The keys,
 * the bar's arrows and thumb drags all move the first shown row through ScrollTo, which also moves
 * the thumb.
 */
#include "ui/TextView.h"

#include <algorithm>
#include <string>

#include "gfx/Surface.h"
#include "ui/GameKeys.h"
#include "ui/UiResources.h"

namespace qv {
namespace {

// Builds the lines of one wrapped text. Runs of spaces count as one gap.
class Wrapper {
 public:
  Wrapper(const Font& font, int width, TextView& view) : font_(font), width_(width), view_(view) {}

  // Scans up to and including the NUL: a space ends a word, while a newline or the NUL also ends
  // the line, so a text ending in a newline stores one more line that holds only the indent.
  void Run(const char* text) {
    std::string word;
    for (const char* p = text;; ++p) {
      const char c = *p;
      if (c != ' ' && c != '\n' && c != 0) {
        word += c;
        continue;
      }
      if (!word.empty()) Place(word);
      word.clear();
      if (c == ' ') continue;
      Store();
      if (c == 0) return;
    }
  }

 private:
  void Place(const std::string& word) {
    const bool fits =
        font_.TextWidth(line_.c_str()) + font_.TextWidth(word.c_str()) + font_.TextWidth(" ") <
        width_;
    // A word too wide for any line stands alone on one instead of leaving an
    // empty line before it.
    if (fits || !hasWord_) {
      line_ += " " + word;
    } else {
      view_.AddLine(line_.c_str(), 0);
      line_ = word;
    }
    hasWord_ = true;
  }
  void Store() {
    view_.AddLine(line_.c_str(), 0);
    // Each new paragraph starts with a two-space indent, and its first word adds one more space;
    // lines made by wrapping start with no indent.
    line_ = "  ";
    hasWord_ = false;
  }

  const Font& font_;
  int width_;
  TextView& view_;
  std::string line_ = "  ";
  bool hasWord_ = false;
};

}  // namespace

TextView::TextView(Screen* parent, int listMode) : ScrolledRows(parent), listMode_(listMode) {}

TextView::~TextView() = default;

int TextView::Kind() const {
  return kKindTextView;
}

void TextView::SetText(const char* text) {
  ClearRows();
  if (text == nullptr) return;
  Wrapper(SmallFont(), rect_.w.ToInt() - scrollBar_->GetRect().w.ToInt(), *this).Run(text);
}

void TextView::AddLine(const char* text, std::uint8_t flag) {
  if (!AddRow(text)) return;
  flags_[rowCount_ - 1] = flag;
  // The range is the number of rows beyond one screenful, and at least 1: 30 rows with 10 whole
  // rows shown give 0 to 20.
  scrollBar_->SetRange(0, std::max(1, rowCount_ - rect_.h.ToInt() / RowHeight()));
}

void TextView::Draw() {
  if (!visible_) return;
  Surface* target = BackBuffer();
  if (target == nullptr) return;
  const int x = rect_.x.ToInt(), y = rect_.y.ToInt(), w = rect_.w.ToInt(), h = rect_.h.ToInt();
  if (transparent_) {
    // When transparent, only the scroll bar's strip is tinted with the paper colour at opacity_;
    // the rows get no background.
    const Box bar = scrollBar_->GetRect();
    target->FillRectAlpha(bar.x.ToInt(), bar.y.ToInt(), bar.w.ToInt(), bar.h.ToInt(), kPaperR,
                          kPaperG, kPaperB, opacity_);
  } else {
    target->FillRect(x, y, w, h, kPaperR, kPaperG, kPaperB);
  }
  target->DrawRect(x, y, w, h, 0, 0, 0);
  const Box clip(Fixed(x), Fixed(y), Fixed(w - 2), Fixed(h - 1));
  // One row past the visible ones is drawn so that a partly shown row at the bottom appears; mode
  // 0 clips it to the frame, and other modes draw it unclipped.
  const int last = std::min(rowCount_, firstRow_ + visibleRows_ + 1);
  for (int i = firstRow_, k = 0; i < last; ++i, ++k) {
    const int ty = y + 2 + k * RowHeight();
    if (listMode_ == 0) {
      SmallFont().DrawText(*target, x + 2, ty, rows_[i].CStr(), 255, 255, 255, kTextShadowed, 255,
                           &clip);
    } else {
      SmallFont().DrawText(*target, x + 2, ty, rows_[i].CStr(), 10, 10, 10, kTextPlain, 255,
                           nullptr);
    }
  }
  Screen::Draw();
}

void TextView::ScrollTo(int line) {
  // Lines that would leave empty space below the last row are refused, so a key press at either
  // end does nothing.
  if (line < 0 || line > rowCount_ - visibleRows_) return;
  firstRow_ = line;
  scrollBar_->SetPosition(firstRow_);
}

bool TextView::OnKey(int key, bool pressed) {
  if (!visible_) return false;
  if (!pressed) return true;
  if (key == kKeyUp) ScrollTo(firstRow_ - 1);
  if (key == kKeyDown) ScrollTo(firstRow_ + 1);
  if (key == kKeyEnter) Send(nullptr, kCommandEnter, 0, 0);
  return true;
}

bool TextView::OnStylus(int x, int y, int action) {
  if (!visible_) return false;
  if (x < scrollBar_->GetRect().x.ToInt()) return true;  // the text itself takes no taps
  return Screen::OnStylus(x, y, action);
}

void TextView::OnThumbDragged(int value) {
  ScrollTo(std::clamp(value, 0, std::max(0, rowCount_ - visibleRows_)));
}

}  // namespace qv
