/*
 * Mixes music players and sound voices into PCM. The sound is either pulled by Render or pushed to
 * an AudioOutput by the mixer's own thread. lock_ guards the channels, which game calls and mixing
 * share. threadMutex_ guards the stop and pause flags and the queue state, and Refill takes lock_
 * while holding it. Prepare sizes everything, OpenDevice then starts the thread, and CloseDevice
 * joins the thread before closing the output. Channel handles number the players first, then the
 * voices.
 */
#include "sound/Mixer.h"

#include <algorithm>
#include <chrono>

#include "sound/AudioOutput.h"
#include "sound/Module.h"
#include "sound/Sample.h"

namespace qv {
namespace {

constexpr int kLatencyMs = 135;
constexpr auto kPollInterval = std::chrono::milliseconds(5);

int ChooseRate(int rate) {
  // Any other rate falls back to 22050.
  return (rate == 11025 || rate == 22050 || rate == 44100) ? rate : 22050;
}

}  // namespace

Mixer::Mixer() = default;

Mixer::~Mixer() {
  CloseDevice();
}

bool Mixer::Prepare(int rate, int bits, bool stereo, int musicCount, int voiceCount) {
  // Refused while open, so buffers are never resized under a running thread.
  if (open_) return false;
  rate = ChooseRate(rate);
  stereo_ = stereo;
  is16_ = bits == 16;
  // Between 1 and 3 players and between 8 and 64 voices.
  players_ = std::vector<MusicPlayer>(static_cast<std::size_t>(std::clamp(musicCount, 1, 3)));
  voices_ = std::vector<Voice>(static_cast<std::size_t>(std::clamp(voiceCount, 8, 64)));
  musicMaster_ = voiceMaster_ = kMaxChannelVolume;
  for (MusicPlayer& p : players_) p.master = &musicMaster_;
  for (Voice& v : voices_) v.master = &voiceMaster_;
  outputRate_ = rate;
  // 1 byte per frame for mono 8-bit, 2 for stereo 8-bit or mono 16-bit, and 4 for stereo 16-bit.
  bytesPerFrame_ = (1 << (stereo_ ? 1 : 0)) << (is16_ ? 1 : 0);
  // Six buffers hold about 135 ms; each a multiple of 8 bytes.
  const unsigned total = static_cast<unsigned>(rate * bytesPerFrame_) * kLatencyMs / 1000u;
  // At 22050 Hz stereo 16-bit, total is 88200 × 135 / 1000 = 11907 bytes; each buffer gets total /
  // kMixerBufferCount, rounded up to a multiple of 8.
  bufferSize_ = static_cast<int>((total / kMixerBufferCount + 7) & ~7u);
  totalSize_ = kMixerBufferCount * bufferSize_;
  // Filled with silence: 0 for signed 16-bit and 128 for unsigned 8-bit.
  mixMemory_.assign(static_cast<std::size_t>(totalSize_), is16_ ? 0 : 128);
  nextBuffer_ = 0;
  buffersQueued_ = 0;
  stop_ = false;
  paused_ = false;
  return true;
}

bool Mixer::OpenOffline(int rate, int bits, bool stereo, int musicCount, int voiceCount) {
  if (!Prepare(rate, bits, stereo, musicCount, voiceCount)) return false;
  open_ = true;
  return true;
}

bool Mixer::OpenDevice(int rate, int bits, bool stereo, int musicCount, int voiceCount) {
  return OpenDevice(rate, bits, stereo, musicCount, voiceCount, MakeSystemAudioOutput());
}

bool Mixer::OpenDevice(int rate, int bits, bool stereo, int musicCount, int voiceCount,
                       std::unique_ptr<AudioOutput> output) {
  if (open_ || output == nullptr) return false;
  if (!Prepare(rate, bits, stereo, musicCount, voiceCount)) return false;
  if (!output->Open(outputRate_, stereo_ ? 2 : 1, is16_ ? 16 : 8, bufferSize_)) {
    // The vectors are freed again; open_ stays false.
    Release();
    return false;
  }
  output_ = std::move(output);
  output_->SetPaused(false);  // before the thread starts: only it touches the device then
  open_ = true;
  thread_ = std::thread(&Mixer::OutputThread, this);
  return true;
}

void Mixer::Release() {
  players_.clear();
  voices_.clear();
  mixMemory_.clear();
  mixMemory_.shrink_to_fit();
}

bool Mixer::CloseDevice() {
  if (!open_) return true;
  // An offline mixer has no thread to stop.
  if (thread_.joinable()) {
    {
      // A paused thread is woken so that it sees the stop.
      std::lock_guard<std::mutex> g(threadMutex_);
      stop_ = true;
      paused_ = false;
    }
    wake_.notify_all();
    thread_.join();
  }
  if (output_) {
    output_->Close();
    output_.reset();
  }
  Release();
  open_ = false;
  paused_ = false;
  return true;
}

void Mixer::OutputThread() {
  std::unique_lock<std::mutex> lk(threadMutex_);
  while (!stop_) {
    // Wakes every 5 ms or on notify. The wait releases threadMutex_, so Pause, Resume and
    // BuffersQueued can take it meanwhile.
    wake_.wait_for(lk, kPollInterval, [this] { return stop_; });
    // A paused mixer loops without queuing anything.
    if (stop_ || paused_) continue;
    Refill();
  }
}

// Called with threadMutex_ held: tops the device's queue up to the ring.
void Mixer::Refill() {
  for (int n = 0; n < kMixerBufferCount; ++n) {
    // Stops once the device holds more than kMixerBufferCount − 1 buffers, so at most
    // kMixerBufferCount buffers are ever queued.
    if (output_->QueuedBytes() > (kMixerBufferCount - 1) * bufferSize_) break;
    std::uint8_t* target = mixMemory_.data() + nextBuffer_ * bufferSize_;
    {
      // lock_ is held only while one buffer is mixed, so game calls wait no longer than that.
      std::lock_guard<std::mutex> g(lock_);
      MixBuffer(target, bufferSize_);
    }
    output_->Queue(target, bufferSize_);
    nextBuffer_ = (nextBuffer_ + 1) % kMixerBufferCount;
    ++buffersQueued_;
  }
}

long long Mixer::BuffersQueued() {
  std::lock_guard<std::mutex> g(threadMutex_);
  return buffersQueued_;
}

void Mixer::Pause() {
  if (!open_) return;
  std::lock_guard<std::mutex> g(threadMutex_);
  if (output_) output_->SetPaused(true);
  paused_ = true;
}

void Mixer::Resume() {
  if (!open_) return;
  {
    std::lock_guard<std::mutex> g(threadMutex_);
    paused_ = false;
    if (output_) output_->SetPaused(false);
  }
  wake_.notify_all();
}

void Mixer::Render(std::uint8_t* out, int bytes) {
  // Usable offline, and also while a device is open.
  if (!open_ || out == nullptr || bytes <= 0) return;
  std::lock_guard<std::mutex> g(lock_);
  MixBuffer(out, bytes);
}

void Mixer::MixBuffer(std::uint8_t* target, int bytes) {
  // A partial frame at the end of out is left untouched.
  const int frames = bytes / bytesPerFrame_;
  for (int i = 0; i < frames; ++i) MixFrame(target + i * bytesPerFrame_);
}

void Mixer::MixFrame(std::uint8_t* out) {
  std::int32_t musicL = 0;
  std::int32_t musicR = 0;
  for (MusicPlayer& p : players_) {
    if (!p.IsFree()) p.MixFrame(outputRate_, stereo_, &musicL, &musicR);
  }
  std::int32_t voiceL = 0;
  std::int32_t voiceR = 0;
  for (Voice& v : voices_) {
    if (!v.IsFree()) v.MixFrame(outputRate_, stereo_, &voiceL, &voiceR);
  }
  const int channels = stereo_ ? 2 : 1;
  const std::int32_t voice[2] = {voiceL, voiceR};
  const std::int32_t music[2] = {musicL, musicR};
  for (int c = 0; c < channels; ++c) {
    if (is16_) {
      // In 16-bit output the voices are scaled down by 64 and the music doubled; in 8-bit output
      // everything is scaled down and offset by 128.
      const std::int32_t v = std::clamp((voice[c] >> 6) + music[c] * 2, -32768, 32767);
      const auto u = static_cast<std::uint16_t>(static_cast<std::int16_t>(v));
      out[2 * c] = static_cast<std::uint8_t>(u & 0xFF);
      out[2 * c + 1] = static_cast<std::uint8_t>(u >> 8);
    } else {
      const std::int32_t v = std::clamp((music[c] + (voice[c] >> 7)) >> 7, -128, 127);
      out[c] = static_cast<std::uint8_t>(v + 128);
    }
  }
}

int Mixer::PlayOnVoice(const Sample& sample) {
  if (!open_ || !sample.HasData()) return -1;
  std::lock_guard<std::mutex> g(lock_);
  int chosen = -1;
  // With no limit, the first free voice is used. With a limit, the last free voice is taken and
  // the voices already playing this sample's data are counted: limit 2 with two of them busy gives
  // -1.
  if (sample.voiceLimit == -1) {
    for (std::size_t i = 0; i < voices_.size(); ++i) {
      if (voices_[i].IsFree()) {
        chosen = static_cast<int>(i);
        break;
      }
    }
  } else {
    int busy = 0;
    for (std::size_t i = 0; i < voices_.size(); ++i) {
      if (voices_[i].IsFree()) {
        chosen = static_cast<int>(i);
      } else if (voices_[i].data == sample.data.data()) {
        ++busy;
      }
    }
    if (busy >= sample.voiceLimit) chosen = -1;
  }
  if (chosen < 0) return -1;
  Voice& v = voices_[static_cast<std::size_t>(chosen)];
  v.data = sample.data.data();
  v.baseFrequency = sample.rate;
  v.frequency = sample.frequency;
  v.dirty = 1;
  // SetPitch derives the frequency from baseFrequency and the pitch and marks the voice dirty.
  v.SetPitch(sample.pitch);
  v.position = 0;
  // Shifted by 8 to match position's fixed point.
  v.length = static_cast<std::uint64_t>(sample.sampleCount) << 8;
  v.loop = sample.loop;
  v.pan = sample.pan;
  v.is8Bit = sample.is8Bit;
  v.SetChannelVolume(sample.volume);
  v.Start();
  // Voice handles come after the music players' handles.
  return MusicCount() + chosen;
}

int Mixer::StartModule(const Module& module) {
  if (!open_ || !module.HasData()) return -1;
  std::lock_guard<std::mutex> g(lock_);
  for (std::size_t i = 0; i < players_.size(); ++i) {
    if (players_[i].IsFree()) {
      players_[i].Begin(module);
      return static_cast<int>(i);
    }
  }
  return -1;
}

void Mixer::SetVoiceVolume(int v) {
  std::lock_guard<std::mutex> g(lock_);
  voiceMaster_ = std::clamp(v, 0, kMaxChannelVolume);
  // Applied again so each effective volume picks up the new master.
  for (Voice& voice : voices_) voice.SetChannelVolume(voice.volume);
}

void Mixer::SetMusicVolume(int v) {
  std::lock_guard<std::mutex> g(lock_);
  musicMaster_ = std::clamp(v, 0, kMaxChannelVolume);
  for (MusicPlayer& p : players_) p.SetChannelVolume(p.volume);
}

Channel* Mixer::ChannelByHandle(int handle) {
  if (handle < 0) return nullptr;
  const auto h = static_cast<std::size_t>(handle);
  if (h < players_.size()) return &players_[h];
  // Handles past both ranges give null, and IsChannelFree then reports them as free.
  if (h < players_.size() + voices_.size()) return &voices_[h - players_.size()];
  return nullptr;
}

void Mixer::StopChannel(int handle) {
  std::lock_guard<std::mutex> g(lock_);
  if (Channel* c = ChannelByHandle(handle)) c->Stop();
}

bool Mixer::IsChannelFree(int handle) {
  std::lock_guard<std::mutex> g(lock_);
  Channel* c = ChannelByHandle(handle);
  return c == nullptr || c->IsFree();
}

void Mixer::StopSample(const Sample& sample) {
  // Voices are matched by data pointer, so an empty sample stops nothing.
  if (sample.data.empty()) return;
  std::lock_guard<std::mutex> g(lock_);
  for (Voice& v : voices_) {
    if (!v.IsFree() && v.data == sample.data.data()) v.Stop();
  }
}

}  // namespace qv
