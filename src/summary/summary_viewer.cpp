/*
 * Runs the summary viewer as a loop around page callbacks: each page blocks until an exit key, and
 * the key it returns decides whether the loop changes page, asks for a range or ends. Totals and
 * header row are prepared before the first page, and the totals again once a new range is
 * accepted, because pages read them from app. The page number lives in app.summaryPage, so it
 * outlasts the call.
 */
#include "summary/summary_viewer.h"

#include "context/status_line.h"
#include "figures/compute_range_totals.h"
#include "screen/drawing.h"
#include "terminal/key.h"
#include "ui/month_range_dialog.h"
#include "vehicle/formatting.h"

namespace vantrell {

namespace {

constexpr int kDescriptionColumn = 3;
constexpr int kSummaryOfColumn = 46;
constexpr int kRangeColumn = 57;
constexpr int kRangeDialogRow = 7;
constexpr int kRangeDialogColumn = 13;
constexpr char kRangePrompt[] = "Specify a range of months to analyze:";

void ComputeSummaryTotals(App& app) {
  ComputeRangeTotals(app.vehicle, app.vehicle.summaryFirstMonth, app.vehicle.summaryLastMonth,
                     app.rangeTotals);
}

// F4: the range dialog over a bare desktop; the page is drawn afresh after.
void AskSummaryRange(App& app) {
  Console& console = app.console;
  VehicleData& vehicle = app.vehicle;
  // The fill starts at row 2 and spans kRows - 2 rows, so the header row and the bottom row stay:
  // of 25 rows, 2 to 24 are covered.
  FillRect(console.screen, 2, 1, Screen::kRows - 2, Screen::kColumns, console.scheme.attrDesktop,
           kDesktopShade);
  ScanCode key = ScanCode::None;
  SelectMonthRange(console, kRangeDialogRow, kRangeDialogColumn, kRangePrompt, vehicle.summaryFirstMonth,
                   vehicle.summaryLastMonth, key, vehicle.currentMonth);
  DrawSummaryHeader(app);
  // Leaving the dialog with any other key keeps the totals already computed.
  if (key == ScanCode::Enter) {
    vehicle.summaryRangeChosen = true;
    ComputeSummaryTotals(app);
  }
}

// The summary page that belongs to a topic: the fuel page, the expense
// page, and the depreciation page for the background; 0 for none.
int SummaryPageOf(Topic topic) {
  switch (topic) {
    case Topic::FuelAndMileage: return 1;
    case Topic::MonthlyExpenses: return 2;
    case Topic::BackgroundInfo: return 3;
    default: return 0;
  }
}

// Pages count from 1, so the remainder is taken before the step: 4 % 5 + 1 = 5, and 5 % 5 + 1 = 1.
int NextPage(int page) { return page % kSummaryPageCount + 1; }
int PreviousPage(int page) { return page == 1 ? kSummaryPageCount : page - 1; }

}  // namespace

void DrawSummaryHeader(App& app) {
  const VehicleData& vehicle = app.vehicle;
  if (vehicle.summaryFirstMonth < 0) return;
  Screen& screen = app.console.screen;
  FillRect(screen, 1, 1, 1, Screen::kColumns, KEEP_ATTR, ' ');
  WriteText(screen, 1, kDescriptionColumn, vehicle.description);
  WriteText(screen, 1, kSummaryOfColumn, "Summary of");
  WriteText(screen, 1, kRangeColumn,
            ShortMonthText(vehicle.summaryFirstMonth) + " to " + ShortMonthText(vehicle.summaryLastMonth));
  // Read back from the screen after the writes above, so the row holds the finished line; column 1
  // goes to index 0.
  for (int column = 1; column <= Screen::kColumns; ++column) {
    app.statusRow[static_cast<std::size_t>(column - 1)] = screen.At(1, column);
  }
}

ScanCode ShowSummaries(App& app, const SummaryPages& pages) {
  // A topic without a page gives 0 and keeps the page shown last; a number outside 1..5 then
  // becomes 1.
  if (const int page = SummaryPageOf(app.lastTopic)) app.summaryPage = page;
  if (app.summaryPage < 1 || app.summaryPage > kSummaryPageCount) app.summaryPage = 1;
  ComputeSummaryTotals(app);
  DrawSummaryHeader(app);

  ScanCode key = ScanCode::None;
  for (;;) {
    PlaceCursor(app.console.screen, Screen::kRows, Screen::kColumns);
    key = pages[static_cast<std::size_t>(app.summaryPage - 1)](app);
    if (key == ScanCode::F4) {
      AskSummaryRange(app);
    } else if (key == ScanCode::PgUp) {
      app.summaryPage = NextPage(app.summaryPage);
    } else if (key == ScanCode::PgDn) {
      app.summaryPage = PreviousPage(app.summaryPage);
    } else if (key == ScanCode::Esc || key == ScanCode::F6 || key == ScanCode::F10) {
      break;
    }
  }
  DrawStatusLine(app);
  return key;
}

}  // namespace vantrell
