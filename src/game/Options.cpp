/*
 * Converts the options record to and from its fixed little-endian image field by field, in
 * declaration order, and resets it to the defaults given by the member initialisers.
 */
#include "game/Options.h"

#include "util/ByteOrder.h"

namespace qv {

void ResetOptions(Options& options) {
  options = Options();
}

void EncodeOptions(const Options& o, std::uint8_t out[kOptionsFileSize]) {
  // Offsets follow the field sizes: six 16-bit fields fill bytes 0..11, five 32-bit fields fill
  // 12..31, and two 16-bit fields fill 32..35.
  WriteLe16(out + 0, o.size);
  WriteLe16(out + 2, o.version);
  WriteLe16(out + 4, o.levelCount);
  WriteLe16(out + 6, o.highestLevel);
  WriteLe16(out + 8, o.reserved1);
  WriteLe16(out + 10, o.soundOn);
  WriteLe32(out + 12, o.startKey);
  WriteLe32(out + 16, o.chooseKey);
  WriteLe32(out + 20, o.enterKey);
  WriteLe32(out + 24, o.volume);
  WriteLe32(out + 28, o.reserved2);
  WriteLe16(out + 32, o.musicOn);
  WriteLe16(out + 34, o.alignment);
}

void DecodeOptions(const std::uint8_t in[kOptionsFileSize], Options& o) {
  o.size = ReadLe16(in + 0);
  o.version = ReadLe16(in + 2);
  o.levelCount = ReadLe16(in + 4);
  o.highestLevel = ReadLe16(in + 6);
  o.reserved1 = ReadLe16(in + 8);
  o.soundOn = ReadLe16(in + 10);
  o.startKey = ReadLe32(in + 12);
  o.chooseKey = ReadLe32(in + 16);
  o.enterKey = ReadLe32(in + 20);
  o.volume = ReadLe32(in + 24);
  o.reserved2 = ReadLe32(in + 28);
  o.musicOn = ReadLe16(in + 32);
  o.alignment = ReadLe16(in + 34);
}

}  // namespace qv
