/*
 * Builds WAV images in memory as 8- or 16-bit PCM or as 4-bit mono ADPCM, and writes a byte buffer
 * to a file. StartWave must run first: it leaves the RIFF size at zero and writes the shared fmt
 * fields. Callers then append any extra fmt fields and chunks. FinishWave runs last, adding the
 * data chunk and patching the size at byte 4. Each ADPCM block is encoded with every predictor,
 * and the one with the lowest error is kept.
 */
#include "sound/WavWriter.h"

#include <algorithm>
#include <climits>

#include "sound/Sample.h"
#include "util/ByteOrder.h"
#include "util/FileStream.h"

namespace qv {
namespace {

void PutChunkHeader(std::vector<std::uint8_t>& out, const char* tag, std::uint32_t size) {
  out.insert(out.end(), tag, tag + 4);
  AppendLe32(out, size);
}

struct WaveFormat {
  std::uint16_t tag;
  int channels;
  int rate;
  int bytesPerSecond;
  int blockAlign;
  int bits;
};

// The RIFF header and the fields every fmt chunk starts with; fmtSize also
// counts the extra fields the caller appends.
void StartWave(std::vector<std::uint8_t>& out, std::uint32_t fmtSize, const WaveFormat& f) {
  PutChunkHeader(out, "RIFF", 0);
  out.insert(out.end(), {'W', 'A', 'V', 'E'});
  PutChunkHeader(out, "fmt ", fmtSize);
  AppendLe16(out, f.tag);
  AppendLe16(out, static_cast<std::uint16_t>(f.channels));
  AppendLe32(out, static_cast<std::uint32_t>(f.rate));
  AppendLe32(out, static_cast<std::uint32_t>(f.bytesPerSecond));
  AppendLe16(out, static_cast<std::uint16_t>(f.blockAlign));
  AppendLe16(out, static_cast<std::uint16_t>(f.bits));
}

// The data chunk, then the RIFF size now that the file is whole.
void FinishWave(std::vector<std::uint8_t>& out, const std::uint8_t* data, std::size_t bytes,
                bool padOdd) {
  PutChunkHeader(out, "data", static_cast<std::uint32_t>(bytes));
  out.insert(out.end(), data, data + bytes);
  // An odd data length gets one zero pad byte, which counts in the RIFF size but not in the data
  // chunk's size; 3 data bytes keep size 3 and add a pad.
  if (padOdd && (bytes & 1)) out.push_back(0);
  // The RIFF size leaves out its own tag and size field: 16-bit PCM with 4 data bytes makes a
  // 48-byte file and a size of 40.
  WriteLe32(out.data() + 4, static_cast<std::uint32_t>(out.size() - 8));
}

std::vector<std::uint8_t> PcmWav(int rate, int channels, int bits, const std::uint8_t* data,
                                 std::size_t bytes) {
  std::vector<std::uint8_t> out;
  // Bytes per frame: 2 channels of 16 bits give 4, so 22050 Hz gives 88200 bytes per second.
  const int align = channels * bits / 8;
  StartWave(out, 16, {1, channels, rate, rate * align, align, bits});
  FinishWave(out, data, bytes, true);
  return out;
}

long long SquaredError(int a, int b) {
  const long long d = a - b;
  return d * d;
}

// Encodes one block with a given predictor; returns the squared error.
long long EncodeBlock(const std::int16_t* s, int count, int predictor,
                      std::vector<std::uint8_t>* out) {
  const std::int16_t* c = kAdpcmStandardCoefficients[predictor];
  AdpcmState state;
  // The first two samples go raw into the header, so encoding starts at s[2] and count must be at
  // least 2.
  state.sample2 = s[0];
  state.sample1 = s[1];
  // Start the step from the size of the first prediction errors.
  int initial = 0;
  // Averages up to four leading differences: steps of 100, 60, 40 and 200 give 400 / 4 = 100, then
  // clamped to 16..32767.
  for (int i = 2; i < std::min(count, 6); ++i) initial += std::abs(s[i] - s[i - 1]);
  state.delta = static_cast<std::uint16_t>(std::clamp(initial / 4, 16, 32767));
  // Seven header bytes: predictor, step, then the newer and older start samples, matching the 7
  // that AdpcmSamplesPerBlock subtracts.
  out->push_back(static_cast<std::uint8_t>(predictor));
  AppendLe16(*out, state.delta);
  AppendLe16(*out, static_cast<std::uint16_t>(state.sample1));
  AppendLe16(*out, static_cast<std::uint16_t>(state.sample2));
  long long error = 0;
  int pending = -1;
  for (int i = 2; i < count; ++i) {
    const int predicted = (state.sample1 * c[0] + state.sample2 * c[1]) >> 8;
    const int delta = state.delta;
    // Rounds the error to the nearest number of steps by adding half a step toward its sign before
    // truncating: error 150 with step 100 gives 2. The clamp keeps a signed nibble, so -1 becomes
    // 0xF.
    int n = (s[i] - predicted + (s[i] >= predicted ? delta / 2 : -delta / 2)) / delta;
    n = std::clamp(n, -8, 7);
    const int nibble = n & 0x0F;
    // The error is measured against the value DecodeAdpcmNibble returns for this nibble, from the
    // same state the next prediction reads.
    error += SquaredError(DecodeAdpcmNibble(&state, nibble, c), s[i]);
    if (pending < 0) {
      pending = nibble;
    } else {
      out->push_back(static_cast<std::uint8_t>((pending << 4) | nibble));
      pending = -1;
    }
  }
  if (pending >= 0) out->push_back(static_cast<std::uint8_t>(pending << 4));
  return error;
}

}  // namespace

std::vector<std::uint8_t> MakePcmWav8(int rate, int channels,
                                      const std::vector<std::uint8_t>& pcm) {
  return PcmWav(rate, channels, 8, pcm.data(), pcm.size());
}

std::vector<std::uint8_t> MakePcmWav16(int rate, int channels,
                                       const std::vector<std::int16_t>& samples) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(samples.size() * 2);
  for (std::int16_t v : samples) AppendLe16(bytes, static_cast<std::uint16_t>(v));
  return PcmWav(rate, channels, 16, bytes.data(), bytes.size());
}

// A blockAlign of 256 gives 249 * 2 + 2 = 500 samples per block.
int AdpcmSamplesPerBlock(int blockAlign) {
  return (blockAlign - 7) * 2 + 2;
}

std::vector<std::uint8_t> MakeAdpcmWav(int rate, int blockAlign,
                                       const std::vector<std::int16_t>& samples) {
  const int perBlock = AdpcmSamplesPerBlock(blockAlign);
  // Pads with zeros to whole blocks, at least one: with 500 per block, 1001 samples become 1500,
  // and an empty input becomes 500 silent samples.
  std::vector<std::int16_t> padded = samples;
  const std::size_t blocks = (samples.size() + static_cast<std::size_t>(perBlock) - 1) /
                             static_cast<std::size_t>(perBlock);
  padded.resize(std::max<std::size_t>(blocks, 1) * static_cast<std::size_t>(perBlock), 0);

  std::vector<std::uint8_t> data;
  for (std::size_t b = 0; b * static_cast<std::size_t>(perBlock) < padded.size(); ++b) {
    const std::int16_t* s = padded.data() + b * static_cast<std::size_t>(perBlock);
    // Each block takes the predictor that follows its sound best.
    int best = 0;
    long long bestError = LLONG_MAX;
    for (int p = 0; p < kAdpcmCoefficientCount; ++p) {
      std::vector<std::uint8_t> trial;
      const long long e = EncodeBlock(s, perBlock, p, &trial);
      if (e < bestError) {
        bestError = e;
        best = p;
      }
    }
    std::vector<std::uint8_t> block;
    EncodeBlock(s, perBlock, best, &block);
    block.resize(static_cast<std::size_t>(blockAlign), 0);
    data.insert(data.end(), block.begin(), block.end());
  }

  std::vector<std::uint8_t> out;
  // 50 is 16 common bytes plus 2 each for the extra size, samples per block and count, plus 4 per
  // coefficient pair; that and the extra size 32 hold only for 7 pairs. Bytes per second: 22050 *
  // 256 / 500 = 11289.
  StartWave(out, 50, {2, 1, rate, rate * blockAlign / perBlock, blockAlign, 4});
  AppendLe16(out, 32);
  AppendLe16(out, static_cast<std::uint16_t>(perBlock));
  AppendLe16(out, kAdpcmCoefficientCount);
  for (const auto& pair : kAdpcmStandardCoefficients) {
    AppendLe16(out, static_cast<std::uint16_t>(pair[0]));
    AppendLe16(out, static_cast<std::uint16_t>(pair[1]));
  }
  PutChunkHeader(out, "fact", 4);
  // The sample count includes the zero padding.
  AppendLe32(out, static_cast<std::uint32_t>(padded.size()));
  FinishWave(out, data.data(), data.size(), false);
  return out;
}

bool WriteFileBytes(const char* path, const std::vector<std::uint8_t>& bytes) {
  FileStream file;
  if (!file.Open(path, kModeCreateWrite)) return false;
  const int n = static_cast<int>(bytes.size());
  // True only when the file opened and the whole buffer was written; the size is narrowed to int.
  return file.Write(bytes.data(), n) == n;
}

}  // namespace qv
