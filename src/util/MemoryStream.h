#pragma once
#include <cstdint>
#include <vector>

#include "util/Stream.h"

namespace qv {

// A read-write stream over bytes in memory: puzzle snapshots, the level
// tools' files, records written and read back. An optional limit makes writes
// past it fail, as a full disk would.
class MemoryStream : public Stream {
 public:
  MemoryStream() = default;
  explicit MemoryStream(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

  bool Open(const char*, int) override { return true; }
  bool IsOpen() const override { return true; }
  void Close() override {}
  int Size() override { return static_cast<int>(bytes_.size()); }
  bool Seek(int offset, int origin) override;
  int Read(void* buffer, int count) override;
  int Write(const void* buffer, int count) override;
  bool VerifyChecksum(std::uint32_t) override { return true; }

  void LimitWrites(int limit) { writeLimit_ = limit; }
  int Position() const { return pos_; }
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
  std::vector<std::uint8_t>& Bytes() { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
  int pos_ = 0;
  int writeLimit_ = 1 << 30;
};

}  // namespace qv
