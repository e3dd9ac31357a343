/*
 * Builds SDL events by hand and pushes them onto SDL's queue; each is stamped with the current
 * tick by Push. It also drives a virtual joystick for gamepad input. Each push function returns
 * false when SDL does not take the event. VirtualGamePad owns at most one virtual device, from
 * Attach until Detach or destruction.
 */
#include "platform/SyntheticInput.h"

#include <SDL.h>

#include <cstring>

namespace qv {
namespace {

bool Push(SDL_Event& e) {
  e.common.timestamp = SDL_GetTicks();
  // SDL_PushEvent gives 1 when queued, 0 when an event filter dropped it, and a negative value on
  // error; only 1 counts as success.
  return SDL_PushEvent(&e) == 1;
}

int ButtonOf(PadInput input) {
  switch (input) {
    case PadInput::kLeft:
      return SDL_CONTROLLER_BUTTON_DPAD_LEFT;
    case PadInput::kRight:
      return SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
    case PadInput::kUp:
      return SDL_CONTROLLER_BUTTON_DPAD_UP;
    case PadInput::kDown:
      return SDL_CONTROLLER_BUTTON_DPAD_DOWN;
    case PadInput::kA:
      return SDL_CONTROLLER_BUTTON_A;
    case PadInput::kB:
      return SDL_CONTROLLER_BUTTON_B;
    case PadInput::kStart:
      return SDL_CONTROLLER_BUTTON_START;
  }
  // Reached only for a value outside the listed cases.
  return SDL_CONTROLLER_BUTTON_INVALID;
}

}  // namespace

bool PushKey(const char* sdlKeyName, bool down, bool ctrl) {
  const SDL_Keycode key = SDL_GetKeyFromName(sdlKeyName);
  // A name SDL does not know pushes nothing and returns false.
  if (key == SDLK_UNKNOWN) return false;
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.sym = key;
  e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
  // Only the left Ctrl is set; receivers that test KMOD_CTRL see either Ctrl.
  e.key.keysym.mod = ctrl ? KMOD_LCTRL : KMOD_NONE;
  return Push(e);
}

bool PushMouseButton(int button, bool down, int x, int y) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = static_cast<Uint8>(button);
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  // Always a single click, so these presses never form a double click.
  e.button.clicks = 1;
  e.button.x = x;
  e.button.y = y;
  return Push(e);
}

bool PushWheel(int notches) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.y = notches;
  e.wheel.preciseY = static_cast<float>(notches);
  e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  return Push(e);
}

bool PushDropFile(const std::string& path) {
  SDL_Event e{};
  e.type = SDL_DROPFILE;
  // The receiver frees it with SDL_free, as it does SDL's own drops.
  e.drop.file = SDL_strdup(path.c_str());
  if (e.drop.file == nullptr) return false;
  // The event was not queued, so nothing else will free the copy.
  if (Push(e)) return true;
  SDL_free(e.drop.file);
  return false;
}

bool PushQuit() {
  SDL_Event e{};
  e.type = SDL_QUIT;
  return Push(e);
}

VirtualGamePad::~VirtualGamePad() {
  Detach();
}

bool VirtualGamePad::Attach() {
  // Detaching first means a second Attach leaves one device, not two.
  Detach();
  deviceIndex_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                           SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
  if (deviceIndex_ < 0) return false;
  joystick_ = SDL_JoystickOpen(deviceIndex_);
  return joystick_ != nullptr;
}

void VirtualGamePad::Detach() {
  if (joystick_ != nullptr) {
    const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    // The device index may have moved since Attach; find it again by id.
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
      if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    }
  }
  // Reset even when nothing was attached.
  deviceIndex_ = -1;
}

bool VirtualGamePad::Set(PadInput input, bool held) {
  return joystick_ != nullptr &&
         SDL_JoystickSetVirtualButton(joystick_, ButtonOf(input), held ? 1 : 0) == 0;
}

bool VirtualGamePad::SetStick(int x, int y) {
  if (joystick_ == nullptr) return false;
  // Both axes must succeed; when the x axis fails, the y axis is not set because of short-circuit
  // evaluation.
  return SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(x)) ==
             0 &&
         SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTY, static_cast<Sint16>(y)) ==
             0;
}

}  // namespace qv
