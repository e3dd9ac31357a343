#pragma once
#include <string>

#include "platform/PadState.h"

struct _SDL_Joystick;

namespace qv {

// Desktop input made in software, for tests and demonstrations without
// hardware: events pushed onto SDL's queue as if the window system sent
// them, and a gamepad on SDL's virtual joystick. All need SDL's events
// started (an open window, or a GamePad).

// A key by SDL's name for it ("Escape", "F12", "Q"), with Ctrl held or not.
bool PushKey(const char* sdlKeyName, bool down, bool ctrl = false);
// Mouse button 1 (left), 2 (middle) or 3 (right) at a screen pixel.
bool PushMouseButton(int button, bool down, int x, int y);
// Wheel notches, positive away from the user.
bool PushWheel(int notches);
bool PushDropFile(const std::string& path);
// The window's close button.
bool PushQuit();

// A gamepad plugged in by Attach and pulled out by Detach or destruction.
class VirtualGamePad {
 public:
  VirtualGamePad() = default;
  ~VirtualGamePad();
  VirtualGamePad(const VirtualGamePad&) = delete;
  VirtualGamePad& operator=(const VirtualGamePad&) = delete;

  bool Attach();
  void Detach();
  // The D-pad for the directions, else the button.
  bool Set(PadInput input, bool held);
  // The left stick, -32768..32767 on each axis.
  bool SetStick(int x, int y);

 private:
  int deviceIndex_ = -1;
  _SDL_Joystick* joystick_ = nullptr;
};

}  // namespace qv
