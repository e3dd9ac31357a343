/*
 * Passes a frame when its length or bytes differ from the stored copy of the last frame passed, or
 * after Invalidate.
 */
#include "platform/FrameGate.h"

#include <cstring>

namespace qv {

bool FrameGate::ShouldPresent(const std::uint16_t* frame, int count) {
  if (frame == nullptr || count <= 0) return false;
  const auto n = static_cast<std::size_t>(count);
  const bool same =
      shown_.size() == n && std::memcmp(shown_.data(), frame, n * sizeof(std::uint16_t)) == 0;
  if (same && !invalid_) return false;
  shown_.assign(frame, frame + n);
  invalid_ = false;
  return true;
}

}  // namespace qv
