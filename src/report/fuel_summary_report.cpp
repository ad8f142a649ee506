#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "figures/compute_range_totals.h"
#include "report/print_fields.h"
#include "report/report_writer.h"
#include "report/summary_reports.h"
#include "vehicle/class_labels.h"
#include "vehicle/economy.h"
#include "vehicle/formatting.h"
#include "vehicle/unit_names.h"

namespace vantrell {

namespace {

constexpr std::string_view kDistanceHeading = "Miles for period";
constexpr std::string_view kShareHeadings = "    % of Total       Monthly Average";
constexpr std::string_view kMileageRule = "------------------  ------------     -----------------";
constexpr std::string_view kFuelHeadings = "Fuel consumed during period       Monthly Average";
constexpr std::string_view kFuelRule = "-----------------------------     -----------------";

// A class's share is of the miles driven worked out from the odometer, so
// the four need not add up to 100.
std::string MileageLine(const RangeTotals& totals, std::string_view label, std::int64_t miles,
                        bool shareWanted, std::int64_t average) {
  const std::int64_t driven = totals.totalSum[kMilesDrivenPosition];
  std::string line(5, ' ');
  line += PadRight(label, 18);
  line += FormatNumber(miles, 10, kMilesColumnMask);
  line += std::string(10, ' ');
  if (shareWanted && driven > 0 && miles > 0)
    line += FormatNumber(Percentage(miles, driven), 10, kShareMask);
  else
    line += std::string(5, ' ');
  line += std::string(10, ' ');
  line += FormatNumber(average, 10, kMilesColumnMask);
  return line;
}

// The headings over the mileage lines: the distance's in the vehicle's
// units, the others where they have always stood.
std::string MileageHeadings(const Wording& wording) {
  return PadRight(Reworded(kDistanceHeading, wording), static_cast<int>(kDistanceHeading.size())) +
         std::string(kShareHeadings);
}

// A month's economy, in tenths of the vehicle's measure, with its symbol.
std::string EconomyMonthLine(std::string_view label, std::int32_t economy, std::string_view symbol,
                             MonthIndex month) {
  return InField(label, 33) + FormatNumber(economy, 10, kMilesPerGallonMask) + "  " + std::string(symbol) +
         "  " + LongMonthText(month);
}

// The summary into out; false when it was stopped.
bool WriteFuelMileageSummary(ReportWriter& out) {
  const ReportRange range = out.request->range;
  const VehicleUnits& units = out.request->vehicle.units;
  const UnitNames names = NamesOf(units);
  const Wording wording = UnitWording(units);
  RangeTotals totals;
  ComputeRangeTotals(out.request->vehicle, range.first, range.last, totals);
  const std::int64_t driven = totals.totalSum[kMilesDrivenPosition];
  const std::int64_t expenses = totals.totalSum[kTotalExpensePosition];
  const std::int64_t gallons = totals.fieldSum[MonthRecord::kGallonsPosition];

  PrintPageHeading(out, 1, 1, WithCurrency(kFuelMileageSummaryTitle, units), range.first, range.last);
  PrintEmptyLine(out);
  PrintLine(out, InField(MileageHeadings(wording), 72));
  PrintLine(out, InField(kMileageRule, 73));
  PrintEmptyLine(out);
  PrintLine(out, MileageLine(totals, Reworded("Miles Driven", wording), driven, false,
                             totals.totalAverage[kMilesDrivenPosition]));
  PrintEmptyLine(out);
  if (ReportAborted(out)) return false;
  for (int c = 1; c <= kClassCount; ++c) {
    const auto p = static_cast<std::size_t>(MonthRecord::ClassPosition(c));
    const std::string label = "   " + PadRight(kClassLabels[static_cast<std::size_t>(c)], 9);
    PrintLine(out, MileageLine(totals, label, totals.fieldSum[p], true, totals.fieldAverage[p]));
  }
  PrintEmptyLine(out);
  // Sums count only entries above zero, so a sum that is there is positive
  // and the division is safe; 64 bits hold the product.
  if (driven != NO_VALUE && expenses != NO_VALUE) {
    const std::string amount = " " + TrimLeft(FormatNumber(expenses * 10 / driven, 100, kMoneyMask));
    const std::string costPerMile =
        Reworded("Average Cost per Mile is", wording) + " " + TrimLeft(WithCurrencySign(amount, units));
    PrintLine(out, Centred(costPerMile));
    PrintEmptyLine(out);
  }
  if (ReportAborted(out)) return false;
  PrintEmptyLine(out);
  PrintEmptyLine(out);
  if (gallons > 0) {
    PrintLine(out, InField(kFuelHeadings, 72));
    PrintLine(out, InField(kFuelRule, 73));
    PrintEmptyLine(out);
    PrintLine(out, std::string(5, ' ') + "Fuel consumed" + std::string(9, ' ') +
                       FormatNumber(gallons, 1, kGallonsMask) + " " + std::string(names.fuelLower) +
                       std::string(12, ' ') +
                       FormatNumber(totals.fieldAverage[MonthRecord::kGallonsPosition], 1, kGallonsMask) +
                       " " + std::string(names.fuelLower));
  }
  if (ReportAborted(out)) return false;
  if (driven != NO_VALUE && gallons > 0) {
    // The range's economy is worked out from its totals, as a month's is
    // from the month's; the best month is the one with the least fuel per
    // distance where the measure is fuel per distance.
    const std::string_view symbol = names.economyShort;
    PrintLine(out, std::string(5, ' ') + "Fuel economy" + std::string(10, ' ') +
                       FormatNumber(EconomyTenths(driven, gallons, units), 10, kMilesMask) + " " +
                       std::string(symbol));
    PrintEmptyLine(out);
    PrintLine(out, EconomyMonthLine("Best Month:  ", totals.bestMpg, symbol, totals.bestMpgMonth));
    PrintLine(out, EconomyMonthLine("Worst Month:  ", totals.worstMpg, symbol, totals.worstMpgMonth));
  }
  PrintFormFeed(out);
  return true;
}

}  // namespace

ReportText FuelMileageSummary(const ReportRequest& request) {
  ReportWriter out(request);
  WriteFuelMileageSummary(out);
  return std::move(out).Text();
}

}  // namespace vantrell
