// Loads arbitrary bytes as a WAV sample and, when it loads, mixes a quarter
// of a second of it twice over, once looping and once not. The loader decodes
// the whole file; the mix reaches the sample's end and loop point whenever
// they are near, which is where bad lengths bite. A longer mix only walks
// the same code over more data and costs the fuzzer most of its runs.
#include <cstddef>
#include <cstdint>

#include "OfflineMix.h"
#include "sound/Sample.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qv::Sample sample;
  if (!sample.LoadWavBytes(data, size)) return 0;
  sample.loop = 1;
  qv::Mixer mixer;
  qv::fuzz::OpenGameMixer(mixer);
  mixer.PlayOnVoice(sample);
  sample.loop = 0;
  mixer.PlayOnVoice(sample);
  qv::fuzz::MixBytes(mixer, qv::fuzz::kMixRate / 4);
  return 0;
}
