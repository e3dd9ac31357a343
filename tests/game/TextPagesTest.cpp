/*
 * Tests the three text pages. The help page lists every part's entry in order and then the keys.
 * Each page's Ok button sends the parent that page's close command. The task dialog wraps its text
 * into the view below the title. Paragraphs rebuilds paragraphs from the view's rows, and
 * IsEntryTitle picks the title paragraphs out of them.
 */
#include "game/TextPages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/MainMenu.h"
#include "support/UiFixture.h"
#include "ui/GameKeys.h"

namespace qv {
namespace {

using test::RecordingScreen;

class TextPagesTest : public test::UiTest {};

// The paragraphs as the view shows them: each starts with the indent, and
// the wrapped lines are joined again.
std::vector<std::string> Paragraphs(const TextView& view) {
  std::vector<std::string> paragraphs;
  for (int i = 0; i < view.RowCount(); ++i) {
    const std::string line = view.Row(i);
    // A row starting with two spaces begins a paragraph, and any other row continues the last one;
    // rows before the first paragraph are dropped.
    if (line.rfind("  ", 0) == 0) {
      paragraphs.push_back(line.substr(line.find_first_not_of(' ')));
    } else if (!paragraphs.empty()) {
      paragraphs.back() += " " + line;
    }
  }
  return paragraphs;
}

// "N. The Name." or the keys' heading.
bool IsEntryTitle(const std::string& paragraph) {
  if (paragraph == "Keys") return true;
  // For "10. The Balloon." digits is 2 and ". The " follows it. The string is 16 characters long,
  // and its only full stop from index 8 on is the last character.
  const std::size_t digits = paragraph.find_first_not_of("0123456789");
  return digits > 0 && digits != std::string::npos && paragraph.compare(digits, 6, ". The ") == 0 &&
         paragraph.size() < 30 && paragraph.back() == '.' &&
         paragraph.find('.', digits + 6) == paragraph.size() - 1;
}

TEST_F(TextPagesTest, HelpListsEveryPartInOrderThenTheKeys) {
  RecordingScreen menu(nullptr);
  HelpPage help(&menu);
  help.SetRect(5, 5, 230, 310);
  const char* titles[] = {
      "1. The Squirrel cage.",
      "2. The Tennisball.",
      "3. The Football.",
      "4. The Bomb.",
      "5. The Pulley.",
      "6. The Gun.",
      "7. The Candle.",
      "8. The Ostrich.",
      "9. The Pinion.",
      "10. The Balloon.",
      "11. The Lever.",
      "12. The Scissors.",
      "13. The Carrot.",
      "14. The Flashlight.",
      "15. The Lupe.",
      "16. The Red Brick Floor.",
      "17. The Grass Floor.",
      "18. The Belt.",
      "19. The Rope.",
      "20. The Bucket.",
      "21. The Rabbit.",
      "23. The Conveyor Belt.",
      "Keys",
  };
  const std::vector<std::string> paragraphs = Paragraphs(help.View());
  std::vector<std::string> found;
  for (const std::string& p : paragraphs) {
    if (IsEntryTitle(p)) found.push_back(p);
  }
  // The titles found must match the list exactly and in order.
  EXPECT_EQ(found, std::vector<std::string>(std::begin(titles), std::end(titles)));
  // Each part has advice after its title, and nothing is cut off.
  ASSERT_EQ(paragraphs.size(), 2 * found.size());
  EXPECT_LT(help.View().RowCount(), kMaxRows);
  EXPECT_NE(paragraphs.back().find("Ctrl+Q quits."), std::string::npos);
}

// Start clicks the Ok button, and so does Enter, since a text view and the
// button are the only children; the parent gets the page's command.
TEST_F(TextPagesTest, OkSendsEachPageItsCommand) {
  struct Case {
    const char* title;
    int command;
    bool transparent;
  } cases[] = {{"ABOUT", kCommandAboutClose, false},
               {"HELP", kCommandHelpClose, false},
               {"Task:", kCommandTaskClose, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    RecordingScreen parent(nullptr);
    std::unique_ptr<TextPage> page;
    if (c.command == kCommandAboutClose) page = std::make_unique<AboutPage>(&parent);
    if (c.command == kCommandHelpClose) page = std::make_unique<HelpPage>(&parent);
    if (c.command == kCommandTaskClose) page = std::make_unique<TaskDialog>(&parent);
    page->SetRect(12, 53, 216, 214);
    EXPECT_STREQ(page->Title(), c.title);
    EXPECT_EQ(page->IsTransparent(), c.transparent);
    EXPECT_EQ(page->Focus(), &page->View());
    // Start and Enter each click Ok once, giving two commands.
    for (int key : {kKeyStart, kKeyEnter}) {
      page->OnKey(key, true);
      page->OnKey(key, false);
    }
    EXPECT_EQ(parent.Codes(), std::vector<int>(2, c.command));
  }
}

TEST_F(TextPagesTest, TheTaskTextIsWrappedToTheView) {
  RecordingScreen board(nullptr);
  TaskDialog task(&board);
  task.SetText("Explode the bomb.\nLight the candle under its fuse.");
  task.SetRect(12, 53, 216, 214);
  const std::vector<std::string> paragraphs = Paragraphs(task.View());
  ASSERT_EQ(paragraphs.size(), 2u);
  EXPECT_EQ(paragraphs[0], "Explode the bomb.");
  // The view starts two big-font lines below the page's top at 53, under the title.
  EXPECT_EQ(task.View().GetRect().y.ToInt(), 53 + 2 * BigFont().LineHeight());
}

}  // namespace
}  // namespace qv
