/*
 * Holds the yearly depreciation of a vehicle, and the dollar limits it is compared with, to tables
 * of expected figures at three levels. MacrsLimit is tested alone, by the year placed in service
 * and the year of service; then DepreciationSchedule, whose six rows carry an amount, the value
 * left and the limit; then the page that draws those rows. The page tests share a fixture that
 * sets up the vehicle, queues the keys before the page runs and reads the result back from the
 * screen's cells. Prices, amounts and limits are in cents, so 2000000 appears on the page as
 * 20,000.00.
 */
#include "figures/depreciation.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "context/app.h"
#include "figures/macrs_limits.h"
#include "screen/colour_scheme.h"
#include "summary/depreciation_page.h"
#include "summary/summary_pages.h"
#include "summary/summary_viewer.h"
#include "support/app_harness.h"
#include "support/month_index.h"
#include "support/screen_text.h"
#include "support/us_unit_words.h"
#include "vehicle/recompute.h"

namespace vantrell {
namespace {

using test_support::RowContains;
using test_support::RowText;
using test_support::ScreenContains;

using test_support::Month;

struct LimitCase {
  const char* name;
  int placedInService;
  std::array<std::int32_t, 6> limits;  // cents by year of service; 0 for none
};

// The rows for 2031 and 2074 repeat the 2026 figures because a later year takes the table's last
// row. Adding a year with other figures to the table therefore changes what these two rows must
// expect, and the later purchases in the schedule and page cases with them.
const LimitCase kLimitCases[] = {
    {"none before 1987", 1986, {0, 0, 0, 0, 0, 0}},
    {"1987 has the figures of old", 1987, {256000, 410000, 245000, 147500, 147500, 147500}},
    {"1988 has them too", 1988, {256000, 410000, 245000, 147500, 147500, 147500}},
    {"1990 has its own", 1990, {266000, 420000, 255000, 147500, 147500, 147500}},
    {"2017, the last year before the rise", 2017, {316000, 510000, 305000, 187500, 187500, 187500}},
    {"2018, five digits", 2018, {1000000, 1600000, 960000, 576000, 576000, 576000}},
    {"2026, the table's last year", 2026, {1230000, 1980000, 1190000, 716000, 716000, 716000}},
    {"2031 takes the table's last year", 2031, {1230000, 1980000, 1190000, 716000, 716000, 716000}},
    {"2074 too", 2074, {1230000, 1980000, 1190000, 716000, 716000, 716000}},
};

// Years of service count from 1 while the array counts from 0, hence the year - 1.
TEST(MacrsLimitTest, ByYearPlacedInServiceAndYearOfService) {
  for (const LimitCase& c : kLimitCases) {
    for (int year = 1; year <= 6; ++year) {
      const std::int32_t expected = c.limits[static_cast<std::size_t>(year - 1)];
      const std::optional<std::int32_t> limit = MacrsLimit(c.placedInService, year);
      // A 0 in the case table stands for an empty optional, not for a limit of zero, so it needs a
      // check of its own: comparing the optional with 0 would fail where there is no limit.
      if (expected == 0)
        EXPECT_FALSE(limit.has_value()) << c.name << ", year of service " << year;
      else
        EXPECT_EQ(limit, expected) << c.name << ", year of service " << year;
    }
  }
  // 1990 has limits, so the empty result here comes from the year of service alone: 0 lies below
  // the first valid year.
  EXPECT_FALSE(MacrsLimit(1990, 0).has_value());
}

// Compares the function with itself instead of with fixed figures, so it holds on when the table
// gains years. With 2026 as the last year it asks for 2027 and 2074.
TEST(MacrsLimitTest, YearsAfterTheTableTakeItsLastRow) {
  const int last = LastMacrsYear();
  EXPECT_GE(last, 2026);
  for (int year = 1; year <= 6; ++year) {
    EXPECT_EQ(MacrsLimit(last + 1, year), MacrsLimit(last, year)) << year;
    EXPECT_EQ(MacrsLimit(last + 48, year), MacrsLimit(last, year)) << year;
  }
}

// The limit is given in cents and shown in whole dollars with a thousands comma: 1980000 becomes
// $19,800.
TEST(MacrsLimitTest, TextHasRoomForFiveDigits) {
  EXPECT_EQ(MacrsLimitText(1980000), "MACRS limit is $19,800");
  EXPECT_EQ(MacrsLimitText(960000), "MACRS limit is $9,600");
  EXPECT_EQ(MacrsLimitText(256000), "MACRS limit is $2,560");
}

// One purchase and the six rows expected of it. The first year takes a tenth of the price and the
// next four a fifth each, all cut to whole cents; the sixth takes what is left. For a price of
// 1001 that is 100, then 200 four times, then 101, so the amounts always add up to the price. The
// adjusted value is the price less the amounts so far and ends at 0.
struct ScheduleCase {
  const char* name;
  std::int32_t price;
  MonthIndex purchased;
  int firstYear;
  std::array<std::int32_t, 6> amounts;
  std::array<std::int32_t, 6> adjusted;
  std::array<bool, 6> flagged;
  // These are filled in for each year that has a limit, even where the amount stays under it and
  // the flag is false.
  std::array<std::int32_t, 6> limits;  // 0 where no limit binds
};

// The schedule's rows give a missing limit as a plain 0, unlike the empty optional of MacrsLimit,
// so these arrays can be compared with the rows directly.
constexpr std::array<std::int32_t, 6> kNoLimits{0, 0, 0, 0, 0, 0};
// Serves the purchases of 1988 as well, since both years have the same figures.
constexpr std::array<std::int32_t, 6> kLimits1987{256000, 410000, 245000, 147500, 147500, 147500};
constexpr std::array<std::int32_t, 6> kLimits1990{266000, 420000, 255000, 147500, 147500, 147500};
constexpr std::array<std::int32_t, 6> kLimits2000{306000, 490000, 295000, 177500, 177500, 177500};
constexpr std::array<std::int32_t, 6> kLimits2014{316000, 510000, 305000, 187500, 187500, 187500};
constexpr std::array<std::int32_t, 6> kLimits2018{1000000, 1600000, 960000, 576000, 576000, 576000};
constexpr std::array<std::int32_t, 6> kLimits2026{1230000, 1980000, 1190000, 716000, 716000, 716000};

// clang-format off
const ScheduleCase kScheduleCases[] = {
    {"twenty thousand in March 1990, over the 1990 limits from the third year", 2000000,
     Month(1990, 3), 1990,
     {200000, 400000, 400000, 400000, 400000, 200000},
     {1800000, 1400000, 1000000, 600000, 200000, 0},
     {false, false, true, true, true, true}, kLimits1990},
    {"truncated cents go to the sixth year", 1001, Month(1990, 3), 1990,
     {100, 200, 200, 200, 200, 101},
     {901, 701, 501, 301, 101, 0},
     {false, false, false, false, false, false}, kLimits1990},
    {"December 1986 is before the limits", 5000000, Month(1986, 12), 1986,
     {500000, 1000000, 1000000, 1000000, 1000000, 500000},
     {4500000, 3500000, 2500000, 1500000, 500000, 0},
     {false, false, false, false, false, false}, kNoLimits},
    {"January 1987 is under the limits", 5000000, Month(1987, 1), 1987,
     {500000, 1000000, 1000000, 1000000, 1000000, 500000},
     {4500000, 3500000, 2500000, 1500000, 500000, 0},
     {true, true, true, true, true, true}, kLimits1987},
    {"twenty thousand in January 1987 as ever", 2000000, Month(1987, 1), 1987,
     {200000, 400000, 400000, 400000, 400000, 200000},
     {1800000, 1400000, 1000000, 600000, 200000, 0},
     {false, false, true, true, true, true}, kLimits1987},
    {"half a year whatever the month: bought in January", 100000, Month(2000, 1), 2000,
     {10000, 20000, 20000, 20000, 20000, 10000},
     {90000, 70000, 50000, 30000, 10000, 0},
     {false, false, false, false, false, false}, kLimits2000},
    {"an amount equal to the first-year limit is not over it", 2560000, Month(1988, 6), 1988,
     {256000, 512000, 512000, 512000, 512000, 256000},
     {2304000, 1792000, 1280000, 768000, 256000, 0},
     {false, true, true, true, true, true}, kLimits1987},
    {"amounts equal to the later limits are not over them", 737500, Month(1988, 6), 1988,
     {73750, 147500, 147500, 147500, 147500, 73750},
     {663750, 516250, 368750, 221250, 73750, 0},
     {false, false, false, false, false, false}, kLimits1987},
    {"a 2014 purchase runs to 2019 on the 2014 limits", 1000000, Month(2014, 12), 2014,
     {100000, 200000, 200000, 200000, 200000, 100000},
     {900000, 700000, 500000, 300000, 100000, 0},
     {false, false, false, true, true, false}, kLimits2014},
    {"sixty thousand in 2018, under the first two limits", 6000000, Month(2018, 5), 2018,
     {600000, 1200000, 1200000, 1200000, 1200000, 600000},
     {5400000, 4200000, 3000000, 1800000, 600000, 0},
     {false, false, true, true, true, true}, kLimits2018},
    {"a hundred and fifty thousand in 2026, over every limit", 15000000, Month(2026, 12), 2026,
     {1500000, 3000000, 3000000, 3000000, 3000000, 1500000},
     {13500000, 10500000, 7500000, 4500000, 1500000, 0},
     {true, true, true, true, true, true}, kLimits2026},
    {"an amount equal to a five-digit limit is not over it", 9900000, Month(2026, 1), 2026,
     {990000, 1980000, 1980000, 1980000, 1980000, 990000},
     {8910000, 6930000, 4950000, 2970000, 990000, 0},
     {false, false, true, true, true, true}, kLimits2026},
    {"2031 is held against the 2026 limits", 6000000, Month(2031, 7), 2031,
     {600000, 1200000, 1200000, 1200000, 1200000, 600000},
     {5400000, 4200000, 3000000, 1800000, 600000, 0},
     {false, false, true, true, true, false}, kLimits2026},
    {"2070 too, and the rows run past the calendar's end", 15000000, Month(2070, 2), 2070,
     {1500000, 3000000, 3000000, 3000000, 3000000, 1500000},
     {13500000, 10500000, 7500000, 4500000, 1500000, 0},
     {true, true, true, true, true, true}, kLimits2026},
    {"the largest price does not overflow", 2147483647, Month(2000, 1), 2000,
     {214748364, 429496729, 429496729, 429496729, 429496729, 214748367},
     {1932735283, 1503238554, 1073741825, 644245096, 214748367, 0},
     {true, true, true, true, true, true}, kLimits2000},
};
// clang-format on

TEST(DepreciationScheduleTest, RowsByCase) {
  // Every row is checked in all its fields, and the messages count years from 1 as the limits do.
  for (const ScheduleCase& c : kScheduleCases) {
    const DepreciationRows rows = DepreciationSchedule(c.price, c.purchased);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      // The years simply count up from the year of purchase, whatever the month: December 2014
      // gives 2014 to 2019.
      EXPECT_EQ(rows[i].year, c.firstYear + static_cast<int>(i)) << c.name << ", year " << i + 1;
      EXPECT_EQ(rows[i].amount, c.amounts[i]) << c.name << ", year " << i + 1;
      EXPECT_EQ(rows[i].adjusted, c.adjusted[i]) << c.name << ", year " << i + 1;
      // The flag means strictly over the limit. A price of 2560000 gives a first amount of 256000,
      // equal to the 1988 limit, and is not flagged; its second, 512000 against 410000, is.
      EXPECT_EQ(rows[i].overLimit, c.flagged[i]) << c.name << ", year " << i + 1;
      EXPECT_EQ(rows[i].limit, c.limits[i]) << c.name << ", year " << i + 1;
    }
  }
}

// Runs the page on a vehicle without a purchase, so each test sets the price and date it needs.
// GoogleTest builds a new fixture for each test, but several runs inside one test share the
// vehicle, the screen and the print count.
class DepreciationPageTest : public test_support::AppTest {
 protected:
  // The description and the range are set before DrawSummaryHeader because the header line shows
  // them. The topic is set last, to one that is not this page's, so that a test can see the page
  // change it.
  void SetUp() override {
    ReadCurrentMonth(app.vehicle, CalendarDate{1990, 4, 2});
    InitNewVehicle(app.vehicle);
    app.vehicle.description = "Blue wagon";
    app.vehicle.summaryFirstMonth = Month(1990, 1);
    app.vehicle.summaryLastMonth = Month(1990, 3);
    DrawSummaryHeader(app);
    app.lastTopic = Topic::FuelAndMileage;
  }

  // Queues all the keys first, then lets the page read them until one ends it, and returns that
  // key. The list must end with an exit key, and no exit key may stand earlier: the page would
  // stop there and the keys left in the queue would fail the check below.
  ScanCode Run(const std::vector<ScanCode>& scans) {
    for (ScanCode code : scans) terminal.PressScan(code);
    const ScanCode key = ShowDepreciationPage(app, [this](App&) { ++prints; });
    EXPECT_TRUE(terminal.keys.empty()) << "the page ended before its keys ran out";
    return key;
  }

  // RowText takes the last column inclusively, so a width of 10 from column 30 reads columns 30 to
  // 39.
  std::string Text(int row, int column, int width) const {
    return RowText(app.console.screen, row, column, column + width - 1);
  }

  // Adds up over all the runs of a test; nothing sets it back to 0.
  int prints = 0;
};

TEST_F(DepreciationPageTest, ScheduleAtItsPositions) {
  app.vehicle.purchasePrice = 2000000;
  app.vehicle.purchaseDate = Month(1990, 3);
  EXPECT_EQ(Run({ScanCode::Esc}), ScanCode::Esc);

  EXPECT_EQ(Text(8, 30, 10), " 20,000.00");
  EXPECT_EQ(Text(8, 47, 26), "Original value (Mar. 1990)");
  struct Line {
    int row;
    const char* year;
    const char* amount;
    const char* adjusted;
    const char* comment;
  };
  // Year rows stand two apart, from row 10 to row 20. A comment appears only where the amount is
  // over the limit: 1991 takes 4,000.00 against 4,200 and has none, while 1992 takes the same
  // against 2,550 and has one.
  const Line lines[] = {
      {10, "1990", "  2,000.00", " 18,000.00", ""},
      {12, "1991", "  4,000.00", " 14,000.00", ""},
      {14, "1992", "  4,000.00", " 10,000.00", "MACRS limit is $2,550"},
      {16, "1993", "  4,000.00", "  6,000.00", "MACRS limit is $1,475"},
      {18, "1994", "  4,000.00", "  2,000.00", "MACRS limit is $1,475"},
      {20, "1995", "  2,000.00", "      0.00", "MACRS limit is $1,475"},
  };
  for (const Line& l : lines) {
    EXPECT_EQ(Text(l.row, 6, 4), l.year) << "row " << l.row;
    EXPECT_EQ(Text(l.row, 14, 10), l.amount) << "row " << l.row;
    EXPECT_EQ(Text(l.row, 30, 10), l.adjusted) << "row " << l.row;
    const std::string comment = Text(l.row, 47, 27);
    // Cuts the trailing blanks. On a blank field find_last_not_of returns npos, and adding 1 wraps
    // it to 0, so the result is the empty string that the rows without a comment expect.
    EXPECT_EQ(comment.substr(0, comment.find_last_not_of(' ') + 1), l.comment) << "row " << l.row;
    // Between the year rows the columns stay empty.
    EXPECT_EQ(Text(l.row + 1, 6, 4), "    ") << "row " << l.row + 1;
  }
  // The figures take the colours of the screen's cells.
  const Screen& screen = app.console.screen;
  EXPECT_EQ(screen.At(10, 6).attr, screen.At(10, 5).attr);
  // SetUp left another topic here, so this value can only come from the page.
  EXPECT_EQ(app.lastTopic, Topic::BackgroundInfo);
  // Row 1 is the summary header line.
  EXPECT_EQ(RowText(screen, 1, 46, 55), "Summary of");
}

// A currency code stands in the title, centred in the frame as the art's
// title is; the dollar sign leaves the title as drawn. A vehicle in
// kilometres, litres and euros shows no sign and no word of miles or gallons.
TEST_F(DepreciationPageTest, ACurrencyCodeStandsInTheTitle) {
  struct Case {
    const char* name;
    VehicleUnits units;
    const char* title;
  };
  // clang-format off
  const Case cases[] = {
      {"the default units", {}, "Depreciation Schedule"},
      {"miles and USD", {DistanceUnit::Miles, FuelUnit::UsGallons, EconomyUnit::MilesPerGallon, "USD"},
       "Depreciation Schedule (USD)"},
      {"kilometres, litres and euros",
       {DistanceUnit::Kilometres, FuelUnit::Litres, EconomyUnit::LitresPer100Km, "EUR"},
       "Depreciation Schedule (EUR)"},
      {"miles, imperial gallons and pounds",
       {DistanceUnit::Miles, FuelUnit::ImperialGallons, EconomyUnit::MilesPerGallon, "GBP"},
       "Depreciation Schedule (GBP)"},
  };
  // clang-format on
  app.vehicle.purchasePrice = 2000000;
  app.vehicle.purchaseDate = Month(1990, 3);
  // Only the units change between the runs. The last adjusted value must stay 0.00 in each of
  // them, which shows that the units alter the title and not the schedule.
  for (const Case& c : cases) {
    app.vehicle.units = c.units;
    EXPECT_EQ(Run({ScanCode::Esc}), ScanCode::Esc);
    const std::string title = test_support::TextInFrame(app.console.screen, 3);
    EXPECT_EQ(title, test_support::Centred(c.title, title.size())) << c.name;
    EXPECT_EQ(Text(20, 30, 10), "      0.00") << c.name;
  }
  // The loop ended on the vehicle in pounds, so the one in kilometres and euros is run again for a
  // search of the whole screen. The search for a dollar sign also covers the limit comments, which
  // would bring one in.
  app.vehicle.units = cases[2].units;
  Run({ScanCode::Esc});
  const std::string metric = test_support::ScreenLines(app.console.screen);
  EXPECT_EQ(metric.find('$'), std::string::npos) << metric;
  EXPECT_EQ(test_support::UsUnitWords(metric), std::vector<std::string>{}) << metric;
}

// The comment of each year row: the limit it is over, whole, or nothing.
TEST_F(DepreciationPageTest, CommentsNameTheLimitOfTheYearPlacedInService) {
  // The prices are chosen to pass different limits. 60,000.00 in 2018 gives 12,000.00 in the
  // second year, under 16,000, and again in the third, over 9,600, so the comments start at the
  // third row.
  struct Case {
    const char* name;
    std::int32_t price;
    MonthIndex purchased;
    std::array<const char*, 6> comments;
  };
  // clang-format off
  const Case cases[] = {
      {"December 1986", 2000000, Month(1986, 12), {"", "", "", "", "", ""}},
      {"January 1987", 2000000, Month(1987, 1),
       {"", "", "MACRS limit is $2,450", "MACRS limit is $1,475", "MACRS limit is $1,475",
        "MACRS limit is $1,475"}},
      {"2018", 6000000, Month(2018, 5),
       {"", "", "MACRS limit is $9,600", "MACRS limit is $5,760", "MACRS limit is $5,760",
        "MACRS limit is $5,760"}},
      {"2026", 15000000, Month(2026, 12),
       {"MACRS limit is $12,300", "MACRS limit is $19,800", "MACRS limit is $11,900",
        "MACRS limit is $7,160", "MACRS limit is $7,160", "MACRS limit is $7,160"}},
      {"2031", 15000000, Month(2031, 1),
       {"MACRS limit is $12,300", "MACRS limit is $19,800", "MACRS limit is $11,900",
        "MACRS limit is $7,160", "MACRS limit is $7,160", "MACRS limit is $7,160"}},
  };
  // clang-format on
  for (const Case& c : cases) {
    app.vehicle.purchasePrice = c.price;
    app.vehicle.purchaseDate = c.purchased;
    Run({ScanCode::Esc});
    for (int i = 0; i < 6; ++i) {
      // Maps the index 0 to 5 to the rows 10, 12 and so on to 20.
      const int row = 10 + 2 * i;
      // Reads columns 47 to 77, everything up to the box's edge in column 78, so stray text after
      // the comment would be noticed too.
      const std::string comment = Text(row, 47, 31);
      EXPECT_EQ(comment.substr(0, comment.find_last_not_of(' ') + 1), c.comments[static_cast<std::size_t>(i)])
          << c.name << ", row " << row;
      // The box's right edge is untouched by the widest limit.
      EXPECT_EQ(RowText(app.console.screen, row, 78, 78), "║") << c.name << ", row " << row;
    }
  }
}

// The limits are US dollars: a vehicle in another currency has its schedule
// and no year marked.
TEST_F(DepreciationPageTest, TheLimitsAreMarkedOnlyForAVehicleInDollars) {
  struct Case {
    const char* name;
    std::string currency;
    const char* comment;  // of 1992, the third year
  };
  const Case cases[] = {{"the dollar sign", "", "MACRS limit is $2,550"},
                        {"USD", "USD", "MACRS limit is $2,550"},
                        {"EUR", "EUR", ""}};
  app.vehicle.purchasePrice = 2000000;
  app.vehicle.purchaseDate = Month(1990, 3);
  for (const Case& c : cases) {
    app.vehicle.units.currency = c.currency;
    Run({ScanCode::Esc});
    // The amount is the same in each currency; only the comment beside it depends on the dollar.
    EXPECT_EQ(Text(14, 14, 10), "  4,000.00") << c.name;
    const std::string comment = Text(14, 47, 31);
    EXPECT_EQ(comment.substr(0, comment.find_last_not_of(' ') + 1), c.comment) << c.name;
    // Looks beyond the 1992 row: where no comment is expected, the word must be missing from the
    // whole screen, which covers the other five years as well.
    EXPECT_EQ(ScreenContains(app.console.screen, "MACRS"), *c.comment != '\0') << c.name;
  }
}

// The last years shown, 2074 and 2075, come from counting on from the purchase year, and the sixth
// row still gets its closing tenth, 3,000.00 of 30,000.00.
TEST_F(DepreciationPageTest, APurchaseIn2070ShowsItsYearsOnThePage) {
  app.vehicle.purchasePrice = 3000000;
  app.vehicle.purchaseDate = Month(2070, 6);
  Run({ScanCode::Esc});
  EXPECT_EQ(Text(8, 47, 26), "Original value (Jun. 2070)");
  const char* const years[] = {"2070", "2071", "2072", "2073", "2074", "2075"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Text(10 + 2 * i, 6, 4), years[i]) << "row " << 10 + 2 * i;
  EXPECT_EQ(Text(20, 14, 10), "  3,000.00");
}

// A price never entered and a price of zero are treated alike. The message takes the place of the
// original value's label on row 8, and the value's own columns stay blank.
TEST_F(DepreciationPageTest, NoPriceShowsNoSchedule) {
  const std::int32_t prices[] = {NO_VALUE, 0};
  for (std::int32_t price : prices) {
    app.vehicle.purchasePrice = price;
    Run({ScanCode::Esc});
    EXPECT_EQ(Text(8, 47, 27), "Purchase price not entered.") << price;
    EXPECT_EQ(Text(8, 30, 10), std::string(10, ' ')) << price;
    for (int row = 10; row <= 20; row += 2) {
      EXPECT_EQ(Text(row, 6, 4), "    ") << price << ", row " << row;
      EXPECT_EQ(Text(row, 14, 10), std::string(10, ' ')) << price << ", row " << row;
      EXPECT_EQ(Text(row, 30, 10), std::string(10, ' ')) << price << ", row " << row;
    }
  }
}

// Run hands back the key that ended the page, so each exit key must come through unchanged. The
// vehicle has no price here, which shows that the keys work without a schedule too.
TEST_F(DepreciationPageTest, EndsOnEverySummaryExitKey) {
  const ScanCode keys[] = {ScanCode::Esc, ScanCode::F4,   ScanCode::F6,
                           ScanCode::F10, ScanCode::PgUp, ScanCode::PgDn};
  for (ScanCode key : keys) {
    // Keys of no meaning here are passed over first.
    EXPECT_EQ(Run({ScanCode::Enter, ScanCode::Down, ScanCode::Tab, key}), key) << int{RawCode(key)};
  }
  // Both counts cover all six runs: the three keys passed over in each neither print nor ring the
  // bell.
  EXPECT_EQ(prints, 0);
  EXPECT_EQ(terminal.bells, 0);
}

// Two prints need the page to go on after the first F5. Had F5 ended it, the remaining keys would
// still be queued and Run would report them.
TEST_F(DepreciationPageTest, F5PrintsAndLeavesThePage) {
  app.vehicle.purchasePrice = 2000000;
  app.vehicle.purchaseDate = Month(1990, 3);
  Run({ScanCode::F5, ScanCode::F5, ScanCode::PgDn});
  EXPECT_EQ(prints, 2);
}

TEST_F(DepreciationPageTest, F1ShowsTheScheduleHelpThenTheSummaryHelp) {
  app.vehicle.purchasePrice = 2000000;
  app.vehicle.purchaseDate = Month(1990, 3);
  Run({ScanCode::F1, ScanCode::PgDn, ScanCode::Esc, ScanCode::Esc});
  // The terminal keeps one frame for each key read, showing the screen as it stood at that moment:
  // the schedule at F1, the first help page at PgDn, the second at the first Esc, and the schedule
  // again at the last. This is an ASSERT because the lines below index up to frame 3.
  ASSERT_EQ(terminal.frames.size(), 4u);
  const std::string scheduleHelp = "About the Depreciation Summary";
  const std::string summaryHelp = "Viewing the Summary Screens";
  EXPECT_FALSE(ScreenContains(terminal.frames[0], scheduleHelp));
  EXPECT_TRUE(ScreenContains(terminal.frames[1], scheduleHelp));
  EXPECT_TRUE(RowContains(terminal.frames[1], 25, "Page  1 of  2"));
  // A new year in the table of limits moves the year that the help names.
  const std::string lastYear = std::to_string(LastMacrsYear());
  EXPECT_TRUE(ScreenContains(terminal.frames[1], "1987 to " + lastYear + ",")) << lastYear;
  EXPECT_TRUE(ScreenContains(terminal.frames[1], "those of " + lastYear + " for later cars")) << lastYear;
  EXPECT_TRUE(ScreenContains(terminal.frames[2], summaryHelp));
  EXPECT_TRUE(RowContains(terminal.frames[2], 25, "Page  2 of  2"));
  // After the help the page is as it was.
  for (int row = 1; row <= Screen::kRows; ++row)
    EXPECT_EQ(RowText(terminal.frames[3], row), RowText(terminal.frames[0], row)) << "row " << row;
}

}  // namespace
}  // namespace vantrell
