/*
 * Tests for SoundSystem, the layer above the Mixer that owns sample slots, volume, sound and music
 * switches, and the tune. The fixture starts it on a FakeOutput and writes a short 8-bit WAV into
 * a temporary folder. Later tests check a failed start, the program-wide service, and the shipped
 * sound data. The shipped-data tests also check the tune's length and loop, and its loudness next
 * to the effects.
 */
#include "sound/SoundSystem.h"

#include <gtest/gtest.h>

#include "sound/Mixer.h"
#include "sound/Module.h"
#include "sound/Sample.h"
#include "sound/SoundFixtures.h"
#include "sound/WavWriter.h"
#include "support/TempDir.h"
#include "util/Folders.h"

namespace qv {
namespace {

using test::FakeOutput;

class SoundSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    record = std::make_shared<FakeOutput::Record>();
    ASSERT_TRUE(sound.StartupWith(std::make_unique<FakeOutput>(record)));
    wav = dir.File("beep.wav");
    ASSERT_TRUE(
        WriteFileBytes(wav.c_str(), MakePcmWav8(11025, 1, std::vector<std::uint8_t>(4000, 140))));
  }
  // Resets the program folder, which MissingTuneLeavesMusicSilent points at the empty temporary
  // folder.
  void TearDown() override { SetProgramFolderOverride(""); }

  test::TempDir dir;
  std::string wav;
  std::shared_ptr<FakeOutput::Record> record;
  SoundSystem sound;
};

TEST_F(SoundSystemTest, SlotsFillUpAndFreedSlotsAreReused) {
  // Loads fill the slots in order from 0. Once every slot is taken, the next load returns -1.
  for (int i = 0; i < kSampleSlotCount; ++i) EXPECT_EQ(sound.LoadSample(wav.c_str()), i);
  EXPECT_EQ(sound.LoadSample(wav.c_str()), -1);
  // Out-of-range slots are ignored by both play and free.
  EXPECT_EQ(sound.PlaySample(-1), -1);
  EXPECT_EQ(sound.PlaySample(20), -1);
  sound.FreeSample(-1);
  sound.FreeSample(20);
  sound.FreeSample(7);  // never played
  EXPECT_EQ(sound.PlaySample(7), -1);
  // A freed slot plays nothing, and the next load takes that free slot.
  EXPECT_EQ(sound.LoadSample(wav.c_str()), 7);
  EXPECT_EQ(sound.LoadSample(dir.File("missing.wav").c_str()), -1);
}

TEST_F(SoundSystemTest, PlayReportsOneEvenWhenNoVoiceIsFree) {
  const int slot = sound.LoadSample(wav.c_str());
  // PlaySample returns 1 even after every voice is busy. LastVoice shows the last play got no
  // voice.
  for (int i = 0; i < SoundSystem::kVoiceCount; ++i) EXPECT_EQ(sound.PlaySample(slot), 1);
  EXPECT_EQ(sound.PlaySample(slot), 1);
  EXPECT_EQ(sound.LastVoice(slot), -1);
}

TEST_F(SoundSystemTest, FreeingASampleStopsEveryVoiceThatPlaysIt) {
  const int slot = sound.LoadSample(wav.c_str());
  const int other = sound.LoadSample(wav.c_str());
  sound.PlaySample(slot);
  sound.PlaySample(slot);
  sound.PlaySample(other);
  sound.FreeSample(slot);
  Mixer* m = sound.GetMixer();
  int busy = 0;
  // Freeing the slot stopped both of its voices, so only the other sample's voice is still busy.
  for (int h = 1; h <= SoundSystem::kVoiceCount; ++h) busy += m->IsChannelFree(h) ? 0 : 1;
  EXPECT_EQ(busy, 1);
}

TEST_F(SoundSystemTest, VolumePercentMapsToTheMasters) {
  const struct {
    int percent, master, reported;
  } cases[] = {{100, 64, 100}, {50, 32, 50}, {0, 0, 0}, {150, 64, 100}};
  for (const auto& c : cases) {
    sound.SetVolume(c.percent);
    EXPECT_EQ(sound.GetMixer()->GetVoiceVolume(), c.master) << c.percent;
    EXPECT_EQ(sound.GetMixer()->GetMusicVolume(), c.master) << c.percent;
    EXPECT_EQ(sound.GetVolume(), c.reported) << c.percent;
  }
  SoundSystem idle;
  // A system that was never started reports 100.
  EXPECT_EQ(idle.GetVolume(), 100);
}

TEST_F(SoundSystemTest, SoundOffPausesTheWholeOutput) {
  sound.SetSoundOn(false);
  // Sound off pauses both the mixer and the output device.
  EXPECT_TRUE(sound.GetMixer()->IsPaused());
  EXPECT_TRUE(record->paused);
  sound.SetSoundOn(true);
  EXPECT_FALSE(sound.GetMixer()->IsPaused());
}

TEST_F(SoundSystemTest, TheTuneStartsOnceAndStops) {
  // The forge's tune, in the data tree beside the test executable.
  EXPECT_EQ(sound.LoadMusic(), 1);
  sound.SetMusicOn(true);
  const int channel = sound.MusicChannel();
  // The tune plays on music handle 0.
  EXPECT_EQ(channel, 0);
  sound.SetMusicOn(true);  // already playing: ignored, the handle is kept
  EXPECT_EQ(sound.MusicChannel(), channel);
  EXPECT_FALSE(sound.GetMixer()->IsChannelFree(channel));
  sound.SetMusicOn(false);
  EXPECT_TRUE(sound.GetMixer()->IsChannelFree(channel));
}

TEST_F(SoundSystemTest, MissingTuneLeavesMusicSilent) {
  // The program folder now points where no tune exists, so loading fails and music stays silent.
  SetProgramFolderOverride(dir.Path().c_str());
  EXPECT_EQ(sound.LoadMusic(), -1);
  sound.SetMusicOn(true);
  EXPECT_TRUE(sound.GetMixer()->IsChannelFree(0));
}

TEST(SoundSystemStartTest, NoDeviceMeansSilenceAndSafeCalls) {
  SoundSystem sound;
  auto record = std::make_shared<FakeOutput::Record>();
  // With a failed start, every later call is expected to be a no-op or to report failure.
  EXPECT_FALSE(sound.StartupWith(std::make_unique<FakeOutput>(record, false)));
  EXPECT_EQ(sound.LoadMusic(), -1);
  sound.SetMusicOn(true);
  sound.SetSoundOn(false);
  sound.SetVolume(30);
  EXPECT_EQ(sound.GetVolume(), 100);
  EXPECT_EQ(sound.PlaySample(0), -1);
  sound.Shutdown();
}

TEST(SoundSystemStartTest, InstalledServiceIsTheProgramWideOne) {
  SoundInterface* before = &Sound();
  SoundInterface& installed = InstallSoundSystem();
  EXPECT_EQ(&Sound(), &installed);
  EXPECT_EQ(&installed, &TheSoundSystem());
  // Restores the previous service, or nullptr when the previous service was this same one.
  SetSound(before == &installed ? nullptr : before);
}

// Every shipped sample and the tune load from the data tree.
TEST(SoundDataTest, ShippedSoundsLoad) {
  for (const char* name :
       {"Trumpet.wav", "bangbang.wav", "laser.wav", "dedodedo.wav", "rabbit1.wav"}) {
    Sample s;
    EXPECT_TRUE(s.LoadWav((SoundsFolder() + "Wav\\" + name).CStr())) << name;
    EXPECT_GT(s.sampleCount, 1000) << name;
    // Each shipped sample has more than 1000 samples at 11025 or 22050 Hz.
    EXPECT_TRUE(s.rate == 11025 || s.rate == 22050) << name;
  }
  Sample laser;
  ASSERT_TRUE(laser.LoadWav((SoundsFolder() + "Wav\\laser.wav").CStr()));
  EXPECT_EQ(laser.adpcm.formatTag, 2);  // the decoder is used by shipped data
}

TEST(SoundDataTest, TuneLastsAMinuteAndLoopsBackToItsStart) {
  Module tune;
  ASSERT_TRUE(tune.LoadMod("Sounds\\Mod\\3_fixed.mod"));
  // The four bytes at offset 1080 are the MOD format tag.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&tune.data[1080]), 4), "M.K.");
  tune.SetLoop(true);
  Mixer m;
  ASSERT_TRUE(m.OpenOffline(11025, 8, false, 1, 8));
  ASSERT_EQ(m.StartModule(tune), 0);
  auto* player = static_cast<MusicPlayer*>(m.ChannelByHandle(0));
  std::vector<std::uint8_t> buffer(11025);
  int seconds = 0;
  int lastOrder = 0;
  bool wrapped = false;
  while (seconds < 80 && !wrapped) {
    // 11025 bytes render one second at this rate. The loop counts as wrapped once the order index
    // falls below the previous second's index.
    m.Render(buffer.data(), 11025);
    ++seconds;
    wrapped = player->Order() < lastOrder;
    lastOrder = player->Order();
  }
  EXPECT_TRUE(wrapped);
  EXPECT_GE(seconds, 60);
  EXPECT_EQ(player->Order(), 0);
  // The loop restarts the tune, so the music channel is still busy.
  EXPECT_FALSE(m.IsChannelFree(0));
}

// Distance of the loudest output byte from silence (128 is a rail).
int PeakOf(Mixer& m, int channel, int maxBytes) {
  // Renders in 4096-byte blocks until the channel frees or maxBytes have passed. The last block
  // may run past the channel's end, and all playing channels count toward the peak.
  std::vector<std::uint8_t> buffer(4096);
  int peak = 0;
  for (int done = 0; done < maxBytes && !m.IsChannelFree(channel); done += 4096) {
    m.Render(buffer.data(), 4096);
    for (std::uint8_t b : buffer) peak = std::max(peak, std::abs(b - 128));
  }
  return peak;
}

// The game adds the effects to the tune and clamps at full scale: the tune's
// peak and the loudest effect's together stay below the rails, so one effect
// over the tune never clips, wherever it falls.
TEST(SoundDataTest, TuneLeavesRoomForAnyEffect) {
  Module tune;
  ASSERT_TRUE(tune.LoadMod("Sounds\\Mod\\3_fixed.mod"));
  // Without a loop the tune ends, so PeakOf measures it whole. The effects then play one at a time
  // after it.
  tune.SetLoop(false);
  Mixer m;
  ASSERT_TRUE(m.OpenOffline(11025, 8, false, 1, 8));
  ASSERT_EQ(m.StartModule(tune), 0);
  const int tunePeak = PeakOf(m, 0, 11025 * 80);
  int effectPeak = 0;
  for (const char* name :
       {"Trumpet.wav", "bangbang.wav", "laser.wav", "dedodedo.wav", "rabbit1.wav"}) {
    Sample s;
    ASSERT_TRUE(s.LoadWav((SoundsFolder() + "Wav\\" + name).CStr())) << name;
    const int voice = m.PlayOnVoice(s);
    ASSERT_GE(voice, 0);
    effectPeak = std::max(effectPeak, PeakOf(m, voice, 11025 * 5));
  }
  EXPECT_GT(tunePeak, 32);  // still well audible
  // Offsets below 127 in sum never reach a rail, so the tune plus any one effect never clips.
  EXPECT_LT(tunePeak + effectPeak, 127) << "tune " << tunePeak << ", effect " << effectPeak;
}

}  // namespace
}  // namespace qv
