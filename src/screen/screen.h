#pragma once
#include <array>
#include <cstdint>

#include "screen/cell.h"

namespace vantrell {

enum class CursorShape { Normal, Insert };

// The program's video memory: 25 rows of 80 cells plus the hardware cursor.
// Rows and columns are 1-based everywhere outside this struct.
struct Screen {
  static constexpr int kRows = 25;
  static constexpr int kColumns = 80;

  std::array<Cell, kRows * kColumns> cells{};
  int cursorRow = 1;
  int cursorColumn = 1;
  // The cursor shows only while a field is edited; everywhere else a
  // highlight or a prompt tells where the user is.
  bool cursorVisible = false;
  CursorShape cursorShape = CursorShape::Normal;
  // The library screen that was drawn over the whole surface last (0 for
  // none), so that a terminal one line short knows which row it may leave
  // out: that screen's spare row (SpareRow in screen_library.h).
  int fullScreen = 0;

  static constexpr bool Contains(int row, int column) {
    return row >= 1 && row <= kRows && column >= 1 && column <= kColumns;
  }
  Cell& At(int row, int column) { return cells[Index(row, column)]; }
  const Cell& At(int row, int column) const { return cells[Index(row, column)]; }

 private:
  static constexpr std::size_t Index(int row, int column) {
    return static_cast<std::size_t>((row - 1) * kColumns + (column - 1));
  }
};

// Where the cursor is, as the platform's cursor query reports it, and
// whether it shows: what a box keeps to put the cursor back on closing.
struct CursorPosition {
  int row = 1;
  int column = 1;
  bool visible = false;
};

inline CursorPosition CursorOf(const Screen& screen) {
  return CursorPosition{screen.cursorRow, screen.cursorColumn, screen.cursorVisible};
}

// Puts the cursor back as CursorOf found it.
inline void RestoreCursor(Screen& screen, const CursorPosition& cursor) {
  screen.cursorRow = cursor.row;
  screen.cursorColumn = cursor.column;
  screen.cursorVisible = cursor.visible;
}

inline void PlaceCursor(Screen& screen, int row, int column) {
  screen.cursorRow = row;
  screen.cursorColumn = column;
}

}  // namespace vantrell
