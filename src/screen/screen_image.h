#pragma once
#include <array>
#include <cstdint>

#include "screen/cell.h"
#include "screen/screen.h"

namespace vantrell {

// A rectangle of cells in row-major order: a decoded library screen or a
// saved screen area. Every buffer is large enough for a full screen, so no
// image can overrun it.
struct ScreenImage {
  std::uint8_t width = 0;
  std::uint8_t height = 0;
  // The library screen the image was decoded from, or, for a saved whole
  // screen, the one that screen showed; 0 otherwise.
  int screen = 0;
  std::array<Cell, Screen::kRows * Screen::kColumns> cells{};

  // 1-based row and column inside the image.
  Cell& At(int row, int column) { return cells[Index(row, column)]; }
  const Cell& At(int row, int column) const { return cells[Index(row, column)]; }

 private:
  std::size_t Index(int row, int column) const {
    return static_cast<std::size_t>((row - 1) * width + (column - 1));
  }
};

}  // namespace vantrell
