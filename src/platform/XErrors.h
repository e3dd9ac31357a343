#pragma once

namespace qv {

// On X11, a protocol error (a request about a window that has just gone,
// such as a drag source or a helper's window) only fails that request
// instead of ending the program as Xlib's default does. A lost connection
// still ends it.
void SurviveXProtocolErrors();

}  // namespace qv
