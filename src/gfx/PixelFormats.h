#pragma once
#include <cstdint>

namespace qv {

// Packing of 8-bit channels into the display's usual 5-6-5 format.
constexpr std::uint16_t Pack565(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return static_cast<std::uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

}  // namespace qv
