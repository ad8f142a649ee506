/*
 * Pins the rule that US law applies to a vehicle kept in both miles and US dollars, whatever its
 * fuel and economy units.
 */
#include "vehicle/us_law.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantrell {
namespace {

TEST(UsLaw, DollarsAreTheSignOrTheCodeAndTheLawWantsMilesToo) {
  struct Case {
    VehicleUnits units;
    bool dollars;
    bool law;
  };
  // An empty currency code stands for the dollar sign and counts as US dollars just like "USD";
  // "CAD" does not. Dollars with kilometres satisfy the first check but not the second, so the two
  // expected columns part on those rows.
  const std::vector<Case> cases = {
      {VehicleUnits{}, true, true},
      {{DistanceUnit::Miles, FuelUnit::UsGallons, EconomyUnit::MilesPerGallon, "USD"}, true, true},
      // The fuel and its economy are no part of the rule.
      {{DistanceUnit::Miles, FuelUnit::Litres, EconomyUnit::LitresPer100Km, ""}, true, true},
      {{DistanceUnit::Miles, FuelUnit::ImperialGallons, EconomyUnit::MilesPerGallon, "GBP"}, false, false},
      {{DistanceUnit::Miles, FuelUnit::UsGallons, EconomyUnit::MilesPerGallon, "CAD"}, false, false},
      {{DistanceUnit::Kilometres, FuelUnit::Litres, EconomyUnit::KmPerLitre, ""}, true, false},
      {{DistanceUnit::Kilometres, FuelUnit::Litres, EconomyUnit::LitresPer100Km, "USD"}, true, false},
      {{DistanceUnit::Kilometres, FuelUnit::Litres, EconomyUnit::LitresPer100Km, "EUR"}, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UsesUsDollars(c.units), c.dollars) << UnitsWords(c.units);
    EXPECT_EQ(UsesUsLaw(c.units), c.law) << UnitsWords(c.units);
  }
}

}  // namespace
}  // namespace vantrell
