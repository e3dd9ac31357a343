/*
 * Builds the bar along the bottom of the board with two push buttons, and turns their button-up
 * commands into the board's start and menu commands. The bar paints a flat panel first and then
 * lets the base screen draw the buttons over it.
 */
#include "game/board/BoardButtons.h"

#include "game/board/BoardCommands.h"
#include "game/board/FlatPanel.h"
#include "ui/UiResources.h"

namespace qv {
namespace {

constexpr int kInset = 2;

}  // namespace

BoardButtons::BoardButtons(Screen* board, int width, int height) : Screen(board) {
  const int line = BigFont().LineHeight();
  // The bar is one big-font line plus 8 pixels tall, flush with the bottom edge.
  const int top = height - line - 8;
  SetRect(0, top, width, line + 8);
  start_ = MakeButton(this, kStartButtonId, "Start puzzle");
  menu_ = MakeButton(this, kMenuButtonId, " Menu ");
  start_->SetRect(kInset, top + kInset, 0, 0);
  // The menu button is placed with SetPosition at the right edge less the inset, whereas the start
  // button gets a rect at the left.
  menu_->SetPosition(width - kInset, top + kInset);
}

BoardButtons::~BoardButtons() = default;

int BoardButtons::Kind() const {
  return kKindButtonStrip;
}

void BoardButtons::Draw() {
  if (!visible_) return;
  DrawFlatPanel(*this);
  Screen::Draw();
}

bool BoardButtons::OnKey(int, bool) {
  return false;
}

bool BoardButtons::OnStylus(int x, int y, int action) {
  Screen::OnStylus(x, y, action);
  return true;
}

int BoardButtons::OnCommand(Screen*, int code, int value, int) {
  if (code != kCommandButtonUp) return 0;
  // The parent's reply to the sent command is passed back as this method's result.
  if (value == kStartButtonId) return Send(nullptr, kCommandStartButton, 0, 0);
  if (value == kMenuButtonId) return Send(nullptr, kCommandMenuButton, 0, 0);
  return 0;
}

}  // namespace qv
