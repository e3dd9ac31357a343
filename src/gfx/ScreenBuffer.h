#pragma once
#include "gfx/Surface.h"

namespace qv {

// A screen-sized surface that is the program-wide back buffer while it lives.
class ScreenBuffer {
 public:
  ScreenBuffer();
  ~ScreenBuffer();
  ScreenBuffer(const ScreenBuffer&) = delete;
  ScreenBuffer& operator=(const ScreenBuffer&) = delete;

  Surface& Get() { return surface_; }
  const Surface& Get() const { return surface_; }

 private:
  Surface surface_;
};

}  // namespace qv
