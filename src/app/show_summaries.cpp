/*
 * Joins the summary pages to the printing of their reports. Each page gets a function that takes
 * only the App, and the page viewer gets the pages as a set of callbacks, so neither has to be
 * told which report belongs to which page.
 */
#include "app/show_summaries.h"

#include "printing/print_job.h"
#include "report/chart_report.h"
#include "report/report_kinds.h"
#include "summary/business_use_page.h"
#include "summary/chart_page.h"
#include "summary/depreciation_page.h"
#include "summary/expense_summary_page.h"
#include "summary/fuel_summary_page.h"
#include "summary/summary_viewer.h"

namespace vantrell {

namespace {

// The print job sits above the summary pages, so the pages are handed their
// reports here, where both are in reach.
constexpr const ReportKind& kFuelSummary = ReportKindNamed("fuel-summary");
// Being constexpr, these references are bound while compiling, so printing from a page does no
// lookup by name.
constexpr const ReportKind& kExpenseSummary = ReportKindNamed("expense-summary");
constexpr const ReportKind& kDepreciationSummary = ReportKindNamed("depreciation");
constexpr const ReportKind& kBusinessUseSummary = ReportKindNamed("business-use");

void PrintFuelFromPage(App& app) { PrintReport(app, kFuelSummary, true); }
void PrintExpenseFromPage(App& app) { PrintReport(app, kExpenseSummary, true); }
void PrintDepreciationFromPage(App& app) { PrintReport(app, kDepreciationSummary, true); }
void PrintBusinessUseFromPage(App& app) { PrintReport(app, kBusinessUseSummary, true); }

// The chart of the measure the page shows.
void PrintChartFromPage(App& app) { PrintReport(app, ChartReportKind(app.chartMeasure), true); }

}  // namespace

// Passing two arguments selects the viewer's own overload, so this is not a recursive call. The
// lambdas capture nothing and work on the App that the viewer hands them.
ScanCode ShowSummaries(App& app) {
  const SummaryPages pages{
      [](App& a) { return ShowFuelSummaryPage(a, PrintFuelFromPage); },
      [](App& a) { return ShowExpenseSummaryPage(a, PrintExpenseFromPage); },
      [](App& a) { return ShowDepreciationPage(a, PrintDepreciationFromPage); },
      [](App& a) { return ShowBusinessUsePage(a, PrintBusinessUseFromPage); },
      [](App& a) { return ShowChartPage(a, PrintChartFromPage); },
  };
  return ShowSummaries(app, pages);
}

}  // namespace vantrell
