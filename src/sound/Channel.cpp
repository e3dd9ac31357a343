/*
 * Channel volume, pan and pitch, and the per-frame mixing of a voice. Effective volume is volume ×
 * master >> 6: volume 40 with master 32 gives 20. Changing the pitch marks the channel dirty, so
 * MixFrame recomputes its step before the next sample.
 */
#include "sound/Channel.h"

#include <algorithm>

#include "util/ByteOrder.h"

namespace qv {

void Channel::SetChannelVolume(int v) {
  volume = std::clamp(v, 0, kMaxChannelVolume);
  effective = master ? (volume * *master) >> 6 : volume;
}

void Channel::SetPan(int p) {
  pan = std::clamp(p, 0, 255);
}

void Channel::SetPitch(int a) {
  a = std::clamp(a, 0, 255);
  pitch = a;
  const std::uint64_t base = static_cast<std::uint64_t>(std::max(baseFrequency, 0));
  // Pitch 128 keeps the base. Above it, the frequency is base × a / 128; below it, base × 128 /
  // (256 − a). For base 22050, a = 192 gives 33075 and a = 0 gives 11025.
  if (a > 128) {
    frequency = static_cast<int>((base * static_cast<std::uint64_t>(a) * 512u) >> 16);
  } else if (a == 128) {
    frequency = baseFrequency;
  } else {
    frequency = static_cast<int>(base * 65536u / (131072u - 512u * static_cast<unsigned>(a)));
  }
  dirty = 1;
}

void Voice::MixFrame(int outputRate, bool stereo, std::int32_t* left, std::int32_t* right) {
  if (dirty) {
    const std::uint64_t f = static_cast<std::uint64_t>(std::max(frequency, 0));
    // The step is frequency × 256 / output rate, in 8-bit fixed point: an 11025 Hz sample at 22050
    // Hz gives 128, half a sample per frame.
    step = static_cast<std::uint32_t>((f << 16) / (static_cast<std::uint64_t>(outputRate) << 8));
    dirty = 0;
  }
  // A looping voice wraps back by one length.
  if (loop && position >= length) position -= length;
  if (position >= length) {
    Stop();
    return;
  }
  const std::uint64_t index = position >> 8;
  std::int32_t s;
  if (is8Bit) {
    // Unsigned 8-bit samples are centred on 128 and scaled to the 16-bit range; 16-bit samples are
    // little-endian.
    s = (static_cast<std::int32_t>(data[index]) - 128) * 256;
  } else {
    s = static_cast<std::int16_t>(ReadLe16(data + index * 2));
  }
  if (!stereo) {
    *left += s * effective;
  } else if (pan == 128) {
    *left += s * effective;
    *right += s * effective;
  } else {
    // The right side gets pan × 2e / 256 and the left the rest: with e = 64 and pan 255, right
    // gets 127 and left 1.
    const int e2 = effective * 2;
    const int r = pan * e2 >> 8;
    *right += s * r;
    *left += s * (e2 - r);
  }
  position += step;
}

}  // namespace qv
