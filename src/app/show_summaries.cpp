#include "app/show_summaries.h"

#include "report/summary_reports.h"
#include "summary/business_use_page.h"
#include "summary/depreciation_page.h"
#include "summary/expense_summary_page.h"
#include "summary/fuel_summary_page.h"
#include "summary/summary_viewer.h"

namespace vantrell {

namespace {

// The printed summaries sit above the pages (they read the same totals), so
// the pages are handed them here, where both are in reach.
void PrintFuelFromPage(App& app) { PrintFuelMileageSummary(app, true); }
void PrintExpenseFromPage(App& app) { PrintExpenseSummary(app, true); }

}  // namespace

ScanCode ShowSummaries(App& app) {
  const SummaryPages pages{
      [](App& a) { return ShowFuelSummaryPage(a, PrintFuelFromPage); },
      [](App& a) { return ShowExpenseSummaryPage(a, PrintExpenseFromPage); },
      [](App& a) { return ShowDepreciationPage(a, PrintDepreciationSummary); },
      [](App& a) { return ShowBusinessUsePage(a, nullptr); },
  };
  return ShowSummaries(app, pages);
}

}  // namespace vantrell
