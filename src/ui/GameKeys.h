#pragma once

namespace qv {

// Codes the game sees for its keys.
enum GameKey : int {
  kKeyLeft = 0,
  kKeyRight = 1,
  kKeyUp = 2,
  kKeyDown = 3,
  kKeyDigit0 = 4,
  kKeyEnter = 14,
  kKeyStart = 16,
  kKeyChoose = 17,
  kKeyAction = 19,
  kKeyApp1 = 20,
  kKeyApp5 = 24,
  kKeyReturn = 25,
};
constexpr int kGameKeyCount = 29;

// Stylus actions.
constexpr int kStylusPress = 1;
constexpr int kStylusRelease = 2;
constexpr int kStylusMove = 3;

}  // namespace qv
