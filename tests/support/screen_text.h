#pragma once
// Reading what a test's screen shows.
#include <cstdint>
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

// The cells of a row between its first two double vertical frame lines,
// as UTF-8: the inside of a framed title.
inline std::string TextInFrame(const Screen& screen, int row) {
  constexpr std::uint8_t kDoubleVertical = 0xBA;
  int left = 1;
  while (left <= Screen::kColumns && screen.At(row, left).ch != kDoubleVertical) ++left;
  int right = left + 1;
  while (right <= Screen::kColumns && screen.At(row, right).ch != kDoubleVertical) ++right;
  if (right > Screen::kColumns) return "";
  return RowText(screen, row, left + 1, right - 1);
}

// text centred in width blanks, an odd blank going to the right.
inline std::string Centred(const std::string& text, std::size_t width) {
  if (text.size() >= width) return text;
  const std::size_t left = (width - text.size()) / 2;
  return std::string(left, ' ') + text + std::string(width - text.size() - left, ' ');
}

// Every row of the screen, as UTF-8, one line each.
inline std::string ScreenLines(const Screen& screen) {
  std::string lines;
  for (int r = 1; r <= Screen::kRows; ++r) lines += RowText(screen, r) + "\n";
  return lines;
}

}  // namespace vantrell::test_support
