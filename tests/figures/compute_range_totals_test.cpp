/*
 * Checks ComputeRangeTotals and the Percentage and TotalsValue helpers against figures worked out
 * by hand. The fixture holds one new vehicle. Tests write values into its months, or straight into
 * its totals, then compute a range of months and compare sums, averages, best and worst months and
 * cost per day. Tests that write the totals directly do not call RecomputeAll, while those about
 * recomputed figures must call it between filling the months and computing the range. Most plain
 * cases stand in one table walked by a single test, and the others cover what a table row cannot
 * express.
 */
#include "figures/compute_range_totals.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "vehicle/recompute.h"

namespace vantrell {
namespace {

// One stored value of a test vehicle: a MonthRecord position or, for the
// figures the totals read, a MonthTotals position.
struct Entry {
  // Counted from January 1975 as 0, as the table's cases show: 479 = 39 * 12 + 11 is December
  // 2014, and 1199 = 99 * 12 + 11 is December 2074.
  int month;
  bool totals;  // false: MonthRecord position, true: MonthTotals position
  // Read against the record or the totals depending on the flag above, so the same number means a
  // different figure in each.
  int position;
  std::int32_t value;
};

// Positions in a MonthRecord, the first and the last of the twenty expense categories, so that
// both ends of the run are exercised.
constexpr int kExpense1 = MonthRecord::kFirstExpensePosition;
constexpr int kExpense20 = MonthRecord::kFirstExpensePosition + 19;
// Positions in a MonthTotals, so an entry using them must have its totals flag set to true.
constexpr int kCost = kTotalExpensePosition;
constexpr int kMpg = kMilesPerGallonPosition;

// What a case expects: one MonthRecord position's sum and average, the total
// expense's sum and average, the best and worst months and the cost per day.
struct Expected {
  // The defaults describe a range that has months but no data, so a case names only what differs.
  // Designated initialisers must follow the order of declaration, so reordering these members
  // breaks the table.
  std::int64_t fieldSum = NO_VALUE;
  std::int32_t fieldAverage = NO_VALUE;
  std::int64_t costSum = NO_VALUE;
  // 32 bits are enough for the averages in the table, whose largest is 2,000,000,000. The clamping
  // test, with an average of 21,500,000,000, compares with literals instead.
  std::int32_t costAverage = NO_VALUE;
  MonthIndex bestCostMonth = NO_MONTH;
  std::int32_t bestCost = NO_VALUE;
  MonthIndex worstCostMonth = NO_MONTH;
  std::int32_t worstCost = NO_VALUE;
  MonthIndex bestMpgMonth = NO_MONTH;
  std::int32_t bestMpg = NO_VALUE;
  MonthIndex worstMpgMonth = NO_MONTH;
  std::int32_t worstMpg = NO_VALUE;
  // Zero, not blank: a valid range without expenses has days to divide by and costs 0 a day. Only
  // ranges that are empty or not wholly inside the table expect NO_VALUE here.
  std::int32_t averageCostPerDay = 0;
};

struct Case {
  std::string name;
  std::vector<Entry> entries;
  // Both ends are included, so averages divide by last - first + 1. A last before the first, as in
  // 5..4, is an empty range.
  MonthIndex first;
  MonthIndex last;
  int fieldPosition;  // the MonthRecord position whose sum is checked
  Expected expected;
};

// Just under the 32-bit limit of 2,147,483,647: one value fits, but the sum of two already does
// not.
constexpr std::int32_t kTwoBillion = 2000000000;

// Both ends are included; a last before the first gives an empty list.
std::vector<Entry> EveryMonth(int first, int last, bool totals, int position, std::int32_t value) {
  std::vector<Entry> entries;
  for (int m = first; m <= last; ++m) entries.push_back({m, totals, position, value});
  return entries;
}

// The first list is taken by value, so it can be extended and returned without touching the
// caller's.
std::vector<Entry> Join(std::vector<Entry> a, const std::vector<Entry>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// clang-format off
const std::vector<Case>& Cases() {
  // Built on the first call and kept, so the returned reference stays valid. Expected figures are
  // truncated: 3601 over the 12 months of 1975 averages 300, and over 365 days gives 9 a day.
  // Months 12..14 are January to March 1976, 31 + 29 + 31 = 91 days, so 9100 gives exactly 100 a
  // day.
  static const std::vector<Case> cases = {
      {"a range without data is blank, with a cost per day of 0", {}, 0, 11, kExpense1, {}},
      {"entries of zero do not count",
       EveryMonth(0, 2, false, kExpense1, 0), 0, 2, kExpense1, {}},
      {"sums skip zero, blank and negative entries",
       {{0, false, kExpense1, 250}, {1, false, kExpense1, 0}, {2, false, kExpense1, -7},
        {3, false, kExpense1, 1000}},
       0, 3, kExpense1, {.fieldSum = 1250, .fieldAverage = 312}},
      {"averages divide by every month of the range",
       {{2, false, kExpense1, 1200}, {5, false, kExpense1, 1200}, {8, false, kExpense1, 1201},
        {2, true, kCost, 1200}, {5, true, kCost, 1200}, {8, true, kCost, 1201}},
       0, 11, kExpense1,
       {.fieldSum = 3601, .fieldAverage = 300, .costSum = 3601, .costAverage = 300,
        .bestCostMonth = 2, .bestCost = 1200, .worstCostMonth = 8, .worstCost = 1201,
        .averageCostPerDay = 9}},
      {"months outside the range are left out",
       {{0, false, kExpense1, 999}, {1, false, kExpense1, 100}, {3, false, kExpense1, 999}}, 1, 2,
       kExpense1, {.fieldSum = 100, .fieldAverage = 50}},
      {"the cheapest and the dearest month tie to the earliest",
       {{10, true, kCost, 500}, {11, true, kCost, 300}, {12, true, kCost, 300}, {13, true, kCost, 900},
        {14, true, kCost, 900}},
       10, 14, kExpense1,
       {.costSum = 2900, .costAverage = 580, .bestCostMonth = 11, .bestCost = 300,
        .worstCostMonth = 13, .worstCost = 900, .averageCostPerDay = 19}},
      {"the best and the worst fuel economy tie to the earliest",
       {{0, true, kMpg, 250}, {1, true, kMpg, 300}, {2, true, kMpg, 300}, {3, true, kMpg, 200},
        {4, true, kMpg, 200}},
       0, 4, kExpense1,
       {.bestMpgMonth = 1, .bestMpg = 300, .worstMpgMonth = 3, .worstMpg = 200}},
      {"a month of 0 miles per gallon is the worst, and the best when alone",
       {{5, true, kMpg, 0}}, 0, 11, kExpense1,
       {.bestMpgMonth = 5, .bestMpg = 0, .worstMpgMonth = 5, .worstMpg = 0}},
      {"a month of 0 miles per gallon is the worst beside better ones",
       {{5, true, kMpg, 0}, {6, true, kMpg, 180}}, 0, 11, kExpense1,
       {.bestMpgMonth = 6, .bestMpg = 180, .worstMpgMonth = 5, .worstMpg = 0}},
      {"the days count every month, February of a leap year with 29",
       {{12, true, kCost, 9100}}, 12, 14, kExpense1,
       {.costSum = 9100, .costAverage = 3033, .bestCostMonth = 12, .bestCost = 9100,
        .worstCostMonth = 12, .worstCost = 9100, .averageCostPerDay = 100}},
      {"a single month, January of the first year",
       {{0, false, kExpense1, 3100}, {0, true, kCost, 3100}}, 0, 0, kExpense1,
       {.fieldSum = 3100, .fieldAverage = 3100, .costSum = 3100, .costAverage = 3100,
        .bestCostMonth = 0, .bestCost = 3100, .worstCostMonth = 0, .worstCost = 3100,
        .averageCostPerDay = 100}},
      {"December 2014 alone",
       {{479, false, kExpense20, 5}}, 479, 479, kExpense20, {.fieldSum = 5, .fieldAverage = 5}},
      {"across the end of 2014",
       {{479, false, kExpense20, 5}, {480, false, kExpense20, 7}}, 479, 480, kExpense20,
       {.fieldSum = 12, .fieldAverage = 6}},
      {"the last month of the table, December 2074",
       {{1199, false, kExpense20, 5}}, 1199, 1199, kExpense20, {.fieldSum = 5, .fieldAverage = 5}},
      {"the whole hundred years near the 32-bit limit are held whole",
       Join(EveryMonth(0, 1199, false, kExpense20, kTwoBillion),
            EveryMonth(0, 1199, true, kCost, kTwoBillion)),
       0, 1199, kExpense20,
       {.fieldSum = 2400000000000, .fieldAverage = kTwoBillion, .costSum = 2400000000000,
        .costAverage = kTwoBillion, .bestCostMonth = 0, .bestCost = kTwoBillion, .worstCostMonth = 0,
        .worstCost = kTwoBillion, .averageCostPerDay = 65708418}},  // over 36,525 days
      {"sums beyond 32 bits are held whole",
       Join(EveryMonth(0, 11, false, kExpense20, kTwoBillion), EveryMonth(0, 11, true, kCost, kTwoBillion)),
       0, 11, kExpense20,
       {.fieldSum = 24000000000, .fieldAverage = kTwoBillion, .costSum = 24000000000,
        .costAverage = kTwoBillion, .bestCostMonth = 0, .bestCost = kTwoBillion, .worstCostMonth = 0,
        .worstCost = kTwoBillion, .averageCostPerDay = 65753424}},
      {"an empty range holds no month",
       {{4, false, kExpense1, 100}, {4, true, kCost, 100}}, 5, 4, kExpense1,
       {.averageCostPerDay = NO_VALUE}},
      {"the range of no month reads nothing",
       {{0, false, kExpense1, 100}, {0, true, kCost, 100}}, -1, -1, kExpense1,
       {.averageCostPerDay = NO_VALUE}},
      {"a range reaching past the table reads nothing",
       {{1199, false, kExpense1, 100}}, 1190, 1200, kExpense1, {.averageCostPerDay = NO_VALUE}},
  };
  return cases;
}
// clang-format on

class RangeTotalsTest : public ::testing::Test {
 protected:
  // Replaces the vehicle and frees the one before, so a reference taken from Vehicle() does not
  // survive another call.
  void SetUp() override {
    vehicle_ = std::make_unique<VehicleData>();
    InitNewVehicle(*vehicle_);
  }
  VehicleData& Vehicle() { return *vehicle_; }
  // Writes the value as it is and recomputes nothing, so a month can hold a total cost with no
  // expense behind it, as the tie cases do.
  void Store(const Entry& e) {
    const std::size_t m = static_cast<std::size_t>(e.month);
    if (e.totals) {
      MonthTotals& t = Vehicle().totals[m];
      // The order must match the MonthTotals positions, since the entry's position indexes this
      // array directly. Nothing checks the bound here, so the position must be from 0 to 4.
      std::int32_t* figures[] = {&t.totalExpense, &t.milesDriven, &t.costPerMile, &t.costPerDay,
                                 &t.milesPerGallon};
      *figures[e.position] = e.value;
    } else {
      Vehicle().months[m].Value(e.position) = e.value;
    }
  }

 private:
  std::unique_ptr<VehicleData> vehicle_;
};

TEST_F(RangeTotalsTest, Cases) {
  for (const Case& c : Cases()) {
    // GoogleTest has already run this once before the body. It is called again so that every case
    // starts from a new vehicle; otherwise the entries of earlier cases would still be in their
    // months and add to later sums.
    SetUp();
    for (const Entry& e : c.entries) Store(e);
    RangeTotals totals;
    ComputeRangeTotals(Vehicle(), c.first, c.last, totals);
    const Expected& x = c.expected;
    const std::size_t p = static_cast<std::size_t>(c.fieldPosition);
    // Only the case's own record position is compared; a value landing in a wrong position is
    // caught by EachPositionSumsItsOwnValues.
    EXPECT_EQ(totals.fieldSum[p], x.fieldSum) << c.name;
    EXPECT_EQ(totals.fieldAverage[p], x.fieldAverage) << c.name;
    EXPECT_EQ(totals.totalSum[kCost], x.costSum) << c.name;
    EXPECT_EQ(totals.totalAverage[kCost], x.costAverage) << c.name;
    EXPECT_EQ(totals.bestCostMonth, x.bestCostMonth) << c.name;
    EXPECT_EQ(totals.bestCost, x.bestCost) << c.name;
    EXPECT_EQ(totals.worstCostMonth, x.worstCostMonth) << c.name;
    EXPECT_EQ(totals.worstCost, x.worstCost) << c.name;
    EXPECT_EQ(totals.bestMpgMonth, x.bestMpgMonth) << c.name;
    EXPECT_EQ(totals.bestMpg, x.bestMpg) << c.name;
    EXPECT_EQ(totals.worstMpgMonth, x.worstMpgMonth) << c.name;
    EXPECT_EQ(totals.worstMpg, x.worstMpg) << c.name;
    EXPECT_EQ(totals.averageCostPerDay, x.averageCostPerDay) << c.name;
  }
}

// Every position sums its own value: a distinct entry in each position of
// two months, so a mixed-up position shows as a wrong sum.
TEST_F(RangeTotalsTest, EachPositionSumsItsOwnValues) {
  for (int m = 7; m <= 8; ++m) {
    // The month is added in, so the two months differ as well as the positions. Record position 0
    // holds 17 and 18, and totals position 0 holds 1007 and 1008.
    for (int p = 0; p < MonthRecord::kValueCount; ++p) Store({m, false, p, 10 * (p + 1) + m});
    for (int p = 0; p < kTotalsValueCount; ++p) Store({m, true, p, 1000 * (p + 1) + m});
  }
  RangeTotals totals;
  // The range is one month wider on each side than the data, so the sums come from two months but
  // the averages divide by four. For record position 0 that is 17 + 18 = 35, and 35 / 4 truncates
  // to 8.
  ComputeRangeTotals(Vehicle(), 6, 9, totals);
  for (int p = 0; p < MonthRecord::kValueCount; ++p) {
    const std::size_t i = static_cast<std::size_t>(p);
    EXPECT_EQ(totals.fieldSum[i], 20 * (p + 1) + 15) << "record position " << p;
    EXPECT_EQ(totals.fieldAverage[i], (20 * (p + 1) + 15) / 4) << "record position " << p;
  }
  for (int p = 0; p < kTotalsValueCount; ++p) {
    const std::size_t i = static_cast<std::size_t>(p);
    EXPECT_EQ(totals.totalSum[i], 2000 * (p + 1) + 15) << "totals position " << p;
    EXPECT_EQ(totals.totalAverage[i], (2000 * (p + 1) + 15) / 4) << "totals position " << p;
  }
}

// Totals are one shared set: a computation over a range without data must
// not keep anything of the one before.
TEST_F(RangeTotalsTest, EachComputationReplacesTheLast) {
  Store({3, false, kExpense1, 500});
  Store({3, true, kCost, 500});
  Store({3, true, kMpg, 250});
  RangeTotals totals;
  ComputeRangeTotals(Vehicle(), 0, 11, totals);
  // Makes sure the first computation did fill the totals; without that, the blank results below
  // would prove nothing about clearing.
  ASSERT_EQ(totals.bestCostMonth, 3);
  // The same object is passed again on purpose, now for the year after the data.
  ComputeRangeTotals(Vehicle(), 12, 23, totals);
  for (std::size_t p = 0; p < totals.fieldSum.size(); ++p) {
    EXPECT_EQ(totals.fieldSum[p], NO_VALUE) << p;
    EXPECT_EQ(totals.fieldAverage[p], NO_VALUE) << p;
  }
  for (std::size_t p = 0; p < totals.totalSum.size(); ++p) {
    EXPECT_EQ(totals.totalSum[p], NO_VALUE) << p;
    EXPECT_EQ(totals.totalAverage[p], NO_VALUE) << p;
  }
  EXPECT_EQ(totals.bestCostMonth, NO_MONTH);
  EXPECT_EQ(totals.worstCostMonth, NO_MONTH);
  EXPECT_EQ(totals.bestMpgMonth, NO_MONTH);
  EXPECT_EQ(totals.worstMpgMonth, NO_MONTH);
  // The twelve months are valid, so the cost per day is 0 while the other figures are blank.
  EXPECT_EQ(totals.averageCostPerDay, 0);
}

// Totals from the vehicle's own recomputation: the cost comparisons see
// exactly the months holding an expense.
TEST_F(RangeTotalsTest, RecomputedMonthsWithoutExpensesAreNotTheCheapest) {
  // An expense entered as zero: if this month took part, it would be the cheapest instead of month
  // 2.
  Vehicle().months[0].expense[0] = 0;
  Vehicle().months[1].expense[0] = 4000;
  Vehicle().months[2].expense[3] = 2500;
  RecomputeAll(Vehicle());
  RangeTotals totals;
  ComputeRangeTotals(Vehicle(), 0, 2, totals);
  EXPECT_EQ(totals.bestCostMonth, 2);
  EXPECT_EQ(totals.bestCost, 2500);
  EXPECT_EQ(totals.worstCostMonth, 1);
  EXPECT_EQ(totals.fieldSum[kExpense1], 4000);
  // The categories lie side by side in the record, so expense[3] is found three positions after
  // the first.
  EXPECT_EQ(totals.fieldSum[kExpense1 + 3], 2500);
  EXPECT_EQ(totals.totalSum[kCost], 6500);
}

// A month whose expenses add up past the 32-bit limit holds its total
// clamped for its own cell, but the range adds what the months really hold:
// the shares of the categories add up to the whole, the average cost per mile
// comes from the true costs, and the dearest month is the one that is.
TEST_F(RangeTotalsTest, ClampedMonthsAddWhatTheyReallyHold) {
  VehicleData& v = Vehicle();
  v.purchaseOdometer = 0;
  v.months[0].expense[0] = 1500000000;
  v.months[0].expense[1] = 1500000000;
  v.months[0].odometer = 1000;  // 100.0 miles
  // Twenty categories of 2,000,000,000 make 40,000,000,000, which with the 3,000,000,000 of the
  // month before gives the sum of 43,000,000,000 expected below.
  for (std::int32_t& expense : v.months[1].expense) expense = 2000000000;
  v.months[1].odometer = 3000;  // 200.0 miles
  RecomputeAll(v);
  // Both cells must really be clamped, or the checks that follow would not show that the range
  // looks past them.
  ASSERT_EQ(v.totals[0].totalExpense, kClampedValue);
  ASSERT_EQ(v.totals[1].totalExpense, kClampedValue);
  RangeTotals totals;
  ComputeRangeTotals(v, 0, 1, totals);
  EXPECT_EQ(totals.totalSum[kCost], 43000000000);
  EXPECT_EQ(totals.totalAverage[kCost], 21500000000);
  std::int64_t shares = 0;
  for (int k = 0; k < 20; ++k) {
    shares += Percentage(totals.fieldSum[static_cast<std::size_t>(kExpense1 + k)], totals.totalSum[kCost]);
  }
  // Each share is truncated to a tenth of a percent and so loses less than one tenth; twenty of
  // them lose less than 20, which gives the lower bound of 980. Here two categories hold 3.5
  // billion, 81 tenths each, and eighteen hold 2 billion, 46 each: 162 + 828 = 990.
  EXPECT_LE(shares, 1000) << "the shares never pass 100.0%";
  EXPECT_GE(shares, 980);
  // Cost per mile of each month in cents: 3e9 cents over 100 miles, 40e9
  // over 200, each worked out whole.
  EXPECT_EQ(totals.totalSum[kCostPerMilePosition], 3000000000LL / 100 + 40000000000LL / 200);
  // The two clamped cells are equal, so comparing them would tie and pick month 0. Month 1 wins
  // only by its true cost.
  EXPECT_EQ(totals.worstCostMonth, 1);
  EXPECT_EQ(totals.worstCost, kClampedValue);  // the month's cell
  EXPECT_EQ(totals.bestCostMonth, 0);
  // January and February 1975 have 59 days.
  EXPECT_EQ(totals.averageCostPerDay, 43000000000 / (31 + 28));
}

TEST(PercentageTest, Cases) {
  struct PercentCase {
    const char* name;
    std::int64_t part;
    std::int64_t whole;
    std::int64_t tenths;
  };
  // Results are tenths of a percent, part * 1000 / whole, truncated: 1 of 3 gives 333, or 33.3%.
  // The product needs 64 bits, since 3,000,000 * 1000 is already past the 32-bit limit. A zero or
  // blank whole, or a blank part, gives NO_VALUE, while a part of zero is a real 0.
  const PercentCase cases[] = {
      {"a third is truncated", 1, 3, 333},
      {"the whole is 100.0", 5000, 5000, 1000},
      {"a part larger than the whole", 150, 100, 1500},
      {"nothing of something", 0, 100, 0},
      {"a part whose product overflows 32 bits", 3000000, 6000000, 500},
      {"the 32-bit limit against itself", 2147483647, 2147483647, 1000},
      {"sums beyond 32 bits", 24000000000, 48000000000, 500},
      {"no whole", 100, 0, NO_VALUE},
      {"a blank whole", 100, NO_VALUE, NO_VALUE},
      {"a blank part", NO_VALUE, 100, NO_VALUE},
  };
  for (const PercentCase& c : cases) EXPECT_EQ(Percentage(c.part, c.whole), c.tenths) << c.name;
}

TEST(TotalsValueTest, PositionsOutsideTheTotalsThrow) {
  const MonthTotals totals;
  // The nearest positions outside either end, so a bound that is off by one shows.
  EXPECT_THROW(TotalsValue(totals, -1), std::out_of_range);
  EXPECT_THROW(TotalsValue(totals, kTotalsValueCount), std::out_of_range);
}

}  // namespace
}  // namespace vantrell
