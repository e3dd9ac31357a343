#pragma once
#include <cstdint>
#include <vector>

#include "platform/DesktopInput.h"
#include "platform/FrameGate.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace qv {

class ShellClient;
class Surface;
struct ShellConfig;

// The one window: the back buffer shown at a whole-number scale with borders
// around it, presented only when the picture changed.
class SdlWindow : public WindowActions {
 public:
  explicit SdlWindow(ShellClient& client) : client_(client) {}
  ~SdlWindow() override;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  bool Open(const ShellConfig& config);
  // Shows the client's back buffer when it differs from what the window
  // shows; true when it did.
  bool Present();
  void Raise();
  // The whole-number scale the picture is shown at now.
  int CurrentScale() const;

  void ToggleFullscreen() override;
  void SaveScreenshot() override;
  void Repaint() override { gate_.Invalidate(); }

 private:
  bool Fail(const char* what);
  void SetIcon();
  int FittingScale() const;
  void Upload();

  ShellClient& client_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  bool videoStarted_ = false;
  std::vector<std::uint16_t> frame_;
  FrameGate gate_;
  bool fullscreen_ = false;
  bool shownAny_ = false;
};

}  // namespace qv
