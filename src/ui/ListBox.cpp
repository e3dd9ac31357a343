/*
 * A scrollable list of text rows built on ScrolledRows: selected_ is the chosen row and firstRow_
 * the top visible one. Keys, taps and thumb drags change the selection and shift firstRow_ so the
 * selection stays in view. Select also moves the scroll bar, while a drag, which has already moved
 * it, does not. Draw paints paper and a border, then each visible row through DrawRow.
 */
#include "ui/ListBox.h"

#include <algorithm>

#include "gfx/Surface.h"
#include "ui/GameKeys.h"
#include "ui/UiResources.h"

namespace qv {

ListBox::ListBox(Screen* parent) : ScrolledRows(parent) {}

ListBox::~ListBox() = default;

int ListBox::Kind() const {
  return kKindListBox;
}

void ListBox::SetRect(int x, int y, int w, int h) {
  // A height of 100 with 12-pixel rows becomes 96.
  ScrolledRows::SetRect(x, y, w, h / RowHeight() * RowHeight());
}

void ListBox::AddItem(const char* text, bool mark, bool locked) {
  if (!AddRow(text)) return;
  rowMarked_[rowCount_ - 1] = mark;
  rowLocked_[rowCount_ - 1] = locked;
  // The range ends at the last row index but is at least 1: five rows give 0..4, and one row gives
  // 0..1.
  scrollBar_->SetRange(0, std::max(1, rowCount_ - 1));
}

void ListBox::SetItem(int index, const char* text, bool mark) {
  if (index < 0 || index >= rowCount_) return;
  rows_[index].Assign(text);
  rowMarked_[index] = mark;
}

void ListBox::DrawRow(Surface& target, int row, int y, const Box& clip) const {
  const Font& font = SmallFont();
  const int x = rect_.x.ToInt();
  const int barWidth = clip.w.ToInt();
  const bool selected = row == selected_;
  // Ink is 10 for plain rows and 255 on the black selection bar; locked rows use 128, or 170 on a
  // grey bar when selected.
  std::uint8_t ink = 10;
  if (rowLocked_[row]) {
    ink = selected ? 170 : 128;
    // The bar starts 2 pixels above y because Draw places text 2 pixels below the row top.
    if (selected) target.FillRect(x, y - 2, barWidth, RowHeight(), 128, 128, 128);
  } else if (selected) {
    ink = 255;
    target.FillRect(x, y - 2, barWidth, RowHeight(), 0, 0, 0);
  }
  if (!rowMarked_[row]) {
    font.DrawText(target, x + 2, y, rows_[row].CStr(), ink, ink, ink, kTextPlain, 255, &clip);
    return;
  }
  // 18 pixels from the right edge, but never under a wide scroll bar; a long
  // text stops short of the mark instead of running under it.
  const int markX = std::min(x + 2 + rect_.w.ToInt() - 20, x + barWidth - font.TextWidth("+"));
  Box textClip = clip;
  // The clipped text ends 2 pixels before the mark and never gets a negative width.
  textClip.w = Fixed(std::max(0, markX - 2 - x));
  font.DrawText(target, x + 2, y, rows_[row].CStr(), ink, ink, ink, kTextPlain, 255, &textClip);
  font.DrawText(target, markX, y, "+", 0, selected ? 255 : 128, 0, kTextPlain, 255, &clip);
}

void ListBox::Draw() {
  if (!visible_) return;
  Surface* target = BackBuffer();
  if (target == nullptr) return;
  const int x = rect_.x.ToInt(), y = rect_.y.ToInt(), w = rect_.w.ToInt(), h = rect_.h.ToInt();
  const int sb = scrollBar_->GetRect().w.ToInt();
  if (transparent_) {
    target->FillRect(x, y, w - sb, h, kPaperR, kPaperG, kPaperB);
    target->FillRectAlpha(x + w - sb, y, sb, h, kPaperR, kPaperG, kPaperB, opacity_);
  } else {
    target->FillRect(x, y, w, h, kPaperR, kPaperG, kPaperB);
  }
  target->DrawRect(x, y, w, h, 0, 0, 0);
  // The clip leaves out the scroll bar column.
  const Box clip(Fixed(x), Fixed(y), Fixed(w - sb), Fixed(h));
  const int last = std::min(rowCount_, firstRow_ + visibleRows_);
  for (int row = firstRow_, k = 0; row < last; ++row, ++k) {
    DrawRow(*target, row, y + 2 + k * RowHeight(), clip);
  }
  Screen::Draw();
}

void ListBox::Select(int row) {
  selected_ = row;
  scrollBar_->SetPosition(selected_);
}

bool ListBox::OnKey(int key, bool pressed) {
  if (!visible_) return false;
  if (!pressed) return true;
  if (key == kKeyUp || key == kKeyDown) {
    const int row = selected_ + (key == kKeyUp ? -1 : 1);
    if (row < 0 || row >= rowCount_) return true;
    int first = firstRow_;
    if (row < first) first -= 1;
    // Shifts the window by one row. With 5 visible and top 0, moving down to row 5 makes top 1,
    // kept only while it stays within 0..rowCount - visibleRows.
    if (row > first + visibleRows_ - 1) first += 1;
    if (first >= 0 && first <= rowCount_ - visibleRows_) firstRow_ = first;
    Select(row);
  } else if (key == kKeyEnter) {
    Send(nullptr, kCommandEnter, 0, 0);
  }
  return true;
}

bool ListBox::OnStylus(int x, int y, int action) {
  if (!visible_) return false;
  if (x >= scrollBar_->GetRect().x.ToInt()) return Screen::OnStylus(x, y, action);
  if (action == kStylusPress) {
    // Uses the row top, not the text offset: with rect y 40 and 12-pixel rows, y 65 gives
    // firstRow_ + 2.
    const int row = firstRow_ + (y - rect_.y.ToInt()) / RowHeight();
    // The empty space below the last row selects nothing.
    if (row >= 0 && row < rowCount_) Select(row);
  }
  return true;
}

void ListBox::OnThumbDragged(int value) {
  if (rowCount_ == 0) return;
  const int row = std::clamp(value, 0, rowCount_ - 1);
  selected_ = row;  // the bar already shows where it was dragged to
  if (row > firstRow_ + visibleRows_ - 1) firstRow_ = row - visibleRows_ + 1;
  // Keeps the dragged row in the window, scrolling just far enough.
  if (row < firstRow_) firstRow_ = row;
  if (firstRow_ < 0) firstRow_ = 0;
}

}  // namespace qv
