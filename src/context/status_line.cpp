/*
 * Composes the status text, draws it in row 1 and keeps the drawn cells, which full-width images
 * then get over their own first row. The kept row changes only when DrawStatusLine runs, so it
 * must run again after the file or description changes.
 */
#include "context/status_line.h"

#include "screen/drawing.h"
#include "ui/row_notice.h"

namespace vantrell {

std::string StatusLineText(const VehicleData& vehicle) {
  if (!vehicle.fileLoaded) return std::string(kStatusProgramLine);
  std::string text = "Current file is " + vehicle.fileName;
  if (!vehicle.description.empty()) text += " - " + vehicle.description;
  return text;
}

void DrawStatusLine(App& app) {
  Screen& screen = app.console.screen;
  FillRect(screen, 1, 1, 1, Screen::kColumns, KEEP_ATTR, ' ');
  WriteCentred(screen, 1, 1, Screen::kColumns, KEEP_ATTR, StatusLineText(app.vehicle));
  // Copied before a notice goes over the row, so the kept cells never hold the notice. Columns
  // count from 1, the array from 0.
  for (int column = 1; column <= Screen::kColumns; ++column) {
    app.statusRow[static_cast<std::size_t>(column - 1)] = screen.At(1, column);
  }
  if (!app.statusNotice.empty()) {
    ShowRowNotice(app.console, 1, app.statusNotice);
    app.statusNotice.clear();
  }
}

void CopyStatusRow(const StatusRow& statusRow, ScreenImage& image) {
  // Only a full-width image has a status row to replace.
  if (image.width != Screen::kColumns || image.height == 0) return;
  for (int column = 1; column <= Screen::kColumns; ++column) {
    image.At(1, column) = statusRow[static_cast<std::size_t>(column - 1)];
  }
}

}  // namespace vantrell
