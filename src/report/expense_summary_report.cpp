#include "report/summary_reports.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "figures/compute_range_totals.h"
#include "report/print_fields.h"
#include "report/report_writer.h"
#include "vehicle/formatting.h"

namespace vantrell {

namespace {

constexpr std::string_view kColumnHeadings = "Expense Category       Total Cost     %          Average Cost";
constexpr std::string_view kColumnRule = "-------------------    ----------------------     --------------";

std::string Money(std::int64_t cents) { return FormatNumber(cents, 100, kMoneyMask); }

// An amount with a blank before it for the dollar sign, so that a sum as
// wide as the mask still gets one; a blank amount stays blank.
std::string DollarMoney(std::int64_t cents) {
  std::string text(1, ' ');
  text += Money(cents);
  return AddDollarSign(text);
}

// The first category's figures carry the dollar sign; the blank before the
// amount gives it room, so the columns still line up with the others. A sum
// too wide for the mask is in whole dollars ("$1,914,083"), taking the
// blanks before it as it needs, one kept; whole notes that.
std::string MoneyCell(std::int64_t cents, int blanks, bool dollar, bool& whole) {
  const std::size_t width = static_cast<std::size_t>(blanks) + kMoneyMask.size();
  if (!FitsMask(cents, 100, kMoneyMask)) {
    const SummaryMoney money = FitSummaryMoney(cents, kMoneyMask, static_cast<std::size_t>(blanks - 1));
    whole = whole || money.wholeDollars;
    return std::string(width - std::min(width, money.text.size()), ' ') + money.text;
  }
  std::string cell(static_cast<std::size_t>(dollar ? blanks - 1 : blanks), ' ');
  cell += dollar ? DollarMoney(cents) : Money(cents);
  return cell;
}

// The line after the totals when a figure is in whole dollars.
constexpr std::string_view kWholeDollarsNote =
    "          An amount with \"$\" and no cents is in whole dollars.";

std::string CategoryLine(const VehicleData& vehicle, const RangeTotals& totals, int k, bool& whole) {
  const std::size_t position = static_cast<std::size_t>(MonthRecord::CategoryPosition(k));
  const std::int64_t sum = totals.fieldSum[position];
  const bool first = k == 1;
  std::string line(10, ' ');
  line += PadRight(vehicle.categoryNames[static_cast<std::size_t>(k - 1)].Text(), 15);
  line += MoneyCell(sum, 8, first, whole);
  if (totals.totalSum[kTotalExpensePosition] > 0 && sum > 0) {
    line += "   ";
    line += FormatNumber(Percentage(sum, totals.totalSum[kTotalExpensePosition]), 10, kShareMask);
  } else {
    line += std::string(8, ' ');
  }
  line += MoneyCell(totals.fieldAverage[position], 9, first, whole);
  return line;
}

std::string MonthLine(std::string_view label, std::int32_t cost, MonthIndex month) {
  std::string line = InField(label, 34);
  line += DollarMoney(cost);
  line += "   ";
  line += LongMonthText(month);
  return line;
}

// The summary into out; false when it was stopped.
bool WriteExpenseSummary(ReportWriter& out) {
  const VehicleData& vehicle = out.request->vehicle;
  const ReportRange range = out.request->range;
  RangeTotals totals;
  ComputeRangeTotals(vehicle, range.first, range.last, totals);
  PrintPageHeading(out, 1, 1, kExpenseSummaryTitle, range.first, range.last);
  PrintEmptyLine(out);
  PrintLine(out, InField(kColumnHeadings, 71));
  PrintLine(out, InField(kColumnRule, 72));
  if (ReportAborted(out)) return false;
  bool whole = false;
  for (int k = 1; k <= kCategoryCount; ++k) {
    PrintLine(out, CategoryLine(vehicle, totals, k, whole));
    if (k == 5 || k == 10 || k == 15) PrintEmptyLine(out);
    if (k >= 2 && ReportAborted(out)) return false;
  }
  PrintLine(out, InField(kColumnRule, 72));
  std::string monthlyCost(10, ' ');
  monthlyCost += "Total Monthly Cost";
  monthlyCost += MoneyCell(totals.totalSum[kTotalExpensePosition], 7, true, whole);
  monthlyCost += MoneyCell(totals.totalAverage[kTotalExpensePosition], 17, true, whole);
  PrintLine(out, monthlyCost);
  const std::string costPerDay =
      InField("Average Cost per Day:", 33) + MoneyCell(totals.averageCostPerDay, 2, true, whole);
  if (whole) {
    PrintLine(out, kWholeDollarsNote);
  } else {
    PrintEmptyLine(out);
  }
  PrintEmptyLine(out);
  PrintLine(out, costPerDay);
  PrintEmptyLine(out);
  if (ReportAborted(out)) return false;
  PrintLine(out, MonthLine("Best Month: ", totals.bestCost, totals.bestCostMonth));
  PrintLine(out, MonthLine("Worst Month: ", totals.worstCost, totals.worstCostMonth));
  PrintFormFeed(out);
  return true;
}

}  // namespace

ReportText ExpenseSummary(const ReportRequest& request) {
  ReportWriter out(request);
  WriteExpenseSummary(out);
  return std::move(out).Text();
}

}  // namespace vantrell
