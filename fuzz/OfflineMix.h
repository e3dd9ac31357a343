#pragma once
// The sound targets' mixer: the game's output format, pulled offline in
// small blocks so that channel positions carry over buffer boundaries.
#include <cstdint>
#include <vector>

#include "sound/Mixer.h"

namespace qv::fuzz {

constexpr int kMixRate = 11025;

inline void OpenGameMixer(Mixer& mixer) {
  mixer.OpenOffline(kMixRate, 8, false, 1, 8);
}

inline void MixBytes(Mixer& mixer, int bytes) {
  constexpr int kBlockBytes = 512;
  std::vector<std::uint8_t> out(kBlockBytes);
  for (int done = 0; done < bytes; done += kBlockBytes) mixer.Render(out.data(), kBlockBytes);
}

}  // namespace qv::fuzz
