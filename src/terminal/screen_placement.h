#pragma once
#include "screen/screen.h"

namespace vantrell {

// Where the program's 80x25 screen goes on a terminal of lines by columns.
// On 25 lines or more every row shows, the screen centred in what is left
// over. On 24 lines, the size most terminal windows open at, the screen
// shows without one row: the spare row of the full screen drawn last (a row
// that holds nothing to read there), every row below it one line up, so the
// key line stays on the last line. Smaller terminals cannot show the screen.
class ScreenPlacement {
 public:
  static constexpr int kFewestLines = Screen::kRows - 1;

  // spareRow: the row that may be left out (SpareRow of the full screen
  // shown); 0 when no full screen is up, which leaves out the row above the
  // key line.
  ScreenPlacement(int lines, int columns, int spareRow);

  // True when the terminal is large enough to show the screen at all.
  bool Fits() const { return fits_; }
  // The row the terminal goes without, or 0 when every row shows.
  int LeftOutRow() const { return leftOut_; }
  // The terminal line (from 0) that shows screen row row; -1 for the row
  // left out.
  int Line(int row) const;
  // The terminal column (from 0) that shows screen column column.
  int Column(int column) const { return originColumn_ + column - 1; }

  friend bool operator==(const ScreenPlacement&, const ScreenPlacement&) = default;

 private:
  bool fits_ = false;
  int leftOut_ = 0;
  int originLine_ = 0;
  int originColumn_ = 0;
};

}  // namespace vantrell
