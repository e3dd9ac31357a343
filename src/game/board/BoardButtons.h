#pragma once
#include <memory>

#include "ui/PushButton.h"
#include "ui/Screen.h"

namespace qv {

constexpr int kStartButtonId = 1;
constexpr int kMenuButtonId = 1001;

// The strip along the bottom of the board with "Start puzzle" (command 34 to
// the board) and " Menu " (command 36). It takes every stylus event that
// reaches it and no keys, so the board keeps the keyboard.
class BoardButtons : public Screen {
 public:
  // Lays itself out along the bottom of a width x height back buffer.
  BoardButtons(Screen* board, int width, int height);
  ~BoardButtons() override;

  int Kind() const override;
  void Draw() override;
  bool OnKey(int key, bool pressed) override;
  bool OnStylus(int x, int y, int action) override;
  int OnCommand(Screen* sender, int code, int value, int extra) override;

  PushButton& StartButton() const { return *start_; }
  PushButton& MenuButton() const { return *menu_; }

 private:
  std::unique_ptr<PushButton> start_;
  std::unique_ptr<PushButton> menu_;
};

}  // namespace qv
