/*
 * Turns SDL events into the game's inputs. Pump drains the queue, and Handle offers each event to
 * the gamepad state first. Any other event is dispatched by type to key, mouse button, wheel, drop
 * and window handlers, which feed the router, the client or the window. Pad changes are forwarded
 * as virtual keys after each event the pad takes and once more at the end of every Pump. A false
 * return from a handler stops the pump and means quit.
 */
#include "platform/DesktopInput.h"

#include <SDL.h>

#include <cstdlib>

#include "game/ShellClient.h"
#include "platform/InputRouter.h"
#include "platform/KeyMap.h"

namespace qv {

// Keypad 0 is its own case because the keypad offset run below starts at SDLK_KP_1.
DesktopKey DesktopKeyOfSdl(int key) {
  switch (key) {
    case SDLK_LEFT:
      return DesktopKey::kLeft;
    case SDLK_RIGHT:
      return DesktopKey::kRight;
    case SDLK_UP:
      return DesktopKey::kUp;
    case SDLK_DOWN:
      return DesktopKey::kDown;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return DesktopKey::kReturn;
    case SDLK_SPACE:
      return DesktopKey::kSpace;
    case SDLK_q:
      return DesktopKey::kQ;
    case SDLK_w:
      return DesktopKey::kW;
    case SDLK_ESCAPE:
      return DesktopKey::kEscape;
    case SDLK_F1:
      return DesktopKey::kF1;
    case SDLK_F2:
      return DesktopKey::kF2;
    case SDLK_F3:
      return DesktopKey::kF3;
    case SDLK_F4:
      return DesktopKey::kF4;
    case SDLK_F5:
      return DesktopKey::kF5;
    case SDLK_KP_0:
      return DesktopKey::kDigit0;
    default:
      break;
  }
  // Relies on the digit enumerators being consecutive: SDLK_7 lies 7 past SDLK_0 and yields
  // kDigit0 + 7, which is kDigit7.
  if (key >= SDLK_0 && key <= SDLK_9) {
    return static_cast<DesktopKey>(static_cast<int>(DesktopKey::kDigit0) + (key - SDLK_0));
  }
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) {
    return static_cast<DesktopKey>(static_cast<int>(DesktopKey::kDigit1) + (key - SDLK_KP_1));
  }
  return DesktopKey::kNone;
}

bool DesktopInput::Pump(int waitMs, std::int64_t nowNs) {
  SDL_Event e;
  bool running = true;
  // Only the first event waits; with waitMs of 0 or less the pump only polls. The loop stops at
  // the first quit request and leaves later events queued.
  if (waitMs > 0 && SDL_WaitEventTimeout(&e, waitMs)) running = Handle(e, nowNs);
  while (running && SDL_PollEvent(&e)) running = Handle(e, nowNs);
  // Runs even when no event arrived, so the pad can still report its changes for nowNs.
  DeliverPad(nowNs);
  return running;
}

bool DesktopInput::Handle(const SDL_Event& e, std::int64_t nowNs) {
  // An event the pad takes never reaches the type switch.
  if (pad_.Handle(e, nowNs)) {
    DeliverPad(nowNs);
    return true;
  }
  switch (e.type) {
    case SDL_QUIT:
      return false;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return HandleKey(e);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      HandleButton(e);
      return true;
    case SDL_MOUSEMOTION:
      router_.Move(e.motion.x, e.motion.y);
      return true;
    case SDL_MOUSEWHEEL:
      HandleWheel(e);
      return true;
    case SDL_DROPFILE:
      if (e.drop.file != nullptr) {
        // The path is freed right after the call, so the client must copy it if it keeps it.
        client_.OnOpenFile(e.drop.file);
        SDL_free(e.drop.file);
      }
      return true;
    case SDL_WINDOWEVENT:
      HandleWindow(e);
      return true;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      window_.Repaint();
      return true;
    default:
      return true;
  }
}

bool DesktopInput::HandleKey(const SDL_Event& e) {
  const bool down = e.type == SDL_KEYDOWN;
  const SDL_Keycode key = e.key.keysym.sym;
  // Ctrl+Q quits before any mapping; Q without Ctrl goes to the router as kQ.
  if (down && key == SDLK_q && (e.key.keysym.mod & KMOD_CTRL)) return false;
  // F11 and F12 never reach the router. Key-ups and auto-repeats are swallowed, so one press acts
  // once.
  if (key == SDLK_F11 || key == SDLK_F12) {
    if (down && !e.key.repeat) {
      if (key == SDLK_F11) {
        window_.ToggleFullscreen();
      } else {
        window_.SaveScreenshot();
      }
    }
    return true;
  }
  // Keys without a mapping still reach the router, as kNone.
  router_.Key(DesktopKeyOfSdl(key), down);
  return true;
}

void DesktopInput::HandleButton(const SDL_Event& e) {
  const bool down = e.type == SDL_MOUSEBUTTONDOWN;
  if (e.button.button == SDL_BUTTON_LEFT) {
    // Moves outside the window still reach a drag in progress.
    if (down) {
      SDL_CaptureMouse(SDL_TRUE);
      router_.Press(e.button.x, e.button.y);
    } else {
      router_.Release(e.button.x, e.button.y);
      SDL_CaptureMouse(SDL_FALSE);
    }
  } else if (e.button.button == SDL_BUTTON_RIGHT) {
    // The right button sends CHOOSE both down and up.
    router_.KeyVirtual(kVkChooseButton, down);
  }
}

void DesktopInput::HandleWheel(const SDL_Event& e) {
  int steps = e.wheel.y;
  // Flipped wheels report a reversed y, so the sign is turned back. Each notch becomes a full
  // press and release, capped: y = -5 gives three kVkDown taps, and y = 0 gives none.
  if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
  const int key = steps > 0 ? kVkUp : kVkDown;
  for (int i = 0; i < std::abs(steps) && i < kMaxWheelSteps; ++i) {
    router_.KeyVirtual(key, true);
    router_.KeyVirtual(key, false);
  }
}

void DesktopInput::HandleWindow(const SDL_Event& e) {
  switch (e.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // Losing focus suspends the client, and regaining focus resumes it.
      client_.OnSuspend();
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      client_.OnResume();
      break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      window_.Repaint();
      break;
    default:
      break;
  }
}

void DesktopInput::DeliverPad(std::int64_t nowNs) {
  for (const PadState::Change& c : pad_.TakeChanges(nowNs))
    router_.KeyVirtual(c.virtualKey, c.down);
}

}  // namespace qv
