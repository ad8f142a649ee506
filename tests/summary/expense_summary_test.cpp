#include "summary/expense_summary_page.h"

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

// Months are counted from January of kFirstYear as 0, so the 11 picks December.
constexpr MonthIndex kDec1989 = (1989 - kFirstYear) * 12 + 11;
constexpr MonthIndex kJan1990 = kDec1989 + 1;
constexpr MonthIndex kFeb1990 = kDec1989 + 2;
constexpr MonthIndex kMar1990 = kDec1989 + 3;

// Ten list rows for twenty categories: a window starting at category top shows category top + row
// - kListTop, so the last possible top is 11.
constexpr int kListTop = 8;
constexpr int kListBottom = 17;

// Three months of 1990. January: $100.00 in each of categories 1 to 3;
// February and March: $75.00 each in category 20. That is $450.00 over
// 90 days; categories 4 to 19 hold nothing.
class ExpenseSummaryTest : public test_support::AppTest {
 protected:
  void SetUp() override {
    ReadCurrentMonth(app.vehicle, CalendarDate{1990, 4, 2});
    InitNewVehicle(app.vehicle);
    app.vehicle.description = "Blue wagon";
    app.vehicle.categoryNames[19].Set("Ferry Tolls");
    for (int k = 0; k < 3; ++k) Expense(kJan1990, k + 1) = 10000;
    Expense(kFeb1990, 20) = 7500;
    Expense(kMar1990, 20) = 7500;
    // A zero entry is not data: category 4 stays blank.
    Expense(kFeb1990, 4) = 0;
    // Outside the range, so it must not count.
    Expense(kDec1989, 1) = 99900;
    RecomputeAll(app.vehicle);
    SetRange(kJan1990, kMar1990);
  }

  // Returns a reference so that tests can assign through it. The category counts from 1 and the
  // array from 0; neither index is checked, so NO_MONTH must not be passed.
  std::int32_t& Expense(MonthIndex m, int category) {
    return app.vehicle.months[static_cast<std::size_t>(m)].expense[static_cast<std::size_t>(category - 1)];
  }

  // As the viewer does before it runs a page.
  void SetRange(MonthIndex first, MonthIndex last) {
    // A test may call this again to replace the range from SetUp. The stored range, the totals and
    // the header change together; otherwise the figures and the header would speak of different
    // months.
    app.vehicle.summaryFirstMonth = first;
    app.vehicle.summaryLastMonth = last;
    ComputeRangeTotals(app.vehicle, first, last, app.rangeTotals);
    DrawSummaryHeader(app);
  }

  // Runs the page over the keys, which must end with an exit key; returns
  // that key.
  ScanCode Run(const std::vector<ScanCode>& scans) {
    // The whole script is queued before the page starts, behind any key an earlier run left
    // unread.
    for (ScanCode code : scans) terminal.PressScan(code);
    // Printing is replaced by a counter, which goes on counting over several runs within one test.
    return ShowExpenseSummaryPage(app, [this](App&) { ++prints; });
  }

  const Screen& Shown() const { return app.console.screen; }
  // RowText takes the last column inclusively: column 21 with width 10 reads columns 21 to 30.
  std::string Text(int row, int column, int width) const {
    return RowText(Shown(), row, column, column + width - 1);
  }
  // Pads to the 15 columns of the name field so the result compares directly with Text. The name
  // must not be longer than 15 characters, since the subtraction is unsigned.
  std::string Name(int category) const {
    std::string name = app.vehicle.categoryNames[static_cast<std::size_t>(category - 1)].Text();
    return name + std::string(15 - name.size(), ' ');
  }

  int prints = 0;
};

TEST_F(ExpenseSummaryTest, ListRowsShowTotalShareAndAverage) {
  Run({ScanCode::Esc});
  struct Row {
    int row;
    const char* total;
    const char* share;
    const char* average;
  };
  // Shares are cut, not rounded: 100 of 450 is 22.2; averages divide by all
  // three months.
  const Row rows[] = {
      {8, "    100.00", " 22.2", "     33.33"},
      {9, "    100.00", " 22.2", "     33.33"},
      {10, "    100.00", " 22.2", "     33.33"},
      {11, "          ", "     ", "          "},  // a zero entry is no data
      {17, "          ", "     ", "          "},
  };
  // The row gives the category: row 11 is 11 - 8 + 1 = 4. An average of 10000 cents over three
  // months is 3333, shown as 33.33.
  for (const Row& r : rows) {
    EXPECT_EQ(Text(r.row, 4, 15), Name(r.row - kListTop + 1)) << "row " << r.row;
    EXPECT_EQ(Text(r.row, 21, 10), r.total) << "row " << r.row;
    EXPECT_EQ(Text(r.row, 32, 5), r.share) << "row " << r.row;
    EXPECT_EQ(Text(r.row, 38, 10), r.average) << "row " << r.row;
  }
  EXPECT_EQ(Text(19, 21, 10), "    450.00");
  EXPECT_EQ(Text(19, 38, 10), "    150.00");
  // January to March 1990 has 31 + 28 + 31 = 90 days, and 450.00 / 90 is 5.00.
  EXPECT_EQ(Text(21, 39, 9), "     5.00");
  // The frame between the columns is still there.
  EXPECT_EQ(Text(8, 19, 1), "│");
  EXPECT_EQ(Text(8, 37, 1), "│");
  EXPECT_EQ(Text(21, 21, 17), "Average Cost/Day:");
}

// Forty years with every category filled: $1,914,336.00 passes what the
// total's mask holds, and is shown in whole dollars in the same width, the
// page saying so; a category's total too wide even for that grows into the
// blank column left of it; the figures that fit keep their cents.
TEST_F(ExpenseSummaryTest, TotalsTooWideForTheMaskAreShownInWholeDollars) {
  for (MonthIndex m = 0; m < 480; ++m) {
    for (int k = 1; k <= kCategoryCount; ++k) Expense(m, k) = 19941;
  }
  RecomputeAll(app.vehicle);
  SetRange(0, 479);
  EXPECT_EQ(Run({ScanCode::Esc}), ScanCode::Esc);
  EXPECT_EQ(Text(19, 20, 11), " $1,914,336") << "the monthly cost, in the mask's width";
  EXPECT_EQ(Text(19, 38, 10), "  3,988.20") << "its average fits with its cents";
  EXPECT_EQ(Text(8, 20, 11), "  95,716.80") << "a total that fits keeps its cents";
  EXPECT_EQ(Text(21, 4, 16), "$: whole dollars");

  // One category that alone passes ten million dollars.
  Expense(12, 1) = 1'000'000'000;
  Expense(13, 1) = 1'000'000'000;
  RecomputeAll(app.vehicle);
  SetRange(0, 479);
  EXPECT_EQ(Run({ScanCode::Esc}), ScanCode::Esc);
  EXPECT_EQ(Text(19, 20, 11), "$21,913,937") << "grown one column to the left";
  EXPECT_EQ(Text(8, 20, 11), "$20,095,318");
  EXPECT_EQ(Text(8, 38, 10), " 41,865.24");
  // Scrolled, the list shows the same as drawn afresh.
  EXPECT_EQ(Run({ScanCode::Down, ScanCode::Up, ScanCode::Esc}), ScanCode::Esc);
  EXPECT_EQ(Text(8, 20, 11), "$20,095,318");
}

TEST_F(ExpenseSummaryTest, ListRowsWithoutWholeDollarsHaveNoNote) {
  EXPECT_EQ(Run({ScanCode::Esc}), ScanCode::Esc);
  EXPECT_EQ(Text(21, 4, 16), std::string(16, ' '));
}

TEST_F(ExpenseSummaryTest, MonthBoxesShowCheapestAndDearestMonth) {
  // January sums to three times $100.00. The lowest month counts as best and the highest as worst.
  // Texts are centred, with an odd blank left over going to the right, as after $75.00.
  Run({ScanCode::Esc});
  // February and March tie at the lowest total: the earlier one is shown.
  EXPECT_EQ(Text(8, 59, 19), "      $75.00       ");
  EXPECT_EQ(Text(9, 59, 19), "   February 1990   ");
  EXPECT_EQ(Text(17, 59, 19), "      $300.00      ");
  EXPECT_EQ(Text(18, 59, 19), "   January 1990    ");
  EXPECT_EQ(Text(6, 59, 19), "    Best Month     ");
  EXPECT_EQ(Text(15, 59, 19), "    Worst Month    ");
}

// A vehicle with a currency code: the code in the title, no sign at any
// amount, and figures too wide for their cents without a sign either, the
// note saying they are rounded. The amounts are the same numbers.
TEST_F(ExpenseSummaryTest, ACurrencyCodeStandsInTheTitleAndNoAmountHasASign) {
  struct Case {
    const char* name;
    VehicleUnits units;
    const char* title;
    const char* note;
  };
  // clang-format off
  const Case cases[] = {
      {"kilometres, litres and euros",
       {DistanceUnit::Kilometres, FuelUnit::Litres, EconomyUnit::LitresPer100Km, "EUR"},
       "Expenses by Category (EUR)", "Rounded to 1 EUR"},
      {"miles, imperial gallons and pounds",
       {DistanceUnit::Miles, FuelUnit::ImperialGallons, EconomyUnit::MilesPerGallon, "GBP"},
       "Expenses by Category (GBP)", "Rounded to 1 GBP"},
  };
  // clang-format on
  for (const Case& c : cases) {
    app.vehicle.units = c.units;
    SetRange(kJan1990, kMar1990);
    Run({ScanCode::Esc});
    const std::string title = test_support::TextInFrame(Shown(), 3);
    EXPECT_EQ(title, test_support::Centred(c.title, title.size())) << c.name;
    EXPECT_EQ(Text(8, 59, 19), "       75.00       ") << c.name;
    EXPECT_EQ(Text(17, 59, 19), "      300.00       ") << c.name;
    EXPECT_EQ(Text(19, 21, 10), "    450.00") << c.name;
    const std::string shown = test_support::ScreenLines(Shown());
    EXPECT_EQ(shown.find('$'), std::string::npos) << c.name << "\n" << shown;
    EXPECT_EQ(test_support::UsUnitWords(shown), std::vector<std::string>{}) << c.name << "\n" << shown;
    EXPECT_EQ(Text(21, 4, 16), std::string(16, ' ')) << c.name;
  }

  // Forty years of every category: the monthly cost passes its mask.
  for (MonthIndex m = 0; m < 480; ++m) {
    for (int k = 1; k <= kCategoryCount; ++k) Expense(m, k) = 19941;
  }
  RecomputeAll(app.vehicle);
  for (const Case& c : cases) {
    app.vehicle.units = c.units;
    SetRange(0, 479);
    Run({ScanCode::Esc});
    EXPECT_EQ(Text(19, 20, 11), "  1,914,336") << c.name;
    EXPECT_EQ(Text(8, 20, 11), "  95,716.80") << c.name;
    EXPECT_EQ(Text(21, 4, 16), c.note) << c.name;
    EXPECT_EQ(test_support::ScreenLines(Shown()).find('$'), std::string::npos) << c.name;
  }
}

// No expenses at all: the boxes of a currency code are empty, where the
// dollar's show their sign alone.
TEST_F(ExpenseSummaryTest, EmptyMonthBoxesOfACurrencyCodeShowNothing) {
  app.vehicle.units =
      VehicleUnits{DistanceUnit::Kilometres, FuelUnit::Litres, EconomyUnit::KmPerLitre, "CAD"};
  const MonthIndex jun1990 = kJan1990 + 5;
  SetRange(jun1990, jun1990 + 11);
  Run({ScanCode::Esc});
  EXPECT_EQ(Text(8, 59, 19), std::string(19, ' '));
  EXPECT_EQ(Text(17, 59, 19), std::string(19, ' '));
}

TEST_F(ExpenseSummaryTest, RowOneIsTheSummaryHeader) {
  Run({ScanCode::Esc});
  EXPECT_EQ(RowText(Shown(), 1, 3, 12), "Blue wagon");
  EXPECT_EQ(RowText(Shown(), 1, 46, 78), "Summary of Jan. 1990 to Mar. 1990");
  // Compares whole cells, so colours count too. Screen columns start at 1, the status row array at
  // 0.
  for (int c = 1; c <= Screen::kColumns; ++c)
    ASSERT_EQ(Shown().At(1, c), app.statusRow[static_cast<std::size_t>(c - 1)]) << c;
}

TEST_F(ExpenseSummaryTest, SharesOfAllCategoriesAddUpToAboutAHundred) {
  Run({ScanCode::End, ScanCode::Esc});
  // Frame 0 was taken before End was handled, so it holds categories 1 to 10; the final screen
  // holds 11 to 20.
  const Screen top = terminal.frames.at(0);
  const Screen bottom = Shown();
  int tenths = 0;
  for (int category = 1; category <= kCategoryCount; ++category) {
    const Screen& screen = category <= 10 ? top : bottom;
    // Category 10 is on row 17 of the first window, category 11 on row 8 of the second and
    // category 20 on its row 17.
    const int row = category <= 10 ? kListTop + category - 1 : kListTop + category - 11;
    const std::string share = RowText(screen, row, 32, 36);
    if (share == "     ") continue;
    // Adding 0.5 before the cast keeps a product that lands a hair below a whole number from
    // losing a tenth: " 22.2" becomes 222.
    tenths += static_cast<int>(std::stod(share) * 10 + 0.5);
  }
  // 22.2 three times and 33.3: each share is cut by less than a tenth.
  EXPECT_EQ(tenths, 999);
  EXPECT_EQ(RowText(bottom, kListBottom, 32, 36), " 33.3");
  EXPECT_EQ(RowText(bottom, kListBottom, 4, 18), "Ferry Tolls    ");
  EXPECT_EQ(RowText(bottom, kListBottom, 21, 30), "    150.00");
  EXPECT_EQ(RowText(bottom, kListBottom, 38, 47), "     50.00");
}

TEST_F(ExpenseSummaryTest, EqualCategoriesShowTruncatedThirds) {
  // January alone holds three equal amounts, so each share is 100 of 300, cut to 33.3.
  SetRange(kJan1990, kJan1990);
  Run({ScanCode::Esc});
  for (int row = 8; row <= 10; ++row) EXPECT_EQ(Text(row, 32, 5), " 33.3") << row;
  EXPECT_EQ(Text(19, 38, 10), "    300.00");  // one month: the average is the total
}

TEST_F(ExpenseSummaryTest, RangeWithoutExpensesShowsBlanks) {
  const MonthIndex jun1990 = kJan1990 + 5;
  // Twelve months, June 1990 to May 1991, none of them with an entry.
  SetRange(jun1990, jun1990 + 11);
  Run({ScanCode::Esc});
  ScreenImage art;
  // The undrawn page art serves as the reference for what an untouched cell looks like.
  DecodeScreen(ScreenId::ExpenseSummary, true, art);
  for (int row = kListTop; row <= kListBottom; ++row) {
    EXPECT_EQ(Text(row, 4, 15), Name(row - kListTop + 1)) << row;
    // Totals, shares and averages stay as blank as the art.
    for (int c = 19; c <= 53; ++c) ASSERT_EQ(Shown().At(row, c), art.At(row, c)) << row << "," << c;
  }
  EXPECT_EQ(Text(19, 21, 10), "          ");
  EXPECT_EQ(Text(19, 38, 10), "          ");
  // The range has days to divide by, so the daily average is a real zero here, unlike the blank
  // for a range of no month.
  EXPECT_EQ(Text(21, 39, 9), "     0.00");
  // Without an amount the dollar sign stands alone, still centred.
  EXPECT_EQ(Text(8, 59, 19), "         $         ");
  EXPECT_EQ(Text(9, 59, 19), std::string(19, ' '));
  EXPECT_EQ(Text(17, 59, 19), "         $         ");
  EXPECT_EQ(Text(18, 59, 19), std::string(19, ' '));
}

// What a cancelled report prompt can leave on a vehicle without data.
TEST_F(ExpenseSummaryTest, RangeOfNoMonthShowsNothingToDivide) {
  SetRange(NO_MONTH, NO_MONTH);
  // End moves the window to top 11 and Up back to 10, so row 17 shows category 10 + 9 = 19: the
  // list scrolls even without figures.
  EXPECT_EQ(Run({ScanCode::End, ScanCode::Up, ScanCode::Esc}), ScanCode::Esc);
  EXPECT_EQ(Text(19, 21, 10), "          ");
  EXPECT_EQ(Text(21, 39, 9), "         ");
  EXPECT_EQ(Text(17, 4, 15), Name(19));
  EXPECT_EQ(Text(8, 59, 19), "         $         ");
}

TEST_F(ExpenseSummaryTest, ScrollingKeysMoveTheListWindow) {
  struct Case {
    const char* name;
    std::vector<ScanCode> keys;
    int top;
  };
  // Every case begins a new run, which starts at top 1 again. Twelve Downs would reach 13 but stop
  // at 11, where category 20 is on the last row.
  const Case cases[] = {
      {"nothing", {}, 1},
      {"Up at the top", {ScanCode::Up}, 1},
      {"Home at the top", {ScanCode::Home}, 1},
      {"Down", {ScanCode::Down}, 2},
      {"Down Down Up", {ScanCode::Down, ScanCode::Down, ScanCode::Up}, 2},
      {"End", {ScanCode::End}, 11},
      {"Down past the bottom", std::vector<ScanCode>(12, ScanCode::Down), 11},
      {"End Down", {ScanCode::End, ScanCode::Down}, 11},
      {"End Up", {ScanCode::End, ScanCode::Up}, 10},
      {"End Home", {ScanCode::End, ScanCode::Home}, 1},
      {"other keys", {ScanCode::Left, ScanCode::Right, ScanCode::Enter, ScanCode::F2, ScanCode::Tab}, 1},
  };
  for (const Case& c : cases) {
    std::vector<ScanCode> keys = c.keys;
    keys.push_back(ScanCode::Esc);
    EXPECT_EQ(Run(keys), ScanCode::Esc) << c.name;
    for (int row = kListTop; row <= kListBottom; ++row) {
      const int category = c.top + row - kListTop;
      EXPECT_EQ(Text(row, 4, 15), Name(category)) << c.name << ", row " << row;
      // The column bars must survive scrolling, which may move the text between them but not the
      // frame.
      EXPECT_EQ(Text(row, 19, 1), "│") << c.name << ", row " << row;
      EXPECT_EQ(Text(row, 37, 1), "│") << c.name << ", row " << row;
      EXPECT_EQ(Text(row, 54, 1), "║") << c.name << ", row " << row;
    }
  }
  // No case presses F5, so the print callback must not have run.
  EXPECT_EQ(prints, 0);
}

// Scrolling line by line must leave exactly what drawing the window afresh
// shows, colours included.
TEST_F(ExpenseSummaryTest, ScrolledListMatchesAFreshlyDrawnOne) {
  struct Case {
    const char* name;
    std::vector<ScanCode> stepwise;
    std::vector<ScanCode> direct;
  };
  std::vector<ScanCode> down10(10, ScanCode::Down);
  std::vector<ScanCode> endUp10(11, ScanCode::Up);
  // Eleven Ups with the first replaced by End leaves exactly the ten Ups needed to go from top 11
  // to top 1.
  endUp10[0] = ScanCode::End;
  const Case cases[] = {
      {"ten Downs against End", down10, {ScanCode::End}},
      {"End and ten Ups against Home", endUp10, {ScanCode::End, ScanCode::Home}},
  };
  for (const Case& c : cases) {
    std::vector<ScanCode> keys = c.stepwise;
    keys.push_back(ScanCode::Esc);
    Run(keys);
    // A copy is needed, because the second run draws on the same screen.
    const Screen stepwise = Shown();
    keys = c.direct;
    keys.push_back(ScanCode::Esc);
    Run(keys);
    for (int row = 1; row <= Screen::kRows; ++row)
      for (int column = 1; column <= Screen::kColumns; ++column)
        ASSERT_EQ(stepwise.At(row, column), Shown().At(row, column))
            << c.name << " at " << row << "," << column;
  }
}

TEST_F(ExpenseSummaryTest, ExitKeysEndThePageAndSetTheTopic) {
  const ScanCode exits[] = {ScanCode::Esc, ScanCode::F4,   ScanCode::F6,
                            ScanCode::F10, ScanCode::PgUp, ScanCode::PgDn};
  for (ScanCode key : exits) {
    app.lastTopic = Topic::ExpenseCategories;
    terminal.PressScan(key);
    terminal.PressScan(ScanCode::Esc);  // left for the next case: the page must stop before it
    EXPECT_EQ(ShowExpenseSummaryPage(app, nullptr), key) << int{RawCode(key)};
    EXPECT_EQ(terminal.keys.size(), 1u) << int{RawCode(key)};
    EXPECT_EQ(app.lastTopic, Topic::MonthlyExpenses) << int{RawCode(key)};
    terminal.keys.clear();
  }
}

TEST_F(ExpenseSummaryTest, HelpAndPrintLeaveThePageAsItWas) {
  Run({ScanCode::End, ScanCode::F1, ScanCode::Esc, ScanCode::F5, ScanCode::Esc});
  // Frames: the page (End), the page at top 11 (F1), the help page (Esc),
  // the page again (F5), the page after printing (Esc).
  ASSERT_EQ(terminal.frames.size(), 5u);
  EXPECT_TRUE(test_support::ScreenContains(terminal.frames[2], "Viewing the Summary Screens"));
  // Compared with frame 1, where the window is already at top 11; frame 0 still shows top 1. This
  // proves that help and printing keep the scroll position.
  for (std::size_t f : {3u, 4u})
    for (int row = 1; row <= Screen::kRows; ++row)
      for (int column = 1; column <= Screen::kColumns; ++column)
        ASSERT_EQ(terminal.frames[f].At(row, column), terminal.frames[1].At(row, column))
            << "frame " << f << " at " << row << "," << column;
  EXPECT_EQ(prints, 1);
}

TEST_F(ExpenseSummaryTest, F5WithoutAPrinterBoundChangesNothing) {
  // With a null callback F5 must be read and dropped, and the page must go on to PgDn; the empty
  // queue below shows that both keys were consumed.
  terminal.PressScan(ScanCode::F5);
  terminal.PressScan(ScanCode::PgDn);
  EXPECT_EQ(ShowExpenseSummaryPage(app, nullptr), ScanCode::PgDn);
  EXPECT_TRUE(terminal.keys.empty());
  ASSERT_EQ(terminal.frames.size(), 2u);
  for (int row = 1; row <= Screen::kRows; ++row)
    for (int column = 1; column <= Screen::kColumns; ++column)
      ASSERT_EQ(terminal.frames[1].At(row, column), terminal.frames[0].At(row, column))
          << row << "," << column;
}

}  // namespace
}  // namespace vantrell
