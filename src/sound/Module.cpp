/*
 * Loads a MOD file into memory only after checking that its header, every pattern the order table
 * names and all 31 sample bodies fit in the bytes. It also reads header fields straight from a
 * byte pointer. The same helpers that derive the pattern count and sample lengths serve both the
 * check before bytes are stored and the accessors afterward. Each load clears data and the loaded
 * flag first, so a failed load leaves the module empty.
 */
#include "sound/Module.h"

#include "sound/Sample.h"
#include "util/ByteOrder.h"

namespace qv {
namespace {

constexpr std::size_t kMaxModFile = 16u << 20;

// Only the first song-length entries of the order table count, so orders 0, 3, 1 give 4 patterns
// even if later entries are higher.
int PatternCountOf(const std::uint8_t* data) {
  const int length = ModSongLength(data);
  int highest = 0;
  for (int i = 0; i < length; ++i) {
    const int p = data[kModOrderOffset + static_cast<std::size_t>(i)];
    if (p > highest) highest = p;
  }
  return highest + 1;
}

std::size_t SampleBytesOf(const std::uint8_t* data, int s) {
  return 2u * ReadModSample(data, s).words;
}

}  // namespace

int ModSongLength(const std::uint8_t* data) {
  const int length = data[kModSongLengthOffset];
  // A stored 200 reads as 128; LoadModBytes rejects such headers anyway.
  return length > 128 ? 128 : length;
}

ModSampleRecord ReadModSample(const std::uint8_t* data, int s) {
  // Records follow the 20-byte title at 30 bytes each, so sample 1 starts at 20 and sample 2 at
  // 50; the fields are big-endian and only the low nibble of finetune is kept.
  const std::uint8_t* h = data + 20 + 30 * static_cast<std::size_t>(s - 1);
  return {ReadBe16(h + 22), h[24] & 0x0F, h[25], ReadBe16(h + 26), ReadBe16(h + 28)};
}

int Module::PatternCount() const {
  return HasData() ? PatternCountOf(data.data()) : 0;
}

std::size_t Module::SampleBytes(int s) const {
  return HasData() ? SampleBytesOf(data.data(), s) : 0;
}

bool Module::LoadMod(const char* path) {
  data.clear();
  loaded = 0;
  std::vector<std::uint8_t> file;
  if (!ReadWholeFile(path, kMaxModFile, &file)) return false;
  return LoadModBytes(file.data(), file.size());
}

bool Module::LoadModBytes(const std::uint8_t* bytes, std::size_t size) {
  data.clear();
  loaded = 0;
  if (bytes == nullptr || size < kModHeaderSize) return false;
  if (bytes[kModSongLengthOffset] == 0 || bytes[kModSongLengthOffset] > 128) return false;
  // Everything the header promises must be in the file.
  std::size_t need =
      kModHeaderSize + static_cast<std::size_t>(PatternCountOf(bytes)) * kModPatternSize;
  // Sample bodies follow the patterns, two bytes per word of stated length.
  for (int s = 1; s <= kModSampleCount; ++s) need += SampleBytesOf(bytes, s);
  if (size < need) return false;
  // All bytes are kept, including any past the last sample.
  data.assign(bytes, bytes + size);
  loaded = 1;
  return true;
}

}  // namespace qv
