/*
 * Creates a screen-sized surface and makes it the back buffer. On destruction it clears the global
 * only if it still points here.
 */
#include "gfx/ScreenBuffer.h"

#include "gfx/Display.h"

namespace qv {

ScreenBuffer::ScreenBuffer() {
  surface_.Create(kScreenWidth, kScreenHeight);
  SetBackBuffer(&surface_);
}

ScreenBuffer::~ScreenBuffer() {
  if (BackBuffer() == &surface_) SetBackBuffer(nullptr);
}

}  // namespace qv
