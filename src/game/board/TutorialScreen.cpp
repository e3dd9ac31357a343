#include "game/board/TutorialScreen.h"

#include "game/GameApp.h"
#include "game/Progress.h"
#include "game/TutorialText.h"
#include "gfx/Blit.h"
#include "gfx/Font.h"
#include "ui/GameKeys.h"
#include "ui/UiResources.h"
#include "util/Folders.h"

namespace qv {
namespace {

constexpr std::uint8_t kMiddleLine[3] = {112, 112, 224};
// The text starts this far right of the screen's edge and below its middle.
constexpr int kTextInset = 4;

}  // namespace

TutorialScreen::TutorialScreen(GameApp& app) : PlayScreen(app) {}

TutorialScreen::~TutorialScreen() = default;

void TutorialScreen::Begin() {
  page_ = 0;
  LoadPage();
  nextImage_.LoadBitmap((ImagesFolder() + "Z_System\\next.bmp").CStr());
  const Box r = GetRect();
  const int x = r.x.ToInt(), y = r.y.ToInt(), w = r.w.ToInt(), h = r.h.ToInt();
  const int iw = nextImage_.Width(), ih = nextImage_.Height();
  // Both arrows sit just above the middle line, at the two edges.
  nextRect_ = Box(Fixed(x + w - iw), Fixed(y + h / 2 - ih - 2), Fixed(iw), Fixed(ih));
  backRect_ = Box(Fixed(x), Fixed(y + h / 2 - ih - 2), Fixed(iw), Fixed(ih));
}

// A page that does not load is an empty scene without text; its arrows
// still lead on.
bool TutorialScreen::LoadPage() {
  SettleHeld();
  ClosePopups();
  lines_.clear();
  GameApp& app = App();
  app.GetScene().GetPuzzle().textLoaded = ByteString();
  if (!LoadLevel(TutorialPath(page_ + 1).CStr())) {
    app.NewWorld();
    return false;
  }
  const int limit = GetRect().w.ToInt() - kTutorialTextMargin;
  lines_ = WrapTutorialText(app.GetScene().GetPuzzle().textLoaded.CStr(), SmallFont(), limit);
  // No task dialog comes before a page, so its task objects blink at once.
  StartBlink();
  return true;
}

void TutorialScreen::NextPage() {
  lines_.clear();
  ++page_;
  if (page_ < kTutorialPages) {
    LoadPage();
    return;
  }
  // Past the last page: the board's own way back to the main menu.
  Send(this, kCommandExitYes, 0, 0);
}

void TutorialScreen::PreviousPage() {
  if (page_ < 1) return;
  lines_.clear();
  --page_;
  LoadPage();
}

int TutorialScreen::ArrowAt(int x, int y) const {
  if (BoxHolds(nextRect_, x, y)) return 1;
  if (page_ > 0 && BoxHolds(backRect_, x, y)) return -1;
  return 0;
}

void TutorialScreen::FollowArrow(int arrow) {
  if (arrow > 0) NextPage();
  if (arrow < 0) PreviousPage();
}

bool TutorialScreen::OnKey(int code, bool pressed) {
  if (code == kKeyEnter && !pressed && !HasOverlay()) {
    const int arrow = ArrowAt(CursorX(), CursorY());
    if (arrow != 0) {
      FollowArrow(arrow);
      return true;
    }
  }
  return PlayScreen::OnKey(code, pressed);
}

bool TutorialScreen::OnStylus(int x, int y, int action) {
  if (action == kStylusRelease && !IsRunning() && !HasOverlay()) {
    const int arrow = ArrowAt(x, y);
    if (arrow != 0) {
      FollowArrow(arrow);
      return true;
    }
  }
  return PlayScreen::OnStylus(x, y, action);
}

// A run shows only the scene on the plain background.
void TutorialScreen::RunTick(Surface* target) {
  BoardScreen::RunTick(target);
}

void TutorialScreen::DrawAboveScene(Surface& target) {
  PlayScreen::DrawAboveScene(target);
  const Box r = GetRect();
  const int x = r.x.ToInt(), y = r.y.ToInt(), w = r.w.ToInt(), h = r.h.ToInt();
  target.DrawLineSmooth(x, y + h / 2, x + w, y + h / 2, kMiddleLine[0], kMiddleLine[1],
                        kMiddleLine[2]);
  if (nextImage_.Pixels() != nullptr) {
    nextImage_.DrawTo(target, nextRect_.x.ToInt(), nextRect_.y.ToInt(), 0, 0, 0);
    if (page_ > 0) {
      nextImage_.DrawTo(target, backRect_.x.ToInt(), backRect_.y.ToInt(), 0, 0, kBlitMirror);
    }
  }
  DrawText(target);
}

void TutorialScreen::DrawText(Surface& target) const {
  const Font& font = SmallFont();
  const Box r = GetRect();
  const int x = r.x.ToInt() + kTextInset;
  int y = r.y.ToInt() + r.h.ToInt() / 2 + kTextInset;
  for (const ByteString& line : lines_) {
    font.DrawText(target, x, y, line.CStr(), 255, 255, 255, kTextPlain, 255, &r);
    y += font.LineHeight();
  }
}

}  // namespace qv
