/*
 * Draws the main menu over a centred picture and handles its keys and taps. Positions come from
 * MainMenuLayout, which EntryBox shares with stylus hit-testing, so drawn and tapped boxes match.
 * Each Draw advances typed_, the number of description characters shown; changing the selection by
 * key resets it, so the new text types out again. Play, Create, Options and Learn go to the
 * application as commands, while Help and About open child pages held in this menu's slots; while
 * any child exists, Draw hands over to the children.
 */
#include "game/MainMenu.h"

#include "game/GameApp.h"
#include "game/LoadingScreen.h"
#include "game/OptionsPage.h"
#include "game/TextPages.h"
#include "ui/Framework.h"
#include "ui/GameKeys.h"
#include "ui/UiResources.h"
#include "util/Folders.h"

namespace qv {
namespace {

struct MenuEntry {
  const char* label;
  const char* description;
};

constexpr MenuEntry kEntries[kMenuEntryCount] = {
    {"Play", "Start new\ngame or\ncontinue\nexisting\none."},
    {"Create", "Create\nyour own\npuzzles to\nshare with\nfriends."},
    {"Options", "Setup\nsound and\nmusic\npreferen-\nces."},
    {"Help", "Get some\nhelpfull\ndetails\nabout\nthe Game."},
    {"About", "General\ngame\ninforma-\ntion and\ncredits."},
    {"Learn", "Learn how\nto play\nthe Game."},
    {"Exit", "Quit the\nprogram\nand...\nCome\n   back :-)"},
};

// Same order as kEntries and as the rows on screen, so an entry index is also its row.
enum Entry { kPlay, kCreate, kOptions, kHelp, kAbout, kLearn, kExit };

constexpr std::uint8_t kBackR = 255, kBackG = 150, kBackB = 0;
// Far beyond the longest description; keeps the counter from running away.
constexpr int kTypedLimit = 10000;

bool ValidEntry(int entry) {
  return entry >= 0 && entry < kMenuEntryCount;
}

// The fixed places of the screens the game was laid out for; other sizes
// centre the menu.
int EntryRight(int width) {
  // Known widths get fixed right edges; width 240 gives 112, and an unknown width such as 200
  // gives 100.
  switch (width) {
    case 176:
      return 85;
    case 240:
      return 112;
    case 320:
      return 154;
    default:
      return width / 2;
  }
}

int TextLeft(int width) {
  switch (width) {
    case 176:
      return 106;
    case 240:
      return 140;
    case 320:
      return 185;
    default:
      // For other widths, the entries end at the centre and the description starts 20 pixels to
      // the right of it.
      return width / 2 + 20;
  }
}

// small: the 208..220 rows screens; full: 240 x 320; wide: a tall screen of
// 320 or more columns.
int MenuTop(int width, int height, int small, int full, int wide) {
  // Checked in order: 240 x 208 takes small even though its width is 240, 240 x 320 takes full,
  // and 176 x 320 falls to height / 2 = 160 because its width is under 320.
  if (height >= 208 && height <= 220) return small;
  if (width == 240 && height == 320) return full;
  if (height < 320 || width < 320) return height / 2;
  return wide;
}

}  // namespace

MenuLayout MainMenuLayout(int width, int height) {
  MenuLayout layout;
  layout.entryRight = EntryRight(width);
  // Wide values follow the height: on 320 x 480 the entries start at 480 - 160 = 320 and the text
  // at (480 - 320) / 2 + 182 = 262.
  layout.entryTop = MenuTop(width, height, 97, 147, height - 160);
  layout.textLeft = TextLeft(width);
  layout.textTop = MenuTop(width, height, 116, 172, (height - 320) / 2 + 182);
  return layout;
}

const char* MenuLabel(int entry) {
  return ValidEntry(entry) ? kEntries[entry].label : nullptr;
}

const char* MenuDescription(int entry) {
  return ValidEntry(entry) ? kEntries[entry].description : nullptr;
}

MainMenu::MainMenu(GameApp& app) : Screen(&app), app_(app) {
  SetRect(0, 0, app.ScreenWidth(), app.ScreenHeight());
}

MainMenu::~MainMenu() = default;

Box MainMenu::EntryBox(int entry) const {
  const Font& font = MenuFont();
  const MenuLayout layout = MainMenuLayout(app_.ScreenWidth(), app_.ScreenHeight());
  const int width = font.TextWidth(MenuLabel(entry));
  const int line = font.LineHeight();
  // Entries are right-aligned to entryRight and one font line apart; with a 20-pixel line, entry 2
  // sits 40 pixels below entryTop.
  return Box(Fixed(layout.entryRight - width), Fixed(layout.entryTop + entry * line), Fixed(width),
             Fixed(line));
}

void MainMenu::Draw() {
  if (!visible_) return;
  // Counted even while a page covers the menu, and capped at kTypedLimit.
  if (typed_ < kTypedLimit) ++typed_;
  if (HasPage()) {
    Screen::Draw();
    return;
  }
  Surface* target = BackBuffer();
  if (target == nullptr) return;
  target->Clear(kBackR, kBackG, kBackB);
  if (!picture_) {
    picture_ = std::make_unique<Surface>();
    picture_->LoadBitmap((ImagesFolder() + "Z_System\\Menu240x320.bmp").CStr());
  }
  DrawCentred(*picture_, *target);
  DrawEntries(*target);
  DrawDescription(*target);
}

void MainMenu::DrawEntries(Surface& target) const {
  for (int i = 0; i < kMenuEntryCount; ++i) {
    const Box box = EntryBox(i);
    const bool selected = i == selection_;
    // The selected entry is tinted; kNoMenuEntry matches no row, so then every entry is white.
    MenuFont().DrawText(target, box.x.ToInt(), box.y.ToInt(), MenuLabel(i), selected ? 84 : 255,
                        selected ? 118 : 255, selected ? 164 : 255, kTextShadowed, 255, nullptr);
  }
}

void MainMenu::DrawDescription(Surface& target) const {
  const char* text = MenuDescription(selection_);
  if (text == nullptr) return;
  const Font& font = SmallFont();
  const MenuLayout layout = MainMenuLayout(target.Width(), target.Height());
  int x = layout.textLeft;
  int y = layout.textTop;
  // Draws one glyph at a time until typed_ characters or the terminator. A newline returns to
  // textLeft one line down and also counts toward typed_.
  for (int i = 0; i < typed_ && text[i] != 0; ++i) {
    if (text[i] == '\n') {
      x = layout.textLeft;
      y += font.LineHeight();
      continue;
    }
    const char glyph[2] = {text[i], 0};
    font.DrawText(target, x, y, glyph, 255, 255, 255, kTextShadowed, 255, nullptr);
    x += font.TextWidth(glyph);
  }
}

bool MainMenu::OnKey(int key, bool pressed) {
  // Open child pages get the key first.
  if (Screen::OnKey(key, pressed)) return true;
  if (!pressed) return false;
  switch (key) {
    case kKeyUp:
      typed_ = 0;
      // Up on the first entry wraps to the last; Down on the last wraps to the first.
      selection_ = selection_ - 1 < 0 ? kMenuEntryCount - 1 : selection_ - 1;
      return true;
    case kKeyDown:
      typed_ = 0;
      selection_ = selection_ + 1 >= kMenuEntryCount ? 0 : selection_ + 1;
      return true;
    case kKeyEnter:
    case kKeyStart:
      Activate(selection_);
      // Its release must not reach the page it opened.
      LatchKey(key);
      return true;
    default:
      return false;
  }
}

bool MainMenu::OnStylus(int x, int y, int action) {
  if (!visible_) return false;
  if (Screen::OnStylus(x, y, action)) return true;
  for (int i = 0; i < kMenuEntryCount; ++i) {
    if (!BoxHolds(EntryBox(i), x, y)) continue;
    selection_ = i;
    // Presses and moves only select; a release over an entry activates it.
    if (action == kStylusRelease) Activate(i);
    return true;
  }
  // A tap outside every entry clears the selection and is still claimed.
  selection_ = kNoMenuEntry;
  return true;
}

// The entries that open a page of the application may close this menu.
void MainMenu::Activate(int entry) {
  switch (entry) {
    case kPlay:
      Send(nullptr, kCommandPlay, 0, 0);
      break;
    case kCreate:
      Send(nullptr, kCommandCreate, 0, 0);
      break;
    case kOptions:
      Send(nullptr, kCommandOptions, 0, 0);
      break;
    case kHelp:
      // Help and About are handled here as pages of this menu, not sent to the application.
      OnCommand(this, kCommandHelpOpen, 0, 0);
      break;
    case kAbout:
      OnCommand(this, kCommandAboutOpen, 0, 0);
      break;
    case kLearn:
      Send(nullptr, kCommandLearn, 0, 0);
      break;
    case kExit:
      app_.RequestQuit();
      break;
    default:
      break;
  }
}

void MainMenu::OpenOptions() {
  auto page = std::make_unique<OptionsPage>(this);
  page->SetOptions(app_.GetOptions());
  // The page asks for the last virtual key through this callback when a capture ends. The lambda
  // captures this menu, so it is valid only while the menu exists.
  page->SetLastVirtualKeySource([this] { return app_.LastVirtualKey(); });
  OpenPage(options_, std::move(page));
}

int MainMenu::OnCommand(Screen*, int code, int, int) {
  switch (code) {
    case kCommandOptionsApplied:
      // Written at once, so the settings survive whatever happens next.
      app_.SaveOptions();
      // Cancelled only closes the page, since the options page has already put the old values
      // back.
      ClosePage(options_);
      return 1;
    case kCommandOptionsCancelled:
      ClosePage(options_);
      return 1;
    case kCommandAboutClose:
      ClosePage(about_);
      return 1;
    case kCommandAboutOpen:
      OpenPage(about_, std::make_unique<AboutPage>(this));
      return 1;
    case kCommandHelpOpen:
      OpenPage(help_, std::make_unique<HelpPage>(this));
      return 1;
    case kCommandHelpClose:
      ClosePage(help_);
      return 1;
    default:
      return 0;
  }
}

void MainMenu::OpenPage(std::unique_ptr<Screen>& slot, std::unique_ptr<Screen> page) {
  // Opening into an occupied slot retires the old page first, so each slot holds at most one page.
  ClosePage(slot);
  // Pages get a 5-pixel margin on every side of the screen.
  page->SetRect(5, 5, app_.ScreenWidth() - 10, app_.ScreenHeight() - 10);
  slot = std::move(page);
}

void MainMenu::ClosePage(std::unique_ptr<Screen>& slot) {
  // Ownership passes to the application's Retire and leaves the slot empty; an empty slot does
  // nothing.
  if (slot) app_.Retire(std::move(slot));
}

}  // namespace qv
