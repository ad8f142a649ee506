// The dry run of an import from another tracker names the fuel in the
// vehicle's unit.
#include "cli/import_dry_run.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/us_unit_words.h"
#include "vehicle/recompute.h"
#include "vehicle/vehicle_units.h"

namespace vantrell {
namespace {

TEST(ImportDryRunTest, TheFuelIsNamedInTheVehiclesUnit) {
  struct Case {
    const char* units;
    std::string month;  // the line of the month
    std::string route;  // the line of the fill-ups
    std::string charges;
  };
  // clang-format off
  const Case cases[] = {
      {"mi gal MPG $", "2024-03  odometer 1,234.5  gallons 12  Fuel 45.00\n", "fill-ups: 2 records -> gallons and Fuel\n",
       "their volume is not counted as gallons\n"},
      {"km L L/100km EUR", "2024-03  odometer 1,234.5  litres 12  Fuel 45.00\n", "fill-ups: 2 records -> litres and Fuel\n",
       "their volume is not counted as litres\n"},
  };
  // clang-format on
  for (const Case& c : cases) {
    auto vehicle = std::make_unique<VehicleData>();
    InitNewVehicle(*vehicle);
    vehicle->units = ReadUnitsWords(c.units).units.value_or(VehicleUnits{});
    const MonthIndex march2024 = (2024 - kFirstYear) * 12 + 2;
    MonthRecord& month = vehicle->months[static_cast<std::size_t>(march2024)];
    month.odometer = 12345;
    month.gallons = 12;
    month.expense[0] = 4500;
    TrackerImport imported;
    imported.formats = {TrackerFormat::kFuelly};
    imported.months.months.push_back(ImportedMonth{.month = march2024});
    ImportRoute fillUps;
    fillUps.label = "fill-ups";
    fillUps.records = 2;
    fillUps.category = 0;
    fillUps.gallons = true;
    imported.months.routes.push_back(fillUps);
    imported.months.charges = 1;
    const std::string text = ImportDryRunText(imported, *vehicle, true, {"fuelly.csv"});
    EXPECT_NE(text.find("\n" + c.month), std::string::npos) << c.units << "\n" << text;
    EXPECT_NE(text.find("\n" + c.route), std::string::npos) << c.units << "\n" << text;
    EXPECT_NE(text.find(c.charges), std::string::npos) << c.units << "\n" << text;
    if (!vehicle->units.InGallons()) {
      EXPECT_EQ(test_support::UsUnitWords(text), std::vector<std::string>{}) << text;
    }
  }
}

}  // namespace
}  // namespace vantrell
