// quirkvale-screens: screenshots of every page of the game for looking at.
//   quirkvale-screens <output folder> [--data <program folder>]
// The game runs in-process on the data tree beside the program, with its
// own files (options, player puzzles) in <output folder>/user.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "game/GameApp.h"
#include "game/Hands.h"
#include "game/LevelSelectDialog.h"
#include "game/MainMenu.h"
#include "game/OptionsFile.h"
#include "game/Progress.h"
#include "game/SceneRenderer.h"
#include "game/TextPages.h"
#include "game/board/BoardCommands.h"
#include "game/board/PlayScreen.h"
#include "game/board/TutorialScreen.h"
#include "gfx/PngWriter.h"
#include "puzzle/Puzzle.h"
#include "ui/GameKeys.h"
#include "util/FileStream.h"
#include "util/Folders.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// A puzzle drawn as the board will draw it, for the task dialog to sit on.
class SceneBackdrop : public Screen {
 public:
  SceneBackdrop(Screen* parent, Puzzle& puzzle) : Screen(parent), puzzle_(puzzle) {
    SetRect(0, 0, 240, 320);
  }
  void Draw() override {
    if (Surface* target = BackBuffer()) DrawScene(*target, puzzle_.GetWorld(), false, 1);
    Screen::Draw();
  }

 private:
  Puzzle& puzzle_;
};

class Walk {
 public:
  explicit Walk(std::string out) : out_(std::move(out)) {}

  GameApp& Start(int width = 240, int height = 320) {
    app_.reset();
    app_ = std::make_unique<GameApp>();
    if (!app_->Init(width, height)) std::fprintf(stderr, "quirkvale-screens: Init failed\n");
    return *app_;
  }
  void End() { app_.reset(); }
  GameApp& App() { return *app_; }

  void Tick(int count) {
    for (int i = 0; i < count; ++i) app_->Tick();
  }
  void Key(int key, int times = 1) { PressKey(*app_, key, times); }
  void Tap(int x, int y) { TapAt(*app_, x, y); }
  void TapEntry(int entry) { TapMenuEntry(*app_, entry); }

  bool Shot(const char* name) {
    const Surface* back = app_->BackBufferSurface();
    bool ok = back != nullptr;
    for (int scale : {1, 3}) {
      const std::string path = out_ + "/" + name + "-" + std::to_string(scale) + "x.png";
      ok = ok && WritePng(*back, path.c_str(), scale);
      std::printf("%s\n", path.c_str());
    }
    ok_ = ok_ && ok;
    return ok;
  }
  bool Ok() const { return ok_; }

 private:
  std::string out_;
  std::unique_ptr<GameApp> app_;
  bool ok_ = true;
};

void LoadingAndMenu(Walk& walk) {
  walk.Start();
  walk.Tick(1);
  walk.Shot("loading-start");
  walk.Tick(12);
  walk.Shot("loading-half");
  walk.Tick(13);
  walk.Shot("loading-full");
  walk.Tick(4);
  walk.Shot("menu-typing");
  walk.Tick(40);
  walk.Shot("menu");
  walk.Key(kKeyUp);
  walk.Tick(60);
  walk.Shot("menu-exit");
  walk.Tap(5, 5);
  walk.Tick(1);
  walk.Shot("menu-nothing-selected");
}

void TextPages(Walk& walk) {
  walk.TapEntry(3);
  walk.Tick(1);
  walk.Shot("help");
  walk.Key(kKeyDown, 200);
  walk.Tick(1);
  walk.Shot("help-end");
  walk.Key(kKeyEnter);
  walk.TapEntry(4);
  walk.Tick(1);
  walk.Shot("about");
  walk.Key(kKeyDown, 200);
  walk.Tick(1);
  walk.Shot("about-end");
  walk.Key(kKeyStart);
}

void LevelSelection(Walk& walk) {
  walk.TapEntry(0);
  walk.Tick(3);
  walk.Shot("levels-opening");
  walk.Tick(90);
  walk.Shot("levels");
  walk.Key(kKeyDown, 5);
  walk.Tick(1);
  walk.Shot("levels-locked");
  walk.Key(kKeyDown, 68);
  walk.Tick(1);
  walk.Shot("levels-player-slots");
  walk.Key(kKeyChoose);
  walk.Tick(1);
}

void TaskDialogOverScene(Walk& walk) {
  Puzzle puzzle;
  if (!puzzle.LoadPuzzle(PuzzlePath(1).CStr())) return;
  SceneBackdrop backdrop(&walk.App(), puzzle);
  TaskDialog task(&backdrop);
  task.SetRect(240 / 20, 320 / 6, 240 - 2 * (240 / 20), 320 - 2 * (320 / 6));
  task.SetText(puzzle.textLoaded.CStr());
  walk.Tick(1);
  walk.Shot("task");
  task.Close();
  backdrop.Close();
}

// Ticks from the start until the loading screen has given way to the menu.
constexpr int kTicksToMenu = 27;

// Level 1 on the play screen: the task, the blinking goal, the open bin, and
// its solution run to the congratulation.
void PlayScreens(Walk& walk) {
  GameApp& app = walk.Start();
  walk.Tick(kTicksToMenu);
  app.StartPuzzle(1);
  walk.Tick(1);
  walk.Shot("play-task");
  walk.Key(kKeyStart);  // the task dialog's Ok
  walk.Tick(12);
  walk.Shot("play-blinking");
  walk.Tap(120, 20);
  walk.Tick(1);
  walk.Shot("play-bin");
  walk.Key(kKeyChoose);
  // The file holds the finished solution: put it all back and run it.
  app.GetScene().Load(PuzzlePath(1).Text());
  app.GetScene().SetLevelNumber(1);
  walk.Key(kKeyStart);
  for (int tick = 0; tick < 5000 && app.GetPlayScreen()->CongratsBox() == nullptr; ++tick) {
    walk.Tick(1);
  }
  walk.Tick(1);
  walk.Shot("play-congratulation");
}

void TutorialPages(Walk& walk) {
  GameApp& app = walk.Start();
  walk.Tick(kTicksToMenu);
  app.OnCommand(nullptr, kCommandLearn, 0, 0);
  walk.Tick(1);
  walk.Shot("tutorial");
  // Every page as it opens, for checking that its scene and text fit.
  for (int page = 2; page <= 16; ++page) {
    app.GetTutorial()->NextPage();
    walk.Tick(1);
    char name[32];
    std::snprintf(name, sizeof name, "tutorial-page%d", page);
    walk.Shot(name);
  }
}

void OtherScreenSizes(Walk& walk) {
  walk.Start(176, 208);
  walk.Tick(60);
  walk.Shot("menu-176x208");
  walk.Start(320, 240);
  walk.Tick(60);
  walk.Shot("menu-320x240");
}

// A data tree sharing the real pictures and sounds, with a damaged level 1.
bool MakeDamagedData(const fs::path& data) {
  std::error_code ec;
  fs::remove_all(data, ec);
  const fs::path real = ProgramFolder().Text();
  fs::create_directories(data / "Levels", ec);
  fs::create_directory_symlink(fs::absolute(real / "Images"), data / "Images", ec);
  fs::create_directory_symlink(fs::absolute(real / "Sounds"), data / "Sounds", ec);
  fs::copy_file(real / "Levels" / "Level01.pzl", data / "Levels" / "Level01.pzl", ec);
  if (ec) return false;
  std::FILE* file = std::fopen((data / "Levels" / "Level01.pzl").c_str(), "r+b");
  if (file == nullptr) return false;
  std::fseek(file, -2, SEEK_END);
  std::fputc('#', file);
  std::fclose(file);
  return true;
}

void FatalMessages(Walk& walk, const std::string& out) {
  walk.Start();
  walk.Tick(5);
  walk.App().ShowOutOfMemory();
  walk.Tick(1);
  walk.Shot("out-of-memory");
  const fs::path data = fs::path(out) / "damaged-data";
  if (!MakeDamagedData(data)) return;
  const std::string real = ProgramFolder().Text();
  SetProgramFolderOverride(data.c_str());
  walk.Start();
  walk.Tick(30);
  walk.TapEntry(0);
  walk.Tick(1);
  walk.Key(kKeyStart);
  walk.Tick(1);
  walk.Shot("damaged-level");
  walk.End();
  SetProgramFolderOverride(real.c_str());
}

// Level 4 solved, and a puzzle of the player's own in slot 2.
void PrepareUserFolder(const std::string& user) {
  std::error_code ec;
  fs::remove_all(user, ec);
  MakeFolders(user.c_str());
  SetUserFolderOverride(user.c_str());
  Options options;
  options.highestLevel = 4;
  SaveOptions(options);
  fs::copy_file(ResolvePath(PuzzlePath(1).Text()),
                ResolvePath(PuzzlePath(kFirstUserSlot + 1).Text()), ec);
}

}  // namespace
}  // namespace qv

int main(int argc, char** argv) {
  if (argc != 2 && !(argc == 4 && std::strcmp(argv[2], "--data") == 0)) {
    std::fprintf(stderr, "usage: quirkvale-screens <output folder> [--data <program folder>]\n");
    return 2;
  }
  if (argc == 4) qv::SetProgramFolderOverride(argv[3]);
  const std::string out = argv[1];
  if (!qv::MakeFolders(out.c_str())) {
    std::fprintf(stderr, "quirkvale-screens: cannot make %s\n", out.c_str());
    return 1;
  }
  qv::PrepareUserFolder(out + "/user");
  qv::Walk walk(out);
  qv::LoadingAndMenu(walk);
  qv::TextPages(walk);
  qv::LevelSelection(walk);
  qv::TaskDialogOverScene(walk);
  qv::PlayScreens(walk);
  qv::TutorialPages(walk);
  qv::OtherScreenSizes(walk);
  qv::FatalMessages(walk, out);
  walk.End();
  return walk.Ok() ? 0 : 1;
}
