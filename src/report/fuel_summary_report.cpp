#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "figures/compute_range_totals.h"
#include "report/print_fields.h"
#include "report/report_writer.h"
#include "report/summary_reports.h"
#include "vehicle/class_labels.h"
#include "vehicle/formatting.h"

namespace vantrell {

namespace {

constexpr std::string_view kMileageHeadings = "Miles for period    % of Total       Monthly Average";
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

std::string MpgMonthLine(std::string_view label, std::int32_t mpg, MonthIndex month) {
  return InField(label, 33) + FormatNumber(mpg, 10, kMilesPerGallonMask) + "  MPG  " + LongMonthText(month);
}

// The summary into out; false when it was stopped.
bool WriteFuelMileageSummary(ReportWriter& out) {
  const ReportRange range = out.request->range;
  RangeTotals totals;
  ComputeRangeTotals(out.request->vehicle, range.first, range.last, totals);
  const std::int64_t driven = totals.totalSum[kMilesDrivenPosition];
  const std::int64_t expenses = totals.totalSum[kTotalExpensePosition];
  const std::int64_t gallons = totals.fieldSum[MonthRecord::kGallonsPosition];

  PrintPageHeading(out, 1, 1, kFuelMileageSummaryTitle, range.first, range.last);
  PrintEmptyLine(out);
  PrintLine(out, InField(kMileageHeadings, 72));
  PrintLine(out, InField(kMileageRule, 73));
  PrintEmptyLine(out);
  PrintLine(out,
            MileageLine(totals, "Miles Driven", driven, false, totals.totalAverage[kMilesDrivenPosition]));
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
    const std::string costPerMile =
        "Average Cost per Mile is $" + TrimLeft(FormatNumber(expenses * 10 / driven, 100, kMoneyMask));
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
                       FormatNumber(gallons, 1, kGallonsMask) + " gallons" + std::string(12, ' ') +
                       FormatNumber(totals.fieldAverage[MonthRecord::kGallonsPosition], 1, kGallonsMask) +
                       " gallons");
  }
  if (ReportAborted(out)) return false;
  if (driven != NO_VALUE && gallons > 0) {
    PrintLine(out, std::string(5, ' ') + "Fuel economy" + std::string(10, ' ') +
                       FormatNumber(driven / gallons, 10, kMilesMask) + " MPG");
    PrintEmptyLine(out);
    PrintLine(out, MpgMonthLine("Best Month:  ", totals.bestMpg, totals.bestMpgMonth));
    PrintLine(out, MpgMonthLine("Worst Month:  ", totals.worstMpg, totals.worstMpgMonth));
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
