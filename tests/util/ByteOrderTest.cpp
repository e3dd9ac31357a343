/*
 * Checks that the byte-order readers assemble little- and big-endian values without sign
 * extension, and that the writers and appenders produce the byte layouts the readers expect.
 */
#include "util/ByteOrder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace qv {
namespace {

TEST(ByteOrderTest, ReadsLowByteFirstWithoutSignExtension) {
  const std::uint8_t bytes[] = {0x78, 0x56, 0x34, 0x12, 0xFF, 0xFE, 0x80, 0x81};
  EXPECT_EQ(ReadLe16(bytes), 0x5678);
  EXPECT_EQ(ReadLe32(bytes), 0x12345678u);
  // High bits set in the top byte must not spread into the value.
  EXPECT_EQ(ReadLe16(bytes + 4), 0xFEFF);
  EXPECT_EQ(ReadLe32(bytes + 4), 0x8180FEFFu);
  EXPECT_EQ(ReadBe16(bytes), 0x7856);
  EXPECT_EQ(ReadBe16(bytes + 6), 0x8081);
}

TEST(ByteOrderTest, WritersAndAppendersGiveTheBytesTheReadersTake) {
  std::uint8_t fixed[6] = {};
  WriteLe16(fixed, 0xBEEF);
  WriteLe32(fixed + 2, 0xDEADBEEFu);
  EXPECT_EQ(ReadLe16(fixed), 0xBEEF);
  EXPECT_EQ(ReadLe32(fixed + 2), 0xDEADBEEFu);

  std::vector<std::uint8_t> out;
  AppendLe16(out, 0x1234);
  AppendLe32(out, 0x89ABCDEFu);
  AppendBe16(out, 0x1234);
  // The little-endian appends put the low byte first. The big-endian 0x1234 comes out as 0x12,
  // 0x34.
  EXPECT_EQ(out, (std::vector<std::uint8_t>{0x34, 0x12, 0xEF, 0xCD, 0xAB, 0x89, 0x12, 0x34}));
}

}  // namespace
}  // namespace qv
