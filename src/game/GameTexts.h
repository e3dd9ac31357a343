#pragma once

namespace qv {

// The about page's text.
extern const char* const kAboutText;
// The help page's two blocks: the parts from the squirrel cage to the carrot,
// then the rest of the parts and the desktop keys.
extern const char* const kHelpTextParts;
extern const char* const kHelpTextMore;

}  // namespace qv
