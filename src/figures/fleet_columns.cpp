#include "figures/fleet_columns.h"

#include <algorithm>
#include <string_view>

#include "vehicle/formatting.h"
#include "vehicle/unit_names.h"

namespace vantrell {

namespace {

// Where each column of FleetColumnsText ends (1-based): months, distance,
// fuel, total cost, cost per distance, cost per day, economy.
constexpr int kColumnEnds[] = {6, 18, 30, 46, 53, 61, 67};
constexpr int kColumnCount = static_cast<int>(std::size(kColumnEnds));

// A money column with its leading blank. A total of many vehicles may pass
// what the column holds: it is then shown whole, marked '$' for the dollar
// sign, and may take the leading blank as well; only where even that cannot
// hold it does it show the overflow text. The cost column carries its '$'
// for the dollar sign; with a currency code no amount has a sign.
void AppendMoney(std::string& text, std::int64_t cents, std::string_view mask, bool withSign,
                 const VehicleUnits& units) {
  const SummaryMoney money = FitSummaryMoney(cents, mask, 1);
  std::string field = money.text.size() > mask.size() ? money.text : " " + money.text;
  if (!units.HasDollarSign()) {
    std::replace(field.begin(), field.end(), '$', ' ');
  } else if (withSign && !money.wholeDollars) {
    field = AddDollarSign(field);
  }
  text += field;
}

// Gallons of both kinds may stand in one comparison: the imperial ones say
// so.
std::string FuelHeading(const VehicleUnits& units) {
  const std::string fuel(NamesOf(units).fuel);
  return units.fuel == FuelUnit::ImperialGallons ? "Imp " + fuel : fuel;
}

}  // namespace

std::string FleetColumnsHeading(const VehicleUnits& units) {
  const UnitNames names = NamesOf(units);
  const bool dollar = units.HasDollarSign();
  const std::string per = dollar ? "$/" : "/";
  const std::string headings[kColumnCount] = {
      "Months",
      std::string(names.distance),
      FuelHeading(units),
      dollar ? "Total Cost" : WithCurrency("Cost", units),
      per + std::string(names.perDistance),
      per + "Day",
      std::string(names.economyShort),
  };
  std::string text(static_cast<std::size_t>(kColumnEnds[kColumnCount - 1]), ' ');
  // From the right: each heading ends with its column, or further left,
  // one blank before the heading on its right.
  int limit = kColumnEnds[kColumnCount - 1];
  for (int i = kColumnCount - 1; i >= 0; --i) {
    const std::string& heading = headings[i];
    const int end = std::min(kColumnEnds[i], limit);
    const int start = std::max(end - static_cast<int>(heading.size()), 0);
    text.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start), heading, 0,
                 static_cast<std::size_t>(end - start));
    limit = start - 1;
  }
  return text;
}

std::string FleetColumnsText(const FleetFigures& row) {
  std::string text(1, ' ');
  text += FormatNumber(row.monthsWithData, 1, kMonthCountMask);
  text += ' ';
  text += FormatNumber(row.miles, 10, kWideWholeMask);
  text += ' ';
  text += FormatNumber(row.gallons, 1, kWideWholeMask);
  text += ' ';
  AppendMoney(text, row.cost, kWideMoneyMask, true, row.units);
  AppendMoney(text, row.costPerMile, kCostPerMileMask, false, row.units);
  AppendMoney(text, row.costPerDay, kCostPerDayMask, false, row.units);
  text += ' ';
  text += FormatNumber(row.milesPerGallon, 10, kMilesPerGallonMask);
  return text;
}

}  // namespace vantrell
