/*
 * Draws the board each frame. While a run is on, it steps the physics and draws the scene.
 * Otherwise it paints the still view: the background, every object that was not removed, the lock
 * and goal marks in the editor, and then the overlay for the cursor or the held object. The button
 * bar's visibility is settled first, and child screens are drawn last, over everything else.
 */
#include "game/GameApp.h"
#include "game/Placement.h"
#include "game/SceneRenderer.h"
#include "game/board/BoardButtons.h"
#include "game/board/BoardGeometry.h"
#include "game/board/BoardScreen.h"
#include "physics/GameObject.h"
#include "physics/LoopRope.h"
#include "physics/Rope.h"
#include "physics/TiedLine.h"
#include "physics/World.h"

namespace qv {
namespace {

struct Colour {
  std::uint8_t r, g, b;
};

constexpr Colour kEditorBackground = {128, 128, 255};
constexpr Colour kHookUnderCursor = {255, 255, 30};
constexpr Colour kHook = {192, 192, 64};
constexpr Colour kBandOnHook = {0, 255, 0};
constexpr Colour kBandInReach = {0, 100, 0};
constexpr Colour kBandOutOfReach = {255, 0, 0};
constexpr Colour kHeldClear = {255, 255, 30};
constexpr Colour kHeldBlocked = {225, 30, 30};
// The tie cursors' point lies this far into the picture.
constexpr int kTieCursorX = 11;
constexpr int kTieCursorY = 3;
// The lock and goal marks sit this far inside an object's bottom-right corner.
constexpr int kMarkInset = 5;

}  // namespace

void BoardScreen::Draw() {
  if (!visible_) return;
  UpdateButtons();
  Surface* target = BackBuffer();
  if (IsRunning()) {
    // The physics advances even when there is no back buffer to draw into.
    RunTick(target);
  } else if (target != nullptr) {
    DrawStill(*target);
    DrawAboveScene(*target);
    DrawOverlays(*target);
  }
  Screen::Draw();
}

void BoardScreen::RunTick(Surface* target) {
  GetWorld().StepPhysics();
  if (target != nullptr) DrawScene(*target, GetWorld(), false, 0);
}

void BoardScreen::StillBackground(std::uint8_t* r, std::uint8_t* g, std::uint8_t* b) const {
  *r = kEditorBackground.r;
  *g = kEditorBackground.g;
  *b = kEditorBackground.b;
}

// The strip stands only over the bare board: a popup or dialog hides it,
// and so does a run.
void BoardScreen::UpdateButtons() {
  // The bar is created as the board's child, so a second child means a popup or dialog is open.
  if (!IsRunning() && childCount_ < 2) {
    if (!buttons_->IsVisible()) buttons_->Show();
  } else if (buttons_->IsVisible()) {
    buttons_->Hide();
  }
}

void BoardScreen::DrawStill(Surface& target) {
  std::uint8_t r = 0, g = 0, b = 0;
  StillBackground(&r, &g, &b);
  target.Clear(r, g, b);
  World& world = GetWorld();
  for (int i = 0; i < world.Count(); ++i) {
    if (!world.At(i)->IsRemoved()) world.At(i)->Draw(target);
  }
  if (mode_ != kBoardEditor) return;
  // The marks are drawn in a second pass so that no object is drawn over them.
  for (int i = 0; i < world.Count(); ++i) {
    if (!world.At(i)->IsRemoved()) DrawMarks(target, *world.At(i));
  }
}

void BoardScreen::DrawMarks(Surface& target, const GameObject& object) const {
  const Box b = object.GetBox();
  // For example, a box at world x = 100 with w = 40 ends at pixel 70, so the lock mark starts at
  // 65.
  const int x = ToPixels(b.x + b.w) - kMarkInset, y = ToPixels(b.y + b.h) - kMarkInset;
  if (object.IsLocked()) DrawImage(target, lockImage_, x, y);
  // A locked goal object shows both marks, the goal beside the lock.
  const int goalX = object.IsLocked() ? x - targetImage_.Width() : x;
  if (object.HasTargets()) DrawImage(target, targetImage_, goalX, y);
}

void BoardScreen::DrawImage(Surface& target, const Surface& image, int x, int y) const {
  // A picture that failed to load has no pixels and is simply left out.
  if (image.Pixels() != nullptr) image.DrawTo(target, x, y, 0, 0, 0);
}

void BoardScreen::DrawOverlays(Surface& target) {
  if (held_ == nullptr) {
    // With nothing held, the object under the cursor is outlined, and the cursor picture is drawn
    // at the cursor point.
    if (GameObject* under = ObjectAt(cursorX_, cursorY_)) under->DrawOutline(target);
    DrawImage(target, cursorImage_, cursorX_, cursorY_);
  } else if (IsTie(held_)) {
    DrawTieOverlay(target);
  } else {
    DrawHeldOverlay(target);
  }
}

// The hooks the rope or belt could use, the band from its last end to the
// cursor (green on a hook it can take, dark green elsewhere in reach, red
// out of reach) and the tie itself, highlighted once complete.
void BoardScreen::DrawTieOverlay(Surface& target) {
  const bool belt = held_->GetKind() == kKindLoopRope;
  const World& world = GetWorld();
  for (int i = 0; i < world.Count(); ++i) {
    GameObject* object = world.At(i);
    if (object == held_ || object->IsRemoved()) continue;
    for (int hook = 0; hook < object->GetHookCount(); ++hook) {
      const int mode = HookMode(HookRef{object, hook});
      // A belt shows only wheel hooks; a rope shows every hook except those whose mode is none or
      // wheel.
      const bool shown =
          belt ? mode == kRopeModeWheel : mode != kRopeModeNone && mode != kRopeModeWheel;
      int hx = 0, hy = 0;
      if (!shown || !HookPixel(HookRef{object, hook}, &hx, &hy)) continue;
      const Colour c = OnHook(cursorX_, cursorY_, hx, hy) ? kHookUnderCursor : kHook;
      // Each shown hook gets an 8 x 8 frame centred on its pixel.
      target.DrawRect(hx - 4, hy - 4, 8, 8, c.r, c.g, c.b);
    }
  }
  const bool open = TieIsOpen();
  TiedLine& line = *AsTiedLine(held_);
  const RopeEnd* last = line.End(line.EndCount() - 1);
  int lx = 0, ly = 0;
  if (open && last != nullptr && last->object != nullptr &&
      HookPixel(HookRef{last->object, last->hook}, &lx, &ly)) {
    GameObject* object = nullptr;
    int hook = 0;
    const bool inReach = TieInReach();
    // The colours are tested in order, so out of reach wins over being on a hook.
    const Colour c = !inReach                              ? kBandOutOfReach
                     : FindHookUnderCursor(&object, &hook) ? kBandOnHook
                                                           : kBandInReach;
    target.DrawLineSmooth(lx, ly, cursorX_, cursorY_, c.r, c.g, c.b);
  }
  DrawImage(target, belt ? beltCursorImage_ : ropeCursorImage_, cursorX_ - kTieCursorX,
            cursorY_ - kTieCursorY);
  // The selected flag is set only for this draw, to highlight a complete tie, and then restored,
  // so the line's own state is left unchanged.
  const bool wasSelected = line.selected;
  line.selected = !open && IsFinishedTie(held_);
  line.Draw(target);
  line.selected = wasSelected;
}

void BoardScreen::DrawHeldOverlay(Surface& target) {
  held_->Draw(target);
  const PixelRect r = PixelRectOf(*held_);
  // A held object that overlaps nothing gets a yellow frame; one that overlaps gets a red frame
  // crossed by both diagonals.
  if (!HeldOverlaps()) {
    target.DrawRect(r.x, r.y, r.w, r.h, kHeldClear.r, kHeldClear.g, kHeldClear.b);
    return;
  }
  const Colour c = kHeldBlocked;
  target.DrawRect(r.x, r.y, r.w, r.h, c.r, c.g, c.b);
  target.DrawLineSmooth(r.x, r.y, r.x + r.w, r.y + r.h, c.r, c.g, c.b);
  target.DrawLineSmooth(r.x + r.w, r.y, r.x, r.y + r.h, c.r, c.g, c.b);
}

}  // namespace qv
