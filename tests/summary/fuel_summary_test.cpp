#include "summary/fuel_summary_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context/app.h"
#include "figures/compute_range_totals.h"
#include "screen/drawing.h"
#include "screen/screen_library.h"
#include "summary/summary_pages.h"
#include "summary/summary_viewer.h"
#include "support/app_harness.h"
#include "support/screen_text.h"
#include "support/us_unit_words.h"
#include "vehicle/recompute.h"

namespace vantrell {
namespace {

using test_support::RowText;

// Lies outside the range and is used to hold the odometer reading that January is measured from.
constexpr MonthIndex kDec1989 = (1989 - kFirstYear) * 12 + 11;
constexpr MonthIndex kJan1990 = kDec1989 + 1;
constexpr MonthIndex kFeb1990 = kDec1989 + 2;
constexpr MonthIndex kMar1990 = kDec1989 + 3;

// What one month holds; NO_VALUE where nothing was entered.
struct MonthEntry {
  MonthIndex month;
  // Odometer and class miles are in tenths of a mile (100000 is 10,000.0), gallons are whole and
  // expenses are in cents. Fields left out at the end of an initialiser keep NO_VALUE, which is
  // different from an entered zero.
  std::int32_t odometer = NO_VALUE;
  std::int32_t commute = NO_VALUE;
  std::int32_t business = NO_VALUE;
  std::int32_t personal = NO_VALUE;
  std::int32_t gallons = NO_VALUE;
  std::int32_t expense = NO_VALUE;  // category 1
};

class FuelSummaryTest : public test_support::AppTest {
 protected:
  void SetUp() override { ReadCurrentMonth(app.vehicle, CalendarDate{1990, 4, 2}); }

  // A new vehicle in the units holding the entries, with the totals over
  // January to March 1990 as the viewer computes them.
  void Load(const std::vector<MonthEntry>& entries, const VehicleUnits& units = {}) {
    InitNewVehicle(app.vehicle);
    app.vehicle.units = units;
    app.vehicle.description = "Blue wagon";
    for (const MonthEntry& e : entries) {
      MonthRecord& r = app.vehicle.months[static_cast<std::size_t>(e.month)];
      r.odometer = e.odometer;
      r.classMiles = {e.commute, e.business, NO_VALUE, e.personal};
      r.gallons = e.gallons;
      r.expense[0] = e.expense;
    }
    RecomputeAll(app.vehicle);
    app.vehicle.summaryFirstMonth = kJan1990;
    app.vehicle.summaryLastMonth = kMar1990;
    ComputeRangeTotals(app.vehicle, kJan1990, kMar1990, app.rangeTotals);
    DrawSummaryHeader(app);
  }

  // From 10,000.0 miles at the end of 1989: 300.0, 200.0 and 200.0 miles,
  // 10, 8 and 8 gallons (30.0, 25.0, 25.0 MPG), $30.00 and $45.00.
  void LoadThreeMonths(const VehicleUnits& units = {}) {
    Load({{kDec1989, 100000},
          {kJan1990, 103000, 1500, 1000, 500, 10, 3000},
          {kFeb1990, 105000, 1200, NO_VALUE, NO_VALUE, 8, 4500},
          {kMar1990, 107000, NO_VALUE, NO_VALUE, NO_VALUE, 8}},
         units);
  }

  ScanCode Run(const std::vector<ScanCode>& scans) {
    // Queues the whole script first; it must contain an exit key for the page to return.
    for (ScanCode code : scans) terminal.PressScan(code);
    return ShowFuelSummaryPage(app, [this](App&) { ++prints; });
  }

  std::string Text(int row, int column, int width) const {
    return RowText(app.console.screen, row, column, column + width - 1);
  }

  // Strips blanks at both ends. An all-blank text returns early, since there is no first character
  // to cut from.
  static std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
  }

  int prints = 0;
};

TEST_F(FuelSummaryTest, TotalsSharesAndAverages) {
  LoadThreeMonths();
  Run({ScanCode::Esc});
  struct Row {
    int row;
    const char* label;
    const char* total;
    const char* share;
    const char* average;
  };
  // Shares of the 700.0 miles driven, cut to a tenth; averages over three
  // months. Medical has no entry.
  const Row rows[] = {
      {9, " Miles Driven  ", "    700.0", "     ", "    233.3"},
      {10, "   Commute     ", "    270.0", " 38.5", "     90.0"},
      {11, "   Business    ", "    100.0", " 14.2", "     33.3"},
      {12, "   Medical     ", "         ", "     ", "         "},
      {13, "   Personal    ", "     50.0", "  7.1", "     16.6"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(Text(r.row, 4, 15), r.label) << "row " << r.row;
    EXPECT_EQ(Text(r.row, 20, 9), r.total) << "row " << r.row;
    EXPECT_EQ(Text(r.row, 31, 5), r.share) << "row " << r.row;
    EXPECT_EQ(Text(r.row, 38, 9), r.average) << "row " << r.row;
  }
  // 10 + 8 + 8 is 26 gallons; a third of that is 8.67, cut to 8. The economy is 700.0 / 26 =
  // 26.92, shown as 26.9.
  EXPECT_EQ(Text(15, 20, 15), "     26 gallons");
  EXPECT_EQ(Text(15, 38, 15), "      8 gallons");
  EXPECT_EQ(Text(17, 21, 28), "Miles per Gallon:       26.9");
  // $75.00 over 700.0 miles is 10.7 cents a mile, cut to the cent.
  EXPECT_EQ(Text(19, 24, 26), "Cost per Mile:       $0.10");
}

TEST_F(FuelSummaryTest, BestAndWorstEconomy) {
  LoadThreeMonths();
  Run({ScanCode::Esc});
  // February and March tie at 25.0: the earlier one is the worst.
  EXPECT_EQ(Text(8, 59, 19), "     30.0 MPG      ");
  EXPECT_EQ(Text(9, 59, 19), "   January 1990    ");
  EXPECT_EQ(Text(17, 59, 19), "     25.0 MPG      ");
  EXPECT_EQ(Text(18, 59, 19), "   February 1990   ");
  EXPECT_EQ(RowText(app.console.screen, 1, 46, 78), "Summary of Jan. 1990 to Mar. 1990");
}

// The three months in other units: the same numbers, read as kilometres,
// litres or imperial gallons. The economy over the range comes from its
// totals (26 litres over 700.0 km are 3.7 litres per 100 km, where
// distance over fuel would give 26.9), the boxes
// follow the measure (the least litres per 100 km is the best), and a
// currency code stands in the title instead of a sign at the cost.
TEST_F(FuelSummaryTest, FiguresInTheVehiclesOwnUnits) {
  struct Case {
    const char* name;
    VehicleUnits units;
    const char* title;         // row 3, inside the frame
    const char* economyLabel;  // row 17 from column 21
    const char* economy;       // row 17, column 40
    const char* costLabel;     // row 19 from column 24
    const char* bestTitle;     // row 6, centred in the box
    const char* worstTitle;    // row 15
    const char* best;          // row 8, trimmed
    const char* worst;         // row 17, trimmed
    bool usWords;              // the units are named in miles or gallons
  };
  // clang-format off
  const Case cases[] = {
      {"kilometres, litres per 100 km, euros",
       {DistanceUnit::Kilometres, FuelUnit::Litres, EconomyUnit::LitresPer100Km, "EUR"},
       "Summary of Mileage and Fuel Economy (EUR)", "Litres per 100 km:", "      3.7", "Cost per Km:",
       "Best L/100km", "Worst L/100km", "3.3 L/100km", "4.0 L/100km", false},
      {"kilometres, km per litre, kronor",
       {DistanceUnit::Kilometres, FuelUnit::Litres, EconomyUnit::KmPerLitre, "SEK"},
       "Summary of Mileage and Fuel Economy (SEK)", "Km per Litre:", "     26.9", "Cost per Km:",
       "Best km/L", "Worst km/L", "30.0 km/L", "25.0 km/L", false},
      {"miles, imperial gallons, pounds",
       {DistanceUnit::Miles, FuelUnit::ImperialGallons, EconomyUnit::MilesPerGallon, "GBP"},
       "Summary of Mileage and Fuel Economy (GBP)", "Miles per Gallon:", "     26.9", "Cost per Mile:",
       "Best MPG", "Worst MPG", "30.0 MPG", "25.0 MPG", true},
  };
  // clang-format on
  for (const Case& c : cases) {
    LoadThreeMonths(c.units);
    Run({ScanCode::Esc});
    const std::string title = test_support::TextInFrame(app.console.screen, 3);
    EXPECT_EQ(title, test_support::Centred(c.title, title.size())) << c.name;
    EXPECT_EQ(Trimmed(Text(17, 21, 19)), c.economyLabel) << c.name;
    EXPECT_EQ(Text(17, 40, 9), c.economy) << c.name;
    EXPECT_EQ(Trimmed(Text(19, 24, 15)), c.costLabel) << c.name;
    // $75.00 over 700.0, 10 a unit of distance, without a sign.
    EXPECT_EQ(Text(19, 39, 11), "       0.10") << c.name;
    EXPECT_EQ(Text(6, 59, 19), test_support::Centred(c.bestTitle, 19)) << c.name;
    EXPECT_EQ(Text(15, 59, 19), test_support::Centred(c.worstTitle, 19)) << c.name;
    EXPECT_EQ(Trimmed(Text(8, 60, 17)), c.best) << c.name;
    EXPECT_EQ(Trimmed(Text(9, 60, 17)), "January 1990") << c.name;
    EXPECT_EQ(Trimmed(Text(17, 60, 17)), c.worst) << c.name;
    EXPECT_EQ(Trimmed(Text(18, 60, 17)), "February 1990") << c.name;
    const std::string shown = test_support::ScreenLines(app.console.screen);
    EXPECT_EQ(shown.find('$'), std::string::npos) << c.name << "\n" << shown;
    if (!c.usWords) {
      EXPECT_EQ(test_support::UsUnitWords(shown), std::vector<std::string>{}) << c.name << "\n" << shown;
    }
  }
}

TEST_F(FuelSummaryTest, FiguresThatNeedMilesFuelOrExpenses) {
  struct Case {
    const char* name;
    std::vector<MonthEntry> entries;
    const char* milesTotal;    // row 9, column 20
    const char* commuteShare;  // row 10, column 31
    const char* fuelTotal;     // row 15, column 20
    const char* mpg;           // row 17, column 40
    const char* costPerMile;   // row 19, column 39
    const char* bestMpg;       // row 8, centred
  };
  // clang-format off
  const Case cases[] = {
      {"fuel but no miles driven",
       {{kJan1990, NO_VALUE, 500, NO_VALUE, NO_VALUE, 10, 2000}},
       "         ", "     ", "     10", "         ", "           ", " MPG"},
      {"miles but no expenses",
       {{kDec1989, 10000}, {kJan1990, 11000, 400, NO_VALUE, NO_VALUE, 4}},
       "    100.0", " 40.0", "      4", "     25.0", "           ", "25.0 MPG"},
      {"expenses but no fuel",
       {{kDec1989, 10000}, {kJan1990, 11000, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, 5000}},
       "    100.0", "     ", "       ", "         ", "      $0.50", " MPG"},
      {"class miles above the miles driven",
       {{kDec1989, 10000}, {kJan1990, 11000, 1500}},
       "    100.0", "150.0", "       ", "         ", "           ", " MPG"},
      {"cost per mile cut to the cent",
       {{kDec1989, 10000}, {kJan1990, 13333, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, 10000}},
       "    333.3", "     ", "       ", "         ", "      $0.30", " MPG"},
      {"nothing at all", {}, "         ", "     ", "       ", "         ", "           ", " MPG"},
  };
  // clang-format on
  for (const Case& c : cases) {
    Load(c.entries);
    Run({ScanCode::Esc});
    EXPECT_EQ(Text(9, 20, 9), c.milesTotal) << c.name;
    EXPECT_EQ(Text(10, 31, 5), c.commuteShare) << c.name;
    EXPECT_EQ(Text(15, 20, 7), c.fuelTotal) << c.name;
    EXPECT_EQ(Text(17, 40, 9), c.mpg) << c.name;
    EXPECT_EQ(Text(19, 39, 11), c.costPerMile) << c.name;
    const std::string best = c.bestMpg;
    // Compares without blanks first, so a wrong text is reported apart from a wrong position.
    EXPECT_EQ(Trimmed(Text(8, 60, 17)), best.substr(best.find_first_not_of(' '))) << c.name;
    // " MPG" keeps its blank: it is centred as four characters.
    EXPECT_EQ(Text(8, 60, 17).find(best), (17 - best.size()) / 2) << c.name;
    // No economy means no month to name, so the month line of both boxes must be blank.
    if (best == " MPG") {
      EXPECT_EQ(Text(9, 59, 19), std::string(19, ' ')) << c.name;
      EXPECT_EQ(Text(18, 59, 19), std::string(19, ' ')) << c.name;
    }
  }
}

TEST_F(FuelSummaryTest, ExitKeysEndThePageAndSetTheTopic) {
  LoadThreeMonths();
  const ScanCode exits[] = {ScanCode::Esc, ScanCode::F4,   ScanCode::F6,
                            ScanCode::F10, ScanCode::PgUp, ScanCode::PgDn};
  for (ScanCode key : exits) {
    app.lastTopic = Topic::ExpenseCategories;
    terminal.PressScan(ScanCode::Down);  // no list here: ignored
    terminal.PressScan(key);
    terminal.PressScan(ScanCode::Esc);  // must be left unread
    EXPECT_EQ(ShowFuelSummaryPage(app, nullptr), key) << int{RawCode(key)};
    EXPECT_EQ(terminal.keys.size(), 1u) << int{RawCode(key)};
    EXPECT_EQ(app.lastTopic, Topic::FuelAndMileage) << int{RawCode(key)};
    terminal.keys.clear();
  }
}

TEST_F(FuelSummaryTest, HelpAndPrintLeaveThePageAsItWas) {
  LoadThreeMonths();
  Run({ScanCode::F1, ScanCode::Esc, ScanCode::F5, ScanCode::Home, ScanCode::Esc});
  // Frames: the page (F1), the help page (Esc), the page (F5), after
  // printing (Home), after an ignored key (Esc).
  ASSERT_EQ(terminal.frames.size(), 5u);
  EXPECT_TRUE(test_support::ScreenContains(terminal.frames[1], "Viewing the Summary Screens"));
  // Frame 1 is the help page, so the comparison with the first page frame starts at frame 2.
  for (std::size_t f : {2u, 3u, 4u})
    for (int row = 1; row <= Screen::kRows; ++row)
      for (int column = 1; column <= Screen::kColumns; ++column)
        ASSERT_EQ(terminal.frames[f].At(row, column), terminal.frames[0].At(row, column))
            << "frame " << f << " at " << row << "," << column;
  EXPECT_EQ(prints, 1);
}

}  // namespace
}  // namespace vantrell
