#include "ui/month_range_dialog.h"

#include <algorithm>

#include "screen/drawing.h"
#include "screen/screen_library.h"
#include "terminal/key.h"
#include "ui/month_year_field.h"
#include "vehicle/formatting.h"
#include "ui/library_screen.h"

namespace vantrell {

namespace {

constexpr int kHintRow = 25;
constexpr int kPromptRightOffset = 54;
constexpr int kFieldRowOffset = 4;
constexpr int kFromColumnOffset = 8;
constexpr int kToColumnOffset = 32;

// The texts of an inactive date, as the field itself would show them.
void DrawDate(Screen& screen, int row, int column, MonthIndex month) {
  WriteText(screen, row, column + 2, LongMonthName(month % 12));
  WriteText(screen, row, column + 14, ZeroPad(kFirstYear + month / 12, 4));
}

// A start that is not a month of the table is replaced, so the dialog never
// shows or hands back a month the table does not hold.
MonthIndex StartMonth(MonthIndex wanted, MonthIndex fallback) {
  return wanted >= 0 && wanted < kMonthCount ? wanted : fallback;
}

}  // namespace

void SelectMonthRange(Console& console, int top, int left, std::string_view prompt, MonthIndex& first,
                      MonthIndex& last, ScanCode& key, MonthIndex currentMonth) {
  Screen& screen = console.screen;
  ScreenImage image;
  DecodeScreen(console, ScreenId::RangeBox, image);
  DrawImage(screen, top, left, image);
  DecodeScreen(console, ScreenId::RangeHint, image);
  DrawImage(screen, kHintRow, 1, image);
  WriteCentred(screen, top + 1, left, left + kPromptRightOffset, KEEP_ATTR, prompt);

  const MonthIndex fallback = StartMonth(currentMonth, 0);
  MonthIndex from = StartMonth(first, fallback);
  MonthIndex to = StartMonth(last, from);
  const int fieldRow = top + kFieldRowOffset;
  DrawDate(screen, fieldRow + 1, left + kFromColumnOffset, from);
  DrawDate(screen, fieldRow + 1, left + kToColumnOffset, to);

  const KeySet fromExitKeys{ScanCode::Esc, ScanCode::Enter, ScanCode::Right};
  const KeySet toExitKeys{ScanCode::Esc, ScanCode::Enter, ScanCode::Left};
  bool onFrom = true;
  key = ScanCode::None;
  for (;;) {
    if (onFrom) {
      MonthYearField(console, fieldRow, left + kFromColumnOffset, from, fromExitKeys, key, currentMonth);
    } else {
      MonthYearField(console, fieldRow, left + kToColumnOffset, to, toExitKeys, key, currentMonth);
    }
    // The key is handed on, so To opens on its month part after Right and
    // From on its year part after Left.
    if (key == ScanCode::Right) {
      onFrom = false;
    } else if (key == ScanCode::Left) {
      onFrom = true;
    } else if (key == ScanCode::Enter) {
      first = std::min(from, to);
      last = std::max(from, to);
      return;
    } else if (key == ScanCode::Esc) {
      return;
    }
  }
}

}  // namespace vantrell
