/*
 * Reads and writes a byte vector at a shared position. Seeks may land anywhere from 0 to the
 * current size, and writes grow the vector but stop at the write limit.
 */
#include "util/MemoryStream.h"

#include <algorithm>
#include <cstring>

namespace qv {

bool MemoryStream::Seek(int offset, int origin) {
  const std::int64_t base = origin == kSeekCurrent ? pos_ : origin == kSeekEnd ? Size() : 0;
  const std::int64_t target = base + offset;
  if (target < 0 || target > Size()) return false;
  pos_ = static_cast<int>(target);
  return true;
}

int MemoryStream::Read(void* buffer, int count) {
  const int n = std::max(0, std::min(count, Size() - pos_));
  if (n > 0) std::memcpy(buffer, bytes_.data() + pos_, static_cast<std::size_t>(n));
  pos_ += n;
  return n;
}

int MemoryStream::Write(const void* buffer, int count) {
  // Writes are cut at the limit: with limit 10 and position 8, a 4-byte write stores 2 bytes.
  const int n = std::max(0, std::min(count, writeLimit_ - pos_));
  if (n == 0) return 0;
  if (pos_ + n > Size()) bytes_.resize(static_cast<std::size_t>(pos_ + n));
  std::memcpy(bytes_.data() + pos_, buffer, static_cast<std::size_t>(n));
  pos_ += n;
  return n;
}

}  // namespace qv
