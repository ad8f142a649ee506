#include <string_view>

#include "report/month_columns.h"
#include "report/monthly_reports.h"
#include "report/printer.h"
#include "summary/compute_range_totals.h"

namespace vantrell {

namespace {

constexpr std::string_view kTitle = "Expense Report";
constexpr std::string_view kMiles = "###,###.# ";
constexpr std::string_view kMoney = "###,###.##";

// One page; false when the report was stopped.
bool PrintPage(PrintJob& job, int page, int pages, MonthIndex firstMonth) {
  const VehicleData& vehicle = job.app.vehicle;
  const RangeTotals& totals = job.app.rangeTotals;
  const MonthIndex first = vehicle.summaryFirstMonth;
  const MonthIndex last = vehicle.summaryLastMonth;
  const bool withTotals = IsLastMonthPage(firstMonth, last);

  PrintPageHeading(job, page, pages, kTitle, first, last);
  PrintMonthHeader(job, " Expense Category", firstMonth, last);
  PrintEmptyLine(job);
  if (ReportAborted(job)) return false;

  for (int k = 1; k <= kCategoryCount; ++k) {
    const int position = MonthRecord::CategoryPosition(k);
    const std::string name = vehicle.categoryNames[static_cast<std::size_t>(k - 1)].Text();
    PrintMonthRow(job,
                  {name, ValueSource::Record, position, 100, kMoney,
                   totals.fieldSum[static_cast<std::size_t>(position)], withTotals, k == 1},
                  firstMonth, last);
    if (k % 5 == 0 && k < kCategoryCount) PrintEmptyLine(job);
    if (ReportAborted(job)) return false;
  }
  PrintRule(job, '=');
  PrintMonthRow(job,
                {"Total Expenses", ValueSource::Totals, kTotalExpensePosition, 100, kMoney,
                 totals.totalSum[kTotalExpensePosition], withTotals, true},
                firstMonth, last);
  PrintEmptyLine(job);
  PrintMonthRow(job,
                {"Cost Per Day", ValueSource::Totals, kCostPerDayPosition, 100, kMoney, NO_VALUE, false, true},
                firstMonth, last);
  if (ReportAborted(job)) return false;
  PrintEmptyLine(job);
  PrintMonthRow(job,
                {"Miles Driven", ValueSource::Totals, kMilesDrivenPosition, 10, kMiles,
                 totals.totalSum[kMilesDrivenPosition], withTotals, false},
                firstMonth, last);
  // The average of the monthly figures, as the columns show them.
  PrintMonthRow(job,
                {"Cost Per Mile", ValueSource::Totals, kCostPerMilePosition, 100, kMoney,
                 totals.totalAverage[kCostPerMilePosition], withTotals, true},
                firstMonth, last);
  PrintRule(job, '=');
  PrintFormFeed(job);
  return true;
}

}  // namespace

void PrintExpenseReport(App& app) { RunMonthlyReport(app, kTitle, PrintPage); }

bool WriteExpenseReport(PrintJob& job) { return WriteMonthPages(job, PrintPage); }

}  // namespace vantrell
