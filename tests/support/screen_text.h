#pragma once
// Reading what a test's screen shows.
#include <string>

#include "screen/screen.h"
#include "system/cp437.h"

namespace vantrell::test_support {

// The characters of columns first..last of a row, as UTF-8.
inline std::string RowText(const Screen& screen, int row, int first = 1, int last = Screen::kColumns) {
  std::string bytes;
  for (int c = first; c <= last; ++c) bytes += static_cast<char>(screen.At(row, c).ch);
  return Cp437ToUtf8(bytes);
}

// True when the row holds the UTF-8 text anywhere.
inline bool RowContains(const Screen& screen, int row, const std::string& text) {
  return RowText(screen, row).find(text) != std::string::npos;
}

// True when some row holds the text.
inline bool ScreenContains(const Screen& screen, const std::string& text) {
  for (int r = 1; r <= Screen::kRows; ++r)
    if (RowContains(screen, r, text)) return true;
  return false;
}

}  // namespace vantrell::test_support
