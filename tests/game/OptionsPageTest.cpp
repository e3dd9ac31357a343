/*
 * Drives the options page as the main menu shows it, feeding key and stylus events through a root
 * screen. Sound, music and volume changes reach both the options record and the recording sound
 * service at once. Cancel returns both to what SetOptions found, while Apply keeps them, and each
 * is reported to the menu as a command. A key button opens a capture dialog that stores the
 * virtual key of the next acceptable release. The fixture's key source returns the key pressed
 * last, which tells the page which raw key produced a game key.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/KeyCaptureDialog.h"
#include "game/OptionsPage.h"
#include "game/VolumeSlider.h"
#include "platform/KeyMap.h"
#include "support/RecordingSound.h"
#include "support/UiFixture.h"
#include "ui/RootScreen.h"

namespace qv {
namespace {

using test::RecordingScreen;

constexpr int kVkSpace = kVkAction;  // the desktop's pad action key
// F3, F4 and F5 are stored as 195, 196 and 197 and named App3 to App5, so App1 is 193, the default
// START key.
constexpr int kVkF1 = kVkApp1, kVkF3 = kVkApp1 + 2, kVkF4 = kVkApp1 + 3, kVkF5 = kVkApp5;

// The page as the main menu opens it, fed keys the way the platform does:
// each key-down records its virtual key, then goes through the key map.
class OptionsPageTest : public test::UiTest {
 protected:
  // The menu is created under the root and the page under the menu; changes made on the page show
  // up directly in options_.
  void SetUp() override {
    UiTest::SetUp();
    menu_ = std::make_unique<RecordingScreen>(&root_);
    menu_->SetRect(0, 0, 240, 320);
    page_ = std::make_unique<OptionsPage>(menu_.get());
    page_->SetRect(5, 5, 230, 310);
    page_->SetOptions(options_);
    page_->SetLastVirtualKeySource([this] { return lastVirtualKey_; });
  }
  void TearDown() override {
    page_.reset();
    menu_.reset();
    UiTest::TearDown();
  }

  // The virtual key is recorded before the event is delivered, so the page's key source already
  // names it while the root handles the press. The mapping reads options_, so a key chosen on the
  // page works from its next press.
  void Down(int virtualKey) {
    lastVirtualKey_ = virtualKey;
    root_.OnKey(KeyToGameKey(virtualKey, options_), true);
  }
  // A release leaves lastVirtualKey_ alone, so during it the source still names the key pressed
  // last.
  void Up(int virtualKey) { root_.OnKey(KeyToGameKey(virtualKey, options_), false); }
  void Stroke(int virtualKey) {
    Down(virtualKey);
    Up(virtualKey);
  }
  void Tap(const Screen& widget) {
    const Box r = widget.GetRect();
    const int x = r.x.ToInt() + r.w.ToInt() / 2, y = r.y.ToInt() + r.h.ToInt() / 2;
    root_.OnStylus(x, y, kStylusPress);
    root_.OnStylus(x, y, kStylusRelease);
  }
  PushButton& Button(int id) { return *page_->Button(id); }
  std::string Label(int id) { return page_->Button(id)->Label(); }

  test::ScopedRecordingSound sound_;
  Options options_;
  int lastVirtualKey_ = 0;
  RootScreen root_;
  std::unique_ptr<RecordingScreen> menu_;
  std::unique_ptr<OptionsPage> page_;
};

TEST_F(OptionsPageTest, ControlsStandWhereTheLayoutPutsThemAndApplyHasTheFocus) {
  // Big font: line a = 12, button height b = 16, 8 pixels a character, 4 a space.
  auto at = [](const Screen& w) {
    return std::vector<int>{w.GetRect().x.ToInt(), w.GetRect().y.ToInt()};
  };
  // Apply starts 8 pixels inside the page's left edge (5 + 8 = 13) and Cancel ends 8 inside its
  // right (5 + 230 - 8 = 227). Apply's top at 291 plus its height of 16 leaves 8 pixels above the
  // page bottom at 315.
  EXPECT_EQ(at(Button(kOptionsApplyId)), (std::vector<int>{13, 291}));
  EXPECT_EQ(Button(kOptionsCancelId).GetRect().Right().ToInt(), 227);
  EXPECT_EQ(at(Button(kOptionsSoundId)), (std::vector<int>{65, 29}));
  EXPECT_EQ(at(Button(kOptionsMusicId)), (std::vector<int>{145, 29}));
  EXPECT_EQ(page_->Slider().GetRect(), Box(Fixed(10), Fixed(65), Fixed(64), Fixed(18)));
  EXPECT_EQ(at(Button(kOptionsStartKeyId)), (std::vector<int>{116, 97}));
  EXPECT_EQ(at(Button(kOptionsChooseKeyId)), (std::vector<int>{124, 117}));
  EXPECT_EQ(at(Button(kOptionsEnterKeyId)), (std::vector<int>{116, 137}));
  EXPECT_EQ(FocusedWidget(), &Button(kOptionsApplyId));
  // Switching sound off widens its button; the music button stays put.
  Tap(Button(kOptionsSoundId));
  EXPECT_EQ(Label(kOptionsSoundId), "OFF");
  EXPECT_EQ(Button(kOptionsSoundId).GetRect().w.ToInt(), 28);
  EXPECT_EQ(at(Button(kOptionsMusicId)), (std::vector<int>{145, 29}));
}

TEST_F(OptionsPageTest, SwitchesAreHeardAtOnceAndCancelRestoresRecordAndService) {
  Tap(Button(kOptionsSoundId));
  EXPECT_EQ(options_.soundOn, 0);
  EXPECT_FALSE(sound_->soundOn);
  Tap(Button(kOptionsMusicId));
  EXPECT_EQ(options_.musicOn, 0);
  EXPECT_FALSE(sound_->musicOn);
  EXPECT_EQ(Label(kOptionsMusicId), "OFF");
  const Box slider = page_->Slider().GetRect();
  // The slider's track starts 2 pixels inside its box and spans 60 pixels, so 18 pixels in is 18 /
  // 60 = 30 %.
  root_.OnStylus(slider.x.ToInt() + 2 + 18, slider.y.ToInt() + 5, kStylusPress);  // 30 %
  root_.OnStylus(slider.x.ToInt() + 2 + 18, slider.y.ToInt() + 5, kStylusRelease);
  EXPECT_EQ(options_.volume, 30u);
  EXPECT_EQ(sound_->GetVolume(), 30);
  Tap(Button(kOptionsStartKeyId));
  Stroke(kVkF3);
  EXPECT_EQ(options_.startKey, 195u);
  EXPECT_TRUE(menu_->sent.empty());

  Stroke(kVkApp1 + 1);  // CHOOSE clicks Cancel wherever the focus is
  EXPECT_EQ(menu_->Codes(), std::vector<int>{kCommandOptionsCancelled});
  // A default record is what options_ held when SetOptions ran, so Cancel must bring every changed
  // field back to it.
  const Options defaults;
  EXPECT_EQ(options_.soundOn, defaults.soundOn);
  EXPECT_EQ(options_.musicOn, defaults.musicOn);
  EXPECT_EQ(options_.volume, defaults.volume);
  EXPECT_EQ(options_.startKey, defaults.startKey);
  EXPECT_TRUE(sound_->soundOn);
  EXPECT_TRUE(sound_->musicOn);
  EXPECT_EQ(sound_->GetVolume(), 100);
}

TEST_F(OptionsPageTest, ApplySendsTwelveAndKeepsTheChanges) {
  Stroke(kVkReturn);  // focus is on Apply: Return clicks it...
  EXPECT_EQ(menu_->Codes(), std::vector<int>{kCommandOptionsApplied});
  Tap(Button(kOptionsSoundId));
  Tap(Button(kOptionsSoundId));
  Tap(Button(kOptionsMusicId));
  Stroke(kVkF1);  // ...and START does from anywhere
  EXPECT_EQ(menu_->Codes(), (std::vector<int>{kCommandOptionsApplied, kCommandOptionsApplied}));
  EXPECT_EQ(options_.soundOn, 1);
  EXPECT_EQ(options_.musicOn, 0);
  EXPECT_TRUE(sound_->soundOn);
  EXPECT_FALSE(sound_->musicOn);
}

TEST_F(OptionsPageTest, TheVolumeStepsByTenWithTheArrowsAndStopsAtTheEnds) {
  for (int i = 0; i < 4; ++i) Stroke(kVkUp);  // Apply, ENTER, CHOOSE, START, slider
  ASSERT_EQ(FocusedWidget(), &page_->Slider());
  Stroke(kVkRight);
  EXPECT_EQ(options_.volume, 100u);
  for (int i = 0; i < 3; ++i) Stroke(kVkLeft);
  EXPECT_EQ(options_.volume, 70u);
  EXPECT_EQ(sound_->GetVolume(), 70);
  for (int i = 0; i < 12; ++i) Stroke(kVkLeft);
  EXPECT_EQ(options_.volume, 0u);
  EXPECT_EQ(sound_->GetVolume(), 0);
  Stroke(kVkRight);
  EXPECT_EQ(options_.volume, 10u);
}

// Every key step is reported, also one that changes nothing at an end.
TEST_F(OptionsPageTest, TheSliderReportsEveryStepAndLightsBarsByValue) {
  RecordingScreen parent(nullptr);
  VolumeSlider slider(&parent);
  slider.SetRect(0, 0, 100, 100);
  ASSERT_EQ(slider.BarCount(), 10);
  struct Case {
    int start, key, value;
  } cases[] = {{0, kKeyLeft, 0}, {100, kKeyRight, 100}, {55, kKeyLeft, 45}, {95, kKeyRight, 100}};
  for (const Case& c : cases) {
    parent.sent.clear();
    slider.SetValue(c.start);
    slider.OnKey(c.key, true);
    slider.OnKey(c.key, false);
    EXPECT_EQ(slider.Value(), c.value) << c.start;
    ASSERT_EQ(parent.sent.size(), 1u) << c.start;
    EXPECT_EQ(parent.sent[0].code, kCommandVolumeChanged);
    EXPECT_EQ(parent.sent[0].value, c.value);
  }
  // Bar i is lit when the value exceeds 10 * i: 1 and 10 light one bar, 11 lights two, and 100
  // lights all ten.
  auto lit = [&](int value) {
    slider.SetValue(value);
    std::string bars;
    for (int i = 0; i < slider.BarCount(); ++i) bars += slider.IsBarLit(i) ? '#' : '.';
    return bars;
  };
  EXPECT_EQ(lit(0), "..........");
  EXPECT_EQ(lit(1), "#.........");
  EXPECT_EQ(lit(10), "#.........");
  EXPECT_EQ(lit(11), "##........");
  EXPECT_EQ(lit(100), "##########");
  slider.SetValue(250);
  EXPECT_EQ(slider.Value(), 100);

  // A lit bar is white inside its black outline, an unlit one stays clear.
  slider.SetValue(10);
  // The blue fill shows wherever the slider draws nothing; bar 1 is one pixel taller than bar 0
  // and stays blue inside at value 10.
  buffer_.Clear(0, 0, 255);
  slider.Draw();
  std::uint8_t r, g, b;
  buffer_.ReadPixel(4, 15, &r, &g, &b);  // inside bar 0: x 2..6, y 14..16
  EXPECT_EQ(r + g + b, 3 * 255);
  buffer_.ReadPixel(2, 15, &r, &g, &b);
  EXPECT_EQ(r + g + b, 0);
  buffer_.ReadPixel(10, 15, &r, &g, &b);  // inside bar 1: x 8..12, y 13..16
  EXPECT_EQ(b, 255);
  EXPECT_EQ(r, 0);
}

TEST_F(OptionsPageTest, TheStylusSetsTheVolumeWhereItTouchesAndDragsWhileInside) {
  const Box r = page_->Slider().GetRect();
  // The press lands on the track's first pixel, giving 0; 45 pixels in gives 45 / 60 = 75 %.
  const int left = r.x.ToInt(), y = r.y.ToInt() + 9;
  root_.OnStylus(left + 2, y, kStylusPress);
  EXPECT_EQ(options_.volume, 0u);
  root_.OnStylus(left + 2 + 45, y, kStylusMove);
  EXPECT_EQ(options_.volume, 75u);
  root_.OnStylus(left + 64, y, kStylusMove);  // the right edge: clamped
  EXPECT_EQ(options_.volume, 100u);
  root_.OnStylus(left + 30, y + 40, kStylusMove);  // outside: ignored
  EXPECT_EQ(options_.volume, 100u);
  root_.OnStylus(left + 30, y + 40, kStylusRelease);
  // The release ends the stylus capture even outside the slider, and the service keeps the last
  // value taken.
  EXPECT_EQ(StylusCaptureWidget(), nullptr);
  EXPECT_EQ(sound_->GetVolume(), 100);
}

TEST_F(OptionsPageTest, ATappedKeyButtonTakesTheNextKeyReleaseAndRefusesArrows) {
  Tap(Button(kOptionsEnterKeyId));
  KeyCaptureDialog* capture = page_->Capture();
  ASSERT_NE(capture, nullptr);
  EXPECT_TRUE(capture->IsArmed());
  EXPECT_STREQ(capture->Prompt(), "Press ENTER button...");
  EXPECT_EQ(capture->GetRect(), Box(Fixed(5), Fixed(5), Fixed(230), Fixed(106)));
  root_.OnStylus(120, 300, kStylusPress);  // the page below takes no taps now
  root_.OnStylus(120, 300, kStylusRelease);
  // Arrows cannot be chosen: each is refused, the dialog stays open and its prompt changes.
  for (int arrow : {kVkLeft, kVkRight, kVkUp, kVkDown}) Stroke(arrow);
  EXPECT_EQ(page_->Capture(), capture);
  EXPECT_STREQ(capture->Prompt(), "Please, don't choose this key");
  Down(kVkF4);  // taken on the release, not the press
  EXPECT_EQ(page_->Capture(), capture);
  Up(kVkF4);
  EXPECT_EQ(page_->Capture(), nullptr);
  EXPECT_EQ(options_.enterKey, 196u);
  EXPECT_EQ(Label(kOptionsEnterKeyId), "App4");
  // Once the key is stored, the dialog closes and the button shows the key's name. Focus then
  // returns to Apply, and the menu has received nothing.
  EXPECT_EQ(FocusedWidget(), &Button(kOptionsApplyId));
  EXPECT_TRUE(menu_->sent.empty());
}

TEST_F(OptionsPageTest, AKeyClickLetsPassOnlyTheReleaseOfAKeyStillHeld) {
  Stroke(kVkUp);  // focus the ENTER key button
  ASSERT_EQ(FocusedWidget(), &Button(kOptionsEnterKeyId));
  // Return alone: its release clicked, nothing is held, the next key counts.
  Stroke(kVkReturn);
  ASSERT_NE(page_->Capture(), nullptr);
  EXPECT_TRUE(page_->Capture()->IsArmed());
  Stroke(kVkF5);
  EXPECT_EQ(options_.enterKey, 197u);

  // The pad's action key clicks through Return and is released after it:
  // that release is let pass, the following key is taken.
  for (int i = 0; i < 3; ++i) Stroke(kVkUp);  // from Apply to the START key button
  ASSERT_EQ(FocusedWidget(), &Button(kOptionsStartKeyId));
  // F5 is now the enter key, so Return would no longer click; setting it back makes Return click
  // again.
  options_.enterKey = kVkReturn;  // Return clicks again
  // Space is held while Return clicks the START key button, so the capture opens unarmed. Space's
  // later release is let pass and START keeps its default 193; only F3's stroke is taken.
  Down(kVkSpace);
  Down(kVkReturn);
  Up(kVkReturn);
  ASSERT_NE(page_->Capture(), nullptr);
  EXPECT_FALSE(page_->Capture()->IsArmed());
  Up(kVkSpace);
  ASSERT_NE(page_->Capture(), nullptr);
  EXPECT_EQ(options_.startKey, 193u);
  Stroke(kVkF3);
  EXPECT_EQ(page_->Capture(), nullptr);
  EXPECT_EQ(options_.startKey, 195u);
  EXPECT_EQ(Label(kOptionsStartKeyId), "App3");
}

TEST_F(OptionsPageTest, TheChosenKeyWorksAtItsNextPress) {
  Tap(Button(kOptionsStartKeyId));
  Stroke(kVkReturn);
  // Return is stored as 13 and named Enter. The release that closed the capture does not reach the
  // page, so the next Return stroke sends Applied exactly once.
  EXPECT_EQ(options_.startKey, 13u);
  EXPECT_EQ(Label(kOptionsStartKeyId), "Enter");
  Stroke(kVkReturn);  // on the focused Apply, nothing swallowed
  EXPECT_EQ(menu_->Codes(), std::vector<int>{kCommandOptionsApplied});
}

TEST_F(OptionsPageTest, KeyButtonsNameTheStoredKeys) {
  const struct {
    std::uint32_t virtualKey;
    const char* name;
  } names[] = {{13, "Enter"}, {134, "Enter"}, {193, "App1"}, {194, "App2"},
               {195, "App3"}, {196, "App4"},  {197, "App5"}, {0, " "},
               {192, " "},    {198, " "},     {0x51, " "},   {0xFFFFFFFF, " "}};
  // 13 and 134 both read Enter and 193 to 197 read App1 to App5. Any other code, including 0 and
  // all bits set, gets a single space.
  for (const auto& n : names) EXPECT_STREQ(KeyName(n.virtualKey), n.name) << n.virtualKey;
  options_.startKey = 0x51;
  options_.chooseKey = 134;
  options_.enterKey = 197;
  page_->SetOptions(options_);
  EXPECT_EQ(Label(kOptionsStartKeyId), " ");
  EXPECT_EQ(Label(kOptionsChooseKeyId), "Enter");
  EXPECT_EQ(Label(kOptionsEnterKeyId), "App5");
}

TEST_F(OptionsPageTest, ADamagedRecordOrAMissingSourceDoesNoHarm) {
  options_.volume = 4000000000u;
  options_.soundOn = 7;
  page_->SetOptions(options_);
  // A volume beyond the range shows as 100 on the slider, and a soundOn of 7 reads as on.
  EXPECT_EQ(page_->Slider().Value(), 100);
  EXPECT_EQ(Label(kOptionsSoundId), "ON ");
  // With no virtual-key source the capture still closes on F3's release, and the code stored is
  // 194 rather than the 195 it gets with a source.
  page_->SetLastVirtualKeySource(nullptr);
  Tap(Button(kOptionsChooseKeyId));
  Stroke(kVkF3);
  EXPECT_EQ(page_->Capture(), nullptr);
  EXPECT_EQ(options_.chooseKey, 194u);
  Stroke(kVkW);  // Cancel: the damaged volume goes back as it was
  EXPECT_EQ(options_.volume, 4000000000u);
  EXPECT_EQ(sound_->GetVolume(), 100);

  // A page never given a record still draws and answers.
  OptionsPage bare(menu_.get());
  Tap(*bare.Button(kOptionsSoundId));
  Tap(*bare.Button(kOptionsStartKeyId));
  Stroke(kVkF3);
  bare.Draw();
  Tap(*bare.Button(kOptionsApplyId));
  EXPECT_EQ(menu_->Codes().back(), kCommandOptionsApplied);
}

TEST_F(OptionsPageTest, TheCaptureBlacksOutTheScreenAroundItsPanel) {
  Tap(Button(kOptionsChooseKeyId));
  ASSERT_NE(page_->Capture(), nullptr);
  buffer_.Clear(255, 255, 255);
  root_.Draw();
  std::uint8_t r, g, b;
  // Pixel (120, 300) lies below the capture panel on a buffer cleared to white, yet it is drawn
  // black.
  buffer_.ReadPixel(120, 300, &r, &g, &b);
  EXPECT_EQ(r + g + b, 0);
  EXPECT_STREQ(page_->Capture()->Prompt(), "Press CHOOSE button...");
  EXPECT_EQ(page_->Capture()->KeyCode(), kKeyChoose);
}

// The main menu deletes the page while the page's own button is still
// reporting the click.
TEST_F(OptionsPageTest, TheParentMayDeleteThePageOnItsCommand) {
  // OnCommand destroys the page while that page's button is still handling its click, and returns
  // 1.
  class ClosingMenu : public Screen {
   public:
    using Screen::Screen;
    int OnCommand(Screen*, int code, int, int) override {
      codes.push_back(code);
      page.reset();
      return 1;
    }
    std::unique_ptr<OptionsPage> page;
    std::vector<int> codes;
  } menu(&root_);
  menu.SetRect(0, 0, 240, 320);
  menu.page = std::make_unique<OptionsPage>(&menu);
  // Return clicks the first page's focused Apply; a second page is then made and its Cancel
  // tapped.
  Stroke(kVkReturn);
  menu.page = std::make_unique<OptionsPage>(&menu);
  Tap(*menu.page->Button(kOptionsCancelId));
  EXPECT_EQ(menu.codes, (std::vector<int>{kCommandOptionsApplied, kCommandOptionsCancelled}));
  EXPECT_EQ(menu.page, nullptr);
}

}  // namespace
}  // namespace qv
