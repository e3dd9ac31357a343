#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "game/GameApp.h"
#include "game/board/BoardCommands.h"
#include "game/board/BoardScreen.h"
#include "game/board/ToolPopups.h"
#include "parts/ObjectFactory.h"
#include "physics/World.h"
#include "sound/SoundInterface.h"
#include "ui/GameKeys.h"
#include "util/Folders.h"

namespace qv {
namespace {

// The editor of the game on the data tree beside the program, its world full
// with parts of every kind, and the player's files in a folder of its own.
class FullEditor {
 public:
  FullEditor() : previousSound_(SetSound(&silence_)) {
    std::string pattern = (std::filesystem::temp_directory_path() / "qvbench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) folder_ = pattern;
    SetUserFolderOverride(folder_.c_str());
    app_ = std::make_unique<GameApp>();
    app_->Init(240, 320);
    for (int i = 0; i < 60 && !app_->LoadingDone(); ++i) app_->Tick();
    app_->OnCommand(nullptr, kCommandCreate, 0, 0);
    Fill();
  }
  ~FullEditor() {
    app_.reset();
    SetUserFolderOverride("");
    SetSound(previousSound_);
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  GameApp& App() { return *app_; }
  BoardScreen& Board() { return *app_->GetEditor(); }

 private:
  void Fill() {
    World& world = app_->GetScene().GetWorld();
    ObjectFactory factory;
    for (int i = 0, kind = 0; !world.IsFull(); kind = (kind + 1) % kKindCount) {
      if (!IsPlaceableKind(kind)) continue;
      std::unique_ptr<GameObject> part = factory.Create(kind);
      part->LoadImages();
      part->SetPosition(Fixed(8 + (i % 10) * 46), Fixed(16 + (i / 10) * 56));
      world.Add(std::move(part));
      ++i;
    }
    for (int i = 0; i < world.Count(); ++i) world.At(i)->OnPlaced(i);
  }

  SilentSound silence_;
  SoundInterface* previousSound_;
  std::string folder_;
  std::unique_ptr<GameApp> app_;
};

// The cursor walks to and fro over the whole board, one pixel a key.
void Walk(GameApp& app, int step) {
  const int key = (step / 200) % 2 == 0 ? kKeyRight : kKeyLeft;
  app.OnKey(key, true);
  app.OnKey(key, false);
}

// Nothing held: the key looks for the part under the cursor, the tick draws
// the world and outlines it.
void BM_EditingTickHovering(benchmark::State& state) {
  FullEditor editor;
  int step = 0;
  for (auto _ : state) {
    Walk(editor.App(), step++);
    editor.App().Tick();
    benchmark::DoNotOptimize(editor.Board().Hovered());
  }
  state.counters["objects"] = editor.App().GetScene().GetWorld().Count();
}
BENCHMARK(BM_EditingTickHovering)->Unit(benchmark::kMicrosecond);

// A new part carried over the full world: the tick draws the world and tests
// the part against every object for its outline; the hover search runs as
// well, as it does when the part is put down.
void BM_EditingTickCarrying(benchmark::State& state) {
  FullEditor editor;
  editor.Board().OnTool(kKindFootball, nullptr);
  int step = 0;
  for (auto _ : state) {
    Walk(editor.App(), step++);
    editor.App().Tick();
    benchmark::DoNotOptimize(editor.Board().ObjectAt(editor.Board().CursorX() + 1, 150));
    benchmark::DoNotOptimize(editor.Board().HeldOverlaps());
  }
  state.counters["objects"] = editor.App().GetScene().GetWorld().Count();
}
BENCHMARK(BM_EditingTickCarrying)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qv
