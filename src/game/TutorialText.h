#pragma once
#include <vector>

#include "util/ByteString.h"

namespace qv {

class Font;

// The tutorial screen keeps at most this many lines of a page's text.
constexpr int kTutorialMaxLines = 30;
// Left and right margins of the text together, in pixels.
constexpr int kTutorialTextMargin = 8;

// Word-wraps a tutorial page's text for the lower half of the screen: each
// paragraph ("\n") starts a new line, its first line begins with two spaces
// and its continuation lines with none. A word is appended while the line,
// a space and the word together stay narrower than `limit` pixels in `font`;
// a word too wide for any line gets a line of its own. Lines past
// kTutorialMaxLines are dropped.
std::vector<ByteString> WrapTutorialText(const char* text, const Font& font, int limit);

}  // namespace qv
