#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/key.h"
#include "ui/console.h"

namespace vantrell {

// A set over the 256 character codes.
class CharSet {
 public:
  constexpr CharSet() = default;
  constexpr void Add(std::uint8_t ch) {
    bits_[ch / 8] = static_cast<std::uint8_t>(bits_[ch / 8] | (1u << (ch % 8)));
  }
  constexpr void AddRange(std::uint8_t first, std::uint8_t last) {
    for (int c = first; c <= last; ++c) Add(static_cast<std::uint8_t>(c));
  }
  constexpr bool Contains(std::uint8_t ch) const { return (bits_[ch / 8] & (1u << (ch % 8))) != 0; }

 private:
  std::array<std::uint8_t, 32> bits_{};
};

// Edits a line of code page 437 text in a field of width cells (1 to 65).
// Free cells show as dots while editing. text changes only when changed is
// reported; an unchanged text comes back as it was, even when it is longer
// than the field, and only its first width characters are shown.
void TextField(Console& console, int row, int column, std::string& text, int width,
               const CharSet& allowedChars, const KeySet& exitKeys, ScanCode& key,
               bool& changed, Attr attrNormal, Attr attrEdit);

}  // namespace vantrell
