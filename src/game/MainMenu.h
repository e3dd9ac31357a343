#pragma once
#include <memory>

#include "gfx/Surface.h"
#include "math/Geometry.h"
#include "ui/Screen.h"

namespace qv {

class GameApp;

constexpr int kMenuEntryCount = 7;
constexpr int kNoMenuEntry = -1;

// Commands the main menu's own pages send it.
constexpr int kCommandAboutClose = 14;
constexpr int kCommandAboutOpen = 15;
constexpr int kCommandHelpOpen = 21;
constexpr int kCommandHelpClose = 22;

// Where the menu sits on a back buffer: the right edge and top of the first
// entry, and the top-left of the description.
struct MenuLayout {
  int entryRight = 0;
  int entryTop = 0;
  int textLeft = 0;
  int textTop = 0;
};
MenuLayout MainMenuLayout(int width, int height);

const char* MenuLabel(int entry);
const char* MenuDescription(int entry);

// The page of seven entries, chosen with Up, Down and Enter or a tap, with the
// selected entry's description typed out a character per tick. Options, help
// and about open on top of it as its own children.
class MainMenu : public Screen {
 public:
  // A child of the application covering the whole screen.
  explicit MainMenu(GameApp& app);
  ~MainMenu() override;

  void Draw() override;
  bool OnKey(int key, bool pressed) override;
  bool OnStylus(int x, int y, int action) override;
  int OnCommand(Screen* sender, int code, int value, int extra) override;

  // The options page editing the application's options.
  void OpenOptions();

  int Selection() const { return selection_; }
  int Typed() const { return typed_; }
  // The text box of an entry, as drawn and hit by the stylus.
  Box EntryBox(int entry) const;
  Screen* AboutScreen() const { return about_.get(); }
  Screen* HelpScreen() const { return help_.get(); }
  Screen* OptionsScreen() const { return options_.get(); }

 private:
  bool HasPage() const { return childCount_ > 0; }
  void Activate(int entry);
  void OpenPage(std::unique_ptr<Screen>& slot, std::unique_ptr<Screen> page);
  void ClosePage(std::unique_ptr<Screen>& slot);
  void DrawEntries(Surface& target) const;
  void DrawDescription(Surface& target) const;

  GameApp& app_;
  std::unique_ptr<Surface> picture_;
  int selection_ = 0;
  int typed_ = 0;
  std::unique_ptr<Screen> options_;
  std::unique_ptr<Screen> about_;
  std::unique_ptr<Screen> help_;
};

}  // namespace qv
