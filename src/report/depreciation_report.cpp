/*
 * Lays out a vehicle's purchase price and its yearly depreciation as a table under a single
 * heading. DepreciationSummary goes once through the rows of DepreciationSchedule and notes in
 * anyFlagged whether one is over its limit, which decides on the footnote at the end. It does not
 * call HasPurchasePrice itself; that test is there for callers.
 */
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "figures/depreciation.h"
#include "report/print_fields.h"
#include "report/report_writer.h"
#include "report/summary_reports.h"
#include "vehicle/formatting.h"
#include "vehicle/unit_names.h"

namespace vantrell {

namespace {

constexpr std::string_view kColumnHeadings = "Year        Depreciation    Adjusted Value";
constexpr std::string_view kColumnRule = "------      --------------  ----------------";
constexpr std::string_view kFootnote[] = {
    " (*) For cars placed in service after 1986, the Modified Accelerated Cost",
    "     Recovery System (MACRS) limits on maximum depreciation allowed may apply.",
    "     See the help on the depreciation summary screen (F1 there)",
    "     for more information.",
};

// The purchase price and the first year carry the dollar sign; a currency
// code stands in the title instead.
std::string SignedAmount(std::int64_t cents, const VehicleUnits& units) {
  return WithCurrencySign(FormatNumber(cents, 100, kDollarMask), units);
}

}  // namespace

bool HasPurchasePrice(const VehicleData& vehicle) { return vehicle.purchasePrice > 0; }

ReportText DepreciationSummary(const ReportRequest& request) {
  ReportWriter out(request);
  const VehicleData& vehicle = request.vehicle;
  const VehicleUnits& units = vehicle.units;
  // The schedule comes from the vehicle alone, not from the range of the request, so the heading
  // gets no months.
  PrintPageHeading(out, 1, 1, WithCurrency(kDepreciationSummaryTitle, units), NO_MONTH, NO_MONTH);
  PrintEmptyLine(out);
  PrintLine(out, InField(kColumnHeadings, 45));
  PrintLine(out, InField(kColumnRule, 46));
  PrintEmptyLine(out);
  // The field of 43 and 5 blanks put the remark in column 49, and the 48 blanks of the next line
  // set the date under it.
  PrintLine(out, InField(SignedAmount(vehicle.purchasePrice, units), 43) + std::string(5, ' ') +
                     "Original purchase price.");
  PrintLine(out, std::string(48, ' ') + LongMonthText(vehicle.purchaseDate));
  PrintEmptyLine(out);
  bool anyFlagged = false;
  const auto schedule = DepreciationSchedule(vehicle);
  for (std::size_t i = 0; i < schedule.size(); ++i) {
    const auto& row = schedule[i];
    // The fields of 7, 19 and 17 add up to 43, so the adjusted value ends in the same column as
    // the purchase price.
    std::string line = InField(ZeroPad(row.year, 4), 7);
    line += InField(i == 0 ? SignedAmount(row.amount, units) : FormatNumber(row.amount, 100, kMoneyMask), 19);
    line += InField(FormatNumber(row.adjusted, 100, kMoneyMask), 17);
    if (row.overLimit) {
      line += "     (*) " + MacrsLimitText(row.limit);
      anyFlagged = true;
    }
    PrintLine(out, line);
    PrintEmptyLine(out);
  }
  if (anyFlagged) {
    PrintEmptyLine(out);
    for (std::string_view note : kFootnote) PrintLine(out, note);
  }
  PrintFormFeed(out);
  return std::move(out).Text();
}

}  // namespace vantrell
