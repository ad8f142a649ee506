#include "figures/fleet_columns.h"

#include "vehicle/formatting.h"

namespace vantrell {

namespace {

// A money column with its leading blank. A total of many vehicles may pass
// what the column holds: it is then shown in whole dollars, marked '$', and
// may take the leading blank as well; only where even that cannot hold it
// does it show the overflow text. The cost column always carries its '$'.
void AppendMoney(std::string& text, std::int64_t cents, std::string_view mask, bool dollarSign) {
  const SummaryMoney money = FitSummaryMoney(cents, mask, 1);
  std::string field = money.text.size() > mask.size() ? money.text : " " + money.text;
  if (dollarSign && !money.wholeDollars) field = AddDollarSign(field);
  text += field;
}

}  // namespace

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
  AppendMoney(text, row.cost, kWideMoneyMask, true);
  AppendMoney(text, row.costPerMile, kCostPerMileMask, false);
  AppendMoney(text, row.costPerDay, kCostPerDayMask, false);
  text += ' ';
  text += FormatNumber(row.milesPerGallon, 10, kMilesPerGallonMask);
  return text;
}

}  // namespace vantrell
