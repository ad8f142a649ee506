/*
 * Runs a modal key loop on a local copy of the date: the incoming index is split into a month and
 * a year, keys step one part or move between the two, and the copy is joined back into an index on
 * leaving. The drawing helpers take the field's top-left corner and add the fixed offsets, with
 * the text on the middle one of the box's three rows. Both parts' boxes include the shared border
 * column, so the old part must be unhighlighted before the new one is highlighted; the other order
 * would overwrite the new box's corners.
 */
#include "ui/month_year_field.h"

#include <string>

#include "screen/drawing.h"
#include "ui/field_editing.h"
#include "ui/keyboard.h"
#include "vehicle/formatting.h"

namespace vantrell {

namespace {

constexpr int kMonthNameOffset = 2;
constexpr int kYearOffset = 14;
constexpr int kSharedBorderOffset = 12;
constexpr int kYearBoxRightOffset = 19;
constexpr int kMonthNameCells = 9;
constexpr int kYearCursorOffset = 18;

enum class Part { Month, Year };

// The month and the year as the field steps them: 1..12 and the years of the
// month table.
struct MonthYear {
  int month = 1;
  int year = kFirstYear;
};

// Index 14 gives month 3 of kFirstYear + 1, and Join takes that back to 12 + 3 - 1 = 14. The value
// must not be negative: -1 % 12 is -1, which would give month 0.
MonthYear Split(MonthIndex value) { return MonthYear{value % 12 + 1, value / 12 + kFirstYear}; }

MonthIndex Join(const MonthYear& date) {
  return static_cast<MonthIndex>((date.year - kFirstYear) * 12 + date.month - 1);
}

// Up from the top wraps to the bottom and Down from the bottom to the top.
int Step(int value, int delta, int low, int high) {
  value += delta;
  if (value > high) return low;
  if (value < low) return high;
  return value;
}

void DrawMonth(Screen& screen, int row, int column, const MonthYear& date) {
  // Names differ in length, so the cells are blanked first; otherwise a shorter name would keep
  // the tail of a longer one.
  FillRect(screen, row + 1, column + kMonthNameOffset, 1, kMonthNameCells, KEEP_ATTR, ' ');
  WriteText(screen, row + 1, column + kMonthNameOffset, LongMonthName(date.month - 1));
}

void DrawYear(Screen& screen, int row, int column, const MonthYear& date) {
  WriteText(screen, row + 1, column + kYearOffset, ZeroPad(date.year, 4));
}

void DrawPart(Screen& screen, int row, int column, Part part, const MonthYear& date) {
  if (part == Part::Month) {
    DrawMonth(screen, row, column, date);
  } else {
    DrawYear(screen, row, column, date);
  }
}

// The left and right border columns of a part's box.
int BoxLeft(int column, Part part) { return part == Part::Month ? column : column + kSharedBorderOffset; }
int BoxRight(int column, Part part) {
  return part == Part::Month ? column + kSharedBorderOffset : column + kYearBoxRightOffset;
}

// The active part's box is lit and closed with corners of its own, so it
// reads as a box apart from its neighbour.
void Highlight(Console& console, int row, int column, Part part) {
  Screen& screen = console.screen;
  const int left = BoxLeft(column, part);
  const int right = BoxRight(column, part);
  SetAttr(screen, row, left, 3, right - left + 1, console.scheme.attrMenuBar);
  WriteText(screen, row, left, "\xDA");
  WriteText(screen, row, right, "\xBF");
  WriteText(screen, row + 2, left, "\xC0");
  WriteText(screen, row + 2, right, "\xD9");
}

// Back to the plain box, the border shared by the two parts joined again.
void Unhighlight(Console& console, int row, int column, Part part) {
  Screen& screen = console.screen;
  const int left = BoxLeft(column, part);
  const int right = BoxRight(column, part);
  SetAttr(screen, row, left, 3, right - left + 1, console.scheme.attrMenu);
  // Only the two joints on the shared border are rewritten; the outer corners stay as Highlight
  // drew them.
  WriteText(screen, row, column + kSharedBorderOffset, "\xC2");
  WriteText(screen, row + 2, column + kSharedBorderOffset, "\xC1");
}

bool Within(MonthIndex value) { return value >= 0 && value < kMonthCount; }

}  // namespace

void MonthYearField(Console& console, int row, int column, MonthIndex& value, const KeySet& exitKeys,
                    ScanCode& key, MonthIndex currentMonth, EscapeRule onEsc) {
  Screen& screen = console.screen;
  const FieldCursor shown(screen);
  // The entry key must be read before it is cleared on the next line.
  Part part = (key == ScanCode::Left || key == ScanCode::ShiftTab) ? Part::Year : Part::Month;
  key = ScanCode::None;

  // Falls back from value to currentMonth to index 0, so Split gets an index inside the table.
  MonthYear date = Split(Within(value) ? value : Within(currentMonth) ? currentMonth : MonthIndex{0});
  DrawMonth(screen, row, column, date);
  DrawYear(screen, row, column, date);
  Highlight(console, row, column, part);

  for (;;) {
    // Worked out anew on each pass, because stepping the month changes the name's length. The
    // year's digits fill offsets 14 to 17, so its cursor stands just past them.
    const int cursorColumn = part == Part::Month ? column + kMonthNameOffset +
                                                       static_cast<int>(LongMonthName(date.month - 1).size())
                                                 : column + kYearCursorOffset;
    PlaceCursor(screen, row + 1, cursorColumn);
    key = GetKey(console).scan;

    if (key == ScanCode::Up || key == ScanCode::Down) {
      const int delta = key == ScanCode::Up ? 1 : -1;
      if (part == Part::Month) {
        date.month = Step(date.month, delta, 1, 12);
      } else {
        date.year = Step(date.year, delta, kFirstYear, kLastYear);
      }
    } else if (part == Part::Year && (key == ScanCode::Left || key == ScanCode::ShiftTab)) {
      Unhighlight(console, row, column, part);
      part = Part::Month;
      Highlight(console, row, column, part);
      // The key is used up by the move. With Right in exitKeys, the first Right goes from month to
      // year and only the second, pressed on the year, ends the field.
      key = ScanCode::None;
    } else if (part == Part::Month && (key == ScanCode::Right || key == ScanCode::Tab)) {
      Unhighlight(console, row, column, part);
      part = Part::Year;
      Highlight(console, row, column, part);
      key = ScanCode::None;
    }
    DrawPart(screen, row, column, part, date);
    if (exitKeys.Contains(key)) break;
  }

  if (key != ScanCode::Esc || onEsc == EscapeRule::Keeps) value = Join(date);
  Unhighlight(console, row, column, part);
}

}  // namespace vantrell
