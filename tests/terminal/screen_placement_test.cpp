/*
 * Checks where the 25 screen rows land on terminals of several sizes: centred where there is room,
 * one row dropped on 24 lines, and refused at 23 lines or 79 columns.
 */
#include "terminal/screen_placement.h"

#include <gtest/gtest.h>

#include <vector>

namespace vantrell {
namespace {

// The terminal line of every screen row, 1..25, with -1 for a row left out.
std::vector<int> Lines(const ScreenPlacement& placement) {
  std::vector<int> lines;
  for (int row = 1; row <= Screen::kRows; ++row) lines.push_back(placement.Line(row));
  return lines;
}

// Builds the expected lines in order; the row left out takes no line, so the rows below it move
// up. Straight(0, 22) gives 0 to 20 for rows 1 to 21, -1 for row 22 and 21 to 23 for the last
// three.
std::vector<int> Straight(int from, int leftOut = 0) {
  std::vector<int> lines;
  int line = from;
  for (int row = 1; row <= Screen::kRows; ++row) lines.push_back(row == leftOut ? -1 : line++);
  return lines;
}

TEST(ScreenPlacement, TwentyFourLinesGoWithoutTheSpareRowOnly) {
  const struct {
    const char* name;
    int lines, columns, spareRow;
    bool fits;
    int leftOut;
    std::vector<int> expected;
    // Counted from 0: of 100 columns 20 are left over, and half of them go on the left.
    int firstColumn;
  } cases[] = {
      {"25 lines: every row", 25, 80, 22, true, 0, Straight(0), 0},
      {"24 lines: the grid's spacer row", 24, 80, 22, true, 22, Straight(0, 22), 0},
      {"24 lines: a shade row", 24, 80, 24, true, 24, Straight(0, 24), 0},
      {"24 lines, no full screen yet", 24, 80, 0, true, 24, Straight(0, 24), 0},
      {"24 lines, wider: centred across", 24, 100, 1, true, 1, Straight(0, 1), 10},
      {"larger: centred both ways", 31, 100, 22, true, 0, Straight(3), 10},
      {"one column short", 25, 79, 22, false, 0, {}, 0},
      {"23 lines", 23, 80, 22, false, 0, {}, 0},
  };
  for (const auto& c : cases) {
    const ScreenPlacement placement(c.lines, c.columns, c.spareRow);
    EXPECT_EQ(placement.Fits(), c.fits) << c.name;
    if (!c.fits) continue;
    EXPECT_EQ(placement.LeftOutRow(), c.leftOut) << c.name;
    EXPECT_EQ(Lines(placement), c.expected) << c.name;
    EXPECT_EQ(placement.Column(1), c.firstColumn) << c.name;
  }
}

}  // namespace
}  // namespace vantrell
