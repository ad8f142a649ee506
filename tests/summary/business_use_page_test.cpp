#include "summary/business_use_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context/app.h"
#include "screen/screen_library.h"
#include "summary/summary_viewer.h"
#include "support/app_harness.h"
#include "support/month_index.h"
#include "support/screen_text.h"
#include "support/us_unit_words.h"
#include "vehicle/recompute.h"

namespace vantrell {
namespace {

using test_support::Month;
using test_support::RowContains;
using test_support::RowText;
using test_support::ScreenContains;

constexpr int kFirstYearRow = 9;
constexpr int kLastYearRow = 16;
constexpr int kNotesRow = 18;

// Twelve years, 2020 to 2031, more than the page's eight rows. Every year
// has 1,000.0 business and 1,000.0 commuting miles in March and $100.00 of
// fuel, except 2023, which has only an odometer reading. 2022 has 1,000.1
// business miles in each month instead and $9,000.00 of fuel: the rate
// changes in July.
class BusinessUsePageTest : public test_support::AppTest {
 protected:
  void SetUp() override {
    InitNewVehicle(app.vehicle);
    app.vehicle.description = "Van";
    for (int year = 2020; year <= 2031; ++year) {
      if (year == 2022 || year == 2023) continue;
      Record(year, 3).classMiles[1] = 10000;
      Record(year, 3).classMiles[0] = 10000;
      Record(year, 3).expense[0] = 10000;
    }
    for (int m = 1; m <= 12; ++m) Record(2022, m).classMiles[1] = 10001;
    Record(2022, 1).expense[0] = 900000;
    Record(2023, 5).odometer = 50000;
    RecomputeAll(app.vehicle);
    app.vehicle.summaryFirstMonth = Month(2020, 6);
    app.vehicle.summaryLastMonth = Month(2031, 2);
    DrawSummaryHeader(app);
  }

  MonthRecord& Record(int year, int month) {
    return app.vehicle.months[static_cast<std::size_t>(Month(year, month))];
  }

  ScanCode Run(const std::vector<ScanCode>& scans) {
    for (ScanCode code : scans) terminal.PressScan(code);
    return ShowBusinessUsePage(app, [this](App&) { ++prints; });
  }

  const Screen& Shown() const { return app.console.screen; }
  static std::string Text(const Screen& screen, int row, int column, int width) {
    return RowText(screen, row, column, column + width - 1);
  }
  // A row's text from column 3 to 76 without the blanks around it.
  static std::string Trimmed(const Screen& screen, int row) {
    const std::string text = Text(screen, row, 3, 74);
    const std::size_t begin = text.find_first_not_of(' ');
    if (begin == std::string::npos) return "";
    return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
  }
  static std::string Note(const Screen& screen, int line) { return Trimmed(screen, kNotesRow + line); }
  // The year on each row of the list.
  static std::vector<std::string> Years(const Screen& screen) {
    std::vector<std::string> years;
    for (int row = kFirstYearRow; row <= kLastYearRow; ++row) years.push_back(Text(screen, row, 3, 4));
    return years;
  }
  bool Lit(const Screen& screen, int row) const {
    return screen.At(row, 3).attr == app.console.scheme.attrMenuBar &&
           screen.At(row, 76).attr == app.console.scheme.attrMenuBar;
  }

  int prints = 0;
};

TEST_F(BusinessUsePageTest, OneRowPerYearWithTheFormLinesShareAndMethods) {
  EXPECT_EQ(Run({ScanCode::Esc}), ScanCode::Esc);
  EXPECT_EQ(Trimmed(Shown(), 4), "Calendar years 2020 to 2031, each January to December");
  EXPECT_EQ(Years(Shown()),
            (std::vector<std::string>{"2020", "2021", "2022", "2023", "2024", "2025", "2026", "2027"}));
  struct Row {
    int row;
    const char* text;  // columns 3 to 76
  };
  // 2020: 1,000.0 miles at 57.5 = 575.00 against half of $100.00. 2022:
  // 6,000.6 miles at 58.5 and at 62.5, 585.06 and 625.06 a month, against
  // all of $9,000.00. 2023: odometer miles only, on line 32.
  const Row rows[] = {
      {9, "2020│  1,000.0│  1,000.0│      0.0│  2,000.0│ 50.0│    575.00*│     50.00 "},
      {11, "2022│ 12,001.2│      0.0│      0.0│ 12,001.2│100.0│  7,260.72 │  9,000.00*"},
      {12, "2023│      0.0│      0.0│  5,000.0│  5,000.0│     │           │           "},
      {16, "2027│  1,000.0│  1,000.0│      0.0│  2,000.0│ 50.0│    725.00*│     50.00 "},
  };
  for (const Row& r : rows) EXPECT_EQ(Text(Shown(), r.row, 3, 74), r.text) << "row " << r.row;
  EXPECT_EQ(RowText(Shown(), 1, 3, 5), "Van");
  EXPECT_EQ(app.lastTopic, Topic::FuelAndMileage);
}

TEST_F(BusinessUsePageTest, TheBarScrollsTheYearsAndItsNotesFollow) {
  std::vector<ScanCode> keys(9, ScanCode::Down);  // to 2029
  keys.insert(keys.end(), {ScanCode::End, ScanCode::Home, ScanCode::Up, ScanCode::F10});
  EXPECT_EQ(Run(keys), ScanCode::F10);
  const auto& frames = terminal.keyFrames;

  // On entry the bar is on 2020 and its notes are below the list.
  EXPECT_TRUE(Lit(frames[0], kFirstYearRow));
  EXPECT_FALSE(Lit(frames[0], kFirstYearRow + 1));
  EXPECT_EQ(Note(frames[0], 0), "2020: 1,000.0 mi at 57.5¢ Mar");
  EXPECT_EQ(Note(frames[0], 2), "Added to the standard mileage: Parking Fees");
  EXPECT_EQ(Note(frames[0], 3), "Left out of the actual expense: Penalties, Loan Payment");

  // Two downs: 2022, with both of its rates.
  EXPECT_TRUE(Lit(frames[2], kFirstYearRow + 2));
  EXPECT_FALSE(Lit(frames[2], kFirstYearRow));
  EXPECT_EQ(Note(frames[2], 0), "2022: 6,000.6 mi at 58.5¢ Jan-Jun, 6,000.6 mi at 62.5¢ Jul-Dec");
  // Three: 2023, whose odometer miles are in no class.
  EXPECT_EQ(Note(frames[3], 0), "2023: no class miles, so neither a share nor a method.");
  EXPECT_EQ(Note(frames[3], 1), "Miles in no class, counted on line 32: 5,000.0");
  // Eight downs: 2028 scrolls into view on the last row.
  EXPECT_EQ(Years(frames[7]).front(), "2020");
  EXPECT_EQ(Years(frames[8]).front(), "2021");
  EXPECT_EQ(Years(frames[8]).back(), "2028");
  EXPECT_TRUE(Lit(frames[8], kLastYearRow));
  EXPECT_EQ(Note(frames[8], 0), "2028: 1,000.0 mi at 72.5¢ Mar (2026's rate)");
  // End: the last year on the last row; Home: the first on the first.
  EXPECT_EQ(Years(frames[10]).back(), "2031");
  EXPECT_TRUE(Lit(frames[10], kLastYearRow));
  EXPECT_EQ(Years(frames[11]).front(), "2020");
  EXPECT_TRUE(Lit(frames[11], kFirstYearRow));
  // Up on the first year changes nothing.
  EXPECT_EQ(Years(frames[12]).front(), "2020");
  EXPECT_TRUE(Lit(frames[12], kFirstYearRow));
}

TEST_F(BusinessUsePageTest, HelpPrintAndTheExitKeys) {
  EXPECT_EQ(Run({ScanCode::F1, ScanCode::PgDn, ScanCode::PgDn, ScanCode::Esc, ScanCode::F5, ScanCode::F6}),
            ScanCode::F6);
  const auto& frames = terminal.keyFrames;
  EXPECT_TRUE(ScreenContains(frames[1], "About Business Use by Tax Year"));
  EXPECT_TRUE(ScreenContains(frames[2], "Choosing a Method"));
  EXPECT_TRUE(ScreenContains(frames[2], "It is not tax"));
  EXPECT_TRUE(ScreenContains(frames[3], "Viewing the Summary Screens"));
  EXPECT_EQ(RowText(frames[4], kFirstYearRow, 3, 6), "2020");  // the page back as it was
  EXPECT_EQ(prints, 1);
  EXPECT_EQ(app.lastTopic, Topic::FuelAndMileage);
}

// Drawn for a vehicle not in miles and US dollars: the lines in its own
// distance unit and the share, and no method (the rates are per mile and in
// dollars); the sentence says why, and the categories the methods use are
// not listed.
TEST_F(BusinessUsePageTest, AVehicleInOtherUnitsHasItsLinesAndShareButNoMethod) {
  struct Case {
    const char* name;
    VehicleUnits units;
    const char* unclassified;  // the second note line of 2023
    const char* noClass;       // its third
    const char* unit;          // the last of every year
    bool kilometres;
  };
  const Case cases[] = {
      {"km and EUR",
       {DistanceUnit::Kilometres, FuelUnit::Litres, EconomyUnit::LitresPer100Km, "EUR"},
       "Km in no class, counted on line 32: 5,000.0",
       "2023: no class km, so no share.",
       "Lines 30 to 33 in km.",
       true},
      {"miles and GBP",
       {DistanceUnit::Miles, FuelUnit::ImperialGallons, EconomyUnit::MilesPerGallon, "GBP"},
       "Miles in no class, counted on line 32: 5,000.0",
       "2023: no class miles, so no share.",
       "Lines 30 to 33 in miles.",
       false},
  };
  const std::string sentence = "The deduction methods are for US vehicles in miles and dollars.";
  for (const Case& c : cases) {
    app.vehicle.units = c.units;
    const std::size_t first = terminal.keyFrames.size();
    EXPECT_EQ(Run({ScanCode::Down, ScanCode::Down, ScanCode::Down, ScanCode::Esc}), ScanCode::Esc) << c.name;
    ASSERT_EQ(terminal.keyFrames.size(), first + 4) << c.name;
    const Screen& entry = terminal.keyFrames[first];
    const Screen& year2023 = terminal.keyFrames[first + 3];
    struct Row {
      int row;
      const char* text;  // columns 3 to 76
    };
    const Row rows[] = {
        {9, "2020│  1,000.0│  1,000.0│      0.0│  2,000.0│ 50.0│           │           "},
        {11, "2022│ 12,001.2│      0.0│      0.0│ 12,001.2│100.0│           │           "},
        {12, "2023│      0.0│      0.0│  5,000.0│  5,000.0│     │           │           "},
    };
    for (const Row& r : rows) EXPECT_EQ(Text(entry, r.row, 3, 74), r.text) << c.name << ", row " << r.row;
    EXPECT_EQ(Note(entry, 0), sentence) << c.name;
    EXPECT_EQ(Note(entry, 1), "") << c.name;
    EXPECT_EQ(Note(entry, 2), "") << c.name;
    EXPECT_EQ(Note(entry, 3), c.unit) << c.name;
    EXPECT_EQ(Note(year2023, 0), sentence) << c.name;
    EXPECT_EQ(Note(year2023, 1), c.unclassified) << c.name;
    EXPECT_EQ(Note(year2023, 2), c.noClass) << c.name;
    EXPECT_EQ(Note(year2023, 3), c.unit) << c.name;
    if (!c.kilometres) continue;
    // Nothing but the sentence names miles.
    for (const Screen* frame : {&entry, &year2023}) {
      for (int row = 1; row <= Screen::kRows; ++row) {
        std::string text = RowText(*frame, row);
        if (const std::size_t at = text.find(sentence); at != std::string::npos)
          text.erase(at, sentence.size());
        EXPECT_EQ(test_support::UsUnitWords(text), std::vector<std::string>{}) << c.name << ", row " << row;
      }
    }
  }
}

// Miles and the code USD: the methods as for the dollar sign, their
// currency named in the title.
TEST_F(BusinessUsePageTest, AVehicleInMilesAndUsdHasTheMethodsAndTheCodeInTheTitle) {
  app.vehicle.units.currency = "USD";
  EXPECT_EQ(Run({ScanCode::Esc}), ScanCode::Esc);
  EXPECT_EQ(Trimmed(Shown(), 3), "Business Use by Tax Year (USD)");
  EXPECT_EQ(Text(Shown(), 9, 3, 74),
            "2020│  1,000.0│  1,000.0│      0.0│  2,000.0│ 50.0│    575.00*│     50.00 ");
  EXPECT_EQ(Note(Shown(), 0), "2020: 1,000.0 mi at 57.5¢ Mar");
}

// Without methods there is no method to choose: the help goes from the page's
// own to the summaries', in the vehicle's words.
TEST_F(BusinessUsePageTest, TheHelpOfAVehicleInKilometresLeavesTheChoiceOfMethodOut) {
  app.vehicle.units = {DistanceUnit::Kilometres, FuelUnit::Litres, EconomyUnit::LitresPer100Km, "EUR"};
  EXPECT_EQ(Run({ScanCode::F1, ScanCode::PgDn, ScanCode::Esc, ScanCode::Esc}), ScanCode::Esc);
  const auto& frames = terminal.keyFrames;
  ASSERT_EQ(frames.size(), 4u);
  EXPECT_TRUE(ScreenContains(frames[1], "About Business Use by Tax Year"));
  EXPECT_TRUE(ScreenContains(frames[1], "Section B: business km"));
  EXPECT_TRUE(ScreenContains(frames[1], "The two methods are US law"));
  EXPECT_TRUE(ScreenContains(frames[2], "Viewing the Summary Screens"));
  for (const Screen& frame : {frames[1], frames[2]}) {
    EXPECT_FALSE(ScreenContains(frame, "Choosing a Method"));
    for (int row = 1; row <= Screen::kRows; ++row) {
      if (RowContains(frame, row, "in miles and dollars.")) continue;  // the page's note, under the help
      EXPECT_EQ(test_support::UsUnitWords(RowText(frame, row)), std::vector<std::string>{}) << "row " << row;
    }
  }
  EXPECT_EQ(RowText(frames[3], kFirstYearRow, 3, 6), "2020");
}

TEST_F(BusinessUsePageTest, ARangeOfNoMonthShowsNoYear) {
  app.vehicle.summaryFirstMonth = NO_MONTH;
  app.vehicle.summaryLastMonth = NO_MONTH;
  EXPECT_EQ(Run({ScanCode::Down, ScanCode::End, ScanCode::Esc}), ScanCode::Esc);
  EXPECT_EQ(Trimmed(Shown(), 4), "No months in the summary range");
  for (int row = kFirstYearRow; row <= kLastYearRow; ++row)
    EXPECT_EQ(Text(Shown(), row, 3, 4), "    ") << row;
  for (int line = 0; line < 4; ++line) EXPECT_EQ(Note(Shown(), line), "") << line;
}

}  // namespace
}  // namespace vantrell
