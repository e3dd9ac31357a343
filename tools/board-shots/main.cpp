// quirkvale-board-shots: screenshots of the puzzle editor for looking at.
//   quirkvale-board-shots <output folder>
// The game runs in-process on the data tree beside the program, silent, with
// its own files (options, player puzzles) in <output folder>/user. A scene is
// built with taps and keys as a player builds it, and each popup and dialog
// is shot open.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "game/GameApp.h"
#include "game/Hands.h"
#include "game/Placement.h"
#include "game/board/BoardButtons.h"
#include "game/board/BoardCommands.h"
#include "game/board/BoardGeometry.h"
#include "game/board/BoardScreen.h"
#include "game/board/IconGrid.h"
#include "gfx/PngWriter.h"
#include "parts/ObjectFactory.h"
#include "physics/World.h"
#include "sound/SoundInterface.h"
#include "ui/GameKeys.h"
#include "util/Folders.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

class Walk {
 public:
  explicit Walk(std::string out) : out_(std::move(out)) {}

  bool Start() {
    app_ = std::make_unique<GameApp>();
    if (!app_->Init(240, 320)) return false;
    for (int i = 0; i < 60 && !app_->LoadingDone(); ++i) app_->Tick();
    app_->OnCommand(nullptr, kCommandCreate, 0, 0);
    return app_->GetEditor() != nullptr;
  }
  void End() { app_.reset(); }

  BoardScreen& Board() { return *app_->GetEditor(); }
  World& TheWorld() { return app_->GetScene().GetWorld(); }

  void Tick(int count = 1) {
    for (int i = 0; i < count; ++i) app_->Tick();
  }
  void Key(int key, int times = 1) { PressKey(*app_, key, times); }
  void Tap(int x, int y) { TapAt(*app_, x, y); }
  void Drag(int x0, int y0, int x1, int y1) { DragFromTo(*app_, x0, y0, x1, y1); }
  void Hover(int x, int y) { app_->OnStylus(x, y, kStylusMove); }
  bool TapItem(IconGrid* popup, int command) {
    if (TapPopupItem(*app_, popup, command)) return true;
    ok_ = false;
    return false;
  }
  // From the parts window opened on empty board at (x, y).
  void TakePart(int kind, int x, int y) {
    Tap(x, y);
    TapItem(Board().PartsWindowPopup(), kind);
  }
  void TapCentre(const GameObject& object) {
    const PixelRect r = PixelRectOf(object);
    Tap(r.x + r.w / 2, r.y + r.h / 2);
  }
  void TapHook(const GameObject& object) {
    int x = 0, y = 0;
    if (HookPixel(object, 0, &x, &y)) Tap(x, y);
  }
  GameObject* Put(int kind, int x, int y, int orientation = 0) {
    std::unique_ptr<GameObject> part = ObjectFactory().Create(kind);
    if (part == nullptr) return nullptr;
    part->LoadImages();
    part->SetOrientation(orientation);
    part->SetPosition(Fixed(2 * x), Fixed(2 * y));
    GameObject* raw = part.get();
    if (!TheWorld().Add(std::move(part))) return nullptr;
    raw->OnPlaced(TheWorld().IndexOf(raw));
    return raw;
  }

  void Shot(const char* name) {
    Tick();
    const Surface* back = app_->BackBufferSurface();
    for (int scale : {1, 3}) {
      const std::string path = out_ + "/" + name + "-" + std::to_string(scale) + "x.png";
      ok_ = back != nullptr && WritePng(*back, path.c_str(), scale) && ok_;
      std::printf("%s\n", path.c_str());
    }
  }
  bool Ok() const { return ok_; }

 private:
  std::string out_;
  std::unique_ptr<GameApp> app_;
  bool ok_ = true;
};

struct Scene {
  GameObject* balloon;
  GameObject* pulley;
  GameObject* bucket;
  GameObject* bomb;
  GameObject* ball;
  GameObject* cage;
  GameObject* pinion;
};

// A floor, a bomb to explode, a balloon and a bucket with a pulley between,
// and two wheels for a belt.
Scene BuildScene(Walk& walk) {
  for (int x = 0; x < 240; x += 24) walk.Put(kKindGroundBlock, x, 270);
  Scene s{};
  s.bomb = walk.Put(kKindBomb, 190, 256);
  s.balloon = walk.Put(kKindBalloon, 30, 60);
  s.pulley = walk.Put(kKindRopeBlock, 110, 30);
  s.bucket = walk.Put(kKindBucket, 160, 120);
  s.ball = walk.Put(kKindTennisBall, 60, 200);
  s.cage = walk.Put(kKindSquirrelCage, 20, 215);
  s.pinion = walk.Put(kKindPinion, 95, 236);
  s.bomb->SetLocked(true);
  s.bomb->SetTarget(0, true);
  return s;
}

void Shots(Walk& walk) {
  walk.Tick();
  walk.Shot("editor-empty");
  const Scene s = BuildScene(walk);
  walk.Hover(66, 206);
  walk.Shot("editor-scene");

  walk.Tap(120, 180);
  walk.Shot("editor-parts-window");
  walk.Key(kKeyChoose);
  walk.TapCentre(*s.ball);
  walk.Shot("editor-object-menu");
  walk.Key(kKeyChoose);
  walk.TapCentre(*s.bomb);
  walk.Shot("editor-object-menu-locked");
  walk.TapItem(walk.Board().ObjectMenuPopup(), kToolGoals);
  walk.Shot("editor-goal-dialog");
  walk.Key(kKeyChoose);

  // A football dropped on the floor stays held, crossed in red; lifted
  // clear it is outlined in yellow and Enter puts it down.
  walk.TakePart(kKindFootball, 100, 180);
  walk.Drag(104, 184, 104, 268);
  walk.Shot("editor-held-blocked");
  walk.Key(kKeyUp, 60);
  walk.Shot("editor-held-clear");
  walk.Key(kKeyEnter);

  // Balloon, over the pulley, toward the bucket.
  walk.TakePart(kKindRope, 200, 60);
  walk.TapHook(*s.balloon);
  walk.TapHook(*s.pulley);
  int x = 0, y = 0;
  HookPixel(*s.bucket, 0, &x, &y);
  walk.Hover(x + 2, y + 1);
  walk.Shot("editor-rope-on-hook");
  walk.Hover(x + 20, y + 40);
  walk.Shot("editor-rope-in-reach");
  walk.TapHook(*s.bucket);
  walk.Shot("editor-rope-tied");

  // A belt from the cage: a wheel too far away shows the band red.
  walk.TakePart(kKindLoopRope, 200, 100);
  walk.TapHook(*s.cage);
  walk.Hover(200, 150);
  walk.Shot("editor-belt-out-of-reach");
  walk.TapHook(*s.pinion);
  walk.Shot("editor-belt-tied");

  walk.Tap(120, 180);
  walk.TapItem(walk.Board().PartsWindowPopup(), kToolSave);
  walk.Key(kKeyDown, 2);
  walk.Shot("editor-save-dialog");
  walk.Key(kKeyStart);
  walk.Tap(120, 180);
  walk.TapItem(walk.Board().PartsWindowPopup(), kToolLoad);
  walk.Key(kKeyDown, 4);
  walk.Shot("editor-load-dialog");
  walk.Key(kKeyChoose);

  walk.Key(kKeyStart);
  walk.Tick(25);
  walk.Shot("editor-running");
  walk.Key(kKeyStart);
  walk.Shot("editor-stopped");

  walk.Tap(120, 180);
  walk.TapItem(walk.Board().PartsWindowPopup(), kToolExit);
  walk.Shot("editor-exit-box");
  walk.Key(kKeyStart);
  walk.Shot("editor-exited");
}

// A damaged file in slot 5 shows greyed in the load dialog.
void PrepareUserFolder(const std::string& user) {
  std::error_code ec;
  fs::remove_all(user, ec);
  MakeFolders(user.c_str());
  SetUserFolderOverride(user.c_str());
  if (std::FILE* file = std::fopen((user + "/User05.pzl").c_str(), "wb")) {
    std::fputs("QV", file);
    std::fclose(file);
  }
}

}  // namespace
}  // namespace qv

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: quirkvale-board-shots <output folder>\n");
    return 2;
  }
  const std::string out = argv[1];
  if (!qv::MakeFolders(out.c_str())) {
    std::fprintf(stderr, "quirkvale-board-shots: cannot make %s\n", out.c_str());
    return 1;
  }
  qv::SilentSound silence;
  qv::SoundInterface* previous = qv::SetSound(&silence);
  qv::PrepareUserFolder(out + "/user");
  bool ok = false;
  {
    qv::Walk walk(out);
    if (walk.Start()) {
      qv::Shots(walk);
      ok = walk.Ok();
    }
    walk.End();
  }
  qv::SetSound(previous);
  return ok ? 0 : 1;
}
