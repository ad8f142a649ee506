/*
 * Describes the monthly fuel and mileage report as a list of lines: odometer, distance in total
 * and by class, costs, then fuel and economy. The vehicle's units decide the wording, and the
 * range's totals decide whether the fuel rows appear. FuelMileageReport passes the list's builder
 * to MonthlyReportText by way of kFuelMileageReport.
 */
#include <string>
#include <string_view>
#include <vector>

#include "report/monthly_report.h"
#include "report/monthly_reports.h"
#include "vehicle/class_labels.h"
#include "vehicle/formatting.h"
#include "vehicle/unit_names.h"

namespace vantrell {

namespace {

// The economy row's label: "Miles Per Gallon" in either gallon, else the
// measure's name ("L/100 km"), which fits the label's sixteen places where
// its long name would not.
std::string EconomyLabel(const VehicleUnits& units) {
  if (units.economy == EconomyUnit::MilesPerGallon) return "Miles Per Gallon";
  return std::string(NamesOf(units).economy);
}

std::vector<MonthLine> FuelMileageLines(const VehicleData& vehicle, const RangeTotals& totals) {
  using enum MonthLineKind;
  const Wording wording = UnitWording(vehicle.units);
  // The odometer row is a reading, not an amount, so it has no total. The distance row under it is
  // summed over the range.
  std::vector<MonthLine> lines{
      RowOf("Odometer @ EOM", ValueSource::Record, MonthRecord::kOdometerPosition, 10, kMilesColumnMask,
            RowTotal::None, false),
      LineOf(Empty),
      LineOf(Empty),
      LineOf(StopCheck),
      RowOf(Reworded("Miles Driven", wording), ValueSource::Totals, kMilesDrivenPosition, 10,
            kMilesColumnMask, RowTotal::TotalSum, false),
      LineOf(Empty),
  };
  // Classes count from 1 and kClassLabels is indexed by c itself, so its entry 0 is not used here.
  // Each class is summed from the record's fields, whereas the distance above is summed from the
  // computed totals.
  for (int c = 1; c <= kClassCount; ++c) {
    lines.push_back(RowOf("   " + std::string(kClassLabels[static_cast<std::size_t>(c)]), ValueSource::Record,
                          MonthRecord::ClassPosition(c), 10, kMilesColumnMask, RowTotal::FieldSum, false));
  }
  lines.push_back(LineOf(Empty));
  lines.push_back(LineOf(StopCheck));
  lines.push_back(LineOf(Rule));
  lines.push_back(LineOf(Empty));
  lines.push_back(RowOf("Total Expenses", ValueSource::Totals, kTotalExpensePosition, 100, kMoneyMask,
                        RowTotal::TotalSum, true));
  // The average of the monthly figures, as the columns show them.
  lines.push_back(RowOf(Reworded("Cost Per Mile", wording), ValueSource::Totals, kCostPerMilePosition, 100,
                        kMoneyMask, RowTotal::TotalAverage, true));
  lines.push_back(LineOf(StopCheck));
  // Without fuel in the whole range both rows and their blank lines are left out. One month with
  // fuel is enough to bring them in for every month of the range.
  if (totals.fieldSum[MonthRecord::kGallonsPosition] > 0) {
    lines.push_back(LineOf(Empty));
    lines.push_back(LineOf(Empty));
    lines.push_back(RowOf("Fuel Consumed", ValueSource::Record, MonthRecord::kGallonsPosition, 1,
                          kGallonsColumnMask, RowTotal::FieldSum, false));
    // Monthly economies cannot be added up, so this row shows no total.
    lines.push_back(RowOf(EconomyLabel(vehicle.units), ValueSource::Totals, kMilesPerGallonPosition, 10,
                          kMilesColumnMask, RowTotal::None, false));
  }
  lines.push_back(LineOf(Empty));
  lines.push_back(LineOf(Rule));
  lines.push_back(LineOf(FormFeed));
  lines.push_back(LineOf(StopCheck));
  return lines;
}

constexpr MonthReport kFuelMileageReport{kFuelMileageReportTitle, "", FuelMileageLines};

}  // namespace

ReportText FuelMileageReport(const ReportRequest& request) {
  return MonthlyReportText(request, kFuelMileageReport);
}

}  // namespace vantrell
