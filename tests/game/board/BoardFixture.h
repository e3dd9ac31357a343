#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "game/GameApp.h"
#include "game/board/BoardCommands.h"
#include "game/board/BoardGeometry.h"
#include "game/board/BoardScreen.h"
#include "game/board/IconGrid.h"
#include "parts/ObjectFactory.h"
#include "physics/World.h"
#include "support/RecordingSound.h"
#include "support/TempDir.h"
#include "ui/GameKeys.h"
#include "util/Folders.h"

namespace qv::test {

// The game on the data tree beside the tests, past its loading screen, with
// the editor opened from the main menu as the player opens it. The player's
// files go to a folder of the test's own. Input goes in at the application,
// where the shell delivers it, so latches and the stylus capture count.
class BoardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetUserFolderOverride(user_.Path().c_str());
    app_ = std::make_unique<GameApp>();
    ASSERT_TRUE(app_->Init(240, 320));
    for (int i = 0; i < 60 && !app_->LoadingDone(); ++i) app_->Tick();
    ASSERT_TRUE(app_->LoadingDone());
    OpenEditor();
  }
  void TearDown() override {
    app_.reset();
    SetUserFolderOverride("");
  }

  void OpenEditor() {
    app_->OnCommand(nullptr, kCommandCreate, 0, 0);
    ASSERT_NE(app_->GetEditor(), nullptr);
  }
  BoardScreen& Board() { return *app_->GetEditor(); }
  World& TheWorld() { return app_->GetScene().GetWorld(); }

  void Press(int key) { app_->OnKey(key, true); }
  void Release(int key) { app_->OnKey(key, false); }
  void Key(int key, int times = 1) {
    for (int i = 0; i < times; ++i) {
      Press(key);
      Release(key);
    }
  }
  void Tap(int x, int y) {
    app_->OnStylus(x, y, kStylusPress);
    app_->OnStylus(x, y, kStylusRelease);
  }
  void Drag(int x0, int y0, int x1, int y1) {
    app_->OnStylus(x0, y0, kStylusPress);
    app_->OnStylus((x0 + x1) / 2, (y0 + y1) / 2, kStylusMove);
    app_->OnStylus(x1, y1, kStylusMove);
    app_->OnStylus(x1, y1, kStylusRelease);
  }
  void Tick(int count = 1) {
    for (int i = 0; i < count; ++i) app_->Tick();
  }

  // A part put straight into the world with its top-left pixel at (x, y).
  GameObject* Put(int kind, int x, int y) {
    std::unique_ptr<GameObject> part = ObjectFactory().Create(kind);
    if (part == nullptr) return nullptr;
    part->LoadImages();
    part->SetPosition(Fixed(2 * x), Fixed(2 * y));
    GameObject* raw = part.get();
    if (!TheWorld().Add(std::move(part))) return nullptr;
    raw->OnPlaced(TheWorld().IndexOf(raw));
    return raw;
  }

  // Taps the icon of a popup that sends this command.
  bool TapItem(IconGrid* popup, int command) {
    if (popup == nullptr) return false;
    for (int i = 0; i < popup->ItemCount(); ++i) {
      if (popup->ItemAt(i).command != command) continue;
      const Box icon = popup->IconBox(i);
      Tap((icon.x + icon.w / 2).ToInt(), (icon.y + icon.h / 2).ToInt());
      return true;
    }
    return false;
  }
  // Taps empty board at (x, y) and takes a part of this kind from the parts
  // window; it is then held at (x, y).
  void TakePart(int kind, int x, int y) {
    Tap(x, y);
    ASSERT_TRUE(TapItem(Board().PartsWindowPopup(), kind));
    ASSERT_NE(Board().Held(), nullptr);
  }
  // Taps a part and then a tool of its object menu.
  void UseTool(int x, int y, int tool) {
    Tap(x, y);
    ASSERT_TRUE(TapItem(Board().ObjectMenuPopup(), tool));
  }
  void TapHook(const GameObject& object, int hook = 0) {
    int x = 0, y = 0;
    ASSERT_TRUE(HookPixel(object, hook, &x, &y));
    Tap(x, y);
  }

  TempDir user_;
  ScopedRecordingSound sound_;
  std::unique_ptr<GameApp> app_;
};

}  // namespace qv::test
