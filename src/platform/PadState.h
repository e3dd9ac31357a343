#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace qv {

// The gamepad inputs the game listens to.
enum class PadInput { kLeft, kRight, kUp, kDown, kA, kB, kStart };
constexpr int kPadInputCount = 7;

// What the connected gamepads hold, merged: an input is held while any pad
// holds it, a direction on the D-pad or the left stick. Changes come out as
// presses and releases of the handheld's keys: the arrows, A as the ENTER
// button, B as CHOOSE and Start as START. Held directions repeat like keys.
class PadState {
 public:
  struct Change {
    int virtualKey;
    bool down;
    bool operator==(const Change&) const = default;
  };

  // The stick engages a direction past kStickOn and lets go below kStickOff,
  // so a stick resting near the threshold does not chatter.
  static constexpr int kStickOn = 16000;
  static constexpr int kStickOff = 12000;
  static constexpr std::int64_t kRepeatDelayNs = 400000000;
  static constexpr std::int64_t kRepeatPeriodNs = 100000000;

  void SetButton(int pad, PadInput input, bool held, std::int64_t nowNs);
  // Left stick axes, -32768 (left, up) .. 32767 (right, down).
  void SetStickX(int pad, int value, std::int64_t nowNs);
  void SetStickY(int pad, int value, std::int64_t nowNs);
  // A pad went away: whatever only it held is released.
  void RemovePad(int pad, std::int64_t nowNs);
  // The presses and releases since the last call, in order, with the repeats
  // that fell due by nowNs.
  std::vector<Change> TakeChanges(std::int64_t nowNs);

  static int VirtualKeyOf(PadInput input);

 private:
  struct Pad {
    std::array<bool, kPadInputCount> buttons{};
    std::array<bool, 4> stick{};  // left, right, up, down
  };

  void SetStickAxis(int pad, int negative, int value, std::int64_t nowNs);
  bool Held(int input) const;
  void Update(std::int64_t nowNs);

  std::map<int, Pad> pads_;
  std::array<bool, kPadInputCount> held_{};
  std::array<std::int64_t, 4> nextRepeat_{};
  std::vector<Change> changes_;
};

}  // namespace qv
