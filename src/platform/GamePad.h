#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "platform/PadState.h"

union SDL_Event;
struct _SDL_GameController;

namespace qv {

// The gamepads on SDL's game controller interface. Pads already plugged in
// and pads plugged in later both arrive as device-added events, so
// hot-plugging needs nothing special; a pad pulled out releases what it held.
class GamePad {
 public:
  GamePad();
  ~GamePad();
  GamePad(const GamePad&) = delete;
  GamePad& operator=(const GamePad&) = delete;

  // True when the event was a pad's (it is then handled).
  bool Handle(const SDL_Event& event, std::int64_t nowNs);
  std::vector<PadState::Change> TakeChanges(std::int64_t nowNs) {
    return state_.TakeChanges(nowNs);
  }
  int Connected() const { return static_cast<int>(open_.size()); }

 private:
  void Add(int deviceIndex);
  void Remove(int instanceId, std::int64_t nowNs);

  bool initialised_ = false;
  std::map<int, _SDL_GameController*> open_;  // by joystick instance id
  PadState state_;
};

}  // namespace qv
