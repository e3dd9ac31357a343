#pragma once

namespace qv {

class GameApp;
class IconGrid;
class ShellClient;
struct Box;

// Keys and stylus strokes as a player gives them, for driving the game
// in-process (the screenshot tools, the play-through, tests).
void PressKey(ShellClient& client, int key, int times = 1);
void TapAt(ShellClient& client, int x, int y);
void DragFromTo(ShellClient& client, int x0, int y0, int x1, int y1);
// A tap in the middle of a box in screen pixels (a widget's rectangle, an
// icon's box).
void TapMiddle(ShellClient& client, const Box& box);
// A tap in the middle of a main-menu entry.
void TapMenuEntry(GameApp& app, int entry);
// Taps the icon of a popup that sends this command; false when there is no
// popup or no such icon.
bool TapPopupItem(ShellClient& client, const IconGrid* popup, int command);

}  // namespace qv
