#pragma once
#include <cstdint>
#include <vector>

namespace qv {

// Lets a frame through to the display only when it differs from the last one
// shown, or when the window lost its picture (exposed, resized, fullscreen).
// A still scene then costs one compare per tick instead of an upload and a
// buffer swap, so an idle game leaves the processor and the compositor alone.
class FrameGate {
 public:
  // True when frame (count pixels) must be presented; it is remembered as
  // shown.
  bool ShouldPresent(const std::uint16_t* frame, int count);
  // The window needs its picture again, changed or not.
  void Invalidate() { invalid_ = true; }

 private:
  std::vector<std::uint16_t> shown_;
  bool invalid_ = true;
};

}  // namespace qv
