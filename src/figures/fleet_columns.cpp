#include "figures/fleet_columns.h"

#include "vehicle/formatting.h"

namespace vantrell {

namespace {

// The columns, each with the blank that leads it.
constexpr std::string_view kMonthsMask = "#,###";
constexpr std::string_view kFleetMilesMask = "###,###,###";
constexpr std::string_view kFleetGallonsMask = "###,###,###";
constexpr std::string_view kCostMask = "###,###,###.##";
constexpr std::string_view kCostPerMileMask = "###.##";
constexpr std::string_view kCostPerDayMask = "####.##";
constexpr std::string_view kMpgMask = "###.#";

}  // namespace

std::string_view FleetColumnsHeading() {
  return "Months       Miles     Gallons      Total Cost $/Mile   $/Day   MPG";
}

std::string FleetColumnsText(const FleetFigures& row) {
  std::string text(1, ' ');
  text += FormatNumber(row.monthsWithData, 1, kMonthsMask);
  text += ' ';
  text += FormatNumber(row.miles, 10, kFleetMilesMask);
  text += ' ';
  text += FormatNumber(row.gallons, 1, kFleetGallonsMask);
  text += ' ';
  // The blank before the amount takes the dollar sign.
  text += AddDollarSign(" " + FormatNumber(row.cost, 100, kCostMask));
  text += ' ';
  text += FormatNumber(row.costPerMile, 100, kCostPerMileMask);
  text += ' ';
  text += FormatNumber(row.costPerDay, 100, kCostPerDayMask);
  text += ' ';
  text += FormatNumber(row.milesPerGallon, 10, kMpgMask);
  return text;
}

}  // namespace vantrell
