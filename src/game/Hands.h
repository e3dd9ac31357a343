#pragma once

namespace qv {

class GameApp;
class ShellClient;

// Keys and stylus strokes as a player gives them, for driving the game
// in-process (the screenshot tools, the play-through, tests).
void PressKey(ShellClient& client, int key, int times = 1);
void TapAt(ShellClient& client, int x, int y);
void DragFromTo(ShellClient& client, int x0, int y0, int x1, int y1);
// A tap in the middle of a main-menu entry.
void TapMenuEntry(GameApp& app, int entry);

}  // namespace qv
