#pragma once
#include <memory>
#include <vector>

#include "game/IconTable.h"
#include "game/Options.h"
#include "game/Scene.h"
#include "game/ShellClient.h"
#include "gfx/Font.h"
#include "gfx/Surface.h"
#include "physics/World.h"
#include "ui/RootScreen.h"

namespace qv {

class BoardScreen;
class LevelSelectDialog;
class LoadingScreen;
class MainMenu;
class MessageBox;
class PlayScreen;
class TaskDialog;
class TutorialScreen;

// Commands the pages send to the application.
constexpr int kCommandCreate = 1;
constexpr int kCommandPlay = 3;
constexpr int kCommandOptions = 11;
constexpr int kCommandStartLevel = 17;  // value: the list index
constexpr int kCommandCancelLevel = 18;
constexpr int kCommandBoardExit = 20;
constexpr int kCommandLoadingDone = 24;
constexpr int kCommandFatalOk = 39;
constexpr int kCommandLearn = 41;
constexpr int kCommandNoticeOk = 42;

extern const char* const kOutOfMemoryText;
extern const char* const kDamagedDataText;
extern const char* const kNotAPuzzleText;

// The number a puzzle opened from a file plays under: past the player's
// slots, so it neither opens a next level nor counts as progress.
constexpr int kOpenedFileNumber = 82;

// The application: the root of every page, the owner of the shared resources,
// the options and the puzzle being played, and the switch between pages. The
// shell drives it with ticks, keys and stylus events.
class GameApp : public RootScreen, public ShellClient {
 public:
  // Reads the options (or takes the defaults) and starts the sound service.
  GameApp();
  // Saves the options.
  ~GameApp() override;

  bool Init(int width, int height) override;
  void Tick() override;
  bool OnKey(int code, bool pressed) override;
  bool OnStylus(int x, int y, int action) override;
  int OnCommand(Screen* sender, int code, int value, int extra) override;
  bool QuitRequested() const override { return quitRequested_; }
  void SetLastVirtualKey(int virtualKey) override { lastVirtualKey_ = virtualKey; }
  const Options& KeyOptions() const override { return options_; }
  const Surface* BackBufferSurface() const override { return backBuffer_.get(); }
  void OnSuspend() override;
  void OnResume() override;
  // Opens a puzzle file in the play screen as a player puzzle; a file that
  // does not load as a puzzle only brings a short message.
  void OnOpenFile(const std::string& path) override;

  virtual int CurrentLevel() const { return currentLevel_; }

  // Starts puzzle number 1..81 (levels, then the player's slots).
  void StartPuzzle(int number);
  // Starts the puzzle in this file under the number (its colour, what
  // solving it leads to).
  void StartPuzzleFile(int number, const char* path);
  bool LoadOptions();
  void ResetOptions();
  bool SaveOptions();
  // An empty puzzle: the world cleared, then its three force fields.
  void NewWorld();
  void PlayTrumpet();
  // The puzzle's text over the play screen or tutorial; closing it is the
  // page's to ask for.
  void OpenTaskDialog(Screen& parent);
  void CloseTaskDialog();
  void RequestQuit() { quitRequested_ = true; }
  // Ends the loading with the low-memory message, whose Ok quits.
  void ShowOutOfMemory();

  Options& GetOptions() { return options_; }
  Scene& GetScene() { return scene_; }
  World& KindCache() { return kindCache_; }
  // Null until the loading screen has loaded it.
  const IconTable* Icons() const { return icons_.get(); }
  // Loads the icon table once; false when a picture is missing.
  bool LoadIcons();
  bool LoadingDone() const { return loadingDone_; }
  int LastVirtualKey() const { return lastVirtualKey_; }
  int ScreenWidth() const;
  int ScreenHeight() const;

  // Closes a page now and deletes it once the event being handled is over, so
  // a page may close itself from inside its own Draw or input handling.
  void Retire(std::unique_ptr<Screen> page);

  // The pages that are up, null when absent.
  LoadingScreen* GetLoadingScreen() const { return loadingScreen_.get(); }
  MainMenu* GetMainMenu() const { return mainMenu_.get(); }
  LevelSelectDialog* GetLevelSelect() const { return levelSelect_.get(); }
  MessageBox* GetFatalMessage() const { return fatalMessage_.get(); }
  BoardScreen* GetEditor() const { return editor_.get(); }
  PlayScreen* GetPlayScreen() const { return playScreen_.get(); }
  TutorialScreen* GetTutorial() const { return tutorial_.get(); }
  TaskDialog* GetTaskDialog() const { return taskDialog_.get(); }
  MessageBox* GetNotice() const { return notice_.get(); }

 private:
  template <class Page>
  void ClosePage(std::unique_ptr<Page>& page) {
    if (page) Retire(std::move(page));
  }
  void CloseMainPages();
  void ShowMainMenu();
  void ShowLoadingScreen();
  void OpenLevelSelect();
  void OpenEditor();
  void OpenTutorial();
  void OpenPuzzleFile(const std::string& path);
  void ShowNotice(const char* text);
  void ChooseLevel(int index);
  void ShowFatalMessage(const char* text);
  bool LoadFonts();
  void DeleteRetired();

  bool loadingDone_ = false;
  int currentLevel_ = 1;
  bool quitRequested_ = false;
  Scene scene_;
  World kindCache_;
  Options options_;
  std::unique_ptr<MainMenu> mainMenu_;
  std::unique_ptr<LevelSelectDialog> levelSelect_;
  std::unique_ptr<LoadingScreen> loadingScreen_;
  std::unique_ptr<MessageBox> fatalMessage_;
  std::unique_ptr<BoardScreen> editor_;
  std::unique_ptr<PlayScreen> playScreen_;
  std::unique_ptr<TutorialScreen> tutorial_;
  std::unique_ptr<TaskDialog> taskDialog_;
  std::unique_ptr<MessageBox> notice_;
  // A file asked for while the loading screen still runs.
  std::string pendingFile_;
  std::unique_ptr<IconTable> icons_;
  int lastVirtualKey_ = 0;
  int trumpetSample_ = -1;
  std::unique_ptr<Surface> backBuffer_;
  std::unique_ptr<Font> bigFont_;
  std::unique_ptr<Font> smallFont_;
  std::unique_ptr<Font> menuFont_;
  std::unique_ptr<Surface> dialogTexture_;
  std::vector<std::unique_ptr<Screen>> retired_;
};

}  // namespace qv
