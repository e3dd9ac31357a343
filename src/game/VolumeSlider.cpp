/*
 * Draws a volume slider of fixed size as a row of bars, lit up to its clamped value. Key presses
 * and stylus touches both go through Change, which clamps the value and reports it to the parent.
 * A stylus press captures the stylus, so moves that stay inside the slider keep setting the value
 * until the release frees it.
 */
#include "game/VolumeSlider.h"

#include <algorithm>

#include "gfx/Surface.h"
#include "ui/Framework.h"
#include "ui/GameKeys.h"

namespace qv {

VolumeSlider::VolumeSlider(Screen* parent) : Screen(parent) {
  Screen::SetRect(0, 0, kWidth, kHeight);
}

int VolumeSlider::Kind() const {
  return kKindSlider;
}

void VolumeSlider::SetRect(int x, int y, int, int) {
  Screen::SetRect(x, y, kWidth, kHeight);
}

void VolumeSlider::SetValue(int value) {
  value_ = std::clamp(value, minimum_, maximum_);
}

int VolumeSlider::BarCount() const {
  // With the fixed 64-pixel width this gives (64 - 4) / 6 = 10 bars. Each bar is 4 pixels wide at
  // a 6-pixel pitch, inside a 2-pixel border.
  return (rect_.w.ToInt() - 4) / 6;
}

bool VolumeSlider::IsBarLit(int bar) const {
  const int n = BarCount();
  if (bar < 0 || bar >= n) return false;
  // Bar 0 lights for any value above zero, so even a value of 1 shows.
  if (bar == 0) return value_ > 0;
  // For example, with 10 bars, a maximum of 100 and a value of 50, the bars with bar * 10 < 50
  // light up, which are bars 0 to 4.
  return bar * maximum_ / n < value_;
}

void VolumeSlider::Draw() {
  Surface* target = BackBuffer();
  if (!visible_ || target == nullptr) return;
  const int x = rect_.x.ToInt(), y = rect_.y.ToInt();
  const int w = rect_.w.ToInt(), h = rect_.h.ToInt();
  target->DrawRect(x, y, w, h, 0, 0, 0);
  const int n = BarCount();
  for (int i = 0; i < n; ++i) {
    // The heights rise from 2 pixels. With a height of 18 and 10 bars, bar 9 is 9 * 12 / 10 + 2 =
    // 12 pixels tall, and every bar rests on the same bottom line.
    const int barHeight = i * (h - 4 - 2) / n + 2;
    const int barX = x + 2 + 6 * i;
    const int barY = y + 2 + (h - 4) - barHeight;
    // Filled first so the outline stays around a lit bar.
    if (IsBarLit(i)) target->FillRect(barX, barY, 4, barHeight, 255, 255, 255);
    target->DrawRect(barX, barY, 4, barHeight, 0, 0, 0);
  }
}

// Every step is reported, also one that hits the end and changes nothing.
void VolumeSlider::Change(int value) {
  SetValue(value);
  Send(nullptr, kCommandVolumeChanged, value_, 0);
}

bool VolumeSlider::OnKey(int key, bool pressed) {
  if (!visible_) return false;
  if (!pressed || (key != kKeyLeft && key != kKeyRight)) return false;
  Change(key == kKeyLeft ? value_ - step_ : value_ + step_);
  return true;
}

// The share of the bar area left of px, in percent, as a value of the range.
int VolumeSlider::ValueAt(int px) const {
  const Fixed span = rect_.w - 4;
  const Fixed percent = Fixed(px - 2) - rect_.x;
  // For example, with the slider at x = 0 and a touch at px = 32, the code computes 30 * 100 / 60
  // = 50, which gives a value of 50 on the 0..100 range.
  const Fixed p = percent * 100 / span;
  const Fixed value = Fixed(minimum_) + Fixed(maximum_ - minimum_) * p / 100;
  return std::clamp(value.ToInt(), minimum_, maximum_);
}

bool VolumeSlider::OnStylus(int x, int y, int action) {
  if (!visible_) return false;
  // The capture is read before a press sets it, so only later moves and the release depend on it.
  const bool captured = StylusCaptureWidget() == this;
  if (action == kStylusPress) {
    SetStylusCapture(this);
    Change(ValueAt(x));
  } else if (action == kStylusMove && captured && BoxHolds(rect_, x, y)) {
    Change(ValueAt(x));
  } else if (action == kStylusRelease && captured) {
    ClearStylusCapture();
  }
  // Every stylus event that reaches a visible slider is reported as handled, captured or not.
  return true;
}

}  // namespace qv
