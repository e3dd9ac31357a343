/*
 * Drives the real GameApp through the GameTest fixture with keys, stylus events and ticks, and
 * checks it through accessors and through pixels read back from the back buffer. The tests cover
 * the handover from the loading screen to the main menu, where each menu entry leads and how it
 * closes, and input routing: a key release or a stylus drag must not reach a widget other than the
 * one it started on. They also cover the options file being read and written, and the
 * fatal-message paths when the program folder, rebuilt by DataFolder, has a damaged or missing
 * entry. MainMenuLayout is also checked on its own for several screen sizes.
 */
#include "game/GameApp.h"

#include <gtest/gtest.h>

#include "game/GameFixture.h"
#include "game/LevelSelectDialog.h"
#include "game/LoadingScreen.h"
#include "game/MainMenu.h"
#include "game/OptionsFile.h"
#include "game/OptionsPage.h"
#include "game/TextPages.h"
#include "ui/MessageBox.h"
#include "ui/UiResources.h"

namespace qv {
namespace {

using test::GameTest;
using test::OnScreen;
using test::Rgb;

const Rgb kWhite{255, 255, 255};

TEST_F(GameTest, LoadingFillsTheBarOneKindPerTickThenShowsTheMenu) {
  Start();
  Tick();
  const int line = BigFont().LineHeight();
  const int width = BigFont().TextWidth("Loading objects");
  // The label is centred in the 240-pixel width that Start() passes to Init, so a 120-pixel label
  // would give x0 = 60. The bar is sampled two text lines plus 5 pixels down.
  const int x0 = (240 - width) / 2, barY = 2 * line + 5;
  const Rgb red = OnScreen(255, 30, 0);
  // Each tick loads one kind. After the first tick Loaded() is 1 and the bar's left end is still
  // unfilled.
  EXPECT_EQ(app_->GetLoadingScreen()->Loaded(), 1);
  EXPECT_NE(Pixel(x0 + 2, barY), red) << "empty on the first tick";
  // After 25 ticks the right end is still empty. The 26th tick fills the bar and the app hands
  // over to the menu on that same tick.
  Tick(24);
  EXPECT_NE(Pixel(x0 + width - 4, barY), red);
  Tick();
  EXPECT_EQ(Pixel(x0 + 2, barY), red);
  EXPECT_EQ(Pixel(x0 + width - 4, barY), red) << "full on the tick before the menu";
  EXPECT_EQ(Pixel(x0 + width, barY), kWhite) << "the frame";
  ASSERT_TRUE(app_->LoadingDone());
  EXPECT_EQ(app_->GetLoadingScreen(), nullptr);
  ASSERT_NE(app_->GetMainMenu(), nullptr);
  // Every kind with a class is cached, and the icons are in.
  EXPECT_EQ(app_->KindCache().Count(), kKindCount - 3);
  ASSERT_NE(app_->Icons(), nullptr);
  EXPECT_EQ(app_->Icons()->Count(), 32);
  for (int tool : {25, 16, 31, 24, 34, 37, 36, 35, 10, 38}) {
    EXPECT_GE(app_->Icons()->FindSlot(tool), 22) << tool;
  }
  // One more tick, 27 in all as in kTicksToMenu, draws the menu for the first time with entry 0
  // selected.
  Tick();
  const Box play = app_->GetMainMenu()->EntryBox(0);
  EXPECT_GT(CountPixels(play.x.ToInt(), play.y.ToInt(), play.w.ToInt(), play.h.ToInt(),
                        OnScreen(84, 118, 164)),
            20)
      << "Play is drawn selected";
}

TEST_F(GameTest, EveryMenuEntryLeadsToItsPageAndBack) {
  // closeKey is -1 where the case only checks that the page opened. The next iteration's
  // StartAtMenu replaces the app anyway.
  struct Case {
    int entry;
    const char* page;
    int closeKey;
  } cases[] = {
      {0, "levels", kKeyChoose}, {1, "editor", -1},   {2, "options", -1}, {3, "help", kKeyEnter},
      {4, "about", kKeyStart},   {5, "tutorial", -1}, {6, "quit", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(MenuLabel(c.entry));
    StartAtMenu();
    ChooseEntry(c.entry);
    Tick();
    MainMenu* menu = app_->GetMainMenu();
    const std::string page = c.page != nullptr ? c.page : "";
    EXPECT_EQ(app_->GetLevelSelect() != nullptr, page == "levels");
    EXPECT_EQ(app_->GetEditor() != nullptr, page == "editor");
    EXPECT_EQ(app_->GetTutorial() != nullptr, page == "tutorial");
    // The menu object itself goes away only for levels, editor and tutorial. Help, about and
    // options open as children of the menu, which stays.
    EXPECT_EQ(menu == nullptr, page == "levels" || page == "editor" || page == "tutorial");
    EXPECT_EQ(app_->QuitRequested(), page == "quit");
    if (menu != nullptr) {
      EXPECT_EQ(menu->HelpScreen() != nullptr, page == "help");
      EXPECT_EQ(menu->AboutScreen() != nullptr, page == "about");
      EXPECT_EQ(menu->OptionsScreen() != nullptr, page == "options");
    }
    if (c.closeKey < 0) continue;
    Press(c.closeKey);
    Tick();
    // Closing must bring back the bare menu, with no child page and no level selection.
    ASSERT_NE(app_->GetMainMenu(), nullptr);
    EXPECT_EQ(app_->GetMainMenu()->ChildCount(), 0);
    EXPECT_EQ(app_->GetLevelSelect(), nullptr);
  }
}

// The release of the key that opened a page would click the page's Ok or
// Select button if it got there.
TEST_F(GameTest, TheKeyThatOpensAPageDoesNotReachIt) {
  StartAtMenu();
  // Three Downs from entry 0 reach entry 3, the help page, which opens on the key press itself.
  Press(kKeyDown, 3);
  app_->OnKey(kKeyStart, true);
  ASSERT_NE(app_->GetMainMenu()->HelpScreen(), nullptr);
  // The release and the following tick must leave help open. If it got through, the release would
  // click the page's button and close it at once.
  app_->OnKey(kKeyStart, false);
  Tick();
  ASSERT_NE(app_->GetMainMenu()->HelpScreen(), nullptr);
  Press(kKeyStart);
  EXPECT_EQ(app_->GetMainMenu()->HelpScreen(), nullptr) << "the next press works again";

  // Three Ups lead back to entry 0. The level selection opens on the press, and its Select button
  // must ignore the release that follows.
  Press(kKeyUp, 3);
  app_->OnKey(kKeyStart, true);
  app_->OnKey(kKeyStart, false);
  Tick();
  EXPECT_NE(app_->GetLevelSelect(), nullptr) << "Select was not clicked";
  EXPECT_EQ(app_->GetMainMenu(), nullptr);
}

TEST_F(GameTest, UpAndDownWrapAndTypeTheDescriptionAfresh) {
  StartAtMenu();
  MainMenu& menu = *app_->GetMainMenu();
  const MenuLayout layout = MainMenuLayout(240, 320);
  // Counts light pixels in a 90x70 area at the description's origin, as a measure of how much text
  // has been typed so far.
  auto typedPixels = [&] { return CountBright(layout.textLeft, layout.textTop, 90, 70); };
  Tick(60);
  const int whole = typedPixels();
  // Up from entry 0 wraps to 6, the last of the seven entries, and Down from 6 wraps back to 0.
  // Each change of selection resets Typed() to 0.
  Press(kKeyUp);
  EXPECT_EQ(menu.Selection(), 6);
  EXPECT_EQ(menu.Typed(), 0);
  Tick();
  const int first = typedPixels();
  EXPECT_GT(first, 0);
  EXPECT_LT(first, whole / 4) << "one character";
  // The text types one character per tick: one after the first tick and three after two more.
  // Sixty ticks are enough to type all of entry 0's text.
  Tick(2);
  EXPECT_EQ(menu.Typed(), 3);
  EXPECT_GT(typedPixels(), first);
  Press(kKeyDown);
  EXPECT_EQ(menu.Selection(), 0);
  EXPECT_EQ(menu.Typed(), 0);
  Tick(60);
  EXPECT_EQ(typedPixels(), whole);
}

TEST_F(GameTest, ATapOutsideEveryEntryClearsTheSelection) {
  StartAtMenu();
  MainMenu& menu = *app_->GetMainMenu();
  const Box learn = menu.EntryBox(5);
  // The stylus is pressed in the middle of entry 5's box and is not released here.
  app_->OnStylus((learn.x + learn.w / 2).ToInt(), (learn.y + learn.h / 2).ToInt(), kStylusPress);
  EXPECT_EQ(menu.Selection(), 5) << "a press selects; only the release would open the page";
  // This tap lands outside every entry, clears the selection and opens nothing on release. With no
  // entry selected, no description is drawn and Enter then does nothing.
  Tap(5, 5);
  EXPECT_EQ(menu.Selection(), kNoMenuEntry);
  Tick(60);
  const MenuLayout layout = MainMenuLayout(240, 320);
  EXPECT_EQ(CountBright(layout.textLeft, layout.textTop, 90, 70), 0);
  Press(kKeyEnter);
  Tick();
  EXPECT_EQ(app_->GetMainMenu(), &menu);
  EXPECT_EQ(menu.ChildCount(), 0);
  EXPECT_FALSE(app_->QuitRequested());
  // A tap on an entry still works after that.
  TapEntry(4);
  EXPECT_NE(menu.AboutScreen(), nullptr);
}

// A press on the Ok button keeps the stylus: sliding off and lifting outside
// the page cancels the click instead of reaching the menu below.
TEST_F(GameTest, AStylusDragStaysWithTheWidgetItStartedOn) {
  StartAtMenu();
  TapEntry(4);
  auto& about = static_cast<TextPage&>(*app_->GetMainMenu()->AboutScreen());
  const Box ok = about.OkButton().GetRect();
  const int x = (ok.x + ok.w / 2).ToInt(), y = (ok.y + ok.h / 2).ToInt();
  // The press lands on Ok, so the drag out to (2,2) and the release there stay with Ok and do not
  // click it. The about page therefore stays open until a full tap on Ok.
  app_->OnStylus(x, y, kStylusPress);
  app_->OnStylus(2, 2, kStylusMove);
  app_->OnStylus(2, 2, kStylusRelease);
  EXPECT_NE(app_->GetMainMenu()->AboutScreen(), nullptr);
  Tap(x, y);
  EXPECT_EQ(app_->GetMainMenu()->AboutScreen(), nullptr);
}

TEST_F(GameTest, TheOptionsFileIsReadAtStartWrittenOnApplyAndAtTheEnd) {
  // Writes 35 bytes of 0xFF, one byte short of the 36-byte file the app writes, so loading falls
  // back to highestLevel 0 and volume 100.
  test::WriteBytes(UserFile("global.opt"), std::vector<unsigned char>(35, 0xFF));
  StartAtMenu();
  EXPECT_EQ(app_->GetOptions().highestLevel, 0) << "a short file gives the defaults";
  EXPECT_EQ(app_->GetOptions().volume, 100u);
  ChooseEntry(2);
  ASSERT_NE(app_->GetMainMenu()->OptionsScreen(), nullptr);
  app_->GetOptions().volume = 30;
  // kCommandOptionsApplied is sent straight to the menu. It closes the options page and saves the
  // options, so LoadOptions then reads volume 30.
  app_->GetMainMenu()->OnCommand(nullptr, kCommandOptionsApplied, 0, 0);
  EXPECT_EQ(app_->GetMainMenu()->OptionsScreen(), nullptr);
  Options saved;
  ASSERT_TRUE(LoadOptions(saved));
  EXPECT_EQ(saved.volume, 30u);
  // This value is changed after the last apply, so it reaches the file only through the write that
  // happens when the app is destroyed.
  app_->GetOptions().highestLevel = 9;
  Press(kKeyDown, 4);  // from Options down to Exit
  Press(kKeyEnter);
  ASSERT_TRUE(app_->QuitRequested());
  app_.reset();
  ASSERT_TRUE(LoadOptions(saved));
  EXPECT_EQ(saved.highestLevel, 9);
}

TEST_F(GameTest, ADamagedShippedLevelEndsTheProgramThroughTheFatalMessage) {
  test::DataFolder data;
  data.Link("Images");
  data.Link("Sounds");
  // Every shipped level except Level01.pzl is linked. Damage then writes a copy of Level01.pzl
  // with one byte flipped near its end.
  data.Link("Levels", {"Level01.pzl"});
  data.Damage("Levels", "Level01.pzl");
  SetProgramFolderOverride(data.Path().c_str());
  StartAtMenu();
  ChooseEntry(0);
  Tick();
  // Start on the first row tries to load the damaged level 1. The fatal box replaces both the
  // level selection and the menu.
  Press(kKeyStart);
  Tick();
  MessageBox* box = app_->GetFatalMessage();
  ASSERT_NE(box, nullptr);
  EXPECT_STREQ(box->Text(), kDamagedDataText);
  EXPECT_EQ(app_->GetLevelSelect(), nullptr);
  EXPECT_EQ(app_->GetMainMenu(), nullptr);
  EXPECT_EQ(Pixel(5, 5), Rgb{}) << "the screen is cleared behind the box";
  Press(kKeyEnter);
  EXPECT_TRUE(app_->QuitRequested());
  app_.reset();
  // Even after a fatal error, destroying the app writes the full 36-byte options file.
  EXPECT_EQ(test::ReadBytes(UserFile("global.opt")).size(), 36u);
}

TEST_F(GameTest, MissingPartPicturesOrIconsEndTheLoadingWithTheMemoryMessage) {
  // The run is repeated with each of these image entries left out. Loading then ends on the
  // out-of-memory message instead of the menu, and Start dismisses it and quits.
  for (const char* missing : {"bomb", "Z_Icons"}) {
    SCOPED_TRACE(missing);
    test::DataFolder data;
    data.Link("Images", {missing});
    data.Link("Sounds");
    SetProgramFolderOverride(data.Path().c_str());
    Start();
    Tick(test::kTicksToMenu);
    ASSERT_NE(app_->GetFatalMessage(), nullptr);
    EXPECT_STREQ(app_->GetFatalMessage()->Text(), kOutOfMemoryText);
    EXPECT_EQ(app_->GetLoadingScreen(), nullptr);
    EXPECT_EQ(app_->GetMainMenu(), nullptr);
    Press(kKeyStart);
    EXPECT_TRUE(app_->QuitRequested());
    app_.reset();
    // The override is cleared before the loop body's DataFolder and its folder go away.
    SetProgramFolderOverride("");
  }
}

// Without fonts, texture, logo and menu picture nothing is drawn of them,
// and every page still opens and closes.
TEST_F(GameTest, PagesWorkWithoutTheSystemPictures) {
  test::DataFolder data;
  // Z_System is left out of Images.
  data.Link("Images", {"Z_System"});
  data.Link("Sounds");
  data.Link("Levels");
  SetProgramFolderOverride(data.Path().c_str());
  StartAtMenu();
  // Entries 3 and 4, help and about, each open one child page. Three Downs and Start close it
  // again.
  for (int entry : {3, 4}) {
    ChooseEntry(entry);
    Tick(2);
    EXPECT_EQ(app_->GetMainMenu()->ChildCount(), 1);
    Press(kKeyDown, 3);
    Press(kKeyStart);
    EXPECT_EQ(app_->GetMainMenu()->ChildCount(), 0);
    // The selection stays on the entry that was opened. Going back up by `entry` steps returns it
    // to 0, which ChooseEntry counts from.
    Press(kKeyUp, entry);
  }
  ChooseEntry(0);
  Tick(100);
  ASSERT_NE(app_->GetLevelSelect(), nullptr);
  Press(kKeyChoose);
  Tick();
  EXPECT_NE(app_->GetMainMenu(), nullptr);
}

// MainMenuLayout is checked as a pure function of the screen size. 176x208 and 176x220 give the
// same layout, and 240x320, the size the game tests use, gives entryRight 112 and textLeft 140.
TEST(MainMenuLayoutTest, FollowsTheScreenSize) {
  struct Case {
    int width, height;
    int entryRight, entryTop, textLeft, textTop;
  } cases[] = {
      {240, 320, 112, 147, 140, 172}, {176, 208, 85, 97, 106, 116},
      {176, 220, 85, 97, 106, 116},   {320, 240, 154, 120, 185, 120},
      {240, 400, 112, 200, 140, 200}, {480, 640, 240, 480, 260, 342},
      {200, 300, 100, 150, 120, 150}, {320, 320, 154, 160, 185, 182},
  };
  for (const Case& c : cases) {
    const MenuLayout l = MainMenuLayout(c.width, c.height);
    EXPECT_EQ(l.entryRight, c.entryRight) << c.width << "x" << c.height;
    EXPECT_EQ(l.entryTop, c.entryTop) << c.width << "x" << c.height;
    EXPECT_EQ(l.textLeft, c.textLeft) << c.width << "x" << c.height;
    EXPECT_EQ(l.textTop, c.textTop) << c.width << "x" << c.height;
  }
}

}  // namespace
}  // namespace qv
