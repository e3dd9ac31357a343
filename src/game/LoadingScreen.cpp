/*
 * Runs the loading page. Each Draw paints the background, the centred logo, the title, the
 * progress bar and the credit, then does one step of work. A step creates one object of the next
 * kind and keeps it in the application's kind cache. After the last kind, the icon table loads and
 * the page sends its done command. Any failure clears the cache and shows the out-of-memory
 * message.
 */
#include "game/LoadingScreen.h"

#include <algorithm>
#include <new>

#include "game/GameApp.h"
#include "game/Version.h"
#include "physics/PartConventions.h"
#include "ui/UiResources.h"
#include "util/Folders.h"

namespace qv {
namespace {

constexpr std::uint8_t kBackR = 255, kBackG = 150, kBackB = 0;

}  // namespace

bool PicturesComplete(const GameObject& object) {
  const FrameSet* set = object.GetImages();
  if (set == nullptr) return true;
  for (const auto& frame : set->frames) {
    if (frame == nullptr || frame->Pixels() == nullptr) return false;
  }
  return true;
}

void DrawCentred(const Surface& picture, Surface& target) {
  if (picture.Pixels() == nullptr) return;
  // Integer halves: a 240 x 320 picture on a 176 x 208 target is drawn at (-32, -56).
  picture.DrawTo(target, (target.Width() - picture.Width()) / 2,
                 (target.Height() - picture.Height()) / 2, 0, 0, 0);
}

LoadingScreen::LoadingScreen(GameApp& app) : Screen(&app), app_(app), total_(factory_.KindCount()) {
  SetRect(0, 0, app.ScreenWidth(), app.ScreenHeight());
}

LoadingScreen::~LoadingScreen() = default;

void LoadingScreen::Draw() {
  Surface* target = BackBuffer();
  if (!visible_ || target == nullptr) return;
  target->Clear(kBackR, kBackG, kBackB);
  if (!logo_) {
    logo_ = std::make_unique<Surface>();
    // Loaded on the first draw and kept for every later tick.
    logo_->LoadBitmap((ImagesFolder() + "Z_System\\Logo240x320.bmp").CStr());
  }
  DrawCentred(*logo_, *target);
  DrawTexts(*target);
  Work();
}

void LoadingScreen::DrawTexts(Surface& target) {
  const Font& big = BigFont();
  const int line = big.LineHeight();
  const char* title = "Loading objects";
  const int width = big.TextWidth(title);
  const int x0 = (target.Width() - width) / 2;
  big.DrawText(target, x0, line, title, 255, 255, 255, kTextShadowed, 255, nullptr);
  target.DrawRect(x0, 2 * line + 3, width, line / 2, 255, 255, 255);
  // The fill is the share of kinds done, less 2 pixels for the frame, and never below 0. For
  // example, width 150 with 10 of 40 kinds gives 150*10/40 - 2 = 35.
  target.FillRect(x0 + 1, 2 * line + 4, std::max(0, width * loaded_ / total_ - 2), line / 2 - 2,
                  255, 30, 0);
  // We have no web address to show; the name and version stand there instead.
  const Font& small = SmallFont();
  const ByteString credit = ByteString("Quirkvale ") + GameVersion();
  small.DrawText(target, (target.Width() - small.TextWidth(credit.Text())) / 2,
                 target.Height() - 2 * small.LineHeight(), credit.Text(), 255, 255, 255,
                 kTextShadowed, 255, nullptr);
}

// Sending and the out-of-memory message close this page: nothing is touched
// after them.
void LoadingScreen::Work() {
  if (loaded_ < total_) {
    // loaded_ counts kinds attempted, not kinds kept, so the bar also advances over skipped kinds.
    const int kind = loaded_++;
    LoadKind(kind);
    return;
  }
  if (app_.LoadIcons()) {
    Send(nullptr, kCommandLoadingDone, 0, 0);
  } else {
    app_.ShowOutOfMemory();
  }
}

// Kinds without a class are skipped. A part whose pictures are missing counts
// as a failed load: the game cannot be played without them.
void LoadingScreen::LoadKind(int kind) {
  bool ok = true;
  try {
    std::unique_ptr<GameObject> object = factory_.Create(kind);
    // A kind the factory makes no object for is skipped, not failed.
    if (object == nullptr) return;
    ok = object->LoadImages() && PicturesComplete(*object) &&
         app_.KindCache().Add(std::move(object));
  } catch (const std::bad_alloc&) {
    ok = false;
  }
  if (ok) return;
  // Everything loaded so far is dropped before the message is shown.
  app_.KindCache().Clear();
  app_.ShowOutOfMemory();
}

}  // namespace qv
