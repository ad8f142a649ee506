#include "figures/business_use.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "support/month_index.h"
#include "vehicle/recompute.h"

namespace vantrell {
namespace {

using test_support::Month;

// One stored value of a test vehicle, in a month given as year and month.
struct Entry {
  int year;
  int month;
  int position;  // MonthRecord position
  std::int32_t value;
};

constexpr int kOdometer = MonthRecord::kOdometerPosition;
constexpr int kCommute = MonthRecord::ClassPosition(1);
constexpr int kBusiness = MonthRecord::ClassPosition(2);
constexpr int kPersonal = MonthRecord::ClassPosition(4);
constexpr int kFuel = MonthRecord::CategoryPosition(1);
constexpr int kPenalties = MonthRecord::CategoryPosition(11);
constexpr int kParking = MonthRecord::CategoryPosition(12);
constexpr int kLoan = MonthRecord::CategoryPosition(14);
constexpr int kTolls = MonthRecord::CategoryPosition(18);  // named "TOLLS" below

std::vector<Entry> EveryMonth(int year, int firstMonth, int lastMonth, int position, std::int32_t value) {
  std::vector<Entry> entries;
  for (int m = firstMonth; m <= lastMonth; ++m) entries.push_back({year, m, position, value});
  return entries;
}

std::vector<Entry> Join(std::initializer_list<std::vector<Entry>> parts) {
  std::vector<Entry> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

struct Part {
  int firstMonth;  // of the year, 1 is January
  int lastMonth;
  std::int32_t rate;
  bool beyondTier;
  std::int64_t miles;
  std::int64_t amount;
};

// Figures worked by hand; miles in tenths, money in cents.
struct Expected {
  std::int64_t business, commuting, other, total, unclassified;
  bool hasShare;
  std::int64_t shareTenths;
  std::vector<Part> parts;
  bool rateAfterTable;
  std::int64_t addedShare, standard;
  std::int64_t expenses, expenseShare, depreciation;
  bool limited;
  std::int64_t depreciationShare, actual;
  LargerMethod larger;
};

struct Case {
  std::string name;
  int year;
  std::vector<Entry> entries;
  std::int32_t purchasePrice;  // NO_VALUE for none
  int purchaseYear;
  Expected expected;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// clang-format off
const Case kCases[] = {
    // 1,000.1 business and 500.0 commuting miles a month. Jan-Jun at 58.5:
    // 1,000.1 x 58.5 = 585.0585, 585.06 a month (the year's miles at once
    // would give 3,510.35, not 6 x 585.06); Jul-Dec at 62.5: 625.0625, 625.06.
    {"2022: the rate changes in July", 2022,
     Join({EveryMonth(2022, 1, 12, kBusiness, 10001), EveryMonth(2022, 1, 12, kCommute, 5000)}),
     NO_VALUE, 0,
     {120012, 60000, 0, 180012, 0, true, 666,
      {{1, 6, 585, false, 60006, 351036}, {7, 12, 625, false, 60006, 375036}}, false,
      0, 726072, 0, 0, 0, false, 0, 0, LargerMethod::StandardMileage}},
    // 2,000.1 business miles a month to July: 14,000.7, at 21 cents 420.02 a
    // month. August's 1,999.5 pass 15,000: 999.3 x 21 = 209.853 -> 209.85,
    // 1,000.2 x 11 = 110.022 -> 110.02 (rounded together 319.88). September's
    // 1,000.0 at 11 = 110.00. Every mile is business: the share is 100%.
    {"1985: the first 15,000 miles end in August", 1985,
     Join({EveryMonth(1985, 1, 7, kBusiness, 20001), {{1985, 8, kBusiness, 19995}, {1985, 9, kBusiness, 10000},
           {1985, 1, kFuel, 100000}}}),
     NO_VALUE, 0,
     {170002, 0, 0, 170002, 0, true, 1000,
      {{1, 8, 210, false, 150000, 314999}, {8, 9, 110, true, 20002, 22002}}, false,
      0, 337001, 100000, 100000, 0, false, 0, 100000, LargerMethod::StandardMileage}},
    // At 2026's 72.5: 0.1 mile 7.25 -> 0.07, 0.2 mile 14.5 -> 0.15 (half up),
    // 1,000.0 miles 725.00. Half the miles are business: half of $10.01 is
    // 5.005 -> 5.01.
    {"2027: after the table, at its last rate", 2027,
     {{2027, 1, kBusiness, 1}, {2027, 2, kBusiness, 2}, {2027, 3, kBusiness, 10000},
      {2027, 3, kPersonal, 10003}, {2027, 3, kFuel, 1001}},
     NO_VALUE, 0,
     {10003, 0, 10003, 20006, 0, true, 500,
      {{1, 3, 725, false, 10003, 72522}}, true,
      0, 72522, 1001, 501, 0, false, 0, 501, LargerMethod::StandardMileage}},
    // Odometer readings only: 1,000.0 miles from the purchase odometer in
    // January, 1,500.0 more by June; all of them other personal miles, and
    // neither share nor method.
    {"2010: no class miles", 2010,
     {{2010, 1, kOdometer, 10000}, {2010, 6, kOdometer, 25000}, {2010, 6, kFuel, 5000}},
     NO_VALUE, 0,
     {0, 0, 25000, 25000, 25000, false, NO_VALUE, {}, false,
      0, 0, 5000, 0, 0, false, 0, 0, LargerMethod::Neither}},
    // Commuting only: a share of 0, and both methods 0.
    {"2011: class miles but none for business", 2011,
     {{2011, 5, kCommute, 8000}, {2011, 5, kFuel, 4000}},
     NO_VALUE, 0,
     {0, 8000, 0, 8000, 0, true, 0, {}, false,
      0, 0, 4000, 0, 0, false, 0, 0, LargerMethod::Neither}},
    // 12,000.0 miles on the odometer, 9,000.0 in classes: the 3,000.0 left
    // count on line 32 with the 1,000.0 personal; 6,000.0 business is half.
    // 6,000.0 x 57.5 = 3,450.00; half of 2,000.00 fuel is 1,000.00.
    {"2015: class miles short of the odometer's", 2015,
     {{2015, 1, kOdometer, 120000}, {2015, 1, kBusiness, 60000}, {2015, 1, kCommute, 20000},
      {2015, 1, kPersonal, 10000}, {2015, 1, kFuel, 200000}},
     NO_VALUE, 0,
     {60000, 20000, 40000, 120000, 30000, true, 500,
      {{1, 1, 575, false, 60000, 345000}}, false,
      0, 345000, 200000, 100000, 0, false, 0, 100000, LargerMethod::StandardMileage}},
    // 1,000.0 business miles at 67 cents against $670.00 of fuel, every mile
    // business: equal, so neither is marked.
    {"2024: the two methods equal", 2024,
     {{2024, 4, kBusiness, 10000}, {2024, 4, kFuel, 67000}},
     NO_VALUE, 0,
     {10000, 0, 0, 10000, 0, true, 1000,
      {{4, 4, 670, false, 10000, 67000}}, false,
      0, 67000, 67000, 67000, 0, false, 0, 67000, LargerMethod::Neither}},
    // A third of the miles are business (33.3% shown, 1/3 used). Standard:
    // 1,000.0 x 54.5 = 545.00, plus a third of $100.00 parking and $50.00
    // tolls = 50.00. Actual: fuel, parking and tolls, $1,150.00 (the $200.00
    // penalty and the $3,000.00 loan payment left out), a third 383.33; the
    // $30,000 car of 2017 writes off 6,000.00 in its second year, held to
    // that year's 5,100 limit, a third 1,700.00.
    {"2018: parking, tolls, penalties, a loan payment, a limited depreciation", 2018,
     {{2018, 1, kBusiness, 10000}, {2018, 1, kPersonal, 20000}, {2018, 1, kFuel, 100000},
      {2018, 1, kPenalties, 20000}, {2018, 1, kParking, 10000}, {2018, 1, kLoan, 300000},
      {2018, 1, kTolls, 5000}},
     3000000, 2017,
     {10000, 0, 20000, 30000, 0, true, 333,
      {{1, 1, 545, false, 10000, 54500}}, false,
      5000, 59500, 115000, 38333, 510000, true, 170000, 208333, LargerMethod::ActualExpense}},
};
// clang-format on

class BusinessUseYearTest : public ::testing::TestWithParam<Case> {};

TEST_P(BusinessUseYearTest, FiguresAsWorkedByHand) {
  const Case& c = GetParam();
  auto vehicle = std::make_unique<VehicleData>();
  InitNewVehicle(*vehicle);
  vehicle->categoryNames[17].Set("TOLLS");
  vehicle->purchasePrice = c.purchasePrice;
  vehicle->purchaseDate = Month(c.purchaseYear == 0 ? kFirstYear : c.purchaseYear, 6);
  for (const Entry& e : c.entries)
    vehicle->months[static_cast<std::size_t>(Month(e.year, e.month))].Value(e.position) = e.value;
  RecomputeAll(*vehicle);

  const BusinessUse use = ComputeBusinessUse(*vehicle, Month(c.year, 3), Month(c.year, 3));
  ASSERT_EQ(use.years.size(), 1u);
  const BusinessUseYear& y = use.years[0];
  const Expected& e = c.expected;
  EXPECT_EQ(y.year, c.year);
  EXPECT_EQ(y.businessMiles, e.business);
  EXPECT_EQ(y.commutingMiles, e.commuting);
  EXPECT_EQ(y.otherMiles, e.other);
  EXPECT_EQ(y.totalMiles, e.total);
  EXPECT_EQ(y.unclassifiedMiles, e.unclassified);
  EXPECT_EQ(y.hasShare, e.hasShare);
  EXPECT_EQ(y.shareTenths, e.shareTenths);
  ASSERT_EQ(y.rateParts.size(), e.parts.size());
  std::int64_t mileage = 0;
  for (std::size_t i = 0; i < e.parts.size(); ++i) {
    const Part& want = e.parts[i];
    const RatePart& got = y.rateParts[i];
    EXPECT_EQ(got.firstMonth, Month(c.year, want.firstMonth)) << "part " << i;
    EXPECT_EQ(got.lastMonth, Month(c.year, want.lastMonth)) << "part " << i;
    EXPECT_EQ(got.rate, want.rate) << "part " << i;
    EXPECT_EQ(got.beyondTier, want.beyondTier) << "part " << i;
    EXPECT_EQ(got.miles, want.miles) << "part " << i;
    EXPECT_EQ(got.amount, want.amount) << "part " << i;
    mileage += want.amount;
  }
  EXPECT_EQ(y.mileageAmount, mileage);
  EXPECT_EQ(y.rateAfterTable, e.rateAfterTable);
  EXPECT_EQ(y.addedShare, e.addedShare);
  EXPECT_EQ(y.standardMileage, e.standard);
  EXPECT_EQ(y.expenses, e.expenses);
  EXPECT_EQ(y.expenseShare, e.expenseShare);
  EXPECT_EQ(y.depreciation, e.depreciation);
  EXPECT_EQ(y.depreciationLimited, e.limited);
  EXPECT_EQ(y.depreciationShare, e.depreciationShare);
  EXPECT_EQ(y.actualExpense, e.actual);
  EXPECT_EQ(y.larger, e.larger);
}

INSTANTIATE_TEST_SUITE_P(Years, BusinessUseYearTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& param) {
                           return "Year" + std::to_string(param.param.year);
                         });

TEST(BusinessUseTest, EveryWholeYearTheRangeTouchesAndTheCategoriesByName) {
  auto vehicle = std::make_unique<VehicleData>();
  InitNewVehicle(*vehicle);
  vehicle->categoryNames[2].Set(" parking fees ");  // found with blanks around it
  vehicle->categoryNames[17].Set("tolls");
  vehicle->categoryNames[18].Set("Toll road");  // another name
  vehicle->months[static_cast<std::size_t>(Month(2021, 1))].classMiles[1] =
      1000;  // outside the range's months
  vehicle->months[static_cast<std::size_t>(Month(2021, 1))].expense[2] = 1234;
  RecomputeAll(*vehicle);

  const BusinessUse use = ComputeBusinessUse(*vehicle, Month(2021, 11), Month(2023, 2));
  ASSERT_EQ(use.years.size(), 3u);
  EXPECT_EQ(use.years[0].year, 2021);
  EXPECT_EQ(use.years[1].year, 2022);
  EXPECT_EQ(use.years[2].year, 2023);
  // January counts although the range starts in November.
  EXPECT_EQ(use.years[0].businessMiles, 1000);
  EXPECT_EQ(use.years[0].addedExpenses, 1234);
  EXPECT_EQ(use.years[0].addedShare, 1234);
  EXPECT_EQ(use.excludedCategories, (std::vector<int>{11, 14}));
  EXPECT_EQ(use.addedCategories, (std::vector<int>{3, 12, 18}));

  EXPECT_TRUE(ComputeBusinessUse(*vehicle, NO_MONTH, NO_MONTH).years.empty());
  EXPECT_TRUE(ComputeBusinessUse(*vehicle, Month(2022, 5), Month(2022, 4)).years.empty());
}

TEST(BusinessUseTest, SharesAndMileageRoundHalfUpToTheCent) {
  EXPECT_EQ(ShareOf(1, 1, 2), 1);  // 0.5 cent
  EXPECT_EQ(ShareOf(3, 1, 2), 2);  // 1.5
  EXPECT_EQ(ShareOf(100, 1, 3), 33);
  EXPECT_EQ(ShareOf(200, 1, 3), 67);
  EXPECT_EQ(ShareOf(500, 7, 0), 0);
  // Amounts and miles whose product passes 64 bits.
  EXPECT_EQ(ShareOf(INT64_C(400000000000), INT64_C(20000000000), INT64_C(40000000000)),
            INT64_C(200000000000));
  EXPECT_EQ(MileageAmount(1, 725), 7);   // 7.25
  EXPECT_EQ(MileageAmount(2, 725), 15);  // 14.5
  EXPECT_EQ(MileageAmount(3, 725), 22);  // 21.75
}

}  // namespace
}  // namespace vantrell
