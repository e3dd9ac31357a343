#include "platform/XErrors.h"

#include <X11/Xlib.h>

namespace qv {
namespace {

int IgnoreProtocolError(Display* /*display*/, XErrorEvent* /*error*/) {
  return 0;
}

}  // namespace

// Set before SDL opens the display: SDL keeps the handler it finds and puts
// it back when the display closes, so the window's last requests during
// shutdown are covered too. Harmless when the display is not X11.
void SurviveXProtocolErrors() {
  XSetErrorHandler(&IgnoreProtocolError);
}

}  // namespace qv
