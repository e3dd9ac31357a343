/*
 * Builds fixed-width integer reads and writes on the subclass's Read and Write, always low byte
 * first.
 */
#include "util/Stream.h"

#include "util/ByteOrder.h"

namespace qv {

int Stream::WriteLong(std::int32_t value) {
  std::uint8_t b[4];
  WriteLe32(b, static_cast<std::uint32_t>(value));
  return Write(b, 4);
}

int Stream::ReadLong(std::int32_t* value) {
  std::uint8_t b[4] = {};
  int n = Read(b, 4);
  // On a short read *value is left unchanged; the return is the byte count, so callers check for
  // 4.
  if (n == 4) *value = static_cast<std::int32_t>(ReadLe32(b));
  return n;
}

int Stream::WriteByte(std::uint8_t value) {
  return Write(&value, 1);
}

int Stream::ReadByte(std::uint8_t* value) {
  return Read(value, 1);
}

int Stream::WriteShort(std::int16_t value) {
  std::uint8_t b[2];
  WriteLe16(b, static_cast<std::uint16_t>(value));
  return Write(b, 2);
}

int Stream::ReadShort(std::uint16_t* value) {
  std::uint8_t b[2] = {};
  int n = Read(b, 2);
  if (n == 2) *value = ReadLe16(b);
  return n;
}

int Stream::ReadShort(std::int16_t* value) {
  std::uint16_t u = 0;
  int n = ReadShort(&u);
  // Bytes FE FF read as 0xFFFE and come back signed as -2.
  if (n == 2) *value = static_cast<std::int16_t>(u);
  return n;
}

}  // namespace qv
