#include "figures/fleet_summary.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "figures/fleet_columns.h"
#include "support/month_index.h"
#include "support/us_unit_words.h"
#include "vehicle/recompute.h"

namespace vantrell {
namespace {

using test_support::Month;

struct MonthEntry {
  MonthIndex month;
  std::int32_t odometer;  // tenths
  std::int32_t gallons;
  std::int32_t fuelCents;   // category 1
  std::int32_t otherCents;  // category 7
};

std::unique_ptr<VehicleData> Vehicle(std::int32_t purchaseOdometer, const std::vector<MonthEntry>& entries,
                                     const VehicleUnits& units = {}) {
  auto vehicle = std::make_unique<VehicleData>();
  InitNewVehicle(*vehicle);
  vehicle->units = units;
  vehicle->purchaseDate = Month(2020, 1);
  vehicle->purchaseOdometer = purchaseOdometer;
  for (const MonthEntry& e : entries) {
    MonthRecord& record = vehicle->months[static_cast<std::size_t>(e.month)];
    record.odometer = e.odometer;
    if (e.gallons) record.gallons = e.gallons;
    if (e.fuelCents) record.expense[0] = e.fuelCents;
    if (e.otherCents) record.expense[6] = e.otherCents;
  }
  RecomputeAll(*vehicle);
  return vehicle;
}

// Three vehicles whose months overlap: A in January to March 2020, B in
// February to April 2020, C in March 2020 only, without fuel.
class FleetSummaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    a = SeriesOf(*Vehicle(10000, {{Month(2020, 1), 20000, 30, 9000, 0},
                                  {Month(2020, 2), 30000, 40, 12000, 5000},
                                  {Month(2020, 3), 35000, 20, 6000, 0}}));
    b = SeriesOf(*Vehicle(0, {{Month(2020, 2), 4000, 15, 4500, 0},
                              {Month(2020, 3), 9000, 0, 0, 100000},
                              {Month(2020, 4), 12000, 10, 3000, 0}}));
    c = SeriesOf(*Vehicle(50000, {{Month(2020, 3), 51234, 0, 0, 2500}}));
  }
  VehicleSeries a, b, c;
};

TEST_F(FleetSummaryTest, EachVehicleOverTheRangeAndTheTotalRow) {
  const MonthIndex first = Month(2020, 2);
  const MonthIndex last = Month(2020, 3);
  // February and March 2020: 29 + 31 = 60 days.
  struct Expected {
    const VehicleSeries* series;
    int months;
    std::int64_t miles, gallons, cost, costPerMile, costPerDay, mpg;
  };
  // A: 1,000.0 + 500.0 miles, 60 gallons, $170 + $60 = $230.00.
  // B: 400.0 + 500.0 miles, 15 gallons, $45 + $1,000 = $1,045.00.
  // C: 123.4 miles, no gallons, $25.00.
  const Expected cases[] = {
      {&a, 2, 15000, 60, 23000, 23000 * 10 / 15000, 23000 / 60, 15000 / 60},
      {&b, 2, 9000, 15, 104500, 104500 * 10 / 9000, 104500 / 60, 9000 / 15},
      {&c, 1, 1234, NO_VALUE, 2500, 2500 * 10 / 1234, 2500 / 60, NO_VALUE},
  };
  for (const Expected& e : cases) {
    const FleetFigures row = FiguresOver(*e.series, first, last);
    EXPECT_EQ(row.monthsWithData, e.months);
    EXPECT_EQ(row.miles, e.miles);
    EXPECT_EQ(row.gallons, e.gallons);
    EXPECT_EQ(row.cost, e.cost);
    EXPECT_EQ(row.costPerMile, e.costPerMile);
    EXPECT_EQ(row.costPerDay, e.costPerDay);
    EXPECT_EQ(row.milesPerGallon, e.mpg);
  }
  const FleetFigures total = TotalOf({&a, &b, &c}, first, last);
  // February and March, each with data in some vehicle.
  EXPECT_EQ(total.monthsWithData, 2);
  EXPECT_EQ(total.miles, 25234);
  EXPECT_EQ(total.gallons, 75);
  EXPECT_EQ(total.cost, 130000);
  // Rates from the sums, never an average of the rows' rates.
  EXPECT_EQ(total.costPerMile, 130000 * 10 / 25234);
  EXPECT_EQ(total.costPerDay, 130000 / 60);
  EXPECT_EQ(total.milesPerGallon, 25234 / 75);
}

TEST_F(FleetSummaryTest, ARangeWithoutAVehiclesMonthsLeavesItsSumsBlank) {
  const FleetFigures row = FiguresOver(c, Month(2020, 4), Month(2020, 4));
  EXPECT_EQ(row.monthsWithData, 0);
  EXPECT_EQ(row.miles, NO_VALUE);
  EXPECT_EQ(row.cost, NO_VALUE);
  EXPECT_EQ(row.costPerMile, NO_VALUE);
  EXPECT_EQ(row.milesPerGallon, NO_VALUE);
  // As on the expense summary, a range without expenses costs nothing a day.
  EXPECT_EQ(row.costPerDay, 0);
}

TEST_F(FleetSummaryTest, TheDefaultRangeIsTheMonthsWithDataOfAnyVehicle) {
  const VehicleSeries none;
  const FleetRange range = DataRangeOf({&c, &none, &b, &a});
  EXPECT_EQ(range.first, Month(2020, 1));
  EXPECT_EQ(range.last, Month(2020, 4));
  const FleetRange empty = DataRangeOf({&none});
  EXPECT_EQ(empty.first, NO_MONTH);
  EXPECT_EQ(empty.last, NO_MONTH);
}

// Units made by a call, not as nested braces in a table, which GCC 12's
// optimiser takes for an uninitialised string.
VehicleUnits Units(DistanceUnit distance = DistanceUnit::Miles, FuelUnit fuel = FuelUnit::UsGallons,
                   EconomyUnit economy = EconomyUnit::MilesPerGallon, std::string currency = "") {
  VehicleUnits units;
  units.distance = distance;
  units.fuel = fuel;
  units.economy = economy;
  units.currency = std::move(currency);
  return units;
}

const VehicleUnits kMetric =
    Units(DistanceUnit::Kilometres, FuelUnit::Litres, EconomyUnit::LitresPer100Km, "EUR");

TEST(FleetSummary, EconomyIsInTheVehiclesOwnUnitFromItsSums) {
  // 500.0 and 500.0 in the distance unit, 40 and 35 units of fuel.
  const std::vector<MonthEntry> months = {{Month(2020, 1), 5000, 40, 6000, 0},
                                          {Month(2020, 2), 10000, 35, 5000, 0}};
  struct Case {
    const char* name;
    VehicleUnits units;
    std::int64_t economy;  // tenths
  };
  const Case cases[] = {
      {"miles per US gallon", Units(), 10000 / 75},
      {"litres per 100 km: litres x 10,000 / tenths of a km", kMetric, 75 * 10000 / 10000},
      {"km per litre",
       {DistanceUnit::Kilometres, FuelUnit::Litres, EconomyUnit::KmPerLitre, "SEK"},
       10000 / 75},
      // 1,000 km is 621.37 miles, over 75 of the gallons themselves.
      {"kilometres on imperial gallons in MPG",
       {DistanceUnit::Kilometres, FuelUnit::ImperialGallons, EconomyUnit::MilesPerGallon, "GBP"},
       82},
  };
  for (const Case& c : cases) {
    const VehicleSeries series = SeriesOf(*Vehicle(0, months, c.units));
    const FleetFigures row = FiguresOver(series, Month(2020, 1), Month(2020, 2));
    EXPECT_EQ(row.units, c.units) << c.name;
    EXPECT_EQ(row.miles, 10000) << c.name;
    EXPECT_EQ(row.gallons, 75) << c.name;
    EXPECT_EQ(row.milesPerGallon, c.economy) << c.name;
    // Cost per unit of distance as cost per mile always was.
    EXPECT_EQ(row.costPerMile, 11000 * 10 / 10000) << c.name;
  }
}

TEST(FleetSummary, TheTotalOfMetricVehiclesTakesItsEconomyFromTheSums) {
  // 1,000.0 km on 75 L (7.5 L/100 km) and 500.0 km on 60 L (12.0).
  const VehicleSeries a = SeriesOf(*Vehicle(0, {{Month(2020, 1), 10000, 75, 9000, 0}}, kMetric));
  const VehicleSeries b = SeriesOf(*Vehicle(0, {{Month(2020, 1), 5000, 60, 7000, 0}}, kMetric));
  EXPECT_EQ(FiguresOver(a, Month(2020, 1), Month(2020, 1)).milesPerGallon, 75);
  EXPECT_EQ(FiguresOver(b, Month(2020, 1), Month(2020, 1)).milesPerGallon, 120);
  const FleetFigures total = TotalOf({&a, &b}, Month(2020, 1), Month(2020, 1));
  EXPECT_EQ(total.units, kMetric);
  EXPECT_EQ(total.miles, 15000);
  EXPECT_EQ(total.gallons, 135);
  // 135 L over 1,500.0 km: 9.0, not the 9.75 of the rows' average.
  EXPECT_EQ(total.milesPerGallon, 90);
}

TEST(FleetSummary, AMonthWhoseExpensesPassItsCellCountsWhole) {
  auto vehicle = std::make_unique<VehicleData>();
  InitNewVehicle(*vehicle);
  MonthRecord& record = vehicle->months[static_cast<std::size_t>(Month(2021, 6))];
  for (auto& expense : record.expense) expense = 2'000'000'000;
  RecomputeAll(*vehicle);
  const FleetFigures row = FiguresOver(SeriesOf(*vehicle), Month(2021, 6), Month(2021, 6));
  EXPECT_EQ(row.cost, std::int64_t{2'000'000'000} * kCategoryCount);
}

}  // namespace
}  // namespace vantrell

namespace vantrell {
namespace {

TEST(FleetColumns, TotalsTooWideForTheirColumnsShowInWholeDollars) {
  FleetFigures row;
  row.monthsWithData = 480;
  row.miles = 60'000'000'000;  // 6,000,000,000.0 miles
  row.gallons = 200'000'000;
  row.cost = 300'000'000'000;   // $3,000,000,000.00
  row.costPerMile = 50;         // $0.50
  row.costPerDay = 40'000'000;  // $400,000.00 a day
  row.milesPerGallon = 300;
  const std::string text = FleetColumnsText(row);
  EXPECT_EQ(text.size(), FleetColumnsHeading().size());
  // The cost keeps its column; the cost per day takes the blank before it.
  EXPECT_EQ(text, "   480  Overflow   200,000,000  $3,000,000,000   0.50$400,000  30.0") << text;
  // With a currency code no amount carries the dollar sign, whole or not.
  row.units = kMetric;
  EXPECT_EQ(FleetColumnsText(row), "   480  Overflow   200,000,000   3,000,000,000   0.50 400,000  30.0");
}

TEST(FleetColumns, TheHeadingsNameTheUnitsOverTheirColumns) {
  struct Case {
    VehicleUnits units;
    std::string heading;
  };
  // clang-format off
  const Case cases[] = {
      {Units(),
       "Months       Miles     Gallons      Total Cost $/Mile   $/Day   MPG"},
      {kMetric,
       "Months  Kilometres      Litres      Cost (EUR)    /Km  /Day L/100km"},
      {Units(DistanceUnit::Kilometres, FuelUnit::Litres, EconomyUnit::KmPerLitre),
       "Months  Kilometres      Litres      Total Cost   $/Km   $/Day  km/L"},
      {Units(DistanceUnit::Miles, FuelUnit::ImperialGallons, EconomyUnit::MilesPerGallon, "GBP"),
       "Months       Miles Imp Gallons      Cost (GBP)  /Mile    /Day   MPG"},
  };
  // clang-format on
  FleetFigures row;
  row.monthsWithData = 12;
  row.miles = 123456;
  row.gallons = 789;
  row.cost = 1234567;
  row.costPerMile = 99;
  row.costPerDay = 3382;
  row.milesPerGallon = 156;
  for (const Case& c : cases) {
    const std::string heading = FleetColumnsHeading(c.units);
    EXPECT_EQ(heading, c.heading);
    row.units = c.units;
    const std::string text = FleetColumnsText(row);
    EXPECT_EQ(text.size(), heading.size()) << heading;
    // The total cost carries the dollar sign only where the units have it.
    EXPECT_EQ(text.find('$') != std::string::npos, c.units.HasDollarSign()) << text;
    if (c.units.distance == DistanceUnit::Kilometres) {
      EXPECT_TRUE(test_support::UsUnitWords(heading).empty()) << heading;
    }
  }
}

}  // namespace
}  // namespace vantrell
