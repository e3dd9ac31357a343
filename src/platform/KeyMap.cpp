/*
 * Translates a virtual key into a game key code, checking the configurable option keys before the
 * fixed table.
 */
#include "platform/KeyMap.h"

#include "game/Options.h"

namespace qv {

int KeyToGameKey(int vk, const Options& options) {
  if (vk == static_cast<int>(options.enterKey)) return kKeyEnter;
  if (vk == static_cast<int>(options.startKey)) return kKeyStart;
  // The configured choose key is rewritten to the dedicated code so it reaches the shared case
  // below.
  if (vk == static_cast<int>(options.chooseKey)) vk = kVkChooseButton;
  switch (vk) {
    case kVkLeft:
      return kKeyLeft;
    case kVkRight:
      return kKeyRight;
    case kVkUp:
      return kKeyUp;
    case kVkDown:
      return kKeyDown;
    case kVkReturn:
      return kKeyReturn;
    case kVkQ:
    case kVkStartButton:
      return kKeyStart;
    case kVkW:
    case kVkChooseButton:
      return kKeyChoose;
    case kVkEnterButton:
      return kKeyEnter;
    case kVkAction:
      return kKeyAction;
    default:
      break;
  }
  // Digit keys map in order, so 0x35 gives kKeyDigit0 + 5.
  if (vk >= kVkDigit0 && vk <= kVkDigit0 + 9) return kKeyDigit0 + (vk - kVkDigit0);
  if (vk >= kVkApp1 && vk <= kVkApp5) return kKeyApp1 + (vk - kVkApp1);
  return -1;
}

}  // namespace qv
