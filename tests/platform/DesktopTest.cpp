/*
 * Exercises the desktop platform layer: picking a window scale, skipping frames that did not
 * change, and turning gamepad buttons and sticks into the handheld's keys with hold repeat. It
 * also covers finding a pictures folder, naming and writing screenshots, taking the file argument,
 * and routing queued SDL events into a RecordingClient. The real shell loop runs on SDL's dummy
 * video driver and headless. ScopedEnv keeps each test's environment changes local, FakeWindow
 * counts window actions, and PngSize and FilesIn inspect written files. Key presses reach the
 * client as a code and releases as -100 minus that code.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/DesktopInput.h"
#include "platform/DisplayFit.h"
#include "platform/FrameGate.h"
#include "platform/InputRouter.h"
#include "platform/PadState.h"
#include "platform/Screenshot.h"
#include "platform/Shell.h"
#include "platform/ShellArgs.h"
#include "platform/SyntheticInput.h"
#include "support/RecordingClient.h"
#include "support/TempDir.h"
#include "ui/GameKeys.h"

namespace qv {
namespace {

using test::RecordingClient;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  // The old value is copied into a string because the pointer getenv returns may not survive the
  // setenv call below.
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    const char* old = std::getenv(name);
    had_ = old != nullptr;
    if (had_) old_ = old;
    ::setenv(name, value.c_str(), 1);
  }
  // A variable that was absent before is unset rather than left empty.
  ~ScopedEnv() {
    if (had_) {
      ::setenv(name_, old_.c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  // Only the pointer is kept, so the name must outlive the object; string literals are passed
  // here.
  const char* name_;
  std::string old_;
  bool had_ = false;
};

class FakeWindow : public WindowActions {
 public:
  void ToggleFullscreen() override { ++fullscreen; }
  void SaveScreenshot() override { ++shots; }
  void Repaint() override { ++repaints; }
  int fullscreen = 0;
  int shots = 0;
  int repaints = 0;
};

// PNG width and height from the IHDR chunk.
std::pair<int, int> PngSize(const std::string& path) {
  std::vector<unsigned char> b = test::ReadBytes(path);
  // A PNG starts with an 8-byte signature followed by the IHDR chunk's length and type, so width
  // and height are the big-endian words at 16 and 20. A shorter file yields (0, 0), which no
  // expectation matches.
  if (b.size() < 24) return {0, 0};
  auto be = [&](int at) {
    return (b[at] << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3];
  };
  return {be(16), be(20)};
}

std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  // Directory order is unspecified; callers use only the count or the single entry.
  for (const auto& e : std::filesystem::directory_iterator(folder)) {
    names.push_back(e.path().filename().string());
  }
  return names;
}

TEST(DisplayFitTest, LargestScaleThatSuitsTheDesktop) {
  struct Case {
    int width, height, scale;
  } cases[] = {
      {1920, 1080, 2}, {1920, 1040, 2},  // full height, and less a panel
      {2560, 1440, 3}, {2560, 1400, 3},           {3840, 2160, 4}, {3840, 2112, 4}, {1366, 768, 1},
      {800, 600, 1},   // small screens still get a window
      {600, 2000, 2},  // a narrow portrait screen: the width decides
      {0, 0, 1},       {20000, 20000, kMaxScale},
  };
  // The scale is at least 1 even for an empty 0x0 desktop and is capped at kMaxScale for a huge
  // one.
  for (const Case& c : cases) {
    EXPECT_EQ(DefaultScale(c.width, c.height, 240, 320), c.scale) << c.width << "x" << c.height;
  }
}

TEST(FrameGateTest, PresentsOnlyChangedOrLostFrames) {
  FrameGate gate;
  std::vector<std::uint16_t> frame(240 * 320, 0x1234);
  // The first frame always presents; the same pixels again do not.
  EXPECT_TRUE(gate.ShouldPresent(frame.data(), static_cast<int>(frame.size())));
  EXPECT_FALSE(gate.ShouldPresent(frame.data(), static_cast<int>(frame.size())));
  frame[240 * 320 - 1] = 0;  // one pixel, the last one
  // A change in the very last pixel is caught, so the comparison covers the whole buffer.
  EXPECT_TRUE(gate.ShouldPresent(frame.data(), static_cast<int>(frame.size())));
  EXPECT_FALSE(gate.ShouldPresent(frame.data(), static_cast<int>(frame.size())));
  // Invalidate forces the next frame out even though its pixels match.
  gate.Invalidate();
  EXPECT_TRUE(gate.ShouldPresent(frame.data(), static_cast<int>(frame.size())));
  // A null frame of size zero never presents.
  EXPECT_FALSE(gate.ShouldPresent(nullptr, 0));
}

TEST(PadStateTest, ButtonsDpadAndStickBecomeTheHandheldsKeys) {
  using C = PadState::Change;
  PadState pads;
  // Arguments are pad id, input, pressed state and time in nanoseconds. TakeChanges returns queued
  // changes in order, so A's release shows up as its own change after the presses.
  pads.SetButton(7, PadInput::kA, true, 0);
  pads.SetButton(7, PadInput::kB, true, 0);
  pads.SetButton(7, PadInput::kStart, true, 0);
  pads.SetButton(7, PadInput::kA, false, 0);
  EXPECT_EQ(pads.TakeChanges(0),
            (std::vector<C>{{0xC8, true}, {0xC7, true}, {0xC6, true}, {0xC8, false}}));
  // The stick engages past kStickOn, holds down to kStickOff, then lets go.
  pads.SetStickX(7, -PadState::kStickOn, 0);
  // Exactly -kStickOn is not past the threshold, so nothing engages.
  EXPECT_TRUE(pads.TakeChanges(0).empty());
  pads.SetStickX(7, -PadState::kStickOn - 1, 0);
  pads.SetStickX(7, -PadState::kStickOff, 0);
  // Going past kStickOn engages the direction, and -kStickOff still holds it, giving one press.
  EXPECT_EQ(pads.TakeChanges(0), (std::vector<C>{{0x25, true}}));
  pads.SetStickX(7, -PadState::kStickOff + 1, 0);
  pads.SetStickY(7, 32767, 0);
  pads.SetStickY(7, -32768, 0);
  // One step inside kStickOff releases X. Swinging Y from one end to the other within one batch
  // presses and releases one direction, then presses the opposite one.
  EXPECT_EQ(pads.TakeChanges(0),
            (std::vector<C>{{0x25, false}, {0x28, true}, {0x28, false}, {0x26, true}}));
  // Two sources of one direction: it is held until both let go.
  pads.SetButton(9, PadInput::kUp, true, 0);
  // Pad 9's up button holds the same direction that pad 7's stick pressed, so centring the stick
  // changes nothing.
  pads.SetStickY(7, 0, 0);
  EXPECT_TRUE(pads.TakeChanges(0).empty());
  // A pad pulled out releases what only it held.
  pads.RemovePad(7, 0);
  // A was already released; the up held by pad 9 stays held.
  EXPECT_EQ(pads.TakeChanges(0), (std::vector<C>{{0xC7, false}, {0xC6, false}}));
  pads.RemovePad(9, 0);
  EXPECT_EQ(pads.TakeChanges(0), (std::vector<C>{{0x26, false}}));
}

TEST(PadStateTest, HeldDirectionsRepeatWithoutBursts) {
  using C = PadState::Change;
  const std::int64_t delay = PadState::kRepeatDelayNs;
  const std::int64_t period = PadState::kRepeatPeriodNs;
  PadState pads;
  pads.SetButton(1, PadInput::kRight, true, 1000);
  pads.SetButton(1, PadInput::kA, true, 1000);  // buttons do not repeat
  EXPECT_EQ(pads.TakeChanges(1000), (std::vector<C>{{0x27, true}, {0xC8, true}}));
  // Nothing repeats one nanosecond before the delay. At the delay and after each period, only the
  // direction repeats, as a press.
  EXPECT_TRUE(pads.TakeChanges(1000 + delay - 1).empty());
  EXPECT_EQ(pads.TakeChanges(1000 + delay), (std::vector<C>{{0x27, true}}));
  EXPECT_TRUE(pads.TakeChanges(1000 + delay + period - 1).empty());
  EXPECT_EQ(pads.TakeChanges(1000 + delay + period), (std::vector<C>{{0x27, true}}));
  // A long stall gives one repeat, not a burst.
  EXPECT_EQ(pads.TakeChanges(1000 + delay + 50 * period).size(), 1u);
  // The release carries time 0, older than the last poll, and is still reported, with no further
  // repeat.
  pads.SetButton(1, PadInput::kRight, false, 0);
  EXPECT_EQ(pads.TakeChanges(1000 + delay + 90 * period), (std::vector<C>{{0x27, false}}));
}

TEST(ScreenshotTest, PicturesFolderFollowsTheDesktopsSettings) {
  const std::string dirs =
      "# written by xdg-user-dirs-update\n"
      "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
      "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
  // $HOME in the entry is replaced by the home argument, and an absolute path is taken as it
  // stands. A missing entry or an unterminated quote gives an empty string.
  EXPECT_EQ(PicturesEntry(dirs, "/home/ann"), "/home/ann/Bilder");
  EXPECT_EQ(PicturesEntry("XDG_PICTURES_DIR=\"/srv/pics\"\n", "/h"), "/srv/pics");
  EXPECT_EQ(PicturesEntry("XDG_MUSIC_DIR=\"$HOME/Music\"\n", "/h"), "");
  EXPECT_EQ(PicturesEntry("XDG_PICTURES_DIR=\"unterminated\n", "/h"), "");

  test::TempDir home;
  test::TempDir user;
  // Both folders must exist, since a missing pictures folder is rejected further down.
  std::filesystem::create_directories(home.File("config"));
  std::filesystem::create_directories(home.File("Pics"));
  test::WriteBytes(home.File("config/user-dirs.dirs"), [] {
    std::string t = "XDG_PICTURES_DIR=\"$HOME/Pics\"\n";
    return std::vector<unsigned char>(t.begin(), t.end());
  }());
  ScopedEnv h("HOME", home.Path());
  ScopedEnv c("XDG_CONFIG_HOME", home.File("config"));
  ScopedEnv u("XDG_DATA_HOME", user.Path());
  // Destructors run in reverse order, and p restores the value from before the test, undoing the
  // unsetenv and setenv below.
  ScopedEnv p("XDG_PICTURES_DIR", user.Path());
  EXPECT_EQ(PicturesFolder(), user.Path());  // the environment first
  ::unsetenv("XDG_PICTURES_DIR");
  EXPECT_EQ(PicturesFolder(), home.File("Pics"));  // then user-dirs.dirs
  std::filesystem::remove(home.File("Pics"));
  EXPECT_EQ(PicturesFolder(), user.File("quirkvale"));  // a missing folder: the per-user one
  ::setenv("XDG_PICTURES_DIR", home.Path().c_str(), 1);
  EXPECT_EQ(PicturesFolder(), user.File("quirkvale"));  // the home folder means "none"
}

TEST(ScreenshotTest, NamedByTimeScaledAndNeverReplacing) {
  std::tm when{};
  when.tm_year = 2025 - 1900;
  when.tm_mon = 0;
  when.tm_mday = 31;
  when.tm_hour = 14;
  when.tm_min = 5;
  when.tm_sec = 9;
  // Scale 1 adds no suffix; scale 3 adds -3 before the extension.
  EXPECT_EQ(ScreenshotName(when, 1), "quirkvale-2025-01-31_14-05-09.png");
  EXPECT_EQ(ScreenshotName(when, 3), "quirkvale-2025-01-31_14-05-09-3.png");

  test::TempDir dir;
  Surface screen;
  ASSERT_TRUE(screen.Create(240, 320));
  screen.Clear(10, 200, 30);
  const std::time_t now = std::time(nullptr);
  // Both saves use the same time. The scale 3 shot is 240x320 times three, 720x960.
  const std::string first = SaveScreenshot(screen, 3, dir.Path(), now);
  const std::string second = SaveScreenshot(screen, 1, dir.Path(), now);
  ASSERT_FALSE(first.empty());
  ASSERT_FALSE(second.empty());
  EXPECT_NE(first, second);
  EXPECT_EQ(PngSize(first), std::make_pair(720, 960));
  EXPECT_EQ(PngSize(second), std::make_pair(240, 320));
  // A folder that does not exist yields an empty path, and the count below shows no extra file was
  // written.
  EXPECT_EQ(SaveScreenshot(screen, 1, dir.File("missing"), now), "");
  EXPECT_EQ(FilesIn(dir.Path()).size(), 2u);
}

TEST(ShellArgsTest, OneFileToOpen) {
  ShellConfig config;
  std::string error;
  std::vector<std::string> rest = {"/abs/puzzle.pzl"};
  // A taken argument is removed from rest, and an absolute path is kept as given.
  ASSERT_TRUE(TakeOpenFile(&rest, &config, &error));
  EXPECT_EQ(config.openFile, "/abs/puzzle.pzl");
  EXPECT_TRUE(rest.empty());
  rest = {"rel.pzl"};
  ASSERT_TRUE(TakeOpenFile(&rest, &config, &error));
  // A relative path is resolved against the current directory.
  EXPECT_EQ(config.openFile, (std::filesystem::current_path() / "rel.pzl").string());
  rest = {"a.pzl", "b.pzl"};
  // More than one file is an error with a message.
  EXPECT_FALSE(TakeOpenFile(&rest, &config, &error));
  EXPECT_FALSE(error.empty());
  ShellConfig none;
  rest.clear();
  // An empty argument list succeeds and leaves openFile empty.
  EXPECT_TRUE(TakeOpenFile(&rest, &none, &error));
  EXPECT_EQ(none.openFile, "");
}

// The desktop's events as SDL delivers them, without a window.
class DesktopInputTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(client.Init(240, 320)); }
  // Handles what is queued; false when it asked to quit.
  bool Pump(std::int64_t nowNs = 0) { return input.Pump(0, nowNs); }

  RecordingClient client;
  // Members initialise in declaration order, so the client exists before the router that refers to
  // it, and both exist before input.
  InputRouter router{client, 240, 320};
  FakeWindow window;
  DesktopInput input{client, router, window};
};

TEST_F(DesktopInputTest, KeysMouseAndDroppedFiles) {
  ASSERT_TRUE(PushKey("Escape", true));
  PushKey("Escape", false);
  PushMouseButton(3, true, 5, 5);  // right: CHOOSE
  PushMouseButton(3, false, 5, 5);
  PushMouseButton(2, true, 5, 5);  // middle: nothing
  PushWheel(2);
  PushWheel(-5);  // at most kMaxWheelSteps
  PushKey("F11", true);
  PushKey("F12", true);
  PushKey("F12", false);
  PushMouseButton(1, true, 30, 40);
  PushMouseButton(1, false, 31, 41);
  PushDropFile("/tmp/shared.pzl");
  PushKey("Q", true);
  EXPECT_TRUE(Pump());
  // Escape and the right button each give 17 and -117, and the middle button gives nothing. Wheel
  // 2 gives two pairs of code 2, and wheel -5 is cut to three pairs of code 3. F11 and F12 reach
  // the window instead of the client, the left button becomes a stylus press and release at its
  // own coordinates, and Q's press gives 16 with no release queued.
  EXPECT_EQ(client.keys, (std::vector<int>{17, -117, 17, -117, 2, -102, 2, -102, 3, -103, 3, -103,
                                           3, -103, 16}));
  EXPECT_EQ(client.lastVirtualKey, 0x51);
  EXPECT_EQ(window.fullscreen, 1);
  EXPECT_EQ(window.shots, 1);
  using S = RecordingClient::Stylus;
  EXPECT_EQ(client.stylus, (std::vector<S>{{30, 40, kStylusPress}, {31, 41, kStylusRelease}}));
  EXPECT_EQ(client.opened, (std::vector<std::string>{"/tmp/shared.pzl"}));

  PushKey("Q", true, /*ctrl=*/true);
  // Ctrl+Q asks to quit, so Pump returns false.
  EXPECT_FALSE(Pump());
  Pump();  // the quit stopped the round early; this one ends it
  ASSERT_TRUE(PushQuit());
  // A quit event from the window system also makes Pump return false.
  EXPECT_FALSE(Pump());
}

TEST_F(DesktopInputTest, VirtualGamePadPlugsPressesAndUnplugs) {
  VirtualGamePad pad;
  ASSERT_TRUE(pad.Attach());
  // The attach event must be pumped before the pad counts as connected.
  Pump();
  EXPECT_EQ(input.PadsConnected(), 1);
  struct Case {
    PadInput input;
    int code;
  } cases[] = {{PadInput::kA, 14},   {PadInput::kB, 17},    {PadInput::kStart, 16},
               {PadInput::kLeft, 0}, {PadInput::kRight, 1}, {PadInput::kUp, 2},
               {PadInput::kDown, 3}};
  for (const Case& c : cases) {
    client.keys.clear();
    ASSERT_TRUE(pad.Set(c.input, true));
    Pump();
    pad.Set(c.input, false);
    Pump();
    // Each pad input arrives as its code on press and -100 minus the code on release.
    EXPECT_EQ(client.keys, (std::vector<int>{c.code, -100 - c.code})) << c.code;
  }
  client.keys.clear();
  ASSERT_TRUE(pad.SetStick(32767, 0));
  Pump();
  pad.SetStick(0, 0);
  Pump();
  // Full right on the stick gives the press and release of code 1, as the Right button does.
  EXPECT_EQ(client.keys, (std::vector<int>{1, -101}));

  // Pulled out with a direction held: the game sees it released.
  client.keys.clear();
  pad.Set(PadInput::kDown, true);
  Pump();
  pad.Detach();
  Pump();
  EXPECT_EQ(client.keys, (std::vector<int>{3, -103}));
  EXPECT_EQ(input.PadsConnected(), 0);
  // And plugged in again.
  ASSERT_TRUE(pad.Attach());
  Pump();
  EXPECT_EQ(input.PadsConnected(), 1);
}

// The real windowed loop on SDL's dummy video driver.
class WindowedShellTest : public ::testing::Test {
 protected:
  // Declared first so the dummy driver is set before anything else in the fixture or test runs.
  ScopedEnv video{"SDL_VIDEODRIVER", "dummy"};
  test::TempDir pictures;
  // Declared after pictures so the temporary folder exists when its path is exported.
  ScopedEnv picturesDir{"XDG_PICTURES_DIR", pictures.Path()};
  RecordingClient client;
  ShellConfig config = [] {
    ShellConfig c;
    c.scale = 2;
    c.tickRate = 1000;
    return c;
  }();
};

TEST_F(WindowedShellTest, OpensTheNamedFileTakesShotsAtWindowScaleAndQuits) {
  config.openFile = "/puzzles/named.pzl";
  // Actions are queued from inside numbered ticks: a screenshot on tick 2, a dropped file on tick
  // 3, Ctrl+Q on tick 5.
  client.onTick = [&](int tick) {
    if (tick == 2) PushKey("F12", true);
    if (tick == 3) PushDropFile("/puzzles/dropped.pzl");
    if (tick == 5) PushKey("Q", true, /*ctrl=*/true);
  };
  EXPECT_EQ(RunShell(client, config), 0);
  // The quit queued during tick 5 ends the loop after that tick.
  EXPECT_EQ(client.ticks, 5);
  EXPECT_EQ(client.opened,
            (std::vector<std::string>{"/puzzles/named.pzl", "/puzzles/dropped.pzl"}));
  std::vector<std::string> shots = FilesIn(pictures.Path());
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].rfind("quirkvale-", 0), 0u);
  // The screenshot is taken at the window's scale 2, giving 480x640.
  EXPECT_EQ(PngSize(pictures.File(shots[0])), std::make_pair(480, 640));
}

TEST_F(WindowedShellTest, HangupAndTerminateEndTheLoopNormally) {
  // Each signal, raised during tick 3, ends the loop after that tick with status 0. RunShell must
  // have a handler installed by then, or the default action would end the test process.
  for (int signal : {SIGHUP, SIGTERM, SIGINT}) {
    RecordingClient c;
    c.onTick = [&](int tick) {
      if (tick == 3) std::raise(signal);
    };
    EXPECT_EQ(RunShell(c, config), 0) << signal;
    EXPECT_EQ(c.ticks, 3) << signal;
  }
}

TEST(HeadlessShellTest, HangupEndsAScriptRun) {
  test::TempDir dir;
  // The script asks for 999 ticks, so only the signal can stop the run at tick 4.
  test::WriteBytes(dir.File("run.txt"), {'t', 'i', 'c', 'k', ' ', '9', '9', '9', '\n'});
  RecordingClient client;
  client.onTick = [](int tick) {
    if (tick == 4) std::raise(SIGHUP);
  };
  ShellConfig config;
  config.headless = true;
  config.script = dir.File("run.txt");
  config.openFile = "/puzzles/named.pzl";
  EXPECT_EQ(RunShell(client, config), 0);
  EXPECT_EQ(client.ticks, 4);
  // The named file is opened in headless runs too.
  EXPECT_EQ(client.opened, (std::vector<std::string>{"/puzzles/named.pzl"}));
}

}  // namespace
}  // namespace qv
