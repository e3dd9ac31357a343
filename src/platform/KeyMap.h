#pragma once
#include "ui/GameKeys.h"

namespace qv {

// Virtual-key codes the shell produces.
constexpr int kVkReturn = 0x0D;
constexpr int kVkLeft = 0x25;
constexpr int kVkUp = 0x26;
constexpr int kVkRight = 0x27;
constexpr int kVkDown = 0x28;
constexpr int kVkDigit0 = 0x30;
constexpr int kVkQ = 0x51;
constexpr int kVkW = 0x57;
constexpr int kVkAction = 0x86;
constexpr int kVkApp1 = 0xC1;
constexpr int kVkApp5 = 0xC5;
// The handheld's dedicated START, CHOOSE and ENTER codes: they keep their
// meaning whichever buttons the options assign to the roles.
constexpr int kVkStartButton = 0xC6;
constexpr int kVkChooseButton = 0xC7;
constexpr int kVkEnterButton = 0xC8;

struct Options;

// Maps a virtual key to a GameKey code, or -1. The three configurable buttons
// come from the options.
int KeyToGameKey(int virtualKey, const Options& options);

}  // namespace qv
