/*
 * Checks the operations that write text, rectangles, boxes, images and scrolled windows into a
 * grid of 25 rows by 80 columns, both counted from 1. The usual path builds a patterned screen,
 * edits a copy of it by hand into the expected result, runs the operation on the other and
 * compares the two cell by cell. The pattern is the same at each call, so a newly built screen can
 * stand for an untouched one and no state passes between tests. Comparing the cells leaves out the
 * number of the full screen shown, which has a test of its own. The last test sets the operations
 * against a simple model at extreme positions and sizes.
 */
#include "screen/drawing.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace vantrell {
namespace {

// A screen whose every cell differs from its neighbours, so that any stray
// write shows.
Screen PatternScreen() {
  Screen screen;
  for (int r = 1; r <= Screen::kRows; ++r) {
    for (int c = 1; c <= Screen::kColumns; ++c) {
      // Within a column no two rows share a character, as 7 and 26 have no common factor and there
      // are only 25 rows; within a row no two cells share an attribute. A cell copied from the
      // wrong row or column of the same line therefore shows. Characters stay in 'a' to 'z' and
      // attributes in 0 to 0x7E, so the digits, capitals, spaces and '#' the tests draw cannot be
      // mistaken for the pattern.
      screen.At(r, c) = Cell{static_cast<std::uint8_t>('a' + (r * 7 + c) % 26),
                             static_cast<std::uint8_t>((r * 3 + c) % 0x7F)};
    }
  }
  return screen;
}

// Rows and columns of every cell where the two screens differ, for messages.
std::string Differences(const Screen& actual, const Screen& expected) {
  // Stays empty when the screens agree.
  std::string out;
  int shown = 0;
  for (int r = 1; r <= Screen::kRows; ++r) {
    for (int c = 1; c <= Screen::kColumns; ++c) {
      if (actual.At(r, c) == expected.At(r, c)) continue;
      // The ninth difference ends the list, so a wholly wrong screen gives a short message instead
      // of up to 2000 positions.
      if (++shown > 8) return out + " ...";
      out += " (" + std::to_string(r) + "," + std::to_string(c) + ")";
    }
  }
  return out;
}

// Nothing is clipped here, so the whole run from column to column + length - 1 must lie on the
// screen.
std::string RowChars(const Screen& screen, int row, int column, int length) {
  std::string out;
  for (int i = 0; i < length; ++i) out += static_cast<char>(screen.At(row, column + i).ch);
  return out;
}

// The first column is left plus half of what the text leaves free in the span, rounded down. From
// 60 to 76 there are 17 columns; eight characters leave 9, half is 4, and the text starts at 64. A
// text wider than its span has a negative remainder: 30 characters in 10 columns leave -20, so it
// starts at 1 - 10 = -9.
TEST(WriteCentred, FirstColumnAndOverhang) {
  struct Case {
    const char* name;
    int left;
    int right;
    int length;
    int firstColumn;  // may be off the screen
  };
  const Case cases[] = {
      {"eight characters between 60 and 76", 60, 76, 8, 64},
      {"twenty characters across the screen", 1, 80, 20, 31},
      {"odd leftover goes to the right", 1, 80, 19, 31},
      {"one column span", 10, 10, 1, 10},
      {"text as wide as the span", 5, 14, 10, 5},
      {"text wider than the span overhangs", 1, 10, 30, -9},
      {"text wider than the screen", 1, 80, 100, -9},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    std::string text;
    for (int i = 0; i < test.length; ++i) text += static_cast<char>('A' + i % 26);
    Screen screen = PatternScreen();
    Screen expected = screen;
    for (int i = 0; i < test.length; ++i) {
      const int column = test.firstColumn + i;
      // Characters off the screen are dropped without moving the others. With a first column of -9
      // the first ten are lost and column 1 shows text[10], a 'K'.
      if (column >= 1 && column <= Screen::kColumns)
        expected.At(7, column) = Cell{static_cast<std::uint8_t>(text[i]), 0x4E};
    }
    WriteCentred(screen, 7, test.left, test.right, 0x4E, text);
    EXPECT_TRUE(screen.cells == expected.cells) << "differs at" << Differences(screen, expected);
  }
}

// Four characters in columns 1 to 10 leave six free, three on each side, so the text stands in
// columns 4 to 7. The attributes of the whole row are compared, not just those under the text.
TEST(WriteCentred, KeepAttrWritesOnlyCharacters) {
  Screen screen = PatternScreen();
  const Screen before = screen;
  WriteCentred(screen, 3, 1, 10, KEEP_ATTR, "abcd");
  EXPECT_EQ(RowChars(screen, 3, 4, 4), "abcd");
  for (int c = 1; c <= Screen::kColumns; ++c) EXPECT_EQ(screen.At(3, c).attr, before.At(3, c).attr) << c;
}

TEST(WriteText, CharactersOnlyAndNoWrap) {
  Screen screen = PatternScreen();
  Screen expected = screen;
  // Columns 75 to 80 take "012345"; "6789" must vanish rather than go on in row 5. Only the
  // characters are set in the model, so the old attributes have to survive.
  for (int i = 0; i < 6; ++i) expected.At(4, 75 + i).ch = static_cast<std::uint8_t>('0' + i);
  WriteText(screen, 4, 75, "0123456789");
  EXPECT_TRUE(screen.cells == expected.cells) << "differs at" << Differences(screen, expected);

  const Screen unchanged = screen;
  WriteText(screen, 4, 10, "");
  EXPECT_TRUE(screen.cells == unchanged.cells);
}

// With KEEP_ATTR the fill still writes its character and leaves the attribute of each cell as it
// was.
TEST(FillRect, KeepAttrAndEmpty) {
  Screen screen = PatternScreen();
  const Screen before = screen;
  FillRect(screen, 2, 3, 2, 4, KEEP_ATTR, '#');
  for (int r = 2; r <= 3; ++r) {
    for (int c = 3; c <= 6; ++c) {
      EXPECT_EQ(screen.At(r, c).ch, '#');
      EXPECT_EQ(screen.At(r, c).attr, before.At(r, c).attr);
    }
  }
  // A height of zero and a width of zero are tried on the same screen; if either call wrote a
  // cell, the comparison would fail.
  Screen empty = PatternScreen();
  FillRect(empty, 2, 3, 0, 4, 0x1F, '#');
  FillRect(empty, 2, 3, 4, 0, 0x1F, '#');
  EXPECT_TRUE(empty.cells == before.cells);
}

// KEEP_ATTR is a tag, not an attribute byte: every byte, the blinking
// black on black of 128 among them, is painted as given.
TEST(FillRect, EveryAttributeByteIsPainted) {
  // Each operation gets its own row: FillRect row 1, SetAttr row 2, WriteCentred row 3, where
  // three characters fill the three columns exactly. The pattern's attributes there run from 4 to
  // 12, so none of the four tested values can be left over from it.
  for (const int attr : {0x00, 0x7F, 0x80, 0xFF}) {
    Screen screen = PatternScreen();
    FillRect(screen, 1, 1, 1, 3, static_cast<std::uint8_t>(attr), 'x');
    SetAttr(screen, 2, 1, 1, 3, static_cast<std::uint8_t>(attr));
    WriteCentred(screen, 3, 1, 3, static_cast<std::uint8_t>(attr), "abc");
    for (int r = 1; r <= 3; ++r) {
      for (int c = 1; c <= 3; ++c) EXPECT_EQ(screen.At(r, c).attr, attr) << "attribute " << attr;
    }
  }
}

TEST(SetAttr, KeepAttrChangesNothing) {
  Screen screen = PatternScreen();
  const Screen before = screen;
  SetAttr(screen, 1, 1, 25, 80, KEEP_ATTR);
  EXPECT_TRUE(screen.cells == before.cells);
  // The square covers rows and columns 5 and 6, so (6, 6) is its last cell and (7, 6) lies just
  // below it. The character must stay when the attribute changes.
  SetAttr(screen, 5, 5, 2, 2, 0x30);
  EXPECT_EQ(screen.At(6, 6), (Cell{before.At(6, 6).ch, 0x30}));
  EXPECT_EQ(screen.At(7, 6), before.At(7, 6));
}

// Eight different characters, clockwise from the top left corner: corner, top, corner, right side,
// corner, bottom, corner, left side. A mixed-up corner or side is then visible in the result.
constexpr FrameChars kTestFrame = {'1', '2', '3', '4', '5', '6', '7', '8'};

TEST(DrawBox, FrameAndClearedInside) {
  Screen screen = PatternScreen();
  Screen expected = screen;
  // A 4 x 5 box at (3, 10).
  const std::vector<std::string> rows = {"12223", "8   4", "8   4", "76665"};
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 5; ++c) {
      // Cells on the edge take the frame's attribute 0x70; the inside, rows 4 to 5 and columns 11
      // to 13 of the screen, is cleared to spaces in 0x1E.
      const bool frame = r == 0 || r == 3 || c == 0 || c == 4;
      expected.At(3 + r, 10 + c) =
          Cell{static_cast<std::uint8_t>(rows[r][c]), frame ? std::uint8_t{0x70} : std::uint8_t{0x1E}};
    }
  }
  DrawBox(screen, 3, 10, 4, 5, 0x1E, 0x70, kTestFrame);
  EXPECT_TRUE(screen.cells == expected.cells) << "differs at" << Differences(screen, expected);
}

// Here KEEP_ATTR does more than in FillRect: the inside is not cleared at all, so its characters
// stay along with its attributes.
TEST(DrawBox, KeepAttrInsideLeavesInsideAlone) {
  Screen screen = PatternScreen();
  const Screen before = screen;
  DrawBox(screen, 3, 10, 4, 5, KEEP_ATTR, 0x70, kTestFrame);
  for (int r = 4; r <= 5; ++r) {
    for (int c = 11; c <= 13; ++c) EXPECT_EQ(screen.At(r, c), before.At(r, c));
  }
  EXPECT_EQ(screen.At(3, 10), (Cell{'1', 0x70}));
}

// When a box is too thin for opposite sides to be apart, they fall on the same cells and the later
// write wins. The results fit a clockwise path from the top left corner: in a single cell the
// corners '1', '3', '5' and '7' land on each other and '7' remains. Changing the order of drawing
// changes these boxes.
TEST(DrawBox, ThinBoxesFollowTheDrawingOrder) {
  struct Case {
    const char* name;
    int height;
    int width;
    std::vector<std::string> rows;  // what the box area shows afterwards
  };
  const Case cases[] = {
      // Bottom edge and its corners overwrite the top.
      {"one row", 1, 4, {"7665"}},
      // The left side is written last, upwards, over the right side, and the
      // corners of the bottom over those of the top.
      {"one column", 4, 1, {"3", "8", "8", "7"}},
      {"two rows, nothing inside", 2, 4, {"1223", "7665"}},
      {"one cell", 1, 1, {"7"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Screen screen = PatternScreen();
    Screen expected = screen;
    for (int r = 0; r < test.height; ++r) {
      for (int c = 0; c < test.width; ++c)
        expected.At(5 + r, 20 + c) = Cell{static_cast<std::uint8_t>(test.rows[r][c]), 0x70};
    }
    // None of these sizes has an inside, so the inside attribute 0x1E must not appear anywhere.
    DrawBox(screen, 5, 20, test.height, test.width, 0x1E, 0x70, kTestFrame);
    EXPECT_TRUE(screen.cells == expected.cells) << "differs at" << Differences(screen, expected);
  }
}

TEST(SwapImage, TwiceLeavesScreenAndImageAsTheyWere) {
  struct Case {
    const char* name;
    int row;
    int column;
  };
  // The image is 4 rows by 6 columns. At (23, 77) its first three rows and four columns are
  // visible; at (-1, -2) only rows 3 to 4 and columns 4 to 6 are.
  const Case cases[] = {{"inside", 4, 6}, {"over the bottom right", 23, 77}, {"over the top left", -1, -2}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Screen screen = PatternScreen();
    const Screen before = screen;
    ScreenImage image;
    image.width = 6;
    image.height = 4;
    for (int i = 0; i < 24; ++i) image.cells[i] = Cell{static_cast<std::uint8_t>('A' + i), 0x1F};
    const ScreenImage original = image;

    SwapImage(screen, test.row, test.column, image);
    // The screen now shows the image where it lies on the screen.
    for (int r = 1; r <= 4; ++r) {
      for (int c = 1; c <= 6; ++c) {
        const int sr = test.row + r - 1;
        const int sc = test.column + c - 1;
        if (Screen::Contains(sr, sc)) {
          EXPECT_EQ(screen.At(sr, sc), original.At(r, c));
          EXPECT_EQ(image.At(r, c), before.At(sr, sc));
        } else {
          // Image cells that fall off the screen keep their own content. Without that the second
          // swap could not give the image back whole.
          EXPECT_EQ(image.At(r, c), original.At(r, c));
        }
      }
    }
    SwapImage(screen, test.row, test.column, image);
    EXPECT_TRUE(screen.cells == before.cells) << "differs at" << Differences(screen, before);
    EXPECT_TRUE(image.cells == original.cells);
  }
}

TEST(SaveRect, DrawImageBackRestoresTheArea) {
  struct Case {
    const char* name;
    int row;
    int column;
    int height;
    int width;
    // The image keeps the size asked for even where the rectangle hangs over an edge, so that
    // drawing it at the same corner lines up again; only the 25 by 80 limit cuts it down.
    int savedHeight;
    int savedWidth;
  };
  const Case cases[] = {
      {"inside", 3, 4, 5, 7, 5, 7},
      {"over the bottom right", 22, 70, 8, 20, 8, 20},
      {"over the top left", -2, -3, 6, 9, 6, 9},
      {"larger than the screen keeps what a buffer holds", 1, 1, 40, 120, 25, 80},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const Screen before = PatternScreen();
    ScreenImage image;
    SaveRect(before, test.row, test.column, test.height, test.width, image);
    EXPECT_EQ(image.height, test.savedHeight);
    EXPECT_EQ(image.width, test.savedWidth);
    Screen screen = before;
    // Blanking the screen first means that a pattern cell seen afterwards can only have come from
    // the image.
    FillRect(screen, 1, 1, 25, 80, 0x07, ' ');
    Screen expected = screen;
    for (int r = 1; r <= Screen::kRows; ++r) {
      for (int c = 1; c <= Screen::kColumns; ++c) {
        if (r >= test.row && r < test.row + test.savedHeight && c >= test.column &&
            c < test.column + test.savedWidth) {
          expected.At(r, c) = before.At(r, c);
        }
      }
    }
    // In the top left case the corner is (-2, -3), so image cell (4, 5) lands on (1, 1) and only
    // rows 1 to 3, columns 1 to 5 come back.
    DrawImage(screen, test.row, test.column, image);
    EXPECT_TRUE(screen.cells == expected.cells) << "differs at" << Differences(screen, expected);
  }
}

// Which full screen is shown goes with the whole screen's image and with
// nothing smaller, so that a screen put back whole brings its spare row back.
TEST(DrawImage, AWholeScreenImageTellsWhichScreenIsShown) {
  Screen screen = PatternScreen();
  ScreenImage grid;
  SaveRect(screen, 1, 1, Screen::kRows, Screen::kColumns, grid);
  grid.screen = 6;
  DrawImage(screen, 1, 1, grid);
  EXPECT_EQ(screen.fullScreen, 6);

  ScreenImage saved;
  SaveRect(screen, 1, 1, Screen::kRows, Screen::kColumns, saved);
  EXPECT_EQ(saved.screen, 6) << "a saved whole screen knows what it showed";
  ScreenImage rows;
  SaveRect(screen, 1, 1, Screen::kRows - 1, Screen::kColumns, rows);
  EXPECT_EQ(rows.screen, 0) << "rows 1..24 are only an area";

  // The box carries a different number, 9, so the check would fail if drawing it at (1, 1) were
  // enough to set the screen shown.
  ScreenImage box = grid;
  box.screen = 9;
  box.width = 57;
  box.height = 11;
  DrawImage(screen, 1, 1, box);
  EXPECT_EQ(screen.fullScreen, 6) << "a box leaves the screen under it shown";
  grid.screen = 3;
  DrawImage(screen, 2, 1, grid);
  EXPECT_EQ(screen.fullScreen, 6) << "a whole-size image elsewhere covers only part";

  // Screen 3 is drawn first so that the 6 checked next has to come from the saved image. The swap
  // then exchanges the numbers along with the cells.
  grid.screen = 3;
  DrawImage(screen, 1, 1, grid);
  DrawImage(screen, 1, 1, saved);
  EXPECT_EQ(screen.fullScreen, 6) << "putting the saved screen back";
  SwapImage(screen, 1, 1, grid);
  EXPECT_EQ(screen.fullScreen, 3);
  EXPECT_EQ(grid.screen, 6);
}

// The image is taken as lying at (1, 1) of the screen, and the rectangle only chooses which cells
// to copy back; DrawImage instead puts the image's first cell at the given position. Asking for
// rows 2 to 6 from an image of rows 1 to 3 restores rows 2 and 3 and leaves 4 to 6 alone.
TEST(RestoreRect, TakesEachCellFromItsOwnPosition) {
  const Screen before = PatternScreen();
  ScreenImage saved;
  SaveRect(before, 1, 1, 25, 80, saved);
  ScreenImage topRows;
  SaveRect(before, 1, 1, 3, 80, topRows);

  struct Case {
    const char* name;
    const ScreenImage* image;
    int row;
    int column;
    int height;
    int width;
    int lastRestoredRow;  // rows beyond what the image holds stay as they are
  };
  const Case cases[] = {
      {"inside a full saved screen", &saved, 5, 10, 3, 4, 7},
      {"top rows only", &topRows, 2, 1, 5, 80, 3},
      {"over the bottom right", &saved, 24, 78, 5, 6, 25},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Screen screen = before;
    FillRect(screen, 1, 1, 25, 80, 0x07, ' ');
    Screen expected = screen;
    for (int r = test.row; r <= test.lastRestoredRow; ++r) {
      for (int c = test.column; c < test.column + test.width && c <= Screen::kColumns; ++c) {
        expected.At(r, c) = before.At(r, c);
      }
    }
    RestoreRect(screen, test.row, test.column, test.height, test.width, *test.image);
    EXPECT_TRUE(screen.cells == expected.cells) << "differs at" << Differences(screen, expected);
  }
}

// Rows pushed out of the window are lost, and the freed ones become spaces in the given attribute.
// Down two puts pattern rows 10 and 11 on rows 12 and 13 and blanks 10 and 11. Cells beside the
// window, outside columns 5 to 12, must not move.
TEST(ScrollWindow, MovesRowsAndBlanksTheNewOnes) {
  struct Case {
    const char* name;
    int lines;
    ScrollDirection direction;
    // For each of the window's four rows: the pattern row it now shows, or 0 for blank.
    std::array<int, 4> shows;
  };
  const Case cases[] = {
      {"up one", 1, ScrollDirection::Up, {11, 12, 13, 0}},
      {"up three", 3, ScrollDirection::Up, {13, 0, 0, 0}},
      {"down two", 2, ScrollDirection::Down, {0, 0, 10, 11}},
      {"zero lines clears", 0, ScrollDirection::Down, {0, 0, 0, 0}},
      {"more lines than the window clears", 9, ScrollDirection::Up, {0, 0, 0, 0}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const Screen before = PatternScreen();
    Screen screen = before;
    Screen expected = before;
    // Window rows 10..13, columns 5..12.
    for (int i = 0; i < 4; ++i) {
      for (int c = 5; c <= 12; ++c) {
        expected.At(10 + i, c) = test.shows[i] == 0 ? Cell{' ', 0x1F} : before.At(test.shows[i], c);
      }
    }
    ScrollWindow(screen, 10, 5, 4, 8, test.lines, test.direction, 0x1F);
    EXPECT_TRUE(screen.cells == expected.cells) << "differs at" << Differences(screen, expected);
  }
}

// Every operation keeps to the screen, wherever its rectangle lies: the
// result must equal a cell-by-cell model that simply skips cells off the
// screen, and no cell outside the rectangle may change.
TEST(Clipping, NothingIsWrittenOutsideTheScreen) {
  struct Rect {
    int row;
    int column;
    int height;
    int width;
  };
  // clang-format off
  const Rect rects[] = {
      {1, 1, 25, 80},       {0, 0, 3, 3},         {-4, 10, 6, 5},        {10, -4, 3, 6},
      {24, 10, 5, 5},       {10, 78, 3, 6},       {25, 80, 1, 1},        {26, 10, 3, 3},
      {10, 81, 3, 3},       {-10, -10, 50, 200},  {INT_MIN, INT_MIN, INT_MAX, INT_MAX},
      {INT_MAX, INT_MAX, INT_MAX, INT_MAX},       {5, 5, -3, 4},         {5, 5, 4, -3},
      {1, 1, INT_MAX, INT_MAX},
  };
  // clang-format on
  const Screen before = PatternScreen();
  // The sums are made in long long because row + height can pass the range of int, as with INT_MAX
  // twice. INT_MIN + INT_MAX is -1, so that rectangle ends above the screen and covers nothing; a
  // negative size covers nothing either.
  auto inRect = [](const Rect& rect, int r, int c) {
    return r >= static_cast<long long>(rect.row) && r < static_cast<long long>(rect.row) + rect.height &&
           c >= static_cast<long long>(rect.column) && c < static_cast<long long>(rect.column) + rect.width;
  };
  ScreenImage image;
  image.width = 80;
  image.height = 25;
  for (std::size_t i = 0; i < image.cells.size(); ++i)
    image.cells[i] = Cell{static_cast<std::uint8_t>('A' + i % 26), 0x4E};

  for (const Rect& rect : rects) {
    SCOPED_TRACE("rect at " + std::to_string(rect.row) + "," + std::to_string(rect.column) + " size " +
                 std::to_string(rect.height) + "x" + std::to_string(rect.width));
    Screen fill = before;
    Screen attr = before;
    Screen cleared = before;
    Screen text = before;
    FillRect(fill, rect.row, rect.column, rect.height, rect.width, 0x1F, '#');
    SetAttr(attr, rect.row, rect.column, rect.height, rect.width, 0x30);
    // Scrolling by zero lines clears the window, so the model needs only covered and uncovered
    // cells.
    ScrollWindow(cleared, rect.row, rect.column, rect.height, rect.width, 0, ScrollDirection::Up, 0x08);
    WriteText(text, rect.row, rect.column, std::string(200, '*'));
    for (int r = 1; r <= Screen::kRows; ++r) {
      for (int c = 1; c <= Screen::kColumns; ++c) {
        const Cell old = before.At(r, c);
        const bool covered = inRect(rect, r, c);
        // The assertion ends the test at the first wrong cell, so later rectangles are not tried
        // after a failure.
        ASSERT_EQ(fill.At(r, c), (covered ? Cell{'#', 0x1F} : old)) << "FillRect at " << r << "," << c;
        ASSERT_EQ(attr.At(r, c), (covered ? Cell{old.ch, 0x30} : old)) << "SetAttr at " << r << "," << c;
        ASSERT_EQ(cleared.At(r, c), (covered ? Cell{' ', 0x08} : old)) << "ScrollWindow at " << r << "," << c;
        // Text has no use for the rectangle's size: it covers one row and 200 columns from its
        // start, enough to cross the whole screen even from column -10.
        const bool textCovered = r == rect.row && c >= static_cast<long long>(rect.column) &&
                                 c < static_cast<long long>(rect.column) + 200;
        ASSERT_EQ(text.At(r, c), (textCovered ? Cell{'*', old.attr} : old))
            << "WriteText at " << r << "," << c;
      }
    }

    // Images and boxes at the rectangle's corner.
    Screen drawn = before;
    Screen swapped = before;
    // Swapping changes the image, so each rectangle works on a fresh copy.
    ScreenImage swapImage = image;
    DrawImage(drawn, rect.row, rect.column, image);
    SwapImage(swapped, rect.row, rect.column, swapImage);
    const Rect imageRect{rect.row, rect.column, 25, 80};
    for (int r = 1; r <= Screen::kRows; ++r) {
      for (int c = 1; c <= Screen::kColumns; ++c) {
        const bool covered = inRect(imageRect, r, c);
        // The image is read only for covered cells, which keeps the position within its 25 rows
        // and 80 columns. With the corner at row -4, screen row 1 shows image row 1 + 4 + 1 = 6.
        const Cell fromImage = covered
                                   ? image.At(static_cast<int>(r - static_cast<long long>(rect.row) + 1),
                                              static_cast<int>(c - static_cast<long long>(rect.column) + 1))
                                   : Cell{};
        ASSERT_EQ(drawn.At(r, c), (covered ? fromImage : before.At(r, c)))
            << "DrawImage at " << r << "," << c;
        ASSERT_EQ(swapped.At(r, c), (covered ? fromImage : before.At(r, c)))
            << "SwapImage at " << r << "," << c;
      }
    }

    Screen boxed = before;
    DrawBox(boxed, rect.row, rect.column, rect.height, rect.width, 0x1E, 0x70, kDoubleFrame);
    for (int r = 1; r <= Screen::kRows; ++r) {
      for (int c = 1; c <= Screen::kColumns; ++c) {
        // Only cells outside the rectangle are compared, so the look of a clipped frame is not
        // checked here. For a negative size every cell is outside and the box must draw nothing.
        if (!inRect(rect, r, c)) {
          ASSERT_EQ(boxed.At(r, c), before.At(r, c)) << "DrawBox at " << r << "," << c;
        }
      }
    }
  }
}

}  // namespace
}  // namespace vantrell
