/*
 * Word-wraps a page of text into at most kTutorialMaxLines lines, building each line in a
 * std::string and measuring it with the font.
 */
#include "game/TutorialText.h"

#include <string>

#include "gfx/Font.h"

namespace qv {

std::vector<ByteString> WrapTutorialText(const char* text, const Font& font, int limit) {
  std::vector<ByteString> lines;
  auto emit = [&lines](const std::string& s) {
    if (static_cast<int>(lines.size()) < kTutorialMaxLines) lines.emplace_back(s.c_str());
  };
  auto width = [&font](const std::string& s) { return font.TextWidth(s.c_str()); };
  const int spaceWidth = width(" ");
  std::string line = " ";
  std::string word;
  // A null text wraps like an empty one, which gives a single line of two spaces whenever the
  // limit allows it.
  const char* p = text != nullptr ? text : "";
  // The terminating NUL ends the last word like a line break does.
  for (;; ++p) {
    const char c = *p;
    if (c != ' ' && c != '\n' && c != '\0') {
      word += c;
      continue;
    }
    // The measured line includes its leading spaces, and the test is strictly narrower than the
    // limit.
    if (width(line) + spaceWidth + width(word) < limit) {
      line += ' ';
      line += word;
      if (c != ' ') {
        emit(line);
        line.assign(1, ' ');
      }
    } else {
      emit(line);
      if (c == '\n') {
        // When a word that does not fit ends a paragraph, it goes out as a line of its own, and
        // the next line starts fresh.
        emit(word);
        line.assign(1, ' ');
      } else {
        // A word that did not fit opens the next line without leading spaces.
        line = word;
      }
      if (c == '\0') emit(line);
    }
    word.clear();
    if (c == '\0') break;
  }
  return lines;
}

}  // namespace qv
