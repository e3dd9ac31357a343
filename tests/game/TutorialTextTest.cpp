/*
 * Checks WrapTutorialText two ways. The first is a table of hand-worked cases on a block font
 * whose glyph widths are asserted first. The second runs every shipped tutorial page through the
 * real small font at the width the tutorial uses. Each result is turned into plain strings so that
 * a failure prints the whole wrapped text next to the expected lines.
 */
#include "game/TutorialText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Progress.h"
#include "gfx/Font.h"
#include "puzzle/Puzzle.h"
#include "support/TempDir.h"
#include "support/UiFixture.h"
#include "ui/UiResources.h"
#include "util/Folders.h"

namespace qv::test {
namespace {

// Keeps the order and count of the wrapped lines. Copying to std::string lets EXPECT_EQ compare
// whole vectors and print a readable difference.
std::vector<std::string> Texts(const std::vector<ByteString>& lines) {
  std::vector<std::string> out;
  for (const ByteString& l : lines) out.emplace_back(l.Text());
  return out;
}

// `limit` is the pixel width handed to the wrapper. `lines` is the exact expected output, indent
// spaces included. `name` labels a failing case.
struct WrapCase {
  const char* name;
  const char* text;
  int limit;
  std::vector<std::string> lines;
};

// Block font: every character 8 pixels wide, a space 4, so " " + " " + "aaa"
// is 32 wide.
TEST(TutorialText, WrapsByTheRule) {
  TempDir dir;
  Font font;
  ASSERT_TRUE(MakeBlockFont(font, dir.File("block.bmp"), 8, 10, 6));
  font.SetLetterSpacing(1);
  // These asserts pin the widths that the table's arithmetic depends on. If the font's
  // construction or its letter spacing changes, the test stops here instead of failing case by
  // case.
  ASSERT_EQ(font.TextWidth("a"), 8);
  ASSERT_EQ(font.TextWidth(" "), 4);
  const WrapCase cases[] = {
      {"two paragraphs, each indented", "Go on.\nStop.", 232, {"  Go on.", "  Stop."}},
      // 32 + 4 + 24 = 60 is not below 60: the word moves on.
      {"continuation lines start flush", "aaa bbb ccc", 60, {"  aaa", "bbb ccc"}},
      {"a word that misses the break stands alone", "aaa bbb\nccc", 60, {"  aaa", "bbb", "  ccc"}},
      {"a word wider than the limit", "abcdefghij", 60, {" ", "abcdefghij"}},
      {"an empty text is one blank line", "", 60, {"  "}},
  };
  // EXPECT rather than ASSERT, so every failing case is reported, each tagged with its name.
  for (const WrapCase& c : cases) {
    EXPECT_EQ(Texts(WrapTutorialText(c.text, font, c.limit)), c.lines) << c.name;
  }
  // Forty line breaks in a row would give one paragraph per break. The result must be exactly
  // kTutorialMaxLines long, so the cap is both reached and enforced.
  const std::string manyBreaks(40, '\n');
  EXPECT_EQ(static_cast<int>(WrapTutorialText(manyBreaks.c_str(), font, 60).size()),
            kTutorialMaxLines);
}

// The shipped pages as the tutorial shows them: the real small font across
// the 240-pixel screen; every text fits the lower half above the buttons and
// uses only characters the font draws.
TEST(TutorialText, ShippedPagesFitTheirHalf) {
  // Page numbers run from 1 to kPages inclusive, as TutorialPath takes them. kMaxLines is how many
  // lines fit in the lower half above the buttons.
  constexpr int kPages = 16;
  constexpr int kMaxLines = 9;
  constexpr int kScreenWidth = 240;
  UiResourceSet fonts;
  fonts.Load(ImagesFolder().CStr());
  ASSERT_TRUE(fonts.small.IsLoaded());
  for (int page = 1; page <= kPages; ++page) {
    const ByteString path = TutorialPath(page);
    ByteString text;
    ASSERT_TRUE(ReadPuzzleText(path.CStr(), &text)) << path.Text();
    ASSERT_FALSE(text.Empty()) << path.Text();
    // Each byte must be a newline or lie inside the font's drawable range. The cast to unsigned
    // char keeps bytes above 127 from comparing as negative values.
    for (const char* p = text.CStr(); *p != '\0'; ++p) {
      const unsigned char c = static_cast<unsigned char>(*p);
      EXPECT_TRUE(c == '\n' || (c >= kFontFirstChar && c <= kFontLastDrawable))
          << path.Text() << ": character " << int(c);
    }
    // The wrap width and the width check below use the same value. The check is strict because the
    // table above shows that a line exactly at the limit does not fit.
    const std::vector<ByteString> lines =
        WrapTutorialText(text.CStr(), fonts.small, kScreenWidth - kTutorialTextMargin);
    EXPECT_LE(static_cast<int>(lines.size()), kMaxLines) << path.Text();
    for (const ByteString& line : lines) {
      EXPECT_LT(fonts.small.TextWidth(line.CStr()), kScreenWidth - kTutorialTextMargin)
          << path.Text() << ": '" << line.Text() << "'";
    }
  }
}

}  // namespace
}  // namespace qv::test
