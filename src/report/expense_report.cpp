/*
 * Builds the monthly expense report as a list of line descriptions instead of printing it
 * directly. ExpenseLines decides the rows, rules and stop points, kExpenseReport ties that list to
 * its title and label heading, and ExpenseReport hands the pair to MonthlyReportText with the
 * request.
 */
#include <string>
#include <string_view>
#include <vector>

#include "report/monthly_report.h"
#include "report/monthly_reports.h"
#include "vehicle/formatting.h"
#include "vehicle/unit_names.h"

namespace vantrell {

namespace {

std::vector<MonthLine> ExpenseLines(const VehicleData& vehicle, const RangeTotals& /*totals*/) {
  using enum MonthLineKind;
  std::vector<MonthLine> lines{LineOf(StopCheck)};
  // k counts from 1 while categoryNames counts from 0, hence k - 1 for the name but plain k for
  // CategoryPosition. Only the first category carries the dollar sign.
  for (int k = 1; k <= kCategoryCount; ++k) {
    lines.push_back(RowOf(vehicle.categoryNames[static_cast<std::size_t>(k - 1)].Text(), ValueSource::Record,
                          MonthRecord::CategoryPosition(k), 100, kMoneyMask, RowTotal::FieldSum, k == 1));
    // A blank line closes each group of five, except after the last category, where the rule
    // follows at once.
    if (k % 5 == 0 && k < kCategoryCount) lines.push_back(LineOf(Empty));
    lines.push_back(LineOf(StopCheck));
  }
  // The categories' names are the user's; only the program's own labels
  // are in the vehicle's units.
  const Wording wording = UnitWording(vehicle.units);
  const auto totalsRow = [&wording](std::string_view label, int position, int divisor, std::string_view mask,
                                    RowTotal total, bool dollar) {
    return RowOf(Reworded(label, wording), ValueSource::Totals, position, divisor, mask, total, dollar);
  };
  lines.push_back(LineOf(Rule));
  lines.push_back(
      totalsRow("Total Expenses", kTotalExpensePosition, 100, kMoneyMask, RowTotal::TotalSum, true));
  lines.push_back(LineOf(Empty));
  // RowTotal::None leaves this row's TOTALS column empty.
  lines.push_back(totalsRow("Cost Per Day", kCostPerDayPosition, 100, kMoneyMask, RowTotal::None, true));
  lines.push_back(LineOf(StopCheck));
  lines.push_back(LineOf(Empty));
  lines.push_back(
      totalsRow("Miles Driven", kMilesDrivenPosition, 10, kMilesColumnMask, RowTotal::TotalSum, false));
  // The average of the monthly figures, as the columns show them.
  lines.push_back(
      totalsRow("Cost Per Mile", kCostPerMilePosition, 100, kMoneyMask, RowTotal::TotalAverage, true));
  lines.push_back(LineOf(Rule));
  lines.push_back(LineOf(FormFeed));
  return lines;
}

constexpr MonthReport kExpenseReport{kExpenseReportTitle, " Expense Category", ExpenseLines};

}  // namespace

ReportText ExpenseReport(const ReportRequest& request) { return MonthlyReportText(request, kExpenseReport); }

}  // namespace vantrell
