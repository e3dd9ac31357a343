/*
 * Keeps per-pad button and stick flags, merges them across pads into one held set, and records
 * each edge of that set as a virtual-key press or release. Every setter and every removal re-runs
 * Update, which emits releases before presses. TakeChanges adds due direction repeats and hands
 * over the queue, leaving it empty.
 */
#include "platform/PadState.h"

#include "platform/KeyMap.h"

namespace qv {
namespace {

constexpr int kDirections = 4;

}  // namespace

int PadState::VirtualKeyOf(PadInput input) {
  switch (input) {
    case PadInput::kLeft:
      return kVkLeft;
    case PadInput::kRight:
      return kVkRight;
    case PadInput::kUp:
      return kVkUp;
    case PadInput::kDown:
      return kVkDown;
    case PadInput::kA:
      return kVkEnterButton;
    case PadInput::kB:
      return kVkChooseButton;
    case PadInput::kStart:
      return kVkStartButton;
  }
  return 0;
}

void PadState::SetButton(int pad, PadInput input, bool held, std::int64_t nowNs) {
  pads_[pad].buttons[static_cast<std::size_t>(input)] = held;
  Update(nowNs);
}

void PadState::SetStickX(int pad, int value, std::int64_t nowNs) {
  SetStickAxis(pad, static_cast<int>(PadInput::kLeft), value, nowNs);
}

void PadState::SetStickY(int pad, int value, std::int64_t nowNs) {
  SetStickAxis(pad, static_cast<int>(PadInput::kUp), value, nowNs);
}

// negative is the direction of negative values; the next one is its opposite.
void PadState::SetStickAxis(int pad, int negative, int value, std::int64_t nowNs) {
  // operator[] creates a pad entry on first use, so any new id starts with nothing held.
  std::array<bool, 4>& stick = pads_[pad].stick;
  const auto lo = static_cast<std::size_t>(negative);
  const std::size_t hi = lo + 1;
  // Hysteresis: an engaged direction stays on down to kStickOff, while a free one needs more than
  // kStickOn; e.g. -14000 keeps left held but does not engage it.
  stick[lo] = value < 0 && (stick[lo] ? -value >= kStickOff : -value > kStickOn);
  stick[hi] = value > 0 && (stick[hi] ? value >= kStickOff : value > kStickOn);
  Update(nowNs);
}

void PadState::RemovePad(int pad, std::int64_t nowNs) {
  pads_.erase(pad);
  Update(nowNs);
}

bool PadState::Held(int input) const {
  for (const auto& [id, pad] : pads_) {
    if (pad.buttons[static_cast<std::size_t>(input)]) return true;
    // The first four inputs are directions and may also be held through the stick flags.
    if (input < kDirections && pad.stick[static_cast<std::size_t>(input)]) return true;
  }
  return false;
}

void PadState::Update(std::int64_t nowNs) {
  // Releases first: a stick swung from one side to the other lets go of the
  // old direction before it takes the new one.
  for (bool press : {false, true}) {
    for (int i = 0; i < kPadInputCount; ++i) {
      auto& was = held_[static_cast<std::size_t>(i)];
      if (Held(i) != press || was == press) continue;
      was = press;
      changes_.push_back({VirtualKeyOf(static_cast<PadInput>(i)), press});
      if (press && i < kDirections) {
        // The first repeat waits kRepeatDelayNs, 400 ms, after the press.
        nextRepeat_[static_cast<std::size_t>(i)] = nowNs + kRepeatDelayNs;
      }
    }
  }
}

std::vector<PadState::Change> PadState::TakeChanges(std::int64_t nowNs) {
  for (int i = 0; i < kDirections; ++i) {
    const auto d = static_cast<std::size_t>(i);
    if (!held_[d]) continue;
    if (nextRepeat_[d] > nowNs) continue;
    changes_.push_back({VirtualKeyOf(static_cast<PadInput>(i)), true});
    // One repeat per call: after a stall the game gets no burst.
    nextRepeat_[d] += kRepeatPeriodNs;
    // If one period still leaves the deadline in the past, it restarts from now; e.g. due at 1000
    // ms and called at 1350 ms, the next one is at 1450 ms.
    if (nextRepeat_[d] <= nowNs) nextRepeat_[d] = nowNs + kRepeatPeriodNs;
  }
  std::vector<Change> out;
  out.swap(changes_);
  return out;
}

}  // namespace qv
