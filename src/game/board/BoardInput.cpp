#include <algorithm>
#include <cstdlib>

#include "game/GameApp.h"
#include "game/board/BoardGeometry.h"
#include "game/board/BoardScreen.h"
#include "physics/GameObject.h"
#include "physics/World.h"
#include "ui/Framework.h"
#include "ui/GameKeys.h"

namespace qv {
namespace {

// After seven moves of one direction the cursor speeds up: the counter
// grows by 0.4 a move and the step becomes 5 pixels once it reaches 2.
constexpr Fixed kCursorAcceleration = Fixed::FromRaw(102);
constexpr int kFastStep = 5;

}  // namespace

bool BoardScreen::OnKey(int code, bool pressed) {
  if (focus_ != nullptr && focus_->OnKey(code, pressed)) return true;
  // A popup or dialog that did not take the key still keeps it from the
  // board beneath it.
  if (HasOverlay()) return true;
  if (!pressed) {
    cursorSpeed_ = Fixed();
    cursorStep_ = 1;
    return true;
  }
  if (!IsRunning()) {
    if (!IsFinishedTie(held_)) MoveCursorByKey(code);
    if (held_ != nullptr) held_->SetPosition(Fixed(2 * cursorX_), Fixed(2 * cursorY_));
    hovered_ = nullptr;
    if (held_ == nullptr) {
      hovered_ = ObjectAt(cursorX_, cursorY_);
      if (hovered_ != nullptr) TakeGrab(*hovered_);
    }
    if (code == kKeyChoose) {
      LatchKey(kKeyChoose);
      if (held_ != nullptr || hovered_ != nullptr) {
        OpenObjectMenu();
      } else {
        OpenPartsWindow();
      }
    }
    if (code == kKeyEnter) EnterKey();
  }
  if (code == kKeyStart) StartKey();
  return true;
}

void BoardScreen::MoveCursorByKey(int code) {
  if (code != lastDirection_) {
    lastDirection_ = code;
    cursorSpeed_ = Fixed();
    cursorStep_ = 1;
  } else if (cursorSpeed_ >= Fixed(2)) {
    cursorStep_ = kFastStep;
  } else {
    cursorSpeed_ += kCursorAcceleration;
    cursorStep_ = 1;
  }
  int x = cursorX_, y = cursorY_;
  if (code == kKeyRight) x += cursorStep_;
  if (code == kKeyLeft) x -= cursorStep_;
  if (code == kKeyUp) y -= cursorStep_;
  if (code == kKeyDown) y += cursorStep_;
  SetCursor(x, y);
}

void BoardScreen::SetCursor(int x, int y) {
  cursorX_ = std::clamp(x, 0, std::max(0, app_.ScreenWidth() - 1));
  cursorY_ = std::clamp(y, 0, std::max(0, app_.ScreenHeight() - 1));
}

void BoardScreen::TakeGrab(const GameObject& object) {
  const Box box = object.GetBox();
  grabX_ = cursorX_ - ToPixels(box.x);
  grabY_ = cursorY_ - ToPixels(box.y);
}

void BoardScreen::EnterKey() {
  GameObject* target = held_ != nullptr ? held_ : ObjectAt(cursorX_, cursorY_);
  if (target == nullptr) return;
  if (held_ == nullptr) {
    PickUp(target);
  } else {
    hovered_ = held_;
    PlaceHeld();
  }
}

void BoardScreen::StartKey() {
  SettleHeld();
  dragging_ = false;
  pressTied_ = false;
  Scene& scene = app_.GetScene();
  if (scene.IsRunning()) {
    scene.Stop();
    ForgetWorld();
    OnRunStopped();
  } else if (scene.Start()) {
    // The run goes on from the snapshot: a world of its own.
    ForgetWorld();
  }
}

bool BoardScreen::OnStylus(int x, int y, int action) {
  if (Screen::OnStylus(x, y, action)) return true;
  if (HasOverlay()) return true;
  if (IsRunning()) {
    if (action == kStylusRelease) OnKey(kKeyStart, true);
    return true;
  }
  SetCursor(x, y);
  if (action == kStylusPress) StylusPress(cursorX_, cursorY_);
  if (action == kStylusMove) StylusMove(cursorX_, cursorY_);
  if (action == kStylusRelease) StylusRelease(cursorX_, cursorY_);
  return true;
}

void BoardScreen::StylusPress(int x, int y) {
  pressX_ = x;
  pressY_ = y;
  pressTied_ = false;
  if (IsTie(held_)) {
    pressTied_ = true;
    TieStep();
    return;
  }
  GameObject* object = ObjectAt(x, y);
  if (object == nullptr) return;
  if (object != held_) {
    SettleHeld();
    Hold(object);
  }
  TakeGrab(*object);
  dragging_ = true;
}

void BoardScreen::StylusMove(int x, int y) {
  if (!dragging_ || held_ == nullptr) return;
  held_->SetPosition(Fixed(2 * (x - grabX_)), Fixed(2 * (y - grabY_)));
}

// A press that tied a rope or belt end has done its work: lifting the
// stylus off the hook neither settles the rope nor opens a popup.
void BoardScreen::StylusRelease(int x, int y) {
  dragging_ = false;
  if (pressTied_) {
    pressTied_ = false;
    return;
  }
  const bool tap = std::abs(x - pressX_) <= 1 && std::abs(y - pressY_) <= 1;
  if (!tap) {
    if (held_ != nullptr) PlaceHeld();
    hovered_ = ObjectAt(x, y);
    return;
  }
  GameObject* tapped = ObjectAt(x, y);
  if (tapped == nullptr) {
    OpenPartsWindow();
    return;
  }
  const GameObject* heldBefore = held_;
  GameObject* kept = SettleHeld();
  // A tapped part that was carried either stayed (kept) or is gone.
  if (tapped == heldBefore) tapped = kept;
  hovered_ = kept != nullptr ? kept : tapped;
  held_ = nullptr;
  OpenObjectMenu();
}

}  // namespace qv
