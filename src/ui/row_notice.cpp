/*
 * Keeps a copy of one row's cells in the console's rowNotice while a notice covers them, and
 * writes them back on closing.
 */
#include "ui/row_notice.h"

#include "screen/drawing.h"

namespace vantrell {

void ShowRowNotice(Console& console, int row, std::string_view text) {
  // There is room for one saved row, so an open notice is restored first; otherwise its text could
  // be saved as the row's own content.
  CloseRowNotice(console);
  RowNoticeState& notice = console.rowNotice;
  for (int column = 1; column <= Screen::kColumns; ++column) {
    notice.covered[static_cast<std::size_t>(column - 1)] = console.screen.At(row, column);
  }
  notice.row = row;
  notice.open = true;
  FillRect(console.screen, row, 1, 1, Screen::kColumns, KEEP_ATTR, ' ');
  WriteCentred(console.screen, row, 1, Screen::kColumns, KEEP_ATTR, text);
}

void CloseRowNotice(Console& console) {
  RowNoticeState& notice = console.rowNotice;
  if (!notice.open) return;
  for (int column = 1; column <= Screen::kColumns; ++column) {
    console.screen.At(notice.row, column) = notice.covered[static_cast<std::size_t>(column - 1)];
  }
  notice.open = false;
}

}  // namespace vantrell
