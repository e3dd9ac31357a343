/*
 * Input helpers that drive a ShellClient as a player would. Each key press or tap is sent as a
 * press followed by a release, and a drag as a press, one move to the end point and a release.
 * Taps on boxes aim at the box's middle in integer pixels. The menu and popup helpers look up
 * their target's box first and do nothing when the page or item is absent.
 */
#include "game/Hands.h"

#include "game/GameApp.h"
#include "game/MainMenu.h"
#include "game/board/IconGrid.h"
#include "ui/GameKeys.h"

namespace qv {

void PressKey(ShellClient& client, int key, int times) {
  for (int i = 0; i < times; ++i) {
    client.OnKey(key, true);
    client.OnKey(key, false);
  }
}

void TapAt(ShellClient& client, int x, int y) {
  client.OnStylus(x, y, kStylusPress);
  client.OnStylus(x, y, kStylusRelease);
}

void DragFromTo(ShellClient& client, int x0, int y0, int x1, int y1) {
  client.OnStylus(x0, y0, kStylusPress);
  // Only one move is sent, so the drag jumps straight to the end point with no points in between.
  client.OnStylus(x1, y1, kStylusMove);
  client.OnStylus(x1, y1, kStylusRelease);
}

void TapMiddle(ShellClient& client, const Box& box) {
  TapAt(client, (box.x + box.w / 2).ToInt(), (box.y + box.h / 2).ToInt());
}

void TapMenuEntry(GameApp& app, int entry) {
  if (app.GetMainMenu() == nullptr) return;
  TapMiddle(app, app.GetMainMenu()->EntryBox(entry));
}

bool TapPopupItem(ShellClient& client, const IconGrid* popup, int command) {
  // Taps the first item whose command matches; returns false when the popup is null or no item
  // matches.
  for (int i = 0; popup != nullptr && i < popup->ItemCount(); ++i) {
    if (popup->ItemAt(i).command != command) continue;
    TapMiddle(client, popup->IconBox(i));
    return true;
  }
  return false;
}

}  // namespace qv
