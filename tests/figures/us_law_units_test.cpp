// The figures of US tax law for a vehicle in other units: the business-use
// lines and share are the vehicle's own, the methods are worked only in
// miles and US dollars, and the depreciation limits bind only in dollars.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "figures/business_use.h"
#include "figures/depreciation.h"
#include "support/month_index.h"
#include "vehicle/recompute.h"

namespace vantrell {
namespace {

using test_support::Month;

const VehicleUnits kMetricEuro{DistanceUnit::Kilometres, FuelUnit::Litres, EconomyUnit::LitresPer100Km,
                               "EUR"};
const VehicleUnits kMilesPounds{DistanceUnit::Miles, FuelUnit::ImperialGallons, EconomyUnit::MilesPerGallon,
                                "GBP"};
const VehicleUnits kKmDollars{DistanceUnit::Kilometres, FuelUnit::Litres, EconomyUnit::KmPerLitre, ""};
const VehicleUnits kMilesUsd{DistanceUnit::Miles, FuelUnit::UsGallons, EconomyUnit::MilesPerGallon, "USD"};

// 2020: 1,000.0 business and 3,000.0 personal of the odometer's 5,000.0,
// $400.00 of fuel and $20.00 of tolls; a $60,000.00 car bought in May 2018
// writes off 12,000.00 in 2020, over that year's limit of 9,600.
std::unique_ptr<VehicleData> Vehicle(const VehicleUnits& units) {
  auto vehicle = std::make_unique<VehicleData>();
  InitNewVehicle(*vehicle);
  vehicle->units = units;
  vehicle->categoryNames[1].Set("Tolls");
  MonthRecord& april = vehicle->months[static_cast<std::size_t>(Month(2020, 4))];
  april.odometer = 50000;
  april.classMiles[1] = 10000;
  april.classMiles[3] = 30000;
  april.expense[0] = 40000;
  april.expense[1] = 2000;
  vehicle->purchasePrice = 6000000;
  vehicle->purchaseDate = Month(2018, 5);
  RecomputeAll(*vehicle);
  return vehicle;
}

TEST(UsLawUnits, BusinessUseHasItsLinesAndShareInAnyUnitsAndItsMethodsInMilesAndDollars) {
  struct Case {
    const char* name;
    VehicleUnits units;
    bool methods;
  };
  const std::vector<Case> cases = {
      {"miles and the dollar sign", VehicleUnits{}, true},
      {"miles and USD", kMilesUsd, true},
      {"km and EUR", kMetricEuro, false},
      {"miles and GBP", kMilesPounds, false},
      {"km and the dollar sign", kKmDollars, false},
  };
  for (const Case& c : cases) {
    const BusinessUse use = ComputeBusinessUse(*Vehicle(c.units), Month(2020, 1), Month(2020, 12));
    EXPECT_EQ(use.methods, c.methods) << c.name;
    ASSERT_EQ(use.years.size(), 1u) << c.name;
    const BusinessUseYear& year = use.years[0];
    EXPECT_EQ(year.businessMiles, 10000) << c.name;
    EXPECT_EQ(year.otherMiles, 40000) << c.name;  // personal and the 1,000.0 in no class
    EXPECT_EQ(year.unclassifiedMiles, 10000) << c.name;
    EXPECT_EQ(year.totalMiles, 50000) << c.name;
    EXPECT_TRUE(year.hasShare) << c.name;
    EXPECT_EQ(year.shareTenths, 200) << c.name;
    if (c.methods) {
      // 1,000.0 miles at 57.5 cents and a fifth of the tolls; a fifth of the
      // $420.00 and of the 9,600 the depreciation is held to.
      EXPECT_EQ(year.standardMileage, 57500 + 400) << c.name;
      EXPECT_EQ(year.actualExpense, 8400 + 192000) << c.name;
      EXPECT_TRUE(year.depreciationLimited) << c.name;
      EXPECT_EQ(year.larger, LargerMethod::ActualExpense) << c.name;
    } else {
      // Nothing of a rate per mile in dollars is put to these units.
      EXPECT_TRUE(year.rateParts.empty()) << c.name;
      EXPECT_EQ(year.mileageAmount, 0) << c.name;
      EXPECT_EQ(year.standardMileage, 0) << c.name;
      EXPECT_EQ(year.actualExpense, 0) << c.name;
      EXPECT_EQ(year.depreciation, 0) << c.name;
      EXPECT_EQ(year.larger, LargerMethod::Neither) << c.name;
    }
  }
}

TEST(UsLawUnits, TheDepreciationLimitsBindOnlyInDollars) {
  // The $60,000.00 car of May 2018 is over its limit in 2020 to 2023.
  const std::vector<bool> usFlags = {false, false, true, true, true, true};
  struct Case {
    const char* name;
    VehicleUnits units;
    bool limited;
  };
  const std::vector<Case> cases = {
      {"the dollar sign", VehicleUnits{}, true},
      {"USD", kMilesUsd, true},
      {"km and the dollar sign", kKmDollars, true},
      {"EUR", kMetricEuro, false},
      {"GBP", kMilesPounds, false},
  };
  const DepreciationRows us = DepreciationSchedule(6000000, Month(2018, 5));
  for (const Case& c : cases) {
    const DepreciationRows rows = DepreciationSchedule(*Vehicle(c.units));
    for (std::size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i].year, us[i].year) << c.name << ", year " << i + 1;
      EXPECT_EQ(rows[i].amount, us[i].amount) << c.name << ", year " << i + 1;
      EXPECT_EQ(rows[i].adjusted, us[i].adjusted) << c.name << ", year " << i + 1;
      EXPECT_EQ(rows[i].overLimit, c.limited && usFlags[i]) << c.name << ", year " << i + 1;
      EXPECT_EQ(rows[i].limit, c.limited ? us[i].limit : 0) << c.name << ", year " << i + 1;
    }
  }
}

}  // namespace
}  // namespace vantrell
