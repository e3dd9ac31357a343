// The scene viewer: a puzzle with the real sprites in a window (or headless
// from a script), run and stopped as the play screen does it. Up and Down
// change the volume, which is saved at once, as the game saves every option
// when it changes; a puzzle dropped on the window replaces the scene.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "Commands.h"
#include "game/OptionsFile.h"
#include "game/Scene.h"
#include "game/ShellClient.h"
#include "gfx/ScreenBuffer.h"
#include "platform/AudioSdl.h"
#include "platform/KeyMap.h"
#include "platform/Shell.h"
#include "platform/ShellArgs.h"
#include "sound/Mixer.h"
#include "sound/SoundSystem.h"

namespace qv::level {
namespace {

class SceneViewer : public ShellClient {
 public:
  SceneViewer(std::string path, bool withSound) : path_(std::move(path)), withSound_(withSound) {
    if (!LoadOptions(options_)) ResetOptions(options_);
  }

  ~SceneViewer() override {
    scene_.reset();
    SaveOptions(options_);
    if (withSound_) Sound().Shutdown();
  }

  bool Init(int, int) override {
    if (withSound_) StartSound();
    scene_ = std::make_unique<Scene>();
    if (!scene_->Load(path_)) {
      std::fprintf(stderr, "%s: does not load\n", path_.c_str());
      return false;
    }
    scene_->Draw(screen_.Get());
    return true;
  }

  void Tick() override { scene_->Tick(screen_.Get()); }

  bool OnKey(int code, bool pressed) override {
    if (!pressed) return true;
    if (code == kKeyStart) Toggle();
    if (code == kKeyUp || code == kKeyDown)
      ChangeVolume(code == kKeyUp ? kVolumeStep : -kVolumeStep);
    return true;
  }

  void OnOpenFile(const std::string& path) override {
    auto scene = std::make_unique<Scene>();
    if (!scene->Load(path)) {
      std::fprintf(stderr, "%s: does not load\n", path.c_str());
      return;
    }
    scene_ = std::move(scene);
    scene_->Draw(screen_.Get());
  }

  bool OnStylus(int, int, int action) override {
    if (action == kStylusRelease) Toggle();
    return true;
  }

  bool QuitRequested() const override { return false; }
  void SetLastVirtualKey(int) override {}
  const Options& KeyOptions() const override { return options_; }
  const Surface* BackBufferSurface() const override { return &screen_.Get(); }

  void OnSuspend() override {
    if (Mixer* mixer = TheSoundSystem().GetMixer(); withSound_ && mixer) mixer->Pause();
  }
  void OnResume() override {
    if (Mixer* mixer = TheSoundSystem().GetMixer(); withSound_ && mixer) mixer->Resume();
  }

 private:
  void StartSound() {
    InstallSoundSystem();
    Sound().Startup();
    Sound().LoadMusic();
    Sound().SetSoundOn(options_.soundOn != 0);
    Sound().SetMusicOn(options_.musicOn != 0);
    Sound().SetVolume(static_cast<int>(options_.volume));
  }

  static constexpr int kVolumeStep = 10;

  // Written at once: a program ended by a lost display keeps the setting. A
  // save that fails (a read-only folder, a full disk) leaves the old file
  // whole and the viewer running.
  void ChangeVolume(int step) {
    const int volume = std::clamp(static_cast<int>(options_.volume) + step, 0, 100);
    if (volume == static_cast<int>(options_.volume)) return;
    options_.volume = static_cast<std::uint32_t>(volume);
    if (withSound_) Sound().SetVolume(volume);
    SaveOptions(options_);
  }

  // Stopping returns to the state the run started from, as the board does.
  void Toggle() {
    if (scene_->IsRunning()) {
      scene_->Stop();
    } else {
      scene_->Start();
    }
  }

  std::string path_;
  bool withSound_;
  Options options_;
  ScreenBuffer screen_;
  std::unique_ptr<Scene> scene_;
};

}  // namespace

int RunView(const Args& args) {
  ShellConfig config;
  config.title = "Quirkvale Game";
  // Until the game has its own pages the viewer is what `make play` starts,
  // so it keeps to one window per user like the game.
  config.singleInstance = true;
  std::vector<std::string> rest;
  std::string error;
  ArgsResult result =
      ParseShellArgs(args, "quirkvale-level view",
                     "usage: quirkvale-level view IN.pzl [options]\n"
                     "Shows the puzzle; Start (F1 or Q) or a tap runs it, and again stops it.\n"
                     "Up and Down change the volume.\n",
                     &config, &rest, &error);
  if (result == ArgsResult::kExitOk) return 0;
  if (result == ArgsResult::kError || rest.size() != 1) {
    if (!error.empty()) std::fprintf(stderr, "quirkvale-level view: %s\n", error.c_str());
    return Usage(
        "view IN.pzl [--scale N] [--fullscreen] [--tick-rate N] [--headless --script FILE]");
  }
  if (!config.headless) UseSdlAudio();
  SceneViewer viewer(rest[0], !config.headless);
  return RunShell(viewer, config);
}

}  // namespace qv::level
