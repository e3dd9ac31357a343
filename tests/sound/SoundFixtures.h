/*
 * Test helpers for the sound tests. FakeOutput stands in for an audio device: it accepts every
 * buffer, and it writes what it was asked to do into a Record it shares with the test. MakeSample8
 * and MakeSample16 build loaded Samples from in-memory values.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "sound/AudioOutput.h"
#include "sound/Sample.h"

namespace qv::test {

// An output that takes every buffer at once, as a device that never falls
// behind; it records how many it was given.
class FakeOutput : public AudioOutput {
 public:
  // The output's mutex guards each write to these fields. The output thread and the test thread
  // both reach the Record.
  struct Record {
    std::mutex m;
    int rate = 0;
    int channels = 0;
    int bits = 0;
    long long buffers = 0;
    bool paused = false;
    bool closed = false;
  };
  // Passing opens as false makes Open fail, so a test can cover a missing device.
  explicit FakeOutput(std::shared_ptr<Record> r, bool opens = true)
      : record_(std::move(r)), opens_(opens) {}
  bool Open(int rate, int channels, int bits, int) override {
    std::lock_guard<std::mutex> g(record_->m);
    record_->rate = rate;
    record_->channels = channels;
    record_->bits = bits;
    return opens_;
  }
  void Close() override {
    std::lock_guard<std::mutex> g(record_->m);
    record_->closed = true;
  }
  // Reporting zero queued bytes means the device never looks behind.
  int QueuedBytes() override { return 0; }
  bool Queue(const void*, int) override {
    std::lock_guard<std::mutex> g(record_->m);
    ++record_->buffers;
    return true;
  }
  void SetPaused(bool paused) override {
    std::lock_guard<std::mutex> g(record_->m);
    record_->paused = paused;
  }

 private:
  // Shared, so the test keeps the Record after the output is handed to the mixer.
  std::shared_ptr<Record> record_;
  bool opens_;
};

// A sample made in memory: unsigned 8-bit bytes at a rate.
inline Sample MakeSample8(const std::vector<std::uint8_t>& bytes, int rate = 11025) {
  Sample s;
  s.data = bytes;
  s.is8Bit = 1;
  s.rate = rate;
  s.frequency = rate;
  s.sampleCount = static_cast<int>(bytes.size());
  s.loaded = 1;
  return s;
}

// Each value is stored low byte first. A negative value goes through uint16 as two's complement,
// so -1 becomes 0xFF, 0xFF.
inline Sample MakeSample16(const std::vector<std::int16_t>& values, int rate) {
  Sample s;
  for (std::int16_t v : values) {
    const auto u = static_cast<std::uint16_t>(v);
    s.data.push_back(static_cast<std::uint8_t>(u & 0xFF));
    s.data.push_back(static_cast<std::uint8_t>(u >> 8));
  }
  s.is8Bit = 0;
  s.rate = rate;
  s.frequency = rate;
  // sampleCount counts values, half the number of data bytes.
  s.sampleCount = static_cast<int>(values.size());
  s.loaded = 1;
  return s;
}

}  // namespace qv::test
