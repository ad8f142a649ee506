/*
 * Fixes the left-out row and the centring margins once, in the constructor; Line then turns rows
 * counted from 1 into terminal lines counted from 0.
 */
#include "terminal/screen_placement.h"

namespace vantrell {

ScreenPlacement::ScreenPlacement(int lines, int columns, int spareRow)
    : fits_(lines >= kFewestLines && columns >= Screen::kColumns) {
  if (!fits_) return;
  if (lines < Screen::kRows) {
    leftOut_ = spareRow >= 1 && spareRow < Screen::kRows ? spareRow : Screen::kRows - 1;
  }
  originLine_ = lines > Screen::kRows ? (lines - Screen::kRows) / 2 : 0;
  originColumn_ = columns > Screen::kColumns ? (columns - Screen::kColumns) / 2 : 0;
}

int ScreenPlacement::Line(int row) const {
  if (leftOut_ != 0 && row == leftOut_) return -1;
  const int shift = leftOut_ != 0 && row > leftOut_ ? 1 : 0;
  return originLine_ + row - 1 - shift;
}

}  // namespace vantrell
