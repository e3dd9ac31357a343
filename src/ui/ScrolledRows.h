#pragma once
#include <cstdint>
#include <memory>

#include "ui/Screen.h"
#include "ui/ScrollBar.h"
#include "util/ByteString.h"

namespace qv {

constexpr int kCommandEnter = 2;  // Enter pressed on a text view or list box
constexpr int kMaxRows = 200;

// Base of the list box and the text view: rows of small text in a column with
// a scroll bar along its right edge, on the light paper colour.
class ScrolledRows : public Screen {
 public:
  ~ScrolledRows() override;

  // Places the scroll bar along the right edge and counts the whole rows.
  void SetRect(int x, int y, int w, int h) override;
  // The bar's arrows act as the arrow keys; a dragged thumb goes to
  // OnThumbDragged; everything else goes up.
  int OnCommand(Screen* sender, int code, int value, int extra) override;

  int RowCount() const { return rowCount_; }
  // Null for a row that does not exist.
  const char* Row(int index) const;
  int VisibleRows() const { return visibleRows_; }
  int FirstRow() const { return firstRow_; }
  ScrollBar& Bar() const { return *scrollBar_; }

 protected:
  static constexpr std::uint8_t kPaperR = 203, kPaperG = 190, kPaperB = 176;

  // Also makes the scroll bar, which takes the focus while being made; the
  // parent's focus comes back to the rows.
  explicit ScrolledRows(Screen* parent);

  virtual void OnThumbDragged(int value) = 0;
  int RowHeight() const;
  // Appends a row; false when the column is full.
  bool AddRow(const char* text);
  void ClearRows();

  std::unique_ptr<ScrollBar> scrollBar_;
  ByteString rows_[kMaxRows];
  int rowCount_ = 0;
  int visibleRows_ = 0;
  int firstRow_ = 0;
};

}  // namespace qv
