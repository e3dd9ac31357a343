/*
 * Runs the game's page switching. The application keeps each page in its own slot and moves
 * between pages on the commands they send. Pages are closed through Retire and deleted only after
 * the current tick, key or stylus event returns. The constructor loads the options and starts the
 * sound service, and Init must follow to build the back buffer, the world, the fonts and the
 * loading screen. A file opened during loading waits in pendingFile_ until the loading-done
 * command.
 */
#include "game/GameApp.h"

#include <new>
#include <utility>

#include "game/LevelSelectDialog.h"
#include "game/LoadingScreen.h"
#include "game/MainMenu.h"
#include "game/OptionsFile.h"
#include "game/Progress.h"
#include "game/TextPages.h"
#include "game/board/BoardScreen.h"
#include "game/board/PlayScreen.h"
#include "game/board/TutorialScreen.h"
#include "sound/Mixer.h"
#include "sound/SoundInterface.h"
#include "sound/SoundSystem.h"
#include "ui/Framework.h"
#include "ui/MessageBox.h"
#include "ui/UiResources.h"
#include "util/Folders.h"

namespace qv {

// Shown by ShowOutOfMemory; the message's Ok sends kCommandFatalOk, which requests the quit.
const char* const kOutOfMemoryText =
    "Your memory\nis low.\nPlease remove\nsome OTHER :-)\nprograms.\nThe program will\nnow exit.";
// Shown when a shipped level fails to load; its Ok also quits.
const char* const kDamagedDataText =
    "Some program data\nis changed or\ncorrupted.\nPlease reinstall\nthe game.\nThe program will\n"
    "now exit.";
// Shown as a notice, whose Ok only closes the notice.
const char* const kNotAPuzzleText = "This file is not\na puzzle that\ncan be played.";

namespace {

// The mixer behind the sound service, when the real one is installed.
Mixer* InstalledMixer() {
  // The comparison is by address, so any other installed sound service gives null, and suspend and
  // resume then do nothing.
  return &Sound() == &TheSoundSystem() ? TheSoundSystem().GetMixer() : nullptr;
}

}  // namespace

GameApp::GameApp() : RootScreen() {
  // When the options fail to load, the defaults are set before the sound settings below are read
  // from them.
  if (!LoadOptions()) ResetOptions();
  Sound().Startup();
  Sound().LoadMusic();
  Sound().SetSoundOn(options_.soundOn != 0);
  Sound().SetMusicOn(options_.musicOn != 0);
  Sound().SetVolume(static_cast<int>(options_.volume));
}

GameApp::~GameApp() {
  // The shared font and texture pointers are unregistered before the objects they point at are
  // freed, so no global is left pointing at freed memory.
  SetBigFont(nullptr);
  SetSmallFont(nullptr);
  SetMenuFont(nullptr);
  SetDialogTexture(nullptr);
  bigFont_.reset();
  smallFont_.reset();
  menuFont_.reset();
  dialogTexture_.reset();
  Sound().FreeSample(trumpetSample_);
  icons_.reset();
  SaveOptions();
  scene_.GetWorld().Clear();
  kindCache_.Clear();
  fatalMessage_.reset();
  notice_.reset();
  taskDialog_.reset();
  playScreen_.reset();
  tutorial_.reset();
  editor_.reset();
  levelSelect_.reset();
  mainMenu_.reset();
  loadingScreen_.reset();
  retired_.clear();
  // The global back buffer is cleared only while it still points at this object's buffer; one
  // installed elsewhere is left in place.
  if (BackBuffer() == backBuffer_.get()) SetBackBuffer(nullptr);
  backBuffer_.reset();
  Sound().Shutdown();
}

// An allocation failure anywhere in the setup becomes a false return.
bool GameApp::Init(int width, int height) try {
  ResetFramework();
  // A buffer made by an earlier Init is kept at its first size; a second call only updates the
  // rect and the scene size.
  if (!backBuffer_) {
    backBuffer_ = std::make_unique<Surface>();
    if (!backBuffer_->Create(width, height)) return false;
    backBuffer_->Clear(0, 0, 0);
    SetBackBuffer(backBuffer_.get());
  }
  SetRect(0, 0, width, height);
  scene_.SetSize(width, height);
  NewWorld();
  if (!LoadFonts()) return false;
  trumpetSample_ = Sound().LoadSample((SoundsFolder() + "Wav\\Trumpet.wav").CStr());
  // The loading screen comes last; Ticks then drive it until it sends kCommandLoadingDone.
  ShowLoadingScreen();
  return true;
} catch (const std::bad_alloc&) {
  return false;
}

// A font or texture that does not load is left empty: its text or the panel
// texture is then missing, and nothing else changes.
bool GameApp::LoadFonts() {
  bigFont_ = std::make_unique<Font>();
  smallFont_ = std::make_unique<Font>();
  menuFont_ = std::make_unique<Font>();
  dialogTexture_ = std::make_unique<Surface>();
  const ByteString folder = ImagesFolder() + "Z_System\\";
  bigFont_->Load((folder + "FontBig176x208.bmp").CStr());
  smallFont_->Load((folder + "FontSmall176x208.bmp").CStr());
  menuFont_->Load((folder + "FontMenu240x320.bmp").CStr());
  bigFont_->SetLetterSpacing(1);
  smallFont_->SetLetterSpacing(1);
  menuFont_->SetLineGap(3);
  dialogTexture_->LoadBitmap((folder + "DlgTexture.bmp").CStr());
  SetBigFont(bigFont_.get());
  SetSmallFont(smallFont_.get());
  SetMenuFont(menuFont_.get());
  // The panel texture is registered only if its bitmap produced pixels; otherwise null is
  // registered.
  SetDialogTexture(dialogTexture_->Pixels() != nullptr ? dialogTexture_.get() : nullptr);
  return true;
}

void GameApp::Tick() {
  // Retired pages are deleted only after Draw returns, so a page may close itself while drawing.
  Draw();
  DeleteRetired();
}

bool GameApp::OnKey(int code, bool pressed) {
  // Pages closed during the event's handling are deleted only after the base handler has returned.
  const bool handled = RootScreen::OnKey(code, pressed);
  DeleteRetired();
  return handled;
}

bool GameApp::OnStylus(int x, int y, int action) {
  const bool handled = RootScreen::OnStylus(x, y, action);
  DeleteRetired();
  return handled;
}

int GameApp::OnCommand(Screen*, int code, int value, int) {
  // Returns 1 for each command handled here and 0 for any other code.
  switch (code) {
    case kCommandCreate:
      OpenEditor();
      return 1;
    case kCommandLearn:
      OpenTutorial();
      return 1;
    case kCommandNoticeOk:
      ClosePage(notice_);
      return 1;
    case kCommandPlay:
      OpenLevelSelect();
      return 1;
    case kCommandOptions:
      // Options open only from the main menu; with no menu up, the command is consumed and does
      // nothing.
      if (mainMenu_) mainMenu_->OpenOptions();
      return 1;
    case kCommandStartLevel:
      ChooseLevel(value);
      return 1;
    case kCommandCancelLevel:
    case kCommandBoardExit:
      ShowMainMenu();
      return 1;
    case kCommandLoadingDone:
      ClosePage(loadingScreen_);
      loadingDone_ = true;
      ShowMainMenu();
      // std::exchange empties pendingFile_ before the file opens, so the held path is used only
      // once.
      if (!pendingFile_.empty()) OpenPuzzleFile(std::exchange(pendingFile_, std::string()));
      return 1;
    case kCommandFatalOk:
      RequestQuit();
      return 1;
    default:
      return 0;
  }
}

void GameApp::OnSuspend() {
  if (Mixer* mixer = InstalledMixer()) mixer->Pause();
}

void GameApp::OnResume() {
  if (Mixer* mixer = InstalledMixer()) mixer->Resume();
}

void GameApp::StartPuzzle(int number) {
  StartPuzzleFile(number, PuzzlePath(number).CStr());
}

// A shipped level that does not load means the installation is damaged, and
// the program ends; an empty or damaged player slot is just an empty puzzle.
void GameApp::StartPuzzleFile(int number, const char* path) {
  // Every main page is closed, and both puzzle texts are emptied so nothing of the previous puzzle
  // carries over.
  CloseMainPages();
  Puzzle& puzzle = scene_.GetPuzzle();
  puzzle.textToSave = ByteString();
  puzzle.textLoaded = ByteString();
  currentLevel_ = number;
  playScreen_ = std::make_unique<PlayScreen>(*this);
  const bool loaded = playScreen_->LoadLevel(path);
  // The level number is set whether or not the load succeeded.
  scene_.SetLevelNumber(number);
  if (loaded) {
    OpenTaskDialog(*playScreen_);
    return;
  }
  // Inside the shipped range, a failed load drops the play screen and shows the fatal message.
  // Outside it, the new play screen stays and gets a fresh empty world.
  if (number >= kFirstLevel && number <= kLastLevel) {
    ClosePage(playScreen_);
    ShowFatalMessage(kDamagedDataText);
    return;
  }
  NewWorld();
}

void GameApp::OnOpenFile(const std::string& path) {
  // Until loading is done only the path is kept, and a later request replaces an earlier one.
  if (!loadingDone_) {
    pendingFile_ = path;
    return;
  }
  OpenPuzzleFile(path);
}

// The file is tried on a puzzle of its own first, so a damaged or foreign
// one leaves whatever page is up untouched.
void GameApp::OpenPuzzleFile(const std::string& path) {
  Puzzle probe;
  // While the fatal message is up, every file is refused with the notice.
  if (fatalMessage_ || !probe.LoadPuzzle(path.c_str())) {
    ShowNotice(kNotAPuzzleText);
    return;
  }
  // On success, any earlier notice is closed before the puzzle starts.
  ClosePage(notice_);
  StartPuzzleFile(kOpenedFileNumber, path.c_str());
}

void GameApp::OpenTaskDialog(Screen& parent) {
  ClosePage(taskDialog_);
  const int w = ScreenWidth(), h = ScreenHeight();
  taskDialog_ = std::make_unique<TaskDialog>(&parent);
  // Insets the dialog by a twentieth of the width and a sixth of the height on each side. On 240
  // by 320 that gives x 12, y 53 and a size of 216 by 214.
  taskDialog_->SetRect(w / 20, h / 6, w - 2 * (w / 20), h - 2 * (h / 6));
  taskDialog_->SetText(scene_.GetPuzzle().textLoaded.CStr());
}

void GameApp::CloseTaskDialog() {
  // Stylus capture held by the dialog is released first, so stylus input does not keep going to a
  // closed page.
  if (taskDialog_ && StylusCaptureWidget() == taskDialog_.get()) ClearStylusCapture();
  ClosePage(taskDialog_);
}

bool GameApp::LoadOptions() {
  return qv::LoadOptions(options_);
}

void GameApp::ResetOptions() {
  qv::ResetOptions(options_);
}

bool GameApp::SaveOptions() {
  return qv::SaveOptions(options_);
}

void GameApp::NewWorld() {
  scene_.GetPuzzle().NewWorld();
}

void GameApp::PlayTrumpet() {
  Sound().PlaySample(trumpetSample_);
}

void GameApp::ShowOutOfMemory() {
  if (backBuffer_) backBuffer_->Clear(0, 0, 0);
  ClosePage(loadingScreen_);
  ShowFatalMessage(kOutOfMemoryText);
}

bool GameApp::LoadIcons() try {
  // Loading happens once; a failed load leaves icons_ null, so a later call tries again.
  if (icons_) return true;
  auto icons = std::make_unique<IconTable>();
  if (!icons->Load()) return false;
  icons_ = std::move(icons);
  return true;
} catch (const std::bad_alloc&) {
  return false;
}

int GameApp::ScreenWidth() const {
  // Zero until Init has made the back buffer.
  return backBuffer_ ? backBuffer_->Width() : 0;
}

int GameApp::ScreenHeight() const {
  return backBuffer_ ? backBuffer_->Height() : 0;
}

void GameApp::Retire(std::unique_ptr<Screen> page) {
  // Close runs at once, while deletion waits for DeleteRetired.
  if (!page) return;
  page->Close();
  retired_.push_back(std::move(page));
}

void GameApp::DeleteRetired() {
  // Swapping into a local empties retired_ before any page destructor runs. A page retired during
  // that teardown lands in the fresh vector and is deleted on the next pass.
  std::vector<std::unique_ptr<Screen>> doomed;
  doomed.swap(retired_);
}

void GameApp::CloseMainPages() {
  ClosePage(loadingScreen_);
  ClosePage(mainMenu_);
  ClosePage(levelSelect_);
  ClosePage(editor_);
  // The task dialog goes through CloseTaskDialog to drop stylus capture; the notice and fatal
  // message stay up.
  CloseTaskDialog();
  ClosePage(playScreen_);
  ClosePage(tutorial_);
}

void GameApp::ShowMainMenu() {
  CloseMainPages();
  scene_.GetWorld().Clear();
  mainMenu_ = std::make_unique<MainMenu>(*this);
}

void GameApp::ShowLoadingScreen() {
  CloseMainPages();
  scene_.GetWorld().Clear();
  loadingScreen_ = std::make_unique<LoadingScreen>(*this);
}

void GameApp::OpenLevelSelect() {
  // Only the menu closes here, unlike the full CloseMainPages that ShowMainMenu uses.
  ClosePage(mainMenu_);
  levelSelect_ = std::make_unique<LevelSelectDialog>(this);
  levelSelect_->Fill(options_);
  levelSelect_->SetRect(5, 5, ScreenWidth() - 10, ScreenHeight() - 10);
}

void GameApp::OpenEditor() {
  // The world is reset before the editor is built, so the editor starts on an empty puzzle.
  NewWorld();
  ClosePage(mainMenu_);
  editor_ = std::make_unique<BoardScreen>(*this, kBoardEditor);
}

// The list sends locked shipped levels too; only open ones start.
void GameApp::ChooseLevel(int index) {
  // List index 0 is puzzle 1.
  if (CanStartFromList(index, options_)) StartPuzzle(index + 1);
}

void GameApp::OpenTutorial() {
  NewWorld();
  CloseMainPages();
  tutorial_ = std::make_unique<TutorialScreen>(*this);
  tutorial_->Begin();
}

void GameApp::ShowNotice(const char* text) {
  ClosePage(notice_);
  // Both buttons carry the same label and command; the yes button is then closed, leaving a single
  // Ok.
  notice_.reset(ShowMessage(this, text, "Ok", kCommandNoticeOk, "Ok", kCommandNoticeOk));
  notice_->YesButton().Close();
}

void GameApp::ShowFatalMessage(const char* text) {
  // The screen is blacked out before the fatal message so nothing of the page beneath stays
  // visible.
  if (backBuffer_) backBuffer_->Clear(0, 0, 0);
  ClosePage(fatalMessage_);
  fatalMessage_.reset(ShowMessage(this, text, "Ok", kCommandFatalOk, "Ok", kCommandFatalOk));
  fatalMessage_->YesButton().Close();
}

}  // namespace qv
