#include "figures/fleet_columns.h"

#include "vehicle/formatting.h"

namespace vantrell {

std::string_view FleetColumnsHeading() {
  return "Months       Miles     Gallons      Total Cost $/Mile   $/Day   MPG";
}

std::string FleetColumnsText(const FleetFigures& row) {
  std::string text(1, ' ');
  text += FormatNumber(row.monthsWithData, 1, kMonthCountMask);
  text += ' ';
  text += FormatNumber(row.miles, 10, kWideWholeMask);
  text += ' ';
  text += FormatNumber(row.gallons, 1, kWideWholeMask);
  text += ' ';
  // The blank before the amount takes the dollar sign.
  std::string cost(1, ' ');
  cost += FormatNumber(row.cost, 100, kWideMoneyMask);
  text += AddDollarSign(cost);
  text += ' ';
  text += FormatNumber(row.costPerMile, 100, kCostPerMileMask);
  text += ' ';
  text += FormatNumber(row.costPerDay, 100, kCostPerDayMask);
  text += ' ';
  text += FormatNumber(row.milesPerGallon, 10, kMilesPerGallonMask);
  return text;
}

}  // namespace vantrell
