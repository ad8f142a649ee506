/*
 * Checks how a vehicle's monthly entries become totals, a first and last data month, and the month
 * ranges for the grid and summary. The fixture gives a test a freshly initialised vehicle; the
 * test writes entries, recomputes one month or the whole table, and reads the results back. An
 * odometer reading links the months: the caller holds it and passes it from call to call, so
 * months sharing one must be done in ascending order. Month indexes run from 0, January 1975, to
 * 1199, December 2074. Odometers and miles are in tenths, money in cents.
 */
#include "vehicle/recompute.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>

#include "vehicle/formatting.h"

namespace vantrell {
namespace {

constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();

class RecomputeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vehicle_ = std::make_unique<VehicleData>();
    // Goes in before InitNewVehicle, which keeps the current month and places the grid and summary
    // on it. Index 200 is September 1991: 16 * 12 + 8.
    vehicle_->currentMonth = 200;
    InitNewVehicle(*vehicle_);
  }

  VehicleData& v() { return *vehicle_; }
  MonthRecord& Month(int m) { return v().months[static_cast<std::size_t>(m)]; }
  const MonthTotals& Totals(int m) { return v().totals[static_cast<std::size_t>(m)]; }
  // Recomputes month m as an editor does after a change.
  std::int32_t Recompute(int m) {
    // A blank starting reading makes RecomputeMonth search back for an earlier odometer entry, and
    // failing that use the purchase odometer, so a month can be recomputed on its own. Afterwards
    // it holds the month's own odometer if there is one.
    std::int32_t reading = NO_VALUE;
    RecomputeMonth(v(), static_cast<MonthIndex>(m), reading);
    return reading;
  }

 private:
  std::unique_ptr<VehicleData> vehicle_;
};

// The purchase odometer starts at 0, so 4567 is also the distance, 456.7 miles. Cost per mile adds
// half the distance for rounding, then divides twice: (2283 + 1234500) / 4567 is 270, and 270 / 10
// is 27. Cost per day is (12345 + 15) / 30 = 412, and 4567 / 20 truncates to 228, or 22.8 miles
// per gallon.
TEST_F(RecomputeTest, AprilTotals) {
  const int april = 3;
  Month(april).odometer = 4567;
  Month(april).expense[0] = 12345;
  Month(april).gallons = 20;
  Recompute(april);
  EXPECT_EQ(Totals(april).totalExpense, 12345);
  EXPECT_EQ(Totals(april).milesDriven, 4567);
  EXPECT_EQ(Totals(april).costPerMile, 27);
  EXPECT_EQ(Totals(april).costPerDay, 412);
  EXPECT_EQ(Totals(april).milesPerGallon, 228);
}

TEST_F(RecomputeTest, CostPerDayAddsFifteenCentsWhateverTheLength) {
  struct Case {
    int month;
    std::int32_t expense;
    std::int32_t costPerDay;
  };
  const Case cases[] = {
      {3, 45, 2},    // April, 30 days: 60 / 30
      {3, 44, 1},    // 59 / 30
      {0, 100, 3},   // January, 31 days: 115 / 31
      {1, 100, 4},   // February 1975, 28 days: 115 / 28
      {13, 100, 3},  // February 1976, 29 days: 115 / 29
  };
  for (const Case& c : cases) {
    Month(c.month).expense[4] = c.expense;
    Recompute(c.month);
    EXPECT_EQ(Totals(c.month).costPerDay, c.costPerDay) << "month " << c.month;
  }
}

TEST_F(RecomputeTest, OnlyPositiveExpensesCount) {
  Month(7).expense[0] = 100;
  Month(7).expense[1] = 0;
  Month(7).expense[2] = 250;
  Recompute(7);
  EXPECT_EQ(Totals(7).totalExpense, 350);
}

TEST_F(RecomputeTest, ZeroExpensesGiveBlankTotalsAndNoData) {
  for (std::int32_t& e : Month(7).expense) e = 0;
  Recompute(7);
  // A sum of nothing but zeros is stored as blank, not as 0, and the costs derived from it are
  // blank too. The month then counts as empty and sets no first data month.
  EXPECT_EQ(Totals(7).totalExpense, NO_VALUE);
  EXPECT_EQ(Totals(7).costPerDay, NO_VALUE);
  EXPECT_EQ(Totals(7).costPerMile, NO_VALUE);
  EXPECT_TRUE(MonthIsEmpty(v(), 7));
  EXPECT_EQ(v().firstDataMonth, NO_MONTH);

  Month(7).gallons = 3;
  Recompute(7);
  EXPECT_FALSE(MonthIsEmpty(v(), 7));
  EXPECT_EQ(v().firstDataMonth, 7);
}

TEST_F(RecomputeTest, ZeroOdometerIsAReadingButNotData) {
  v().purchaseOdometer = NO_VALUE;
  Month(10).odometer = 0;
  Month(11).odometer = 500;
  std::int32_t reading = NO_VALUE;
  // Month 10's zero is kept in reading though the month counts as empty. With the purchase
  // odometer blank, month 11 has just that zero to measure from: 500 - 0 = 500.
  RecomputeMonth(v(), 10, reading);
  EXPECT_EQ(reading, 0);
  EXPECT_TRUE(MonthIsEmpty(v(), 10));
  EXPECT_EQ(v().firstDataMonth, NO_MONTH);
  RecomputeMonth(v(), 11, reading);
  EXPECT_EQ(Totals(11).milesDriven, 500);
}

TEST_F(RecomputeTest, OdometerBelowPreviousGivesNoMilesAndBecomesTheReading) {
  Month(5).odometer = 1000;
  Month(6).odometer = 900;
  Month(6).expense[0] = 500;
  Month(6).gallons = 4;
  Month(7).odometer = 950;
  std::int32_t reading = NO_VALUE;
  // One reading runs through the three months, so their order matters. Month 6 falls from 1000 to
  // 900 and gets no miles, yet 900 replaces 1000, and month 7 is then 950 - 900 = 50. Holding on
  // to 1000 would leave month 7 blank as well.
  for (int m = 5; m <= 7; ++m) RecomputeMonth(v(), static_cast<MonthIndex>(m), reading);
  EXPECT_EQ(Totals(6).milesDriven, NO_VALUE);
  EXPECT_EQ(Totals(6).costPerMile, NO_VALUE);
  EXPECT_EQ(Totals(6).milesPerGallon, NO_VALUE);
  EXPECT_EQ(Totals(6).totalExpense, 500);
  EXPECT_EQ(Totals(7).milesDriven, 50);
  EXPECT_EQ(reading, 950);
}

TEST_F(RecomputeTest, OdometerEqualToPreviousGivesZeroMiles) {
  Month(5).odometer = 1000;
  Month(6).odometer = 1000;
  Month(6).expense[0] = 500;
  Month(6).gallons = 4;
  Recompute(5);
  Recompute(6);
  // Zero miles is a valid distance, unlike the blank after a falling odometer: economy is 0 / 4 =
  // 0, while cost per mile stays blank because it would divide by zero.
  EXPECT_EQ(Totals(6).milesDriven, 0);
  EXPECT_EQ(Totals(6).costPerMile, NO_VALUE);
  EXPECT_EQ(Totals(6).milesPerGallon, 0);
  EXPECT_EQ(Totals(6).costPerDay, (500 + 15) / 31);
}

TEST_F(RecomputeTest, LookBackSkipsBlankReadings) {
  Month(2).odometer = 100;
  Month(5).odometer = 300;
  Recompute(5);
  EXPECT_EQ(Totals(5).milesDriven, 200);
}

TEST_F(RecomputeTest, PurchaseOdometerRules) {
  struct Case {
    const char* name;
    std::int32_t purchaseOdometer;
    std::int32_t odometers[3];  // months 2, 3, 4
    std::int32_t miles[3];
  };
  // In the second case 800 is above the previous 500 but still below the purchase reading of 1000,
  // so it gives no miles either. 1200 is then measured from 800, giving 400, not from the
  // purchase. In the third case nothing precedes 1500, so it just becomes the starting point for
  // 1600.
  const Case cases[] = {
      {"first reading measured from purchase", 1000, {1500, NO_VALUE, 1700}, {500, NO_VALUE, 200}},
      {"below purchase never gives miles", 1000, {500, 800, 1200}, {NO_VALUE, NO_VALUE, 400}},
      {"blank purchase odometer", NO_VALUE, {1500, 1600, NO_VALUE}, {NO_VALUE, 100, NO_VALUE}},
  };
  for (const Case& c : cases) {
    InitNewVehicle(v());
    v().purchaseOdometer = c.purchaseOdometer;
    for (int i = 0; i < 3; ++i) Month(2 + i).odometer = c.odometers[i];
    RecomputeAll(v());
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(Totals(2 + i).milesDriven, c.miles[i]) << c.name << ", month " << 2 + i;
    }
  }
}

TEST_F(RecomputeTest, MilesPerGallonNeedsValidMilesAndGallons) {
  Month(1).odometer = 300;
  Month(1).gallons = 0;
  Month(2).odometer = 200;  // below the previous reading
  Month(2).gallons = 10;
  Month(3).odometer = 500;
  Month(3).gallons = 7;
  RecomputeAll(v());
  EXPECT_EQ(Totals(1).milesPerGallon, NO_VALUE);
  EXPECT_EQ(Totals(2).milesPerGallon, NO_VALUE);
  EXPECT_EQ(Totals(3).milesPerGallon, 300 / 7);
}

// An index is (year - 1975) * 12 plus the month counted from 0, so 301 = 25 * 12 + 1 is February
// 2000, a leap year because 2000 divides by 400.
TEST(DaysInMonth, LengthsAndLeapYears) {
  struct Case {
    int month;
    int days;
  };
  // clang-format off
  const Case cases[] = {
      {0, 31},       // January 1975
      {1, 28},       // February 1975
      {3, 30},       // April 1975
      {13, 29},      // February 1976
      {25, 28},      // February 1977
      {37, 28},      // February 1978
      {61, 29},      // February 1980
      {301, 29},     // February 2000
      {479, 31},     // December 2014
      {481, 28},     // February 2015
      {1165, 29},    // February 2072
      {1189, 28},    // February 2074
      {1199, 31},    // December 2074
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(DaysInMonth(static_cast<MonthIndex>(c.month)), c.days) << "month " << c.month;
  }
}

TEST_F(RecomputeTest, FirstAndLastDataMonthFollowEdits) {
  for (int m : {10, 20, 30}) {
    Month(m).expense[0] = 100;
    Recompute(m);
  }
  EXPECT_EQ(v().firstDataMonth, 10);
  EXPECT_EQ(v().lastDataMonth, 30);

  struct Step {
    const char* name;
    int month;
    std::int32_t expense;
    int first;
    int last;
  };
  // Each step starts from the data the one before left, so the rows can't be reordered. An expense
  // of 0 empties a month just as a blank does. Emptying month 10 moves the first month straight to
  // 30, because month 20 was emptied a step earlier.
  const Step steps[] = {
      {"emptying a month inside the range", 20, NO_VALUE, 10, 30},
      {"emptying the first month", 10, 0, 30, 30},
      {"data before the first month", 5, 1, 5, 30},
      {"data after the last month", 40, 1, 5, 40},
      {"emptying the last month", 40, NO_VALUE, 5, 30},
      {"emptying the last month again", 30, NO_VALUE, 5, 5},
      {"emptying the only month", 5, NO_VALUE, NO_MONTH, NO_MONTH},
      {"data after none", 479, 1, 479, 479},
  };
  for (const Step& s : steps) {
    Month(s.month).expense[0] = s.expense;
    Recompute(s.month);
    EXPECT_EQ(v().firstDataMonth, s.first) << s.name;
    EXPECT_EQ(v().lastDataMonth, s.last) << s.name;
  }
}

TEST_F(RecomputeTest, GridWindowAndSummaryRangeAfterLoad) {
  struct Case {
    const char* name;
    int lastMonth;  // -1: no data
    int currentMonth;
    int gridFirst;
    int gridCursor;
  };
  // The window starts two months before the last data month, or the current month if there is no
  // data, with the cursor on that month: 100 gives 98 and 100. Below index 2 it starts on the
  // month itself and the cursor goes two further: 1 gives 1 and 3. The start is held at 1195 at
  // most, which leaves five months up to 1199, so 1198 gives 1195, not 1196.
  const Case cases[] = {
      {"last month 100", 100, 200, 98, 100},
      {"last month 1", 1, 200, 1, 3},
      {"last month November 2014", 478, 200, 476, 478},
      {"last month December 2014", 479, 200, 477, 479},
      {"last month January 2015", 480, 200, 478, 480},
      {"last month November 2074", 1198, 200, 1195, 1198},
      {"last month December 2074", 1199, 200, 1195, 1199},
      {"no data", -1, 200, 198, 200},
      {"no data, current month 0", -1, 0, 0, 2},
      {"no data, current month December 2014", -1, 479, 477, 479},
      {"no data, current month December 2074", -1, 1199, 1195, 1199},
  };
  for (const Case& c : cases) {
    v().currentMonth = static_cast<MonthIndex>(c.currentMonth);
    InitNewVehicle(v());
    if (c.lastMonth >= 0) {
      Month(0).classMiles[1] = 5;
      Month(c.lastMonth).gallons = 9;
    }
    RecomputeAll(v());
    EXPECT_EQ(v().gridFirstMonth, c.gridFirst) << c.name;
    EXPECT_EQ(v().gridCursorMonth, c.gridCursor) << c.name;
    if (c.lastMonth >= 0) {
      EXPECT_EQ(v().summaryFirstMonth, 0) << c.name;
      EXPECT_EQ(v().summaryLastMonth, c.lastMonth) << c.name;
    } else {
      EXPECT_EQ(v().summaryFirstMonth, c.currentMonth) << c.name;
      EXPECT_EQ(v().summaryLastMonth, c.currentMonth) << c.name;
    }
  }
}

TEST_F(RecomputeTest, RecomputeAllCarriesTheReadingAcrossBlankMonths) {
  v().purchaseOdometer = 100;
  Month(50).odometer = 400;
  Month(90).odometer = 1000;
  Month(90).expense[3] = 900;
  RecomputeAll(v());
  EXPECT_EQ(Totals(50).milesDriven, 300);
  EXPECT_EQ(Totals(90).milesDriven, 600);
  EXPECT_EQ(Totals(90).costPerMile, ((600 / 2) + 900 * 100) / 600 / 10);
  EXPECT_EQ(Totals(49).milesDriven, NO_VALUE);
  EXPECT_EQ(v().firstDataMonth, 50);
  EXPECT_EQ(v().lastDataMonth, 90);
}

TEST_F(RecomputeTest, NewVehicleDefaults) {
  v().description = "kept";
  v().fileName = "CAR";
  v().fileLoaded = true;
  v().fileModified = true;
  v().purchasePrice = 5;
  v().categoryNames[19].Set("stale");
  Month(3).expense[0] = 4;
  // Entries, totals, category names and purchase data are reset, but the description, file name
  // and loaded flag survive, as does the current month.
  InitNewVehicle(v());

  EXPECT_EQ(v().categoryNames[0].Text(), "Fuel");
  EXPECT_EQ(v().categoryNames[5].Text(), "Chassis Lube");
  EXPECT_EQ(v().categoryNames[16].Text(), "MV Inspection");
  for (int k = 17; k < kCategoryCount; ++k) {
    EXPECT_EQ(v().categoryNames[static_cast<std::size_t>(k)].length, 0) << "category " << k + 1;
    for (std::uint8_t b : v().categoryNames[static_cast<std::size_t>(k)].chars) EXPECT_EQ(b, 0);
  }
  for (int m = 0; m < kMonthCount; ++m) {
    for (int p = 0; p < MonthRecord::kValueCount; ++p) {
      ASSERT_EQ(Month(m).Value(p), NO_VALUE) << "month " << m << " value " << p;
    }
    const MonthTotals& t = Totals(m);
    ASSERT_EQ(t.totalExpense, NO_VALUE);
    ASSERT_EQ(t.milesDriven, NO_VALUE);
    ASSERT_EQ(t.costPerMile, NO_VALUE);
    ASSERT_EQ(t.costPerDay, NO_VALUE);
    ASSERT_EQ(t.milesPerGallon, NO_VALUE);
  }
  EXPECT_EQ(v().purchasePrice, NO_VALUE);
  // Zero rather than blank, unlike the price, so a new vehicle's first odometer entry gives miles
  // at once.
  EXPECT_EQ(v().purchaseOdometer, 0);
  EXPECT_EQ(v().purchaseDate, 0);
  EXPECT_FALSE(v().fileModified);
  EXPECT_TRUE(v().fileLoaded);
  EXPECT_EQ(v().description, "kept");
  EXPECT_EQ(v().fileName, "CAR");
  EXPECT_EQ(v().firstDataMonth, NO_MONTH);
  EXPECT_EQ(v().lastDataMonth, NO_MONTH);
  EXPECT_EQ(v().gridCursorMonth, 200);
  EXPECT_EQ(v().gridFirstMonth, 200);
  EXPECT_EQ(v().summaryFirstMonth, 200);
  EXPECT_EQ(v().summaryLastMonth, 200);
}

TEST_F(RecomputeTest, NewVehicleGridStopsAtTheLastWindow) {
  v().currentMonth = 1199;  // December 2074
  InitNewVehicle(v());
  EXPECT_EQ(v().gridFirstMonth, 1195);
  EXPECT_EQ(v().gridCursorMonth, 1199);
}

TEST(ReadCurrentMonth, DatesInsideAndOutsideTheRange) {
  struct Case {
    const char* name;
    CalendarDate date;
    int currentMonth;
    int gridFirst;
  };
  // March 1987 is 12 * 12 + 2 = 146. Dates outside 1975 to 2074 are held at the nearest end, 0 or
  // 1199. For the largest and smallest int years, (year - 1975) * 12 would not fit an int, yet the
  // same limits must come out.
  const Case cases[] = {
      {"first month", {1975, 1, 1}, 0, 0},
      {"March 1987", {1987, 3, 15}, 146, 146},
      {"December 2014 as it is", {2014, 12, 31}, 479, 479},
      {"January 2015 as it is", {2015, 1, 1}, 480, 480},
      {"December 2026 as it is", {2026, 12, 24}, 623, 623},
      {"last month", {2074, 12, 31}, 1199, 1195},
      {"August 2074, the last window", {2074, 8, 1}, 1195, 1195},
      {"September 2074", {2074, 9, 1}, 1196, 1195},
      {"after the range", {2080, 5, 1}, 1199, 1195},
      {"before the range", {1970, 6, 1}, 0, 0},
      {"largest year", {std::numeric_limits<int>::max(), 12, 1}, 1199, 1195},
      {"smallest year", {std::numeric_limits<int>::min(), 1, 1}, 0, 0},
  };
  for (const Case& c : cases) {
    auto vehicle = std::make_unique<VehicleData>();
    ReadCurrentMonth(*vehicle, c.date);
    EXPECT_EQ(vehicle->currentMonth, c.currentMonth) << c.name;
    EXPECT_EQ(vehicle->gridFirstMonth, c.gridFirst) << c.name;
  }
}

TEST_F(RecomputeTest, ExtremeValuesAreHeldWithoutWrapping) {
  // Twenty expenses at the 32-bit limit, a single mile driven.
  for (std::int32_t& e : Month(0).expense) e = kMax32;
  Month(0).odometer = 1;
  Month(0).gallons = 1;
  Recompute(0);
  // The 64-bit factor makes the whole product 64-bit; 20 * kMax32 would overflow an int. The sum
  // is 42,949,672,940.
  const std::int64_t sum = std::int64_t{20} * kMax32;
  EXPECT_EQ(Totals(0).totalExpense, kClampedValue);
  // Worked out from the full sum, not from the clamped total: 42,949,672,955 / 31 is
  // 1,385,473,321, which fits 32 bits.
  EXPECT_EQ(Totals(0).costPerDay, (sum + 15) / 31);
  EXPECT_EQ(Totals(0).costPerMile, kClampedValue);
  EXPECT_EQ(Totals(0).milesPerGallon, 1);
  EXPECT_EQ(FormatNumber(Totals(0).totalExpense, 100, "###,###.##"), " Overflow ");
  EXPECT_EQ(FormatNumber(Totals(0).costPerMile, 100, "##,###.##"), " Overflow");

  // The largest odometer reading, measured from month 0's reading of 1.
  Month(1).odometer = kMax32;
  Month(1).gallons = 1;
  Month(1).expense[0] = kMax32;
  Recompute(1);
  EXPECT_EQ(Totals(1).milesDriven, kMax32 - 1);
  EXPECT_EQ(Totals(1).milesPerGallon, kMax32 - 1);
  EXPECT_EQ(Totals(1).costPerMile,
            ((std::int64_t{kMax32 - 1} / 2) + std::int64_t{kMax32} * 100) / (kMax32 - 1) / 10);
}

TEST_F(RecomputeTest, CostPerMileOfAMonthTotalPastTheHundredfoldLimit) {
  // 21,474,837 cents times 100 no longer fits 32 bits; the ratio still does.
  Month(0).odometer = 10;
  Month(0).expense[0] = 21474837;
  Recompute(0);
  // The distance is one mile, so the cost per mile equals the expense: (5 + 2,147,483,700) / 10 /
  // 10 truncates to 21,474,837.
  EXPECT_EQ(Totals(0).costPerMile, 21474837);
}

// Indexes -1 and 1200 lie just outside the two ends of the table. Recomputing them leaves the
// caller's reading untouched, and both count as empty.
TEST_F(RecomputeTest, MonthsOutsideTheTableAreIgnored) {
  std::int32_t reading = NO_VALUE;
  RecomputeMonth(v(), -1, reading);
  RecomputeMonth(v(), 1200, reading);
  EXPECT_EQ(reading, NO_VALUE);
  EXPECT_TRUE(MonthIsEmpty(v(), -1));
  EXPECT_TRUE(MonthIsEmpty(v(), 1200));
}

}  // namespace
}  // namespace vantrell
