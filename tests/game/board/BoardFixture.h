#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "game/GameApp.h"
#include "game/GameFixture.h"
#include "game/Placement.h"
#include "game/board/BoardCommands.h"
#include "game/board/BoardGeometry.h"
#include "game/board/BoardScreen.h"
#include "game/board/IconGrid.h"
#include "parts/ObjectFactory.h"
#include "physics/World.h"
#include "support/RecordingSound.h"
#include "ui/GameKeys.h"

namespace qv::test {

// The game past its loading screen with the editor opened from the main
// menu, silent. Input goes in at the application, where the shell delivers
// it, so latches and the stylus capture count.
class BoardTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    StartAtMenu();
    OpenEditor();
  }

  void OpenEditor() {
    app_->OnCommand(nullptr, kCommandCreate, 0, 0);
    ASSERT_NE(app_->GetEditor(), nullptr);
  }
  BoardScreen& Board() { return *app_->GetEditor(); }
  World& TheWorld() { return app_->GetScene().GetWorld(); }

  // A key held down (the next key-down is an auto-repeat) and let go.
  void KeyDown(int key) { app_->OnKey(key, true); }
  void KeyUp(int key) { app_->OnKey(key, false); }
  void Drag(int x0, int y0, int x1, int y1) {
    app_->OnStylus(x0, y0, kStylusPress);
    app_->OnStylus((x0 + x1) / 2, (y0 + y1) / 2, kStylusMove);
    app_->OnStylus(x1, y1, kStylusMove);
    app_->OnStylus(x1, y1, kStylusRelease);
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

  ScopedRecordingSound sound_;
};

}  // namespace qv::test
