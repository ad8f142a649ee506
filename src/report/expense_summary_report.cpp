#include "report/summary_reports.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "figures/compute_range_totals.h"
#include "report/print_fields.h"
#include "report/report_writer.h"
#include "vehicle/formatting.h"
#include "vehicle/unit_names.h"

namespace vantrell {

namespace {

constexpr std::string_view kColumnRule = "-------------------    ----------------------     --------------";

std::string Money(std::int64_t cents) { return FormatNumber(cents, 100, kMoneyMask); }

// The column headings. With a currency code the money's headings name it
// ("Total (EUR)"), starting where the dollar's "Total Cost" and "Average
// Cost" do.
std::string ColumnHeadings(const VehicleUnits& units) {
  const bool dollar = units.HasDollarSign();
  return std::string(10, ' ') + "Expense Category       " +
         PadRight(dollar ? "Total Cost" : WithCurrency("Total", units), 15) + "%          " +
         (dollar ? std::string("Average Cost") : WithCurrency("Average", units));
}

// An amount with a blank before it for the dollar sign, so that a sum as
// wide as the mask still gets one; a blank amount stays blank. A currency
// with a code leaves the blank.
std::string DollarMoney(std::int64_t cents, const VehicleUnits& units) {
  std::string text(1, ' ');
  text += Money(cents);
  return WithCurrencySign(text, units);
}

// The first category's figures carry the dollar sign; the blank before the
// amount gives it room, so the columns still line up with the others. A sum
// too wide for the mask is in whole units, rounded ("$1,914,083", or
// without the sign for a currency code), taking the blanks before it as it
// needs, one kept; whole notes that.
std::string MoneyCell(std::int64_t cents, int blanks, bool dollar, const VehicleUnits& units, bool& whole) {
  const std::size_t width = static_cast<std::size_t>(blanks) + kMoneyMask.size();
  if (!FitsMask(cents, 100, kMoneyMask)) {
    const SummaryMoney money =
        FitSummaryMoney(cents, kMoneyMask, static_cast<std::size_t>(blanks - 1), units);
    whole = whole || money.wholeDollars;
    return std::string(width - std::min(width, money.text.size()), ' ') + money.text;
  }
  std::string cell(static_cast<std::size_t>(dollar ? blanks - 1 : blanks), ' ');
  cell += dollar ? DollarMoney(cents, units) : Money(cents);
  return cell;
}

// The line after the totals when a figure lost its cents: marked by the
// dollar sign, or, with a code, by the cents alone.
std::string WholeAmountsNote(const VehicleUnits& units) {
  if (units.HasDollarSign()) return "          An amount with \"$\" and no cents is in whole dollars.";
  return "          An amount with no cents is in whole " + units.currency + ".";
}

std::string CategoryLine(const VehicleData& vehicle, const RangeTotals& totals, int k, bool& whole) {
  const VehicleUnits& units = vehicle.units;
  const std::size_t position = static_cast<std::size_t>(MonthRecord::CategoryPosition(k));
  const std::int64_t sum = totals.fieldSum[position];
  const bool first = k == 1;
  std::string line(10, ' ');
  line += PadRight(vehicle.categoryNames[static_cast<std::size_t>(k - 1)].Text(), 15);
  line += MoneyCell(sum, 8, first, units, whole);
  if (totals.totalSum[kTotalExpensePosition] > 0 && sum > 0) {
    line += "   ";
    line += FormatNumber(Percentage(sum, totals.totalSum[kTotalExpensePosition]), 10, kShareMask);
  } else {
    line += std::string(8, ' ');
  }
  line += MoneyCell(totals.fieldAverage[position], 9, first, units, whole);
  return line;
}

std::string MonthLine(std::string_view label, std::int32_t cost, MonthIndex month,
                      const VehicleUnits& units) {
  std::string line = InField(label, 34);
  line += DollarMoney(cost, units);
  line += "   ";
  line += LongMonthText(month);
  return line;
}

// The summary into out; false when it was stopped.
bool WriteExpenseSummary(ReportWriter& out) {
  const VehicleData& vehicle = out.request->vehicle;
  const VehicleUnits& units = vehicle.units;
  const ReportRange range = out.request->range;
  RangeTotals totals;
  ComputeRangeTotals(vehicle, range.first, range.last, totals);
  PrintPageHeading(out, 1, 1, WithCurrency(kExpenseSummaryTitle, units), range.first, range.last);
  PrintEmptyLine(out);
  PrintLine(out, ColumnHeadings(units));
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
  monthlyCost += MoneyCell(totals.totalSum[kTotalExpensePosition], 7, true, units, whole);
  monthlyCost += MoneyCell(totals.totalAverage[kTotalExpensePosition], 17, true, units, whole);
  PrintLine(out, monthlyCost);
  const std::string costPerDay =
      InField("Average Cost per Day:", 33) + MoneyCell(totals.averageCostPerDay, 2, true, units, whole);
  if (whole) {
    PrintLine(out, WholeAmountsNote(units));
  } else {
    PrintEmptyLine(out);
  }
  PrintEmptyLine(out);
  PrintLine(out, costPerDay);
  PrintEmptyLine(out);
  if (ReportAborted(out)) return false;
  PrintLine(out, MonthLine("Best Month: ", totals.bestCost, totals.bestCostMonth, units));
  PrintLine(out, MonthLine("Worst Month: ", totals.worstCost, totals.worstCostMonth, units));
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
