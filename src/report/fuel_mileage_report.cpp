#include <string>
#include <string_view>

#include "report/month_columns.h"
#include "report/monthly_reports.h"
#include "report/printer.h"
#include "summary/compute_range_totals.h"
#include "vehicle/class_labels.h"

namespace vantrell {

namespace {

constexpr std::string_view kTitle = "Fuel and Mileage Report";
constexpr std::string_view kMiles = "###,###.# ";
constexpr std::string_view kMoney = "###,###.##";
constexpr std::string_view kGallons = "###,###   ";

// One page; false when the report was stopped.
bool PrintPage(PrintJob& job, int page, int pages, MonthIndex firstMonth) {
  const VehicleData& vehicle = job.app.vehicle;
  const RangeTotals& totals = job.app.rangeTotals;
  const MonthIndex first = vehicle.summaryFirstMonth;
  const MonthIndex last = vehicle.summaryLastMonth;
  const bool withTotals = IsLastMonthPage(firstMonth, last);
  const auto row = [&](std::string_view label, ValueSource source, int position, int divisor,
                       std::string_view mask, std::int64_t total, bool hasTotal, bool dollar) {
    PrintMonthRow(job, {label, source, position, divisor, mask, total, hasTotal && withTotals, dollar},
                  firstMonth, last);
  };

  PrintPageHeading(job, page, pages, kTitle, first, last);
  PrintMonthHeader(job, "", firstMonth, last);
  PrintEmptyLine(job);
  row("Odometer @ EOM", ValueSource::Record, MonthRecord::kOdometerPosition, 10, kMiles, NO_VALUE, false,
      false);
  PrintEmptyLine(job);
  PrintEmptyLine(job);
  if (ReportAborted(job)) return false;

  row("Miles Driven", ValueSource::Totals, kMilesDrivenPosition, 10, kMiles,
      totals.totalSum[kMilesDrivenPosition], true, false);
  PrintEmptyLine(job);
  for (int c = 1; c <= kClassCount; ++c) {
    const int position = MonthRecord::ClassPosition(c);
    row("   " + std::string(kClassLabels[static_cast<std::size_t>(c)]), ValueSource::Record, position, 10, kMiles,
        totals.fieldSum[static_cast<std::size_t>(position)], true, false);
  }
  PrintEmptyLine(job);
  if (ReportAborted(job)) return false;

  PrintRule(job, '=');
  PrintEmptyLine(job);
  row("Total Expenses", ValueSource::Totals, kTotalExpensePosition, 100, kMoney,
      totals.totalSum[kTotalExpensePosition], true, true);
  // The average of the monthly figures, as the columns show them.
  row("Cost Per Mile", ValueSource::Totals, kCostPerMilePosition, 100, kMoney,
      totals.totalAverage[kCostPerMilePosition], true, true);
  if (ReportAborted(job)) return false;

  if (totals.fieldSum[MonthRecord::kGallonsPosition] > 0) {
    PrintEmptyLine(job);
    PrintEmptyLine(job);
    row("Fuel Consumed", ValueSource::Record, MonthRecord::kGallonsPosition, 1, kGallons,
        totals.fieldSum[MonthRecord::kGallonsPosition], true, false);
    row("Miles Per Gallon", ValueSource::Totals, kMilesPerGallonPosition, 10, kMiles, NO_VALUE, false,
        false);
  }
  PrintEmptyLine(job);
  PrintRule(job, '=');
  PrintFormFeed(job);
  return !ReportAborted(job);
}

}  // namespace

void PrintFuelMileageReport(App& app) { RunMonthlyReport(app, kTitle, PrintPage); }

bool WriteFuelMileageReport(PrintJob& job) { return WriteMonthPages(job, PrintPage); }

}  // namespace vantrell
