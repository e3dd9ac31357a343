#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "game/GameApp.h"
#include "game/Hands.h"
#include "game/MainMenu.h"
#include "game/Placement.h"
#include "gfx/Surface.h"
#include "support/TempDir.h"
#include "ui/GameKeys.h"
#include "ui/PushButton.h"
#include "util/Folders.h"

namespace qv::test {

// Ticks until the loading screen has handed over and the menu has drawn once.
constexpr int kTicksToMenu = 27;

struct Rgb {
  int r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

// How a colour reads back from the 5-6-5 back buffer.
inline Rgb OnScreen(int r, int g, int b) {
  const int r5 = r >> 3, g6 = g >> 2, b5 = b >> 3;
  return {(r5 << 3) | (r5 >> 2), (g6 << 2) | (g6 >> 4), (b5 << 3) | (b5 >> 2)};
}

// A program folder that shares the build's data through links, with some
// entries left out and room for replaced files.
class DataFolder {
 public:
  DataFolder() : real_(ProgramFolder().Text()) {}
  // Links every entry of the real folder `sub` except those named.
  void Link(const std::string& sub, const std::set<std::string>& leftOut = {}) {
    std::filesystem::create_directories(Path(sub));
    for (const auto& entry : std::filesystem::directory_iterator(real_ / sub)) {
      const std::string name = entry.path().filename().string();
      if (leftOut.count(name) == 0) {
        std::filesystem::create_symlink(std::filesystem::absolute(entry.path()), Path(sub) / name);
      }
    }
  }
  // A copy of a real file with one byte near its end changed.
  void Damage(const std::string& sub, const std::string& name) {
    std::vector<unsigned char> bytes = ReadBytes((real_ / sub / name).string());
    ASSERT_GT(bytes.size(), 2u);
    bytes[bytes.size() - 2] ^= 0x5A;
    WriteBytes((Path(sub) / name).string(), bytes);
  }
  std::filesystem::path Path(const std::string& sub = "") const {
    return std::filesystem::path(dir_.Path()) / sub;
  }
  const std::filesystem::path& Real() const { return real_; }

 private:
  TempDir dir_;
  std::filesystem::path real_;
};

// The real application on the build's data, with its own files in a
// temporary user folder, driven by keys, taps and ticks.
class GameTest : public ::testing::Test {
 protected:
  void SetUp() override { SetUserFolderOverride(user_.Path().c_str()); }
  void TearDown() override {
    app_.reset();
    SetUserFolderOverride("");
    SetProgramFolderOverride("");
  }

  GameApp& Start() {
    app_ = std::make_unique<GameApp>();
    EXPECT_TRUE(app_->Init(240, 320));
    return *app_;
  }
  GameApp& StartAtMenu() {
    Start();
    Tick(kTicksToMenu);
    EXPECT_NE(app_->GetMainMenu(), nullptr);
    return *app_;
  }
  void Tick(int count = 1) {
    for (int i = 0; i < count && !app_->QuitRequested(); ++i) app_->Tick();
  }
  void Press(int key, int times = 1) { PressKey(*app_, key, times); }
  void Tap(int x, int y) { TapAt(*app_, x, y); }
  void TapEntry(int entry) { TapMenuEntry(*app_, entry); }
  void TapRect(const Box& box) { TapMiddle(*app_, box); }
  void TapButton(const PushButton& button) { TapMiddle(*app_, button.GetRect()); }
  // Taps the icon of a popup that sends this command.
  bool TapItem(const IconGrid* popup, int command) { return TapPopupItem(*app_, popup, command); }
  void TapHook(const GameObject& object, int hook = 0) {
    int x = 0, y = 0;
    ASSERT_TRUE(HookPixel(object, hook, &x, &y));
    Tap(x, y);
  }
  // Chooses a menu entry with the keys from the first one.
  void ChooseEntry(int entry) {
    Press(kKeyDown, entry);
    Press(kKeyEnter);
  }

  Rgb Pixel(int x, int y) const {
    std::uint8_t r, g, b;
    app_->BackBufferSurface()->ReadPixel(x, y, &r, &g, &b);
    return {r, g, b};
  }
  int CountPixels(int x, int y, int w, int h, Rgb colour) const {
    int count = 0;
    for (int j = y; j < y + h; ++j) {
      for (int i = x; i < x + w; ++i) count += Pixel(i, j) == colour;
    }
    return count;
  }
  // Pixels of light text on the menu's dark panels.
  int CountBright(int x, int y, int w, int h) const {
    int count = 0;
    for (int j = y; j < y + h; ++j) {
      for (int i = x; i < x + w; ++i) {
        const Rgb p = Pixel(i, j);
        count += p.r > 160 && p.g > 160 && p.b > 160;
      }
    }
    return count;
  }
  std::string UserFile(const std::string& name) const { return user_.File(name); }

  TempDir user_;
  std::unique_ptr<GameApp> app_;
};

}  // namespace qv::test
