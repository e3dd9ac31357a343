// Loads arbitrary bytes as a MOD tune and, when it loads, plays half a second
// of it: the first rows at the default speed, and many more rows when the
// tune sets a fast speed or jumps. The loader and the first rows are where
// bad headers, sample lengths and effect values bite; ten seconds per input
// only repeated the same rows and left the fuzzer a few thousand runs.
#include <cstddef>
#include <cstdint>

#include "OfflineMix.h"
#include "sound/Module.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qv::Module module;
  if (!module.LoadModBytes(data, size)) return 0;
  module.SetLoop(size % 2 == 0);
  qv::Mixer mixer;
  qv::fuzz::OpenGameMixer(mixer);
  mixer.StartModule(module);
  qv::fuzz::MixBytes(mixer, qv::fuzz::kMixRate / 2);
  return 0;
}
