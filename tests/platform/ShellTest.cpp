/*
 * Exercises the parts of the shell that need no window. These are desktop key names through the
 * key map to virtual keys and client codes, stylus capture and clamping in InputRouter, and
 * TickPacer's schedule. The tests also cover option parsing, the script language, a headless
 * scripted run, and the single-instance lock with its raise request.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/DesktopKeys.h"
#include "platform/InputRouter.h"
#include "platform/KeyMap.h"
#include "platform/Script.h"
#include "platform/Shell.h"
#include "platform/ShellArgs.h"
#include "platform/SingleInstance.h"
#include "platform/TickPacer.h"
#include "support/RecordingClient.h"
#include "support/TempDir.h"

namespace qv {
namespace {

using test::RecordingClient;

TEST(ShellKeysTest, DesktopKeysThroughTheKeyMap) {
  RecordingClient client;
  InputRouter router(client, 240, 320);
  struct Case {
    const char* name;
    int virtualKey;
    int code;  // with the default options
  } cases[] = {
      {"Left", 0x25, 0}, {"Right", 0x27, 1}, {"Up", 0x26, 2},      {"Down", 0x28, 3},
      {"0", 0x30, 4},    {"9", 0x39, 13},    {"Return", 0x0D, 14}, {"Space", 0x86, 19},
      {"Q", 0x51, 16},   {"W", 0x57, 17},    {"F1", 0xC1, 16},     {"F2", 0xC2, 17},
      {"F3", 0xC3, 22},  {"F4", 0xC4, 23},   {"F5", 0xC5, 24},     {"Escape", 0xC7, 17},
  };
  for (const Case& c : cases) {
    DesktopKey key = DesktopKeyFromName(c.name);
    ASSERT_NE(key, DesktopKey::kNone) << c.name;
    EXPECT_EQ(VirtualKeyOf(key), c.virtualKey) << c.name;
    client.keys.clear();
    router.Key(key, true);
    router.Key(key, false);
    EXPECT_EQ(client.lastVirtualKey, c.virtualKey);
    // Pressing and releasing a key gives the code and -100 minus the code, and its virtual key is
    // recorded. F1 and Q share 16, while F2, W and Escape share 17.
    EXPECT_EQ(client.keys, (std::vector<int>{c.code, -100 - c.code})) << c.name;
  }
  EXPECT_EQ(DesktopKeyFromName("Tab"), DesktopKey::kNone);
  // A reassigned button: F3 as START, so F1 is plain App1 again.
  client.options.startKey = 0xC3;
  client.keys.clear();
  router.Key(DesktopKey::kF3, true);
  router.Key(DesktopKey::kF1, true);
  // F3 now sends 16, and F1 sends 20.
  EXPECT_EQ(client.keys, (std::vector<int>{16, 20}));
}

TEST(ShellStylusTest, CaptureRulesAndClamping) {
  RecordingClient client;
  InputRouter router(client, 240, 320);
  router.Move(5, 5);        // no press: dropped
  router.Release(-7, 400);  // a release always arrives, clamped
  router.Press(10, 20);
  router.Move(-3, 500);
  router.Release(239, 319);
  router.Move(1, 1);  // capture ended
  using S = RecordingClient::Stylus;
  // Coordinates clamp into 0..239 by 0..319. The stray release at (-7, 400) arrives as (0, 319),
  // and so does the move to (-3, 500).
  EXPECT_EQ(client.stylus, (std::vector<S>{{0, 319, kStylusRelease},
                                           {10, 20, kStylusPress},
                                           {0, 319, kStylusMove},
                                           {239, 319, kStylusRelease}}));
}

TEST(TickPacerTest, SteadyRateAndResyncAfterAStall) {
  TickPacer pacer(40);
  const std::int64_t period = 25000000;
  // 40 ticks a second gives a period of 1,000,000,000 / 40 = 25,000,000 ns.
  EXPECT_EQ(pacer.PeriodNs(), period);
  pacer.Start(0);
  // Right after Start, the first tick is due at once.
  EXPECT_EQ(pacer.WaitNs(0), 0);
  pacer.TickDone(1000000);  // the tick took 1 ms
  EXPECT_EQ(pacer.WaitNs(1000000), period - 1000000);
  // A late tick keeps the schedule: the next one comes sooner.
  pacer.TickDone(period + 5000000);
  // The next deadline stays at 2 * period, so a tick finished 5 ms late waits 20 ms instead of a
  // full period.
  EXPECT_EQ(pacer.WaitNs(period + 5000000), 2 * period - period - 5000000);
  // A long stall starts afresh instead of firing a burst.
  pacer.TickDone(100 * period);
  // Finishing at 100 periods is far behind schedule, so the deadline is reset to one period from
  // now.
  EXPECT_EQ(pacer.WaitNs(100 * period), period);
  // A rate of 0 is treated as one tick a second.
  EXPECT_EQ(TickPacer(0).PeriodNs(), 1000000000);
}

TEST(ShellArgsTest, OptionsAndErrors) {
  ShellConfig config;
  std::vector<std::string> rest;
  std::string error;
  EXPECT_EQ(ParseShellArgs({"view", "--scale", "3", "a.pzl", "--tick-rate", "60", "--fullscreen"},
                           "tool", "usage", &config, &rest, &error),
            ArgsResult::kRun);
  EXPECT_EQ(config.scale, 3);
  EXPECT_EQ(config.tickRate, 60);
  EXPECT_TRUE(config.fullscreen);
  // Recognised options and their values are taken out; positional words stay in rest in their
  // original order.
  EXPECT_EQ(rest, (std::vector<std::string>{"view", "a.pzl"}));
  for (std::vector<std::string> bad : std::vector<std::vector<std::string>>{
           {"--scale", "0"}, {"--scale"}, {"--tick-rate", "x"}, {"--bogus"}, {"--headless"}}) {
    ShellConfig c;
    std::vector<std::string> r;
    EXPECT_EQ(ParseShellArgs(bad, "tool", "usage", &c, &r, &error), ArgsResult::kError) << bad[0];
    EXPECT_FALSE(error.empty());
  }
}

TEST(ScriptTest, ParsesEveryCommandAndReportsBadLines) {
  std::vector<ScriptCommand> commands;
  std::string error;
  ASSERT_TRUE(
      ParseScript("# a comment\n\ntick 3\nkey F1 down\nkey F1 up  # trailing\n"
                  "press 1 2\nmove 3 4\nrelease 5 6\ntap 7 8\nshot out.png\nshot big.png 3\nquit\n",
                  &commands, &error))
      << error;
  // Comments, blank lines and trailing comments are dropped, leaving ten commands.
  ASSERT_EQ(commands.size(), 10u);
  EXPECT_EQ(commands[0].op, ScriptCommand::Op::kTick);
  EXPECT_EQ(commands[0].a, 3);
  EXPECT_EQ(commands[1].key, DesktopKey::kF1);
  EXPECT_TRUE(commands[1].down);
  EXPECT_EQ(commands[7].path, "out.png");
  // A shot without a scale gets scale 1.
  EXPECT_EQ(commands[7].a, 1);
  EXPECT_EQ(commands[8].a, 3);
  for (const char* bad : {"tick", "tick -1", "key Esc down", "key Q sideways", "press 1", "tap a b",
                          "shot", "shot x.png 9", "shot x.png y", "jump 3"}) {
    std::vector<ScriptCommand> c;
    EXPECT_FALSE(ParseScript(std::string("tick 1\n") + bad + "\n", &c, &error)) << bad;
    EXPECT_EQ(error.rfind("line 2: ", 0), 0u) << error;
  }
}

TEST(ScriptTest, HeadlessRunDrivesTheClientAndWritesShots) {
  test::TempDir dir;
  std::string shot = dir.File("frame.png");
  std::string script = dir.File("run.txt");
  test::WriteBytes(script, {});
  {
    std::string text = "tick 5\nkey Q down\nkey Q up\ntap 300 -4\nshot " + shot + "\ntick 100\n";
    test::WriteBytes(script, std::vector<unsigned char>(text.begin(), text.end()));
  }
  RecordingClient client;
  client.quitAfter = 50;
  ShellConfig config;
  config.headless = true;
  config.script = script;
  EXPECT_EQ(RunShell(client, config), 0);
  EXPECT_EQ(client.initCalls, 1);
  EXPECT_EQ(client.ticks, 50);  // the client's quit ends the run
  // tick 5 and tick 100 would run 105 ticks, but quitAfter = 50 ends the run first. Q gives 16 and
  // -116, and the tap at (300, -4) is clamped to (239, 0) as a press and a release.
  EXPECT_EQ(client.keys, (std::vector<int>{16, -116}));
  using S = RecordingClient::Stylus;
  EXPECT_EQ(client.stylus, (std::vector<S>{{239, 0, kStylusPress}, {239, 0, kStylusRelease}}));
  EXPECT_GT(std::filesystem::file_size(shot), 100u);

  config.script = dir.File("missing.txt");
  // A missing script file makes the run return nonzero.
  EXPECT_NE(RunShell(client, config), 0);
  test::WriteBytes(script, {'s', 'h', 'o', 't', ' ', '/', 'n', 'o', '/', 'x', '.', 'p', 'n', 'g'});
  config.script = script;
  RecordingClient other;
  // A script whose only command is a shot to /no/x.png also makes the run return nonzero; a fresh
  // client is used.
  EXPECT_NE(RunShell(other, config), 0);
}

TEST(SingleInstanceTest, SecondStartAsksTheFirstToRaise) {
  test::TempDir dir;
  SingleInstance first(dir.Path());
  ASSERT_TRUE(first.Acquire());
  EXPECT_FALSE(first.RaiseRequested());
  {
    SingleInstance second(dir.Path());
    // The second instance fails to acquire the lock and leaves a raise request for the first.
    EXPECT_FALSE(second.Acquire());
  }
  EXPECT_TRUE(first.RaiseRequested());
  // The request is reported once and then cleared.
  EXPECT_FALSE(first.RaiseRequested());
}

}  // namespace
}  // namespace qv
