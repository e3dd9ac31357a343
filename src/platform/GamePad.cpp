/*
 * Opens SDL game controllers as device-added events arrive, keys them by joystick instance id, and
 * forwards button and left-stick events from open pads into a PadState. Handle dispatches each
 * event. Removal closes the controller and tells PadState, so that pad's held inputs are released.
 * Button and axis events from pads not in the map are consumed but ignored. The controller
 * subsystem is quit on destruction only if it started.
 */
#include "platform/GamePad.h"

#include <SDL.h>

namespace qv {
namespace {

// Maps the seven SDL buttons the game uses to a PadInput; any other button returns false and
// leaves *input unset.
bool PadInputOf(Uint8 button, PadInput* input) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      *input = PadInput::kLeft;
      return true;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      *input = PadInput::kRight;
      return true;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      *input = PadInput::kUp;
      return true;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      *input = PadInput::kDown;
      return true;
    case SDL_CONTROLLER_BUTTON_A:
      *input = PadInput::kA;
      return true;
    case SDL_CONTROLLER_BUTTON_B:
      *input = PadInput::kB;
      return true;
    case SDL_CONTROLLER_BUTTON_START:
      *input = PadInput::kStart;
      return true;
    default:
      return false;
  }
}

}  // namespace

GamePad::GamePad() {
  // Without a pad subsystem the game still runs on keys and mouse.
  initialised_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

GamePad::~GamePad() {
  for (auto& [id, controller] : open_) SDL_GameControllerClose(controller);
  open_.clear();
  if (initialised_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void GamePad::Add(int deviceIndex) {
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (controller == nullptr) return;
  // Added events carry a device index, but later button, axis and removal events carry the
  // instance id, so the map is keyed by the latter.
  const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  if (open_.count(id) != 0) {
    SDL_GameControllerClose(controller);  // already ours: SDL counts opens
    return;
  }
  open_[id] = controller;
}

void GamePad::Remove(int instanceId, std::int64_t nowNs) {
  auto it = open_.find(instanceId);
  if (it == open_.end()) return;
  SDL_GameControllerClose(it->second);
  open_.erase(it);
  state_.RemovePad(instanceId, nowNs);
}

bool GamePad::Handle(const SDL_Event& e, std::int64_t nowNs) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      Add(e.cdevice.which);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      Remove(e.cdevice.which, nowNs);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      PadInput input;
      // Unmapped buttons, such as shoulder buttons, are swallowed: the event still counts as
      // handled.
      if (open_.count(e.cbutton.which) != 0 && PadInputOf(e.cbutton.button, &input)) {
        state_.SetButton(e.cbutton.which, input, e.type == SDL_CONTROLLERBUTTONDOWN, nowNs);
      }
      return true;
    }
    case SDL_CONTROLLERAXISMOTION:
      if (open_.count(e.caxis.which) == 0) return true;
      // Only the left stick's two axes reach the state; other axes are ignored.
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
        state_.SetStickX(e.caxis.which, e.caxis.value, nowNs);
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
        state_.SetStickY(e.caxis.which, e.caxis.value, nowNs);
      return true;
    default:
      return false;
  }
}

}  // namespace qv
