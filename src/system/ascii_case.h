#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace vantrell {

// Letter case of the ASCII letters only: code page 437 letters above 127
// have no case pairs the file system (or a user typing a category name)
// would agree with.
constexpr std::uint8_t UpperAscii(std::uint8_t ch) {
  return ch >= 'a' && ch <= 'z' ? static_cast<std::uint8_t>(ch - 'a' + 'A') : ch;
}

// The text with its ASCII capitals made small.
inline std::string LowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

constexpr bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (UpperAscii(static_cast<std::uint8_t>(a[i])) != UpperAscii(static_cast<std::uint8_t>(b[i]))) {
      return false;
    }
  }
  return true;
}

}  // namespace vantrell
