#pragma once
#include "ui/Screen.h"

namespace qv {

// Sent to the parent on every key step and every touch; the slider is the
// sender and the value is its new value.
constexpr int kCommandVolumeChanged = 26;

// A row of rising bars for a volume of 0..100: the arrow keys step it by 10,
// the stylus sets it where it touches. Always 64 x 18 pixels.
class VolumeSlider : public Screen {
 public:
  static constexpr int kWidth = 64;
  static constexpr int kHeight = 18;

  explicit VolumeSlider(Screen* parent);

  int Kind() const override;
  void Draw() override;
  bool OnKey(int key, bool pressed) override;
  bool OnStylus(int x, int y, int action) override;
  // Keeps the fixed size whatever is asked.
  void SetRect(int x, int y, int w, int h) override;

  int Value() const { return value_; }
  // Clamped to the range, so a damaged record cannot overflow the bars.
  void SetValue(int value);
  // Whether bar i (0-based) is drawn white.
  bool IsBarLit(int bar) const;
  int BarCount() const;

 private:
  int ValueAt(int px) const;
  void Change(int value);

  int minimum_ = 0;
  int maximum_ = 100;
  int step_ = 10;
  int value_ = 50;
};

}  // namespace qv
