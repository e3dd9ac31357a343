/*
 * Shows a column of up to kMaxRows text rows with a 40-pixel scroll bar on its right; subclasses
 * fill the rows through AddRow and ClearRows and handle thumb drags, while the bar's arrows become
 * key presses.
 */
#include "ui/ScrolledRows.h"

#include "ui/UiResources.h"

namespace qv {

ScrolledRows::ScrolledRows(Screen* parent)
    : Screen(parent), scrollBar_(std::make_unique<ScrollBar>(this)) {
  // Making the scroll bar moves the parent's focus to it, so the focus is set back here
  // afterwards.
  if (parent_ != nullptr) parent_->SetFocus(this);
}

ScrolledRows::~ScrolledRows() = default;

int ScrolledRows::RowHeight() const {
  return SmallFont().LineHeight() + 4;
}

const char* ScrolledRows::Row(int index) const {
  return index >= 0 && index < rowCount_ ? rows_[index].Text() : nullptr;
}

void ScrolledRows::SetRect(int x, int y, int w, int h) {
  Screen::SetRect(x, y, w, h);
  // Only whole rows count: h = 100 with 14-pixel rows gives 7.
  visibleRows_ = h / RowHeight();
  scrollBar_->SetRect(x + w - 40, y, 40, h);
}

bool ScrolledRows::AddRow(const char* text) {
  if (rowCount_ >= kMaxRows) return false;
  rows_[rowCount_].Assign(text);
  ++rowCount_;
  return true;
}

void ScrolledRows::ClearRows() {
  for (int i = 0; i < rowCount_; ++i) rows_[i].Assign(static_cast<const char*>(nullptr));
  rowCount_ = 0;
  firstRow_ = 0;
  scrollBar_->SetPosition(0);
}

int ScrolledRows::OnCommand(Screen* sender, int code, int value, int extra) {
  const int key = ArrowKeyOfCommand(code, value);
  if (key >= 0) return OnKey(key, true) ? 1 : 0;
  if (code != kCommandThumbDragged) return Screen::OnCommand(sender, code, value, extra);
  OnThumbDragged(value);
  return 1;
}

}  // namespace qv
