/*
 * Lays out and drives a popup grid of icons from which one command is chosen. Items are added
 * first, then Layout fixes columns and rows, centres the grid and captures the stylus; IconBox
 * maps an item index to its cell and serves both drawing and hit testing. Keys move the selection
 * on press and send the choice on release, while the stylus selects on press and move and answers
 * on release.
 */
#include "game/board/IconGrid.h"

#include <algorithm>

#include "game/IconTable.h"
#include "game/board/BoardCommands.h"
#include "game/board/FlatPanel.h"
#include "gfx/Surface.h"
#include "ui/Framework.h"
#include "ui/GameKeys.h"
#include "ui/UiResources.h"
#include "util/ByteString.h"

namespace qv {
namespace {

// The margin around the cells: the cell outlines start 3 pixels in, the
// icons 4.
constexpr int kGridMargin = 8;
constexpr int kIconInset = 4;
constexpr std::uint8_t kSelR = 247, kSelG = 136, kSelB = 99;

}  // namespace

IconGrid::IconGrid(Screen* parent, const IconTable* icons) : Screen(parent), icons_(icons) {}

IconGrid::~IconGrid() = default;

bool IconGrid::AddItem(int iconNumber, int command, int count) {
  if (icons_ == nullptr || itemCount_ >= kIconGridMaxItems) return false;
  const int slot = icons_->FindSlot(iconNumber);
  if (slot < 0) return false;
  // The table slot is stored rather than the icon number, so drawing needs no further lookup.
  items_[itemCount_++] = {slot, command, count};
  return true;
}

void IconGrid::Layout(int maxWidth, int maxHeight) {
  if (maxWidth != 0 && maxHeight != 0) {
    width_ = maxWidth;
    height_ = maxHeight;
  }
  // A back buffer too narrow for one cell still gets one column.
  columns_ = std::max(1, (width_ - kGridMargin) / kIconCell);
  // Example: 150 wide gives (150 - 8) / 27 = 5 columns, and the width shrinks to 5 * 27 + 8 = 143.
  width_ = columns_ * kIconCell + kGridMargin;
  // Rows round up from layoutCount_, which is reset just after: 7 in 5 columns give 2 rows, 2 * 27
  // + 8 = 62 pixels high.
  const int rows = (layoutCount_ + columns_ - 1) / columns_;
  height_ = rows * kIconCell + kGridMargin;
  selected_ = 0;
  layoutCount_ = 0;
  const Surface* screen = BackBuffer();
  const int w = screen != nullptr ? screen->Width() : 0;
  const int h = screen != nullptr ? screen->Height() : 0;
  // The back buffer counts as 0 x 0 when there is none.
  SetRect((w - width_) / 2, (h - height_) / 2, width_, height_);
  SetStylusCapture(this);
}

Box IconGrid::IconBox(int i) const {
  // Row-major: with 5 columns, item 7 sits in column 2, row 1, its icon 4 pixels inside the cell.
  const int column = i % columns_, row = i / columns_;
  return Box(Fixed(rect_.x.ToInt() + kIconCell * column + kIconInset),
             Fixed(rect_.y.ToInt() + kIconCell * row + kIconInset), Fixed(kIconSize - 1),
             Fixed(kIconSize - 1));
}

int IconGrid::ItemAt(int x, int y) const {
  for (int i = 0; i < itemCount_; ++i) {
    if (BoxHolds(IconBox(i), x, y)) return i;
  }
  return -1;
}

int IconGrid::SelectedCommand() const {
  // A selection outside the items, as in an empty grid, answers as a cancel.
  return selected_ >= 0 && selected_ < itemCount_ ? items_[selected_].command : kToolClose;
}

void IconGrid::Draw() {
  Surface* target = BackBuffer();
  if (!visible_ || state_ == 0 || target == nullptr) return;
  DrawFlatPanel(*this);
  for (int i = 0; i < itemCount_; ++i) DrawItem(*target, i);
  Screen::Draw();
}

void IconGrid::DrawItem(Surface& target, int i) const {
  const Box icon = IconBox(i);
  const int x = icon.x.ToInt() - kIconInset, y = icon.y.ToInt() - kIconInset;
  const Icon* picture = icons_ != nullptr ? icons_->At(items_[i].slot) : nullptr;
  if (picture != nullptr && picture->surface != nullptr) {
    picture->surface->DrawTo(target, x + kIconInset, y + kIconInset, 0, 0, 0);
  }
  if (i == selected_) {
    // Two nested rectangles make a two-pixel frame on the selected icon's edge.
    target.DrawRect(x + 4, y + 4, kIconSize, kIconSize, kSelR, kSelG, kSelB);
    target.DrawRect(x + 5, y + 5, kIconSize - 2, kIconSize - 2, kSelR, kSelG, kSelB);
  }
  target.DrawRect(x + 3, y + 3, kIconCell, kIconCell, 0, 0, 0);
  // A count of -1 prints nothing; 0 and any other value are printed near the cell's lower right.
  if (items_[i].count != -1) {
    ByteString text;
    text.Format("%d", items_[i].count);
    SmallFont().DrawText(target, x + 20, y + 18, text.CStr(), 255, 255, 255, kTextShadowed, 255,
                         nullptr);
  }
}

// Moves are taken on the press, the answer on the release, so the release of
// the key that opened the popup (latched by the board) never answers it.
bool IconGrid::OnKey(int key, bool pressed) {
  if (state_ != kIconGridActive) return false;
  if (pressed) {
    int next = selected_;
    if (key == kKeyRight) next = selected_ + 1;
    if (key == kKeyLeft) next = selected_ - 1;
    if (key == kKeyUp) next = selected_ - columns_;
    if (key == kKeyDown) next = selected_ + columns_;
    // Left and Right step through items in order across rows; a move off the grid is ignored and
    // keeps the selection.
    if (next >= 0 && next < itemCount_) selected_ = next;
    return true;
  }
  // Sending may delete this popup: nothing is touched after it.
  if (key == kKeyEnter || key == kKeyStart) {
    Send(nullptr, kCommandTool, SelectedCommand(), 0);
  } else if (key == kKeyChoose) {
    Send(nullptr, kCommandTool, kToolClose, 0);
  }
  return true;
}

bool IconGrid::OnStylus(int x, int y, int action) {
  const int hit = ItemAt(x, y);
  // A release answers with whatever icon lies under it, a cancel when none does, and frees the
  // stylus first because sending may delete this popup.
  if (action == kStylusRelease) {
    if (StylusCaptureWidget() == this) ClearStylusCapture();
    Send(nullptr, kCommandTool, hit >= 0 ? items_[hit].command : kToolClose, 0);
    return true;
  }
  // Presses and moves only select; a drag off every icon keeps the last one selected.
  if (hit >= 0) selected_ = hit;
  return true;
}

}  // namespace qv
