#include "screen/drawing.h"

#include <algorithm>
#include <utility>

namespace vantrell {

namespace {

// An inclusive range of rows or columns; empty when first > last. Bounds are
// worked out in 64 bits so that no argument, however wild, can overflow.
struct Range {
  int first;
  int last;
  bool Empty() const { return first > last; }
};

Range Clip(int start, int length, int limit) {
  const long long first = std::max<long long>(start, 1);
  const long long last = std::min<long long>(static_cast<long long>(start) + length - 1, limit);
  if (length <= 0 || first > last) return {1, 0};
  return {static_cast<int>(first), static_cast<int>(last)};
}

Range ClipRows(int row, int height) { return Clip(row, height, Screen::kRows); }
Range ClipColumns(int column, int width) { return Clip(column, width, Screen::kColumns); }

// The cell of the screen at (row, column), when there is one.
Cell* CellAt(Screen& screen, long long row, long long column) {
  if (row < 1 || row > Screen::kRows || column < 1 || column > Screen::kColumns) return nullptr;
  return &screen.At(static_cast<int>(row), static_cast<int>(column));
}

void Put(Screen& screen, long long row, long long column, std::uint8_t ch, Attr attr) {
  if (Cell* cell = CellAt(screen, row, column)) {
    cell->ch = ch;
    attr.PaintOver(cell->attr);
  }
}

// An image's extent, never more than its buffer holds.
int ImageRows(const ScreenImage& image) {
  return image.width == 0 ? 0 : std::min<int>(image.height, Screen::kRows * Screen::kColumns / image.width);
}
int ImageColumns(const ScreenImage& image) {
  return std::min<int>(image.width, Screen::kRows * Screen::kColumns);
}

// Calls visit(screen cell, image cell) for every image cell that lands on
// the screen when the image's top-left cell is at (row, column).
template <typename ImageRef, typename Visit>
void ForImageOnScreen(Screen& screen, int row, int column, ImageRef& image, Visit visit) {
  const Range rows = ClipRows(row, ImageRows(image));
  const Range columns = ClipColumns(column, ImageColumns(image));
  if (rows.Empty() || columns.Empty()) return;
  for (int r = rows.first; r <= rows.last; ++r) {
    for (int c = columns.first; c <= columns.last; ++c) {
      visit(screen.At(r, c), image.At(r - row + 1, c - column + 1));
    }
  }
}

// An image that fills the whole screen replaces what the screen shows, and
// with it the spare row a short terminal may leave out.
bool CoversScreen(int row, int column, const ScreenImage& image) {
  return row == 1 && column == 1 && image.width == Screen::kColumns && image.height == Screen::kRows;
}

}  // namespace

void WriteText(Screen& screen, int row, int column, std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const long long c = static_cast<long long>(column) + static_cast<long long>(i);
    if (c > Screen::kColumns) break;
    if (Cell* cell = CellAt(screen, row, c)) cell->ch = static_cast<std::uint8_t>(text[i]);
  }
}

void WriteCentred(Screen& screen, int row, int leftColumn, int rightColumn, Attr attr,
                  std::string_view text) {
  // Truncating division, so a text wider than its span overhangs both sides
  // alike, and an odd leftover goes to the right.
  const long long length = static_cast<long long>(text.size());
  const long long first = (static_cast<long long>(leftColumn) + rightColumn - 1 - length) / 2 + 1;
  for (long long i = 0; i < length; ++i) {
    if (first + i > Screen::kColumns) break;
    Put(screen, row, first + i, static_cast<std::uint8_t>(text[static_cast<std::size_t>(i)]), attr);
  }
}

void FillRect(Screen& screen, int row, int column, int height, int width, Attr attr, std::uint8_t ch) {
  const Range rows = ClipRows(row, height);
  const Range columns = ClipColumns(column, width);
  if (rows.Empty() || columns.Empty()) return;
  for (int r = rows.first; r <= rows.last; ++r) {
    for (int c = columns.first; c <= columns.last; ++c) Put(screen, r, c, ch, attr);
  }
}

void SetAttr(Screen& screen, int row, int column, int height, int width, Attr attr) {
  if (attr.Keeps()) return;
  const Range rows = ClipRows(row, height);
  const Range columns = ClipColumns(column, width);
  if (rows.Empty() || columns.Empty()) return;
  for (int r = rows.first; r <= rows.last; ++r) {
    for (int c = columns.first; c <= columns.last; ++c) attr.PaintOver(screen.At(r, c).attr);
  }
}

void DrawBox(Screen& screen, int row, int column, int height, int width, Attr insideAttr, Attr frameAttr,
             const FrameChars& frame) {
  if (height < 1 || width < 1) return;
  const long long top = row;
  const long long left = column;
  const long long bottom = top + height - 1;
  const long long right = left + width - 1;
  // Edges are walked only where they can meet the screen, so a huge box
  // costs no more than a full-screen one.
  const long long innerLeft = std::max<long long>(left + 1, 1);
  const long long innerRight = std::min<long long>(right - 1, Screen::kColumns);
  const long long innerTop = std::max<long long>(top + 1, 1);
  const long long innerBottom = std::min<long long>(bottom - 1, Screen::kRows);
  // The frame goes round clockwise from the top-left corner; in a box one
  // row or one column thick the later characters overwrite the earlier.
  Put(screen, top, left, frame[0], frameAttr);
  for (long long c = innerLeft; c <= innerRight; ++c) Put(screen, top, c, frame[1], frameAttr);
  Put(screen, top, right, frame[2], frameAttr);
  for (long long r = innerTop; r <= innerBottom; ++r) Put(screen, r, right, frame[3], frameAttr);
  Put(screen, bottom, right, frame[4], frameAttr);
  for (long long c = innerRight; c >= innerLeft; --c) Put(screen, bottom, c, frame[5], frameAttr);
  Put(screen, bottom, left, frame[6], frameAttr);
  for (long long r = innerBottom; r >= innerTop; --r) Put(screen, r, left, frame[7], frameAttr);
  if (insideAttr.Keeps() || height < 3 || width < 3) return;
  if (innerTop > innerBottom || innerLeft > innerRight) return;
  const int insideRow = static_cast<int>(innerTop);
  const int insideColumn = static_cast<int>(innerLeft);
  ScrollWindow(screen, insideRow, insideColumn, static_cast<int>(innerBottom - innerTop + 1),
               static_cast<int>(innerRight - innerLeft + 1), 0, ScrollDirection::Down, insideAttr);
}

void SaveRect(const Screen& screen, int row, int column, int height, int width, ScreenImage& image) {
  // The image keeps the rectangle's shape (as far as a buffer holds), so that
  // drawing it back at the same place puts every cell where it came from;
  // cells off the screen are saved as blanks.
  image.width = static_cast<std::uint8_t>(std::clamp(width, 0, int{Screen::kColumns}));
  image.height = static_cast<std::uint8_t>(std::clamp(height, 0, int{Screen::kRows}));
  for (int r = 1; r <= image.height; ++r) {
    for (int c = 1; c <= image.width; ++c) {
      const long long sr = static_cast<long long>(row) + r - 1;
      const long long sc = static_cast<long long>(column) + c - 1;
      const bool onScreen = sr >= 1 && sr <= Screen::kRows && sc >= 1 && sc <= Screen::kColumns;
      image.At(r, c) = onScreen ? screen.At(static_cast<int>(sr), static_cast<int>(sc)) : Cell{};
    }
  }
  image.screen = CoversScreen(row, column, image) ? screen.fullScreen : 0;
}

void DrawImage(Screen& screen, int row, int column, const ScreenImage& image) {
  ForImageOnScreen(screen, row, column, image, [](Cell& on, const Cell& from) { on = from; });
  if (CoversScreen(row, column, image)) screen.fullScreen = image.screen;
}

void SwapImage(Screen& screen, int row, int column, ScreenImage& image) {
  ForImageOnScreen(screen, row, column, image, [](Cell& on, Cell& from) { std::swap(on, from); });
  if (CoversScreen(row, column, image)) std::swap(screen.fullScreen, image.screen);
}

void RestoreRect(Screen& screen, int row, int column, int height, int width, const ScreenImage& image) {
  // The image was saved from the top-left of the screen, so each cell comes
  // back from its own screen position; parts the image lacks stay as they are.
  const Range rows = Clip(row, height, std::min(int{Screen::kRows}, ImageRows(image)));
  const Range columns = Clip(column, width, std::min(int{Screen::kColumns}, ImageColumns(image)));
  if (rows.Empty() || columns.Empty()) return;
  for (int r = rows.first; r <= rows.last; ++r) {
    for (int c = columns.first; c <= columns.last; ++c) screen.At(r, c) = image.At(r, c);
  }
}

void ScrollWindow(Screen& screen, int row, int column, int height, int width, int lines,
                  ScrollDirection direction, Attr attr) {
  const Range rows = ClipRows(row, height);
  const Range columns = ClipColumns(column, width);
  if (rows.Empty() || columns.Empty()) return;
  const int windowRows = rows.last - rows.first + 1;
  // As with the display adapter's service, 0 lines (or more than the window
  // holds) clears the whole window.
  const int shift = (lines <= 0 || lines >= windowRows) ? windowRows : lines;
  auto blank = [&](int r) {
    for (int c = columns.first; c <= columns.last; ++c) Put(screen, r, c, ' ', attr);
  };
  auto copyRow = [&](int to, int from) {
    for (int c = columns.first; c <= columns.last; ++c) screen.At(to, c) = screen.At(from, c);
  };
  if (direction == ScrollDirection::Up) {
    for (int r = rows.first; r <= rows.last - shift; ++r) copyRow(r, r + shift);
    for (int r = rows.last - shift + 1; r <= rows.last; ++r) blank(r);
  } else {
    for (int r = rows.last; r >= rows.first + shift; --r) copyRow(r, r - shift);
    for (int r = rows.first; r < rows.first + shift; ++r) blank(r);
  }
}

}  // namespace vantrell
