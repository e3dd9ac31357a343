/*
 * Tests for the Mixer. Each test plays samples on voices and renders into byte buffers, then
 * checks the bytes and the channel state. The fixture opens the mixer offline at 11025 Hz, 8-bit
 * mono, with one music channel and eight voices, so the test itself drives Render. Handle 0 is the
 * music player and handles 1 to 8 are voices. Other tests open with other parameters, a fake
 * device or SDL's dummy driver, to cover open limits, stereo pan and the output thread.
 */
#include "sound/Mixer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/AudioSdl.h"
#include "sound/SoundFixtures.h"

namespace qv {
namespace {

using test::FakeOutput;
using test::MakeSample16;
using test::MakeSample8;

class MixerTest : public ::testing::Test {
 protected:
  // The arguments are rate, bits, stereo, music channel count and voice count. These match the
  // rejected reopen and the buffer-size cases below.
  void SetUp() override { ASSERT_TRUE(mixer.OpenOffline(11025, 8, false, 1, 8)); }
  // In 8-bit mono one frame is one byte, so the vector's size equals the frame count.
  std::vector<std::uint8_t> Render(int frames) {
    std::vector<std::uint8_t> out(static_cast<std::size_t>(frames));
    mixer.Render(out.data(), frames);
    return out;
  }
  Mixer mixer;
};

TEST_F(MixerTest, FullVolumeVoiceSpansTheEightBitRange) {
  // At full volume an unsigned 8-bit voice passes through unchanged, including both ends (0 and
  // 255) and silence (128).
  const std::vector<std::uint8_t> ramp = {0, 1, 64, 127, 128, 129, 192, 254, 255};
  Sample s = MakeSample8(ramp);
  EXPECT_EQ(mixer.PlayOnVoice(s), 1);  // handle 0 is the music player
  EXPECT_EQ(Render(static_cast<int>(ramp.size())), ramp);
}

// Each byte sits at an offset from 128, and the two copies add their offsets. For 255 that is 127
// + 127 = 254, which clips to 255. For 200 it is 72 + 72 = 144, which also clips to 255. For 0 it
// is -256 and for 60 it is -136, and both clip to 0.
TEST_F(MixerTest, TwoLoudVoicesClipAtTheLimits) {
  Sample high = MakeSample8({255, 200, 0, 60});
  mixer.PlayOnVoice(high);
  mixer.PlayOnVoice(high);
  EXPECT_EQ(Render(4), (std::vector<std::uint8_t>{255, 255, 0, 0}));
}

// Three frames of sound, then frame 3 renders as silence (128). The voice is released within the
// same Render, so the next play gets the same handle back.
TEST_F(MixerTest, VoiceThatEndsIsFreeForTheNextSoundInTheSameBuffer) {
  Sample shortOne = MakeSample8({200, 200, 200});
  const int handle = mixer.PlayOnVoice(shortOne);
  std::vector<std::uint8_t> out = Render(8);
  EXPECT_EQ(out[2], 200);
  EXPECT_EQ(out[3], 128);
  EXPECT_TRUE(mixer.IsChannelFree(handle));
  EXPECT_EQ(mixer.PlayOnVoice(shortOne), handle);
}

// Eight plays fill handles 1 to 8. The ninth play returns -1, and every voice already playing
// keeps playing.
TEST_F(MixerTest, NinthVoiceIsRefusedAndNothingIsCut) {
  Sample s = MakeSample8(std::vector<std::uint8_t>(100, 130));
  for (int i = 0; i < 8; ++i) EXPECT_EQ(mixer.PlayOnVoice(s), 1 + i);
  EXPECT_EQ(mixer.PlayOnVoice(s), -1);
  for (int h = 1; h <= 8; ++h) EXPECT_FALSE(mixer.IsChannelFree(h));
}

// Only two voices of eight are busy, so the third play is refused by the sample's own voiceLimit,
// not by a lack of voices.
TEST_F(MixerTest, VoiceLimitCountsVoicesOfTheSameSample) {
  Sample s = MakeSample8(std::vector<std::uint8_t>(100, 130));
  s.voiceLimit = 2;
  EXPECT_NE(mixer.PlayOnVoice(s), -1);
  EXPECT_NE(mixer.PlayOnVoice(s), -1);
  EXPECT_EQ(mixer.PlayOnVoice(s), -1);
}

TEST_F(MixerTest, TwentyTwoKilohertzSampleStepsTwoOnElevenKilohertz) {
  Sample s = MakeSample16({0, 1000, 2000, 3000, 4000, 5000, 6000, 7000}, 22050);
  const int h = mixer.PlayOnVoice(s);
  std::vector<std::uint8_t> out = Render(4);
  // The step is 256 for one input sample per output frame, so 22050 / 11025 × 256 = 512.
  EXPECT_EQ(static_cast<Voice*>(mixer.ChannelByHandle(h))->step, 512u);
  // Every second input sample: 0, 2000, 4000, 6000 >> 8.
  EXPECT_EQ(out, (std::vector<std::uint8_t>{128, 135, 143, 151}));
  // Four frames used all eight inputs, so one more frame ends the voice and frees its handle.
  Render(1);
  EXPECT_TRUE(mixer.IsChannelFree(h));
}

TEST_F(MixerTest, StopSampleStopsEveryVoiceOfIt) {
  Sample a = MakeSample8(std::vector<std::uint8_t>(100, 130));
  Sample b = MakeSample8(std::vector<std::uint8_t>(100, 130));
  const int a1 = mixer.PlayOnVoice(a);
  const int a2 = mixer.PlayOnVoice(a);
  const int b1 = mixer.PlayOnVoice(b);
  mixer.StopSample(a);
  EXPECT_TRUE(mixer.IsChannelFree(a1));
  EXPECT_TRUE(mixer.IsChannelFree(a2));
  EXPECT_FALSE(mixer.IsChannelFree(b1));
}

TEST_F(MixerTest, MastersAreLimitedAndReapplied) {
  Sample s = MakeSample8({255, 255});
  const int h = mixer.PlayOnVoice(s);
  // The voice master is capped at 64. Setting it also updates the effective volume of a voice
  // already playing.
  mixer.SetVoiceVolume(100);
  EXPECT_EQ(mixer.GetVoiceVolume(), 64);
  mixer.SetVoiceVolume(32);
  EXPECT_EQ(mixer.ChannelByHandle(h)->effective, 32);
  // The byte 255 is +127 from silence. At 32/64 that gives 63.5, which truncates to 63.
  EXPECT_EQ(Render(1)[0], 128 + 63);
}

TEST_F(MixerTest, HandlesOutsideTheChannelsNameNothing) {
  // The music handle 0 and the voices 1 to 8 resolve to channels. Anything outside that range
  // resolves to nullptr.
  EXPECT_NE(mixer.ChannelByHandle(0), nullptr);
  EXPECT_NE(mixer.ChannelByHandle(8), nullptr);
  EXPECT_EQ(mixer.ChannelByHandle(9), nullptr);
  EXPECT_EQ(mixer.ChannelByHandle(-1), nullptr);
}

TEST(ChannelTest, PitchScalesTheBaseFrequency) {
  struct Case {
    int pitch, frequency;
  };
  // Pitch 128 keeps the base rate. Pitch 0 halves it (11025 to 5512), and 255 nearly doubles it.
  // Every change also sets dirty to 1.
  for (const Case& c :
       {Case{128, 11025}, Case{0, 5512}, Case{64, 7350}, Case{255, 21963}, Case{192, 16537}}) {
    Voice v;
    v.baseFrequency = 11025;
    v.dirty = 0;
    v.SetPitch(c.pitch);
    EXPECT_EQ(v.frequency, c.frequency) << "pitch " << c.pitch;
    EXPECT_EQ(v.dirty, 1);
  }
}

TEST(MixerOpenTest, UnknownRateOpensAtTwentyTwoKilohertz) {
  auto record = std::make_shared<FakeOutput::Record>();
  Mixer m;
  // 8000 Hz is not among the rates the mixer takes, so both the mixer and the device end up at
  // 22050.
  ASSERT_TRUE(m.OpenDevice(8000, 8, false, 1, 8, std::make_unique<FakeOutput>(record)));
  EXPECT_EQ(m.OutputRate(), 22050);
  EXPECT_EQ(record->rate, 22050);
  EXPECT_FALSE(m.OpenOffline(11025, 8, false, 1, 8));  // already open
  m.CloseDevice();
  EXPECT_TRUE(record->closed);
}

TEST(MixerOpenTest, BufferSizesAndChannelCounts) {
  Mixer m;
  // A music count of 0 is raised to 1, and 100 voices are capped at 64.
  ASSERT_TRUE(m.OpenOffline(11025, 8, false, 0, 100));
  EXPECT_EQ(m.BufferSize(), 248);
  EXPECT_EQ(m.MusicCount(), 1);
  EXPECT_EQ(m.VoiceCount(), 64);
  m.CloseDevice();
  // Music is capped at 3, and two voices are raised to 8. A 16-bit stereo frame takes 2 × 2 = 4
  // bytes.
  ASSERT_TRUE(m.OpenOffline(44100, 16, true, 5, 2));
  EXPECT_EQ(m.BytesPerFrame(), 4);
  EXPECT_EQ(m.BufferSize() % 8, 0);
  EXPECT_EQ(m.MusicCount(), 3);
  EXPECT_EQ(m.VoiceCount(), 8);
}

TEST(MixerOpenTest, ClosedMixerPlaysNothing) {
  Mixer m;
  Sample s = MakeSample8({1, 2});
  EXPECT_EQ(m.PlayOnVoice(s), -1);
  // Closing a mixer that was never opened reports success.
  EXPECT_TRUE(m.CloseDevice());
  auto record = std::make_shared<FakeOutput::Record>();
  // The fake output's Open fails here, so the mixer stays closed and refuses to play.
  EXPECT_FALSE(m.OpenDevice(11025, 8, false, 1, 8, std::make_unique<FakeOutput>(record, false)));
  EXPECT_FALSE(m.IsOpen());
  EXPECT_EQ(m.PlayOnVoice(s), -1);
}

TEST(MixerStereoTest, PanSplitsAVoiceBetweenTheSides) {
  Mixer m;
  ASSERT_TRUE(m.OpenOffline(11025, 16, true, 1, 8));
  Sample s = MakeSample16({16000}, 11025);
  s.pan = 0;  // all left
  m.PlayOnVoice(s);
  std::uint8_t out[4];
  m.Render(out, 4);
  // Each 16-bit stereo frame is little-endian, left then right.
  const auto left = static_cast<std::int16_t>(out[0] | (out[1] << 8));
  const auto right = static_cast<std::int16_t>(out[2] | (out[3] << 8));
  EXPECT_EQ(left, 32000);
  EXPECT_EQ(right, 0);
}

// The output thread against a device that accepts every buffer.
TEST(MixerThreadTest, PausedThreadMixesNothingAndStillCloses) {
  // FakeOutput reports nothing queued and takes every buffer. The output thread therefore keeps
  // queuing until it is paused.
  auto record = std::make_shared<FakeOutput::Record>();
  Mixer m;
  ASSERT_TRUE(m.OpenDevice(11025, 8, false, 1, 8, std::make_unique<FakeOutput>(record)));
  while (m.BuffersQueued() < 6) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  m.Pause();
  EXPECT_TRUE(record->paused);
  const long long atPause = m.BuffersQueued();
  // While paused, no buffer is queued during 30 ms. After Resume the count moves again.
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_EQ(m.BuffersQueued(), atPause);
  m.Resume();
  while (m.BuffersQueued() == atPause) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  m.Pause();
  EXPECT_TRUE(m.CloseDevice());
  EXPECT_FALSE(m.IsOpen());
}

// The output thread against SDL's dummy driver, which consumes buffers in
// real time; the thread sanitizer run covers this.
TEST(MixerThreadTest, FeedsAConsumingDeviceWhileTheUserThreadPlays) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  // The SDL dummy driver consumes buffers in real time. The test skips if that driver cannot open.
  Mixer m;
  if (!m.OpenDevice(11025, 8, false, 1, 8, MakeSdlAudioOutput()))
    GTEST_SKIP() << "no SDL dummy audio driver";
  Sample s = MakeSample8(std::vector<std::uint8_t>(2000, 200));
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 40; ++i) {
    m.PlayOnVoice(s);
    m.SetVoiceVolume(i % 65);
    // StopSample runs on iterations 5, 15, 25 and 35 while the output thread is mixing.
    if (i % 10 == 5) m.StopSample(s);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  m.Pause();
  m.Resume();
  // The wait for 12 buffers is bounded at five seconds, so a stalled device fails the test instead
  // of hanging.
  while (m.BuffersQueued() < 12 &&
         std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // More than the ring holds: the device really consumed buffers.
  EXPECT_GE(m.BuffersQueued(), 12);
  EXPECT_TRUE(m.CloseDevice());
}

}  // namespace
}  // namespace qv
