#pragma once
#include <cstdint>

#include "ui/ScrolledRows.h"

namespace qv {

class Surface;

// A column of selectable text rows with greyed (locked) rows, optional green
// "+" marks and a scroll bar whose position is the selected row.
class ListBox : public ScrolledRows {
 public:
  // Also asks the parent to focus the list.
  explicit ListBox(Screen* parent);
  ~ListBox() override;

  int Kind() const override;
  void Draw() override;
  bool OnKey(int key, bool pressed) override;
  bool OnStylus(int x, int y, int action) override;
  // Cuts the height to whole rows.
  void SetRect(int x, int y, int w, int h) override;

  void AddItem(const char* text, bool mark, bool locked);
  // Ignored for a row that does not exist.
  void SetItem(int index, const char* text, bool mark);
  int Selected() const { return selected_; }
  // Whether a row is greyed; false for a row that does not exist.
  bool IsLocked(int index) const {
    return index >= 0 && index < rowCount_ && rowLocked_[index] != 0;
  }

 private:
  void OnThumbDragged(int value) override;
  void Select(int row);
  void DrawRow(Surface& target, int row, int y, const Box& clip) const;

  std::uint8_t rowMarked_[kMaxRows] = {};
  std::uint8_t rowLocked_[kMaxRows] = {};
  int selected_ = 0;
};

}  // namespace qv
