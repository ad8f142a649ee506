#pragma once
#include <cstdint>

namespace vantrell {

// One character cell as the PC's text-mode video memory holds it: a code
// page 437 character byte and an attribute byte (background in the high
// nibble, foreground in the low nibble, bit 7 blink).
struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// As an attribute argument: write characters only and leave the cells'
// attributes alone.
inline constexpr std::uint8_t KEEP_ATTR = 128;

}  // namespace vantrell
