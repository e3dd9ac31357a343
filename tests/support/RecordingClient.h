/*
 * A test double for the shell client that counts Init calls and ticks, records every key, stylus
 * event and opened path, and lets a test decide when the run ends. Init creates the back buffer at
 * the requested size. Each Tick first runs the optional onTick hook. Then, unless stillFrame is
 * set, it clears the buffer and draws a one-pixel white row whose length is the tick count modulo
 * 240, so successive frames differ.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "game/Options.h"
#include "game/ShellClient.h"
#include "gfx/Surface.h"

namespace qv::test {

// Records what the shell delivers; draws its tick count into the back buffer.
class RecordingClient : public ShellClient {
 public:
  bool Init(int width, int height) override {
    initCalls++;
    return back.Create(width, height);
  }
  void Tick() override {
    ++ticks;
    if (onTick) onTick(ticks);
    if (!stillFrame) {
      back.Clear(0, 0, 0);
      back.FillRect(0, 0, ticks % 240, 1, 255, 255, 255);
    }
    // A quitAfter of zero or less never sets quit. With quitAfter 5, the fifth Tick sets it, and
    // QuitRequested stays true from then on.
    if (quitAfter > 0 && ticks >= quitAfter) quit = true;
  }
  bool OnKey(int code, bool pressed) override {
    keys.push_back(pressed ? code : -100 - code);
    return true;
  }
  bool OnStylus(int x, int y, int action) override {
    stylus.push_back({x, y, action});
    return true;
  }
  bool QuitRequested() const override { return quit; }
  void SetLastVirtualKey(int vk) override { lastVirtualKey = vk; }
  const Options& KeyOptions() const override { return options; }
  const Surface* BackBufferSurface() const override { return &back; }
  void OnOpenFile(const std::string& path) override {
    opened.push_back(path + (initCalls > 0 ? "" : " (before Init)"));
  }

  struct Stylus {
    int x, y, action;
    bool operator==(const Stylus&) const = default;
  };
  Surface back;
  Options options;
  int initCalls = 0;
  int ticks = 0;
  int quitAfter = 0;
  bool quit = false;
  bool stillFrame = false;
  int lastVirtualKey = 0;
  std::function<void(int)> onTick;
  std::vector<int> keys;  // a press gives the code, a release -100 - code
  std::vector<Stylus> stylus;
  std::vector<std::string> opened;
};

}  // namespace qv::test
