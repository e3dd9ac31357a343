#pragma once
#include <cstdint>

#include "platform/DesktopKeys.h"
#include "platform/GamePad.h"

union SDL_Event;

namespace qv {

class InputRouter;
class ShellClient;

// What the input asks of the window.
class WindowActions {
 public:
  virtual ~WindowActions() = default;
  virtual void ToggleFullscreen() = 0;
  // F12: the screen as a PNG in the pictures folder.
  virtual void SaveScreenshot() = 0;
  // The window lost its picture (exposed, resized): show the frame again.
  virtual void Repaint() = 0;
};

// Turns the desktop's events into the game's inputs. Keyboard: the keys of
// DesktopKeys, Escape as CHOOSE; F11 fullscreen, F12 screenshot, Ctrl+Q
// quit. Mouse: the left button is the stylus, the right one CHOOSE, the
// wheel Up and Down. Gamepads as PadState tells. A file dropped on the window
// goes to the client's OnOpenFile.
class DesktopInput {
 public:
  DesktopInput(ShellClient& client, InputRouter& router, WindowActions& window)
      : client_(client), router_(router), window_(window) {}

  // Waits up to waitMs for an event, then handles every pending one. False
  // once the user asked to quit (the window closed, Ctrl+Q).
  bool Pump(int waitMs, std::int64_t nowNs);
  // Handles one event; false when it asks to quit.
  bool Handle(const SDL_Event& event, std::int64_t nowNs);
  int PadsConnected() const { return pad_.Connected(); }

  // Wheel notches handled from one event at most, so a flung wheel does not
  // flood the game.
  static constexpr int kMaxWheelSteps = 3;

 private:
  bool HandleKey(const SDL_Event& event);
  void HandleButton(const SDL_Event& event);
  void HandleWheel(const SDL_Event& event);
  void HandleWindow(const SDL_Event& event);
  void DeliverPad(std::int64_t nowNs);

  ShellClient& client_;
  InputRouter& router_;
  WindowActions& window_;
  GamePad pad_;
};

// The desktop key an SDL key code stands for; kNone when none.
DesktopKey DesktopKeyOfSdl(int sdlKey);

}  // namespace qv
