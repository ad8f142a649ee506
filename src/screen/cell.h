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

// The tag that asks a drawing operation to write characters only and leave
// the cells' attributes alone. A type of its own, so that every attribute
// byte (blinking black on black, 128, among them) can still be painted.
struct KeepAttr {
  explicit constexpr KeepAttr() = default;
};
inline constexpr KeepAttr KEEP_ATTR{};

// The attribute a drawing operation or a field gives the cells it writes:
// an attribute byte, or KEEP_ATTR.
class Attr {
 public:
  // Implicit: the scheme, the palettes and the art hold attribute bytes.
  constexpr Attr(std::uint8_t byte) : byte_(byte) {}
  constexpr Attr(KeepAttr) : keeps_(true) {}

  constexpr bool Keeps() const { return keeps_; }
  // Gives a cell this attribute; KEEP_ATTR leaves it as it is.
  constexpr void PaintOver(std::uint8_t& cellAttr) const {
    if (!keeps_) cellAttr = byte_;
  }
  friend constexpr bool operator==(const Attr&, const Attr&) = default;

 private:
  std::uint8_t byte_ = 0;
  bool keeps_ = false;
};

}  // namespace vantrell
