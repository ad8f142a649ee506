#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "figures/compute_range_totals.h"
#include "report/print_fields.h"
#include "report/printer.h"
#include "report/summary_reports.h"
#include "vehicle/class_labels.h"
#include "vehicle/formatting.h"

namespace vantrell {

namespace {

constexpr std::string_view kTitle = "Fuel and Mileage Summary";
constexpr std::string_view kMileageHeadings = "Miles for period    % of Total       Monthly Average";
constexpr std::string_view kMileageRule = "------------------  ------------     -----------------";
constexpr std::string_view kFuelHeadings = "Fuel consumed during period       Monthly Average";
constexpr std::string_view kFuelRule = "-----------------------------     -----------------";
constexpr std::string_view kDistanceMask = "###,###.# ";

// A class's share is of the miles driven worked out from the odometer, so
// the four need not add up to 100.
std::string MileageLine(const RangeTotals& totals, std::string_view label, std::int64_t miles,
                        bool shareWanted, std::int64_t average) {
  const std::int64_t driven = totals.totalSum[kMilesDrivenPosition];
  std::string line(5, ' ');
  line += PadRight(label, 18);
  line += FormatNumber(miles, 10, kDistanceMask);
  line += std::string(10, ' ');
  if (shareWanted && driven > 0 && miles > 0)
    line += FormatNumber(Percentage(miles, driven), 10, "###.#");
  else
    line += std::string(5, ' ');
  line += std::string(10, ' ');
  line += FormatNumber(average, 10, kDistanceMask);
  return line;
}

std::string MpgMonthLine(std::string_view label, std::int32_t mpg, MonthIndex month) {
  return InField(label, 33) + FormatNumber(mpg, 10, "###.#") + "  MPG  " + LongMonthText(month);
}

}  // namespace

void PrintFuelMileageSummary(App& app, bool fromSummary) {
  PrintJob job(app);
  if (!BeginReport(job, kTitle, fromSummary)) return;
  if (WriteFuelMileageSummary(job)) EndReport(job, false);
}

bool WriteFuelMileageSummary(PrintJob& job) {
  const VehicleData& vehicle = job.app.vehicle;
  const RangeTotals& totals = job.app.rangeTotals;
  const std::int64_t driven = totals.totalSum[kMilesDrivenPosition];
  const std::int64_t expenses = totals.totalSum[kTotalExpensePosition];
  const std::int64_t gallons = totals.fieldSum[MonthRecord::kGallonsPosition];

  PrintPageHeading(job, 1, 1, kTitle, vehicle.summaryFirstMonth, vehicle.summaryLastMonth);
  PrintEmptyLine(job);
  PrintLine(job, InField(kMileageHeadings, 72));
  PrintLine(job, InField(kMileageRule, 73));
  PrintEmptyLine(job);
  PrintLine(job,
            MileageLine(totals, "Miles Driven", driven, false, totals.totalAverage[kMilesDrivenPosition]));
  PrintEmptyLine(job);
  if (ReportAborted(job)) return false;
  for (int c = 1; c <= kClassCount; ++c) {
    const auto p = static_cast<std::size_t>(MonthRecord::ClassPosition(c));
    const std::string label = "   " + PadRight(kClassLabels[static_cast<std::size_t>(c)], 9);
    PrintLine(job, MileageLine(totals, label, totals.fieldSum[p], true, totals.fieldAverage[p]));
  }
  PrintEmptyLine(job);
  // Sums count only entries above zero, so a sum that is there is positive
  // and the division is safe; 64 bits hold the product.
  if (driven != NO_VALUE && expenses != NO_VALUE) {
    const std::string costPerMile =
        "Average Cost per Mile is $" + TrimLeft(FormatNumber(expenses * 10 / driven, 100, "###,###.##"));
    PrintLine(job, Centred(costPerMile));
    PrintEmptyLine(job);
  }
  if (ReportAborted(job)) return false;
  PrintEmptyLine(job);
  PrintEmptyLine(job);
  if (gallons > 0) {
    PrintLine(job, InField(kFuelHeadings, 72));
    PrintLine(job, InField(kFuelRule, 73));
    PrintEmptyLine(job);
    PrintLine(job, std::string(5, ' ') + "Fuel consumed" + std::string(9, ' ') +
                       FormatNumber(gallons, 1, "###,###") + " gallons" + std::string(12, ' ') +
                       FormatNumber(totals.fieldAverage[MonthRecord::kGallonsPosition], 1, "###,###") +
                       " gallons");
  }
  if (ReportAborted(job)) return false;
  if (driven != NO_VALUE && gallons > 0) {
    PrintLine(job, std::string(5, ' ') + "Fuel economy" + std::string(10, ' ') +
                       FormatNumber(driven / gallons, 10, "###,###.#") + " MPG");
    PrintEmptyLine(job);
    PrintLine(job, MpgMonthLine("Best Month:  ", totals.bestMpg, totals.bestMpgMonth));
    PrintLine(job, MpgMonthLine("Worst Month:  ", totals.worstMpg, totals.worstMpgMonth));
  }
  PrintFormFeed(job);
  return true;
}

}  // namespace vantrell
