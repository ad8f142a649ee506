/*
 * Holds one bit per code, so adding or testing a character touches a single byte.
 */
#pragma once
#include <array>
#include <cstdint>

namespace vantrell {

// A set over the 256 character codes.
class CharSet {
 public:
  constexpr CharSet() = default;
  constexpr void Add(std::uint8_t ch) {
    bits_[ch / 8] = static_cast<std::uint8_t>(bits_[ch / 8] | (1u << (ch % 8)));
  }
  constexpr void AddRange(std::uint8_t first, std::uint8_t last) {
    // With last at 255, a byte counter would wrap to 0 and never end; an int reaches 256.
    for (int c = first; c <= last; ++c) Add(static_cast<std::uint8_t>(c));
  }
  constexpr bool Contains(std::uint8_t ch) const { return (bits_[ch / 8] & (1u << (ch % 8))) != 0; }

 private:
  std::array<std::uint8_t, 32> bits_{};
};

}  // namespace vantrell
