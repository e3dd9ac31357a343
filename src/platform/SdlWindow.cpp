#include "platform/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "game/ShellClient.h"
#include "gfx/Display.h"
#include "gfx/Surface.h"
#include "platform/DisplayFit.h"
#include "platform/Screenshot.h"
#include "platform/ShellArgs.h"
#include "platform/WindowIcon.h"
#include "platform/XErrors.h"

namespace qv {
namespace {

// RGB565 to ARGB8888 with each channel widened exactly (white stays white).
const std::vector<std::uint32_t>& ColourTable() {
  static std::vector<std::uint32_t> table = [] {
    std::vector<std::uint32_t> t(65536);
    for (std::uint32_t v = 0; v < 65536; ++v) {
      std::uint32_t r = (v >> 11) & 31, g = (v >> 5) & 63, b = v & 31;
      r = (r << 3) | (r >> 2);
      g = (g << 2) | (g >> 4);
      b = (b << 3) | (b >> 2);
      t[v] = 0xFF000000u | (r << 16) | (g << 8) | b;
    }
    return t;
  }();
  return table;
}

// The desktop matches windows to their launcher by this name (X11 WM_CLASS,
// Wayland app id), so the dock shows the launcher's icon and name.
void NameTheApplication() {
  ::setenv("SDL_VIDEO_X11_WMCLASS", QV_APP_ID, 0);
  ::setenv("SDL_VIDEO_WAYLAND_WMCLASS", QV_APP_ID, 0);
  SDL_SetHint(SDL_HINT_APP_NAME, "Quirkvale");
  // A puzzle left alone should not keep the screen awake.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
}

// For measuring start-up: the wall-clock time of the first frame shown.
void ReportFirstFrame() {
  if (std::getenv("QV_REPORT_FIRST_FRAME") == nullptr) return;
  std::timespec now{};
  std::timespec_get(&now, TIME_UTC);
  std::fprintf(stderr, "first frame at %lld.%09ld\n", static_cast<long long>(now.tv_sec),
               now.tv_nsec);
}

}  // namespace

SdlWindow::~SdlWindow() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::Fail(const char* what) {
  std::fprintf(stderr, "%s: %s\n", what, SDL_GetError());
  return false;
}

int SdlWindow::FittingScale() const {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 2;
  return DefaultScale(usable.w, usable.h, kScreenWidth, kScreenHeight);
}

bool SdlWindow::Open(const ShellConfig& config) {
  NameTheApplication();
  SurviveXProtocolErrors();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Fail("cannot open the display");
  videoStarted_ = true;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  SDL_EventState(SDL_DROPFILE, SDL_ENABLE);
  const int scale = config.scale > 0 ? config.scale : FittingScale();
  Uint32 flags = SDL_WINDOW_RESIZABLE | (config.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             kScreenWidth * scale, kScreenHeight * scale, flags);
  if (window_ == nullptr) return Fail("cannot create the window");
  SDL_SetWindowMinimumSize(window_, kScreenWidth, kScreenHeight);
  SetIcon();
  // A 240 x 320 picture needs no graphics card: SDL's own renderer drawing
  // into the window system's shared-memory framebuffer keeps the program
  // small and quick to start (a GL driver adds some 90 MB and a context to
  // set up). The card is the fallback where no such framebuffer exists; the
  // environment may still ask for it (SDL_FRAMEBUFFER_ACCELERATION=1).
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  if (renderer_ == nullptr) return Fail("cannot create a renderer");
  SDL_RenderSetLogicalSize(renderer_, kScreenWidth, kScreenHeight);
  SDL_RenderSetIntegerScale(renderer_, SDL_TRUE);
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                               kScreenWidth, kScreenHeight);
  if (texture_ == nullptr) return Fail("cannot create the frame texture");
  fullscreen_ = config.fullscreen;
  return true;
}

void SdlWindow::SetIcon() {
  IconPixels icon = LoadWindowIcon();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      icon.pixels.data(), icon.size, icon.size, 32, icon.size * 4, SDL_PIXELFORMAT_ARGB8888);
  if (surface != nullptr) {
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
  }
}

void SdlWindow::ToggleFullscreen() {
  fullscreen_ = !fullscreen_;
  SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  gate_.Invalidate();
}

void SdlWindow::Raise() {
  SDL_RaiseWindow(window_);
}

int SdlWindow::CurrentScale() const {
  int w = 0;
  int h = 0;
  if (renderer_ == nullptr || SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return 1;
  const int scale = std::min(w / kScreenWidth, h / kScreenHeight);
  return scale < 1 ? 1 : scale;
}

void SdlWindow::SaveScreenshot() {
  const Surface* back = client_.BackBufferSurface();
  if (back == nullptr || back->Pixels() == nullptr) return;
  const std::string folder = PicturesFolder();
  const std::string path = qv::SaveScreenshot(*back, CurrentScale(), folder, std::time(nullptr));
  if (path.empty()) {
    std::fprintf(stderr, "screenshot: cannot write into %s\n", folder.c_str());
  } else {
    std::printf("screenshot: %s\n", path.c_str());
    std::fflush(stdout);
  }
}

// The back buffer goes through the display copy into a 16-bit frame; only a
// frame that differs from the one on show goes on through the colour table
// into the texture and to the screen.
bool SdlWindow::Present() {
  const Surface* back = client_.BackBufferSurface();
  if (back == nullptr || back->Pixels() == nullptr) return false;
  frame_.resize(kScreenWidth * kScreenHeight);
  qv::Present(back->Pixels(), back->Width(), back->Height(), frame_.data(), DesktopDisplayInfo());
  if (!gate_.ShouldPresent(frame_.data(), static_cast<int>(frame_.size()))) return false;
  Upload();
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
  if (!shownAny_) ReportFirstFrame();
  shownAny_ = true;
  return true;
}

void SdlWindow::Upload() {
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return;
  const std::vector<std::uint32_t>& table = ColourTable();
  for (int y = 0; y < kScreenHeight; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) + y * pitch);
    const std::uint16_t* src = frame_.data() + y * kScreenWidth;
    for (int x = 0; x < kScreenWidth; ++x) row[x] = table[src[x]];
  }
  SDL_UnlockTexture(texture_);
}

}  // namespace qv
