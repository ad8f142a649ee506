#include "figures/chart_figures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "figures/compute_range_totals.h"
#include "support/metric_chart_vehicle.h"
#include "support/month_index.h"
#include "vehicle/recompute.h"

namespace vantrell {
namespace {

using test_support::Month;

constexpr int kPlotColumns = 70;

// A vehicle with every month of 1980..2019 driven and some holes: every
// seventh month without fuel bought, every fifth without an expense, every
// eleventh with nothing entered at all (its miles then fall to the month
// after). The figures differ from month to month so that a period taken one
// month off gives other figures.
std::unique_ptr<VehicleData> FortyYearVehicle() {
  auto vehicle = std::make_unique<VehicleData>();
  InitNewVehicle(*vehicle);
  vehicle->purchaseOdometer = 100000;
  std::int32_t odometer = 100000;
  for (MonthIndex m = Month(1980, 1); m <= Month(2019, 12); ++m) {
    MonthRecord& record = vehicle->months[static_cast<std::size_t>(m)];
    odometer += 5000 + (m * 37) % 4000;
    if (m % 11 == 0) continue;
    record.odometer = odometer;
    if (m % 7 != 3) record.gallons = 20 + m % 13;
    if (m % 5 != 2) record.expense[0] = 4000 + (m * 53) % 9000;
    if (m % 3 == 0) record.expense[3] = 1500;
  }
  RecomputeAll(*vehicle);
  return vehicle;
}

// The measure as the summary pages give it over months first..last.
std::int64_t SummaryFigure(const VehicleData& vehicle, MonthIndex first, MonthIndex last,
                           ChartMeasure measure) {
  RangeTotals totals;
  ComputeRangeTotals(vehicle, first, last, totals);
  const std::int64_t cost = totals.totalSum[kTotalExpensePosition];
  const std::int64_t miles = totals.totalSum[kMilesDrivenPosition];
  const std::int64_t gallons = totals.fieldSum[MonthRecord::kGallonsPosition];
  switch (measure) {
    case ChartMeasure::Cost: return cost;
    case ChartMeasure::Miles: return miles;
    case ChartMeasure::CostPerMile: return cost > 0 && miles > 0 ? cost * 10 / miles : NO_VALUE;
    case ChartMeasure::MilesPerGallon: return miles > 0 && gallons > 0 ? miles / gallons : NO_VALUE;
  }
  return NO_VALUE;
}

struct RangeCase {
  std::string name;
  MonthIndex first;
  int months;
  ChartPeriodKind kind;
  int periods;
  int monthsPerPeriod;
};

class ChartPeriodsTest : public ::testing::TestWithParam<RangeCase> {};

// The periods are calendar months, quarters or years laid end to end over
// exactly the range, and each one's figure is the summary of its months.
TEST_P(ChartPeriodsTest, PeriodsAreCalendarSpansWithTheSummaryOfTheirMonths) {
  const RangeCase& c = GetParam();
  const auto vehicle = FortyYearVehicle();
  const auto last = static_cast<MonthIndex>(c.first + c.months - 1);
  for (const ChartMeasure measure :
       {ChartMeasure::Cost, ChartMeasure::CostPerMile, ChartMeasure::MilesPerGallon, ChartMeasure::Miles}) {
    SCOPED_TRACE(std::string(ChartMeasureName(measure)));
    const ChartFigures figures = ComputeChartFigures(*vehicle, c.first, last, measure, kPlotColumns);
    EXPECT_EQ(figures.kind, c.kind);
    ASSERT_EQ(static_cast<int>(figures.periods.size()), c.periods);
    EXPECT_EQ(figures.periods.front().first, c.first);
    EXPECT_EQ(figures.periods.back().last, last);
    for (std::size_t i = 0; i < figures.periods.size(); ++i) {
      const ChartPeriod& p = figures.periods[i];
      if (i > 0) {
        EXPECT_EQ(p.first, figures.periods[i - 1].last + 1);
      }
      // Within one calendar span; whole unless cut by the range's ends.
      EXPECT_EQ(p.first / c.monthsPerPeriod, p.last / c.monthsPerPeriod);
      if (p.first != c.first) {
        EXPECT_EQ(p.first % c.monthsPerPeriod, 0);
      }
      if (p.last != last) {
        EXPECT_EQ(p.last % c.monthsPerPeriod, c.monthsPerPeriod - 1);
      }
      EXPECT_EQ(p.value, SummaryFigure(*vehicle, p.first, p.last, measure)) << "period " << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, ChartPeriodsTest,
    ::testing::Values(RangeCase{"TwelveMonths", Month(2003, 5), 12, ChartPeriodKind::Month, 12, 1},
                      // 100 months from February: 34 quarters, the first and
                      // last of them cut.
                      RangeCase{"HundredMonths", Month(1990, 2), 100, ChartPeriodKind::Quarter, 34, 3},
                      RangeCase{"FortyYears", Month(1980, 1), 480, ChartPeriodKind::Year, 40, 12},
                      // 70 months still stand one to a column, 71 do not.
                      RangeCase{"AsManyMonthsAsColumns", Month(1984, 1), 70, ChartPeriodKind::Month, 70, 1},
                      RangeCase{"OneMonthMore", Month(1984, 1), 71, ChartPeriodKind::Quarter, 24, 3}),
    [](const auto& param) { return param.param.name; });

// The average is the range's own figure, best and worst go by the
// measure's sense, and a period without the data is a gap, not a zero.
TEST(ChartFiguresTest, AverageBestWorstAndGapsOfASmallRange) {
  auto vehicle = std::make_unique<VehicleData>();
  InitNewVehicle(*vehicle);
  vehicle->purchaseOdometer = 0;
  struct MonthEntry {
    int month;
    std::int32_t odometer, gallons, cost;
  };
  // clang-format off
  const MonthEntry entries[] = {
      // month   odometer  gallons  cost (cents)
      {1,        3000,     10,      5000},    // 300.0 mi, 30.0 mpg, 16 c/mi
      {2,        NO_VALUE, NO_VALUE, NO_VALUE},  // nothing: a gap in every measure
      {3,        7000,     40,      NO_VALUE},  // 400.0 mi, 10.0 mpg, no cost
      {4,        8000,     NO_VALUE, 20000},  // 100.0 mi, no fuel, 200 c/mi
  };
  // clang-format on
  for (const MonthEntry& e : entries) {
    MonthRecord& record = vehicle->months[static_cast<std::size_t>(Month(2010, e.month))];
    record.odometer = e.odometer;
    record.gallons = e.gallons;
    record.expense[0] = e.cost;
  }
  RecomputeAll(*vehicle);

  struct Expected {
    ChartMeasure measure;
    std::vector<std::int64_t> values;
    std::int64_t average;
    int best, worst;
  };
  // clang-format off
  const Expected cases[] = {
      {ChartMeasure::Cost,           {5000, NO_VALUE, NO_VALUE, 20000}, 25000 / 2, 0, 3},
      // 25000 cents over 800.0 miles, not the mean of 16 and 200.
      {ChartMeasure::CostPerMile,    {16, NO_VALUE, NO_VALUE, 200},     250000 / 8000, 0, 3},
      // 8000 tenths over 50 gallons, not the mean of 30 and 10.
      {ChartMeasure::MilesPerGallon, {300, NO_VALUE, 100, NO_VALUE},    8000 / 50, 0, 2},
      {ChartMeasure::Miles,          {3000, NO_VALUE, 4000, 1000},      8000 / 3, 2, 3},
  };
  // clang-format on
  for (const Expected& e : cases) {
    SCOPED_TRACE(std::string(ChartMeasureName(e.measure)));
    const ChartFigures figures =
        ComputeChartFigures(*vehicle, Month(2010, 1), Month(2010, 4), e.measure, kPlotColumns);
    ASSERT_EQ(figures.periods.size(), e.values.size());
    for (std::size_t i = 0; i < e.values.size(); ++i) EXPECT_EQ(figures.periods[i].value, e.values[i]) << i;
    EXPECT_EQ(figures.average, e.average);
    EXPECT_EQ(figures.best, e.best);
    EXPECT_EQ(figures.worst, e.worst);
  }
}

// The economy of each period and of the range is worked out in the
// vehicle's units from its distance and fuel, and best and worst follow
// the unit's sense: for litres per 100 km the least is the best.
TEST(ChartFiguresTest, EconomyInTheVehiclesUnitsWithItsOwnBest) {
  struct Case {
    const char* name;
    VehicleUnits units;
    std::vector<std::int64_t> values;
    std::int64_t average;
    int best, worst;
  };
  // Made by a call, not as nested braces, which GCC 12's optimiser takes
  // for an uninitialised string and fails the Release build on.
  const auto Units = [](DistanceUnit d, FuelUnit f, EconomyUnit e) { return VehicleUnits{d, f, e, "EUR"}; };
  // clang-format off
  const Case cases[] = {
      {"L/100 km", test_support::MetricChartUnits(), {80, 50, 90, NO_VALUE}, 66, 1, 2},
      {"km/L",     Units(DistanceUnit::Kilometres, FuelUnit::Litres, EconomyUnit::KmPerLitre),
                   {125, 200, 111, NO_VALUE}, 150, 1, 2},
      // The same numbers as miles: 500.0 mi is 804.672 km, 40 L over it
      // 4.97 L/100 km.
      {"miles, L/100 km", Units(DistanceUnit::Miles, FuelUnit::Litres, EconomyUnit::LitresPer100Km),
                   {49, 31, 55, NO_VALUE}, 41, 1, 2},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto vehicle = std::make_unique<VehicleData>();
    test_support::FillMetricChartVehicle(*vehicle, c.units);
    const ChartFigures figures =
        ComputeChartFigures(*vehicle, test_support::kMetricChartFirst, test_support::kMetricChartLast,
                            ChartMeasure::MilesPerGallon, kPlotColumns);
    EXPECT_EQ(figures.units, c.units);
    ASSERT_EQ(figures.periods.size(), c.values.size());
    for (std::size_t i = 0; i < c.values.size(); ++i) EXPECT_EQ(figures.periods[i].value, c.values[i]) << i;
    EXPECT_EQ(figures.average, c.average);
    EXPECT_EQ(figures.best, c.best);
    EXPECT_EQ(figures.worst, c.worst);
  }
}

TEST(ChartFiguresTest, ARangeWithoutDataOrMonthsHasNoAverageBestOrWorst) {
  auto vehicle = std::make_unique<VehicleData>();
  InitNewVehicle(*vehicle);
  const ChartFigures empty =
      ComputeChartFigures(*vehicle, Month(2000, 1), Month(2000, 6), ChartMeasure::Cost, 70);
  EXPECT_EQ(empty.periods.size(), 6u);
  for (const ChartPeriod& p : empty.periods) EXPECT_EQ(p.value, NO_VALUE);
  EXPECT_EQ(empty.average, NO_VALUE);
  EXPECT_EQ(empty.best, -1);
  EXPECT_EQ(empty.worst, -1);
  const ChartFigures none = ComputeChartFigures(*vehicle, NO_MONTH, NO_MONTH, ChartMeasure::Miles, 70);
  EXPECT_TRUE(none.periods.empty());
}

// Equal figures: the earliest period is both best and worst.
TEST(ChartFiguresTest, TiesGoToTheEarliestPeriod) {
  auto vehicle = std::make_unique<VehicleData>();
  InitNewVehicle(*vehicle);
  for (int month = 1; month <= 3; ++month)
    vehicle->months[static_cast<std::size_t>(Month(2010, month))].expense[0] = 700;
  RecomputeAll(*vehicle);
  const ChartFigures figures =
      ComputeChartFigures(*vehicle, Month(2010, 1), Month(2010, 3), ChartMeasure::Cost, 70);
  EXPECT_EQ(figures.best, 0);
  EXPECT_EQ(figures.worst, 0);
  EXPECT_EQ(figures.average, 700);
}

TEST(ChartScaleTest, TopIsTheRoundNumberAtOrAboveTheMaximum) {
  struct Case {
    std::int64_t maximum;
    ChartScale scale;
  };
  // clang-format off
  const Case cases[] = {
      {NO_VALUE,   {10, 5}},
      {0,          {10, 5}},
      {1,          {10, 5}},
      {10,         {10, 5}},
      {11,         {20, 4}},
      {20,         {20, 4}},
      {21,         {50, 5}},
      {50,         {50, 5}},
      {51,         {100, 5}},
      {12345,      {20000, 4}},
      {199999,     {200000, 4}},
      {200001,     {500000, 5}},
      {999999999,  {1000000000, 5}},
      {5000000000000000000, {5000000000000000000, 5}},
      {INT64_MAX,  {5000000000000000000, 5}},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(ChartScaleFor(c.maximum), c.scale) << c.maximum;
}

TEST(ChartMeasureTest, NamesReadBack) {
  for (const ChartMeasure m :
       {ChartMeasure::Cost, ChartMeasure::CostPerMile, ChartMeasure::MilesPerGallon, ChartMeasure::Miles}) {
    ChartMeasure read = ChartMeasure::Cost;
    ASSERT_TRUE(ParseChartMeasure(ChartMeasureName(m), read));
    EXPECT_EQ(read, m);
  }
  ChartMeasure read = ChartMeasure::Miles;
  EXPECT_FALSE(ParseChartMeasure("Cost", read));
  EXPECT_FALSE(ParseChartMeasure("", read));
  EXPECT_EQ(read, ChartMeasure::Miles);
}

}  // namespace
}  // namespace vantrell
