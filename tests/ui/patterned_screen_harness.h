#pragma once
// A screen where every cell differs from its neighbours in character and in
// attribute, so that a box or page that puts back the wrong cell, or misses
// one, shows up when the screen is compared with a copy.

#include <string>

#include "screen/screen.h"

namespace vantrell {

inline void FillWithPattern(Screen& screen) {
  for (int row = 1; row <= Screen::kRows; ++row) {
    for (int column = 1; column <= Screen::kColumns; ++column) {
      const int n = (row - 1) * Screen::kColumns + (column - 1);
      // Printable characters and attributes 1..127.
      screen.At(row, column) =
          Cell{static_cast<std::uint8_t>(33 + n % 89), static_cast<std::uint8_t>(1 + (n * 7 + row) % 127)};
    }
  }
}

// The first cell where two screens differ, as "row R column C", or "" when
// cells and cursor position agree.
inline std::string FirstDifference(const Screen& a, const Screen& b) {
  for (int row = 1; row <= Screen::kRows; ++row) {
    for (int column = 1; column <= Screen::kColumns; ++column) {
      if (!(a.At(row, column) == b.At(row, column))) {
        return "row " + std::to_string(row) + " column " + std::to_string(column);
      }
    }
  }
  if (a.cursorRow != b.cursorRow || a.cursorColumn != b.cursorColumn) return "cursor";
  return "";
}

}  // namespace vantrell
