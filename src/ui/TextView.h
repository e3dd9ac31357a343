#pragma once
#include <cstdint>

#include "ui/ScrolledRows.h"

namespace qv {

// Read-only word-wrapped text with a scroll bar (the about and help pages).
class TextView : public ScrolledRows {
 public:
  // listMode 0 is the text view of the pages; other modes draw dark plain text
  // without clipping.
  TextView(Screen* parent, int listMode);
  ~TextView() override;

  int Kind() const override;
  void Draw() override;
  bool OnKey(int key, bool pressed) override;
  bool OnStylus(int x, int y, int action) override;

  // Replaces the lines by the text broken to the width left of the scroll bar.
  void SetText(const char* text);
  void AddLine(const char* text, std::uint8_t flag);

 private:
  void OnThumbDragged(int value) override;
  void ScrollTo(int line);

  std::uint8_t flags_[kMaxRows] = {};
  int listMode_;
};

}  // namespace qv
