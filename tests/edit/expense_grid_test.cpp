/*
 * Runs the expense grid on scripted keys and checks the stored amounts, the recomputed totals, the
 * window of five months and the screens drawn. A test writes amounts through Expense, calls
 * Recompute so that the totals agree with them, and then calls Run, which must end with a key that
 * leaves the grid. Afterwards app.console.screen holds the grid as it was left, with the cursor
 * cell closed, while terminal.frames holds the screens shown on the way, where that cell is still
 * open. Amounts are whole cents, and NO_VALUE marks an empty cell.
 */
#include "edit/expense_grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edit/month_grid_harness.h"
#include "screen/screen_library.h"
#include "support/key_script.h"
#include "support/screen_text.h"
#include "support/us_unit_words.h"
#include "vehicle/formatting.h"
#include "vehicle/recompute.h"

namespace vantrell {
namespace {

using test_support::RowText;
using test_support::ScreenContains;
using Script = test_support::KeyScript;
using test_support::Keys;
using test_support::Scan;
using test_support::Text;

constexpr MonthIndex kMar1990 = (1990 - kFirstYear) * 12 + 2;
constexpr MonthIndex kApr1990 = kMar1990 + 1;
// The highest valid month index, where the window can scroll no further.
constexpr MonthIndex kLastMonth = kMonthCount - 1;
constexpr MonthIndex kDec2014 = (2014 - kFirstYear) * 12 + 11;

constexpr int kHeadingRow = 3;
// Rows 6 to 18 show 13 of the 20 categories at a time, so the category in the top row can be at
// most 8.
constexpr int kTopRow = 6;
constexpr int kBottomRow = 18;
constexpr int kTotalRow = 20;
constexpr int kCostPerDayRow = 23;

// What an empty cell shows across its ten places; a stored 0 shows "0.00" instead.
constexpr std::string_view kBlank10 = "          ";

// RowText returns the full width asked for, blanks included, so a short name has to be filled up
// before the two can be compared. A longer text would be cut.
std::string Padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// Supplies the shared month grid fixture with the grid to run and its topic, and adds ways to
// reach cells both in the vehicle and on the screen. Categories are one-based here and stored from
// slot 0.
class ExpenseGridTest : public test_support::MonthGridTest {
 protected:
  ExpenseGridTest() : MonthGridTest({ExpenseGrid, Topic::MonthlyExpenses}) {}

  // Categories 18 to 20 have no name in a new vehicle; they get one so that
  // every row can be told apart.
  void PrepareVehicle() override {
    for (int k = 18; k <= kCategoryCount; ++k)
      app.vehicle.categoryNames[static_cast<std::size_t>(k - 1)].Set("Spare " + std::to_string(k));
  }

  // Returns a reference so that tests can both set and read a cell. Writing through it does not
  // touch the totals, which stay stale until Recompute.
  std::int32_t& Expense(MonthIndex m, int category) {
    return app.vehicle.months[static_cast<std::size_t>(m)].expense[static_cast<std::size_t>(category - 1)];
  }
  const MonthTotals& Totals(MonthIndex m) const { return app.vehicle.totals[static_cast<std::size_t>(m)]; }
  std::string Name(int category) const {
    return app.vehicle.categoryNames[static_cast<std::size_t>(category - 1)].Text();
  }

  // The first month's amount starts at column 21 and the fifth at 21 + 12 * 4 = 69. The window's
  // present first month is used, so after a scroll the result fits the new window and no longer
  // the frames drawn before it.
  int ColumnX(MonthIndex m) const { return 21 + 12 * (m - app.vehicle.gridFirstMonth); }
  // Takes the screen as an argument so that an earlier frame can be read as well; the overload
  // below reads the present one.
  std::string Amount(const Screen& screen, int row, MonthIndex m) const {
    return RowText(screen, row, ColumnX(m), ColumnX(m) + 9);
  }
  std::string Amount(int row, MonthIndex m) const { return Amount(app.console.screen, row, m); }
};

TEST_F(ExpenseGridTest, DrawsNamesAmountsAndTotalsOfTheFiveMonths) {
  Expense(kMar1990, 1) = 12345;
  // Only a cell holding NO_VALUE is blank, so this one must show as 0.00.
  Expense(kMar1990, 13) = 0;
  // The widest amount that fits the column. With the 5000 of category 14 the month's total is
  // 100004999 cents, or 1,000,049.99, which is one digit too many.
  Expense(kApr1990, 2) = 99999999;
  Expense(kApr1990, 14) = 5000;  // below the window: shown only in the total
  Recompute();
  Run(Scan(ScanCode::Esc));
  const Screen& screen = app.console.screen;
  // A heading has nine characters and starts one column to the right of the amounts, at 22 for the
  // first month and 70 for the fifth.
  EXPECT_EQ(RowText(screen, kHeadingRow, 22, 30), "Mar. 1990");
  EXPECT_EQ(RowText(screen, kHeadingRow, 70, 78), "Jul. 1990");
  for (int k = 1; k <= 13; ++k) EXPECT_EQ(RowText(screen, kTopRow + k - 1, 3, 17), Padded(Name(k), 15)) << k;
  EXPECT_EQ(Amount(kTopRow, kMar1990), "    123.45");
  EXPECT_EQ(Amount(kBottomRow, kMar1990), "      0.00");
  EXPECT_EQ(Amount(kTopRow + 1, kMar1990), std::string(kBlank10));
  EXPECT_EQ(Amount(kTopRow + 1, kApr1990), "999,999.99");
  EXPECT_EQ(Amount(kTotalRow, kMar1990), "    123.45");
  // March has 31 days, and adding 15 before the whole division rounds to the nearest cent: 12360 /
  // 31 gives 398.
  EXPECT_EQ(Amount(kCostPerDayRow, kMar1990), "      3.98");  // (12345 + 15) / 31
  // A total past 999,999.99 cannot be laid on the mask.
  EXPECT_EQ(Amount(kTotalRow, kApr1990), " Overflow ");
  EXPECT_EQ(Amount(kTotalRow, kApr1990 + 1), std::string(kBlank10));
  // The frames and labels of the art are left as they were.
  ScreenImage art;
  DecodeScreen(ScreenId::ExpenseGrid, true, art);
  // These columns are the vertical lines on both sides of the five month columns. Whole cells are
  // compared, so a changed colour fails as well as a changed character.
  for (int row : {kHeadingRow, kTopRow, kBottomRow, kTotalRow, kCostPerDayRow})
    for (int c : {20, 32, 44, 56, 68, 80}) EXPECT_EQ(screen.At(row, c), art.At(row, c)) << row << "," << c;
  EXPECT_EQ(RowText(screen, kTotalRow, 3, 17), "Total for Month");
  for (int c = 1; c <= 80; ++c) EXPECT_EQ(screen.At(25, c), art.At(25, c)) << c;
}

TEST_F(ExpenseGridTest, TheCursorCellIsOpenOnTheFirstCategory) {
  ScreenImage art6;
  DecodeScreen(ScreenId::ExpenseGrid, true, art6);
  Run(Scan(ScanCode::Esc));
  // The last frame is the screen on which Esc was awaited, with the cursor cell still open.
  const Screen& waiting = terminal.frames.back();
  // The edit field is all ten places of the shown amount.
  for (int c = 21; c <= 30; ++c) EXPECT_EQ(waiting.At(kTopRow, c).attr, app.console.scheme.attrCellEdit) << c;
  EXPECT_EQ(waiting.At(kTopRow, 20).attr, art6.At(kTopRow, 20).attr);
  EXPECT_EQ(waiting.At(kTopRow, 31).attr, app.console.scheme.attrCell);
  EXPECT_EQ(waiting.At(kTopRow + 1, 22).attr, app.console.scheme.attrCell);
  // After leaving, the same cell has the plain colour again: the edit field is closed on the way
  // out.
  EXPECT_EQ(app.console.screen.At(kTopRow, 22).attr, app.console.scheme.attrCell);
}

TEST_F(ExpenseGridTest, TypingInFuelStoresCentsAndRepaintsTheMonthsTotals) {
  Expense(kMar1990, 2) = 1000;
  Recompute();
  // Down does two things here: it ends the entry, so that 12.5 is stored as 1250 cents, and it
  // moves to the next category.
  Run(Keys({Text("12.5"), Scan(ScanCode::Down), Scan(ScanCode::Esc)}));
  EXPECT_EQ(Expense(kMar1990, 1), 1250);
  EXPECT_EQ(Totals(kMar1990).totalExpense, 2250);
  EXPECT_EQ(Amount(kTopRow, kMar1990), "     12.50");
  EXPECT_EQ(Amount(kTotalRow, kMar1990), "     22.50");
  EXPECT_EQ(Amount(kCostPerDayRow, kMar1990), "      0.73");  // (2250 + 15) / 31
  EXPECT_TRUE(app.vehicle.fileModified);
  // Down went on to Oil.
  EXPECT_EQ(terminal.frames.back().At(kTopRow + 1, 22).attr, app.console.scheme.attrCellEdit);
  // No other month moved.
  EXPECT_EQ(Amount(kTotalRow, kApr1990), std::string(kBlank10));
}

TEST_F(ExpenseGridTest, TheNumberFieldRulesHoldInTheGrid) {
  // A digit typed first joins the number already there instead of replacing it: the cell holds
  // 7.00, so "1" makes it 71.00, stored as 7100, and "5" makes it 75.00. An arrow typed first
  // leaves the cell, but once a digit has been typed Left moves within the number until its start
  // is reached.
  struct CellCase {
    std::string name;
    Script keys;  // typed into Fuel of April, the second column; Esc follows
    std::int32_t wantFuel;
    MonthIndex wantCursor;
    bool wantModified;
    int wantBells = 0;
  };
  // clang-format off
  const std::vector<CellCase> cases = {
      {"moving without typing changes nothing",
       Keys({Scan(ScanCode::Down), Scan(ScanCode::Up), Scan(ScanCode::Right), Scan(ScanCode::Left)}), 700, kApr1990, false},
      {"Left as the first key goes to the previous month", Scan(ScanCode::Left), 700, kMar1990, false},
      {"Left after a digit moves inside the number", Keys({Text("1"), Scan(ScanCode::Left)}), 7100, kApr1990,
       true},
      {"Left at the start of the number goes to the previous month",
       Keys({Text("1"), Scan(ScanCode::Home), Scan(ScanCode::Left)}), 7100, kMar1990, true},
      {"Esc after typing keeps what was typed: a digit joins the value", Text("5"), 7500, kApr1990, true},
      {"a letter beeps and changes nothing", Text("x"), 700, kApr1990, false, 1},
  };
  // clang-format on
  for (const CellCase& c : cases) {
    Reset();
    // The window starts a month before the cursor, so Left can reach March without scrolling.
    SetWindow(kMar1990, kApr1990);
    Expense(kApr1990, 1) = 700;
    Recompute();
    EXPECT_EQ(Run(Keys({c.keys, Scan(ScanCode::Esc)})), ScanCode::Esc) << c.name;
    EXPECT_EQ(Expense(kApr1990, 1), c.wantFuel) << c.name;
    EXPECT_EQ(app.vehicle.gridCursorMonth, c.wantCursor) << c.name;
    EXPECT_EQ(app.vehicle.fileModified, c.wantModified) << c.name;
    EXPECT_EQ(terminal.bells, c.wantBells) << c.name;
    // Fuel is the only amount in April, so the month's total must equal it after the edit.
    EXPECT_EQ(Totals(kApr1990).totalExpense, c.wantFuel) << c.name;
    EXPECT_EQ(Amount(kTotalRow, kApr1990), FormatNumber(c.wantFuel, 100, "###,###.##")) << c.name;
  }
}

// The cell under the cursor shows the amount stored, whatever its size, in
// the ten places the column shows it in; an amount left untouched stays as
// it was, and six integer digits typed are all kept.
TEST_F(ExpenseGridTest, EveryAmountShowsUnderTheCursorAndStaysUntouched) {
  // The cell is looked at twice: underCursor is what the open field shows before the first key,
  // shownAfter what the closed cell shows at the end. An amount too wide for the column shows the
  // overflow text, but the stored value must survive being walked over.
  struct WideCase {
    std::string name;
    std::int32_t stored;  // in Fuel of March, where the cursor opens
    Script keys;          // Esc follows
    std::string underCursor;
    std::int32_t wantFuel;
    std::string shownAfter;
  };
  // clang-format off
  const std::vector<WideCase> cases = {
      {"a hundred thousand", 10000000, {}, "100,000.00", 10000000, "100,000.00"},
      {"the widest the column shows", 99999999, {}, "999,999.99", 99999999, "999,999.99"},
      {"wider than the column: the column's overflow text", 2000000000, {}, " Overflow ", 2000000000,
       " Overflow "},
      {"walked over with the arrows", 2000000000, Keys({Scan(ScanCode::Down), Scan(ScanCode::Up)}), " Overflow ",
       2000000000, " Overflow "},
      {"six integer digits typed into an empty cell", NO_VALUE, Text("654321.12"), std::string(kBlank10),
       65432112, "654,321.12"},
      {"typing over an overflow starts a new number", 2000000000, Text("12"), " Overflow ", 1200,
       "     12.00"},
  };
  // clang-format on
  for (const WideCase& c : cases) {
    Reset();
    Expense(kMar1990, 1) = c.stored;
    Recompute();
    Run(Keys({c.keys, Scan(ScanCode::Esc)}));
    // The screen the first key was pressed on: the cursor cell open.
    ASSERT_FALSE(terminal.frames.empty()) << c.name;
    // The window does not move in these cases, so the column worked out now also fits the first
    // frame.
    EXPECT_EQ(Amount(terminal.frames.front(), kTopRow, kMar1990), c.underCursor) << c.name;
    EXPECT_EQ(Expense(kMar1990, 1), c.wantFuel) << c.name;
    EXPECT_EQ(Amount(kTopRow, kMar1990), c.shownAfter) << c.name;
    // The file counts as modified just where the expected amount differs from the stored one, so
    // opening a cell and leaving it must not set the flag.
    EXPECT_EQ(app.vehicle.fileModified, c.wantFuel != c.stored) << c.name;
  }
}

TEST_F(ExpenseGridTest, CategoryKeysMoveTheCursorAndScrollTheNames) {
  // wantTop is the category in row 6. It ends at 8 for the last page, as 8 + 12 = 20 puts category
  // 20 in the bottom row.
  struct CategoryCase {
    std::string name;
    Script keys;
    int wantTop;
    int wantCategory;
  };
  // clang-format off
  const std::vector<CategoryCase> cases = {
      {"Up on category 1 stays", Scan(ScanCode::Up), 1, 1},
      {"Down on row 18 scrolls one category", Scan(ScanCode::Down, 13), 2, 14},
      {"Down to the last category", Scan(ScanCode::Down, 19), 8, 20},
      {"Enter on category 20 stays", Keys({Scan(ScanCode::PgDn), Text("\r")}), 8, 20},
      {"Up on row 6 scrolls back one", Keys({Scan(ScanCode::PgDn), Scan(ScanCode::Up, 13)}), 7, 7},
      {"Home from category 5", Keys({Scan(ScanCode::Down, 4), Scan(ScanCode::Home)}), 1, 1},
      {"Home on the top category goes to category 1", Keys({Scan(ScanCode::PgDn), Scan(ScanCode::Home, 2)}), 1, 1},
      {"End goes to the bottom category", Scan(ScanCode::End), 1, 13},
      {"End again shows 8 to 20", Scan(ScanCode::End, 2), 8, 20},
      {"End on category 20 stays", Keys({Scan(ScanCode::PgDn), Scan(ScanCode::End)}), 8, 20},
      {"PgUp keeps the row", Keys({Scan(ScanCode::PgDn), Scan(ScanCode::Up, 5), Scan(ScanCode::PgUp)}), 1, 8},
      {"PgDn goes to category 20", Scan(ScanCode::PgDn), 8, 20},
  };
  // clang-format on
  for (const CategoryCase& c : cases) {
    Reset();
    // April gets a different amount in each category, so a row that scrolled its name without its
    // amounts would be noticed. March stays empty, so the 9 typed there starts a new number and is
    // stored as 900.
    for (int k = 1; k <= kCategoryCount; ++k) Expense(kApr1990, k) = k * 100;
    Recompute();
    // A digit typed in the cursor cell tells which category it is on.
    Run(Keys({c.keys, Text("9"), Scan(ScanCode::Esc)}));
    // After 13 times Down the cursor is on category 14 with 2 on top, which gives row 6 + 14 - 2 =
    // 18.
    const int cursorRow = kTopRow + c.wantCategory - c.wantTop;
    EXPECT_EQ(Expense(kMar1990, c.wantCategory), 900) << c.name;
    EXPECT_EQ(Amount(cursorRow, kMar1990), "      9.00") << c.name;
    EXPECT_EQ(terminal.frames.back().At(cursorRow, 22).attr, app.console.scheme.attrCellEdit) << c.name;
    // Every row shows its own category whole, with the frames between.
    ScreenImage art;
    DecodeScreen(ScreenId::ExpenseGrid, true, art);
    for (int row = kTopRow; row <= kBottomRow; ++row) {
      const int k = c.wantTop + row - kTopRow;
      EXPECT_EQ(RowText(app.console.screen, row, 3, 17), Padded(Name(k), 15)) << c.name << " row " << row;
      EXPECT_EQ(Amount(row, kApr1990), FormatNumber(k * 100, 100, "###,###.##")) << c.name << " row " << row;
      for (int col : {2, 20, 32, 80})
        EXPECT_EQ(app.console.screen.At(row, col), art.At(row, col))
            << c.name << " row " << row << "," << col;
      // Column 40 lies inside the April amounts, so only its colour can be compared with the art;
      // the character there belongs to the amount.
      EXPECT_EQ(app.console.screen.At(row, 40).attr, art.At(row, 40).attr) << c.name << " row " << row;
    }
    // A key that cannot move any further, such as Up on category 1, is silent.
    EXPECT_EQ(terminal.bells, 0) << c.name;
  }
}

TEST_F(ExpenseGridTest, MonthKeysMoveTheCursorAndTheWindow) {
  // Tab moves both the window and the cursor by five months and stops each at its own limit: from
  // the first month kLastMonth - 5 the window can move only one month on, but the cursor still
  // goes to kLastMonth. Shift-Tab near the start keeps the cursor's column instead: window 2 with
  // cursor 4 becomes window 0 with cursor 2.
  struct MoveCase {
    std::string name;
    MonthIndex first;
    MonthIndex cursor;
    Script keys;
    MonthIndex wantFirst;
    MonthIndex wantCursor;
  };
  // clang-format off
  const std::vector<MoveCase> cases = {
      {"Right to the next column", kMar1990, kMar1990, Scan(ScanCode::Right), kMar1990, kApr1990},
      {"Right in the last column scrolls", kMar1990, kMar1990 + 4, Scan(ScanCode::Right), kMar1990 + 1,
       kMar1990 + 5},
      {"Left in the first column scrolls", kMar1990, kMar1990, Scan(ScanCode::CtrlLeft), kMar1990 - 1,
       kMar1990 - 1},
      {"Left at January 1975 stays", 0, 0, Scan(ScanCode::Left), 0, 0},
      {"Right at December 2014 scrolls into 2015", kDec2014 - 4, kDec2014, Scan(ScanCode::Right),
       kDec2014 - 3, kDec2014 + 1},
      {"Tab from the window ending in December 2014 pages into 2015", kDec2014 - 4, kDec2014 - 2,
       Text("\t"), kDec2014 + 1, kDec2014 + 3},
      {"Right at December 2074 keeps the window", kLastMonth - 4, kLastMonth, Scan(ScanCode::CtrlRight),
       kLastMonth - 4, kLastMonth},
      {"Tab near the end gives August to December 2074", kLastMonth - 5, kLastMonth - 4, Text("\t"),
       kLastMonth - 4, kLastMonth},
      {"Tab pages five months", kLastMonth - 11, kLastMonth - 10, Text("\t"), kLastMonth - 6,
       kLastMonth - 5},
      {"Shift-Tab near the start keeps the column", 2, 4, Scan(ScanCode::ShiftTab), 0, 2},
  };
  // clang-format on
  for (const MoveCase& c : cases) {
    Reset();
    SetWindow(c.first, c.cursor);
    // Each month holds its own index as cents, so the amount shown tells which month a column was
    // drawn from: index 5 shows as 0.05.
    for (MonthIndex m = 0; m < kMonthCount; ++m) Expense(m, 1) = m;
    Recompute();
    Run(Keys({c.keys, Scan(ScanCode::Esc)}));
    EXPECT_EQ(app.vehicle.gridFirstMonth, c.wantFirst) << c.name;
    EXPECT_EQ(app.vehicle.gridCursorMonth, c.wantCursor) << c.name;
    EXPECT_EQ(terminal.bells, 0) << c.name;
    // Headings and amounts follow the window; the cursor cell is on its month.
    for (MonthIndex m = c.wantFirst; m <= c.wantFirst + 4; ++m) {
      EXPECT_EQ(RowText(app.console.screen, kHeadingRow, ColumnX(m) + 1, ColumnX(m) + 9), ShortMonthText(m))
          << c.name;
      EXPECT_EQ(Amount(kTopRow, m), FormatNumber(m, 100, "###,###.##")) << c.name;
    }
    // The last frame was drawn after the move, so the open cell must be in the cursor's new
    // column.
    EXPECT_EQ(terminal.frames.back().At(kTopRow, ColumnX(c.wantCursor) + 1).attr,
              app.console.scheme.attrCellEdit)
        << c.name;
  }
}

TEST_F(ExpenseGridTest, F7ClearsTheCellWithoutAsking) {
  // Both a filled and an empty cell are cleared, since the key has to behave the same for either.
  for (const std::int32_t before : {4321, NO_VALUE}) {
    Reset();
    Expense(kMar1990, 2) = before;
    // A neighbour in the same month, which shows that only one cell is cleared: the total must
    // come down to exactly these 10.00.
    Expense(kMar1990, 3) = 1000;
    Recompute();
    Run(Keys({Scan(ScanCode::Down), Scan(ScanCode::F7), Scan(ScanCode::Esc)}));
    EXPECT_EQ(Expense(kMar1990, 2), NO_VALUE) << before;
    EXPECT_EQ(Amount(kTopRow + 1, kMar1990), std::string(kBlank10)) << before;
    EXPECT_EQ(Amount(kTotalRow, kMar1990), "     10.00") << before;
    // Even a blank cell cleared counts as a change.
    EXPECT_TRUE(app.vehicle.fileModified) << before;
  }
}

TEST_F(ExpenseGridTest, F8ClearsTheExpensesOfTheMonthOnYes) {
  for (const bool yes : {true, false}) {
    Reset();
    MonthRecord& march = app.vehicle.months[kMar1990];
    // The amounts 1 to 20 add up to 210 cents, which is the 2.10 expected below when the answer is
    // no. Category 13 is on the bottom row with 0.13.
    for (int k = 1; k <= kCategoryCount; ++k) Expense(kMar1990, k) = k;
    march.odometer = 12345;
    march.gallons = 9;
    Expense(kApr1990, 1) = 50;
    Recompute();
    Run(Keys({Scan(ScanCode::F8), Text(yes ? "y" : "n"), Scan(ScanCode::Esc)}));
    // Frame 0 is the grid waiting for F8, and frame 1 is the question waiting for its answer.
    EXPECT_TRUE(
        ScreenContains(terminal.frames.at(1), "Are you sure you want to clear the expenses for March 1990?"))
        << yes;
    // Yes empties the cells to NO_VALUE rather than to 0, so the month shows blanks and has no
    // total.
    for (int k = 1; k <= kCategoryCount; ++k) EXPECT_EQ(Expense(kMar1990, k), yes ? NO_VALUE : k) << yes << k;
    EXPECT_EQ(march.odometer, 12345) << yes;
    EXPECT_EQ(march.gallons, 9) << yes;
    EXPECT_EQ(Expense(kApr1990, 1), 50) << yes;
    EXPECT_EQ(app.vehicle.fileModified, yes) << yes;
    EXPECT_EQ(Amount(kTotalRow, kMar1990), yes ? std::string(kBlank10) : "      2.10") << yes;
    EXPECT_EQ(Amount(kBottomRow, kMar1990), yes ? std::string(kBlank10) : "      0.13") << yes;
    // The box is gone and the grid's frames are back.
    EXPECT_FALSE(ScreenContains(app.console.screen, "Are you sure")) << yes;
  }
}

TEST_F(ExpenseGridTest, F1ShowsTheTwoPagesAndPutsTheGridBack) {
  // The first Esc closes the help and the second leaves the grid, so frames 1 and 2 are the help
  // pages and frame 3 is the grid again.
  Run(Keys({Scan(ScanCode::F1), Scan(ScanCode::PgDn), Scan(ScanCode::Esc), Scan(ScanCode::Esc)}));
  for (const auto& [frame, page] :
       {std::pair{1, ScreenId::HelpExpenseFunctionKeys}, std::pair{2, ScreenId::HelpExpenseEditingKeys}}) {
    ScreenImage image;
    DecodeScreen(page, true, image);
    const Screen& shown = terminal.frames.at(static_cast<std::size_t>(frame));
    // The page is centred in 24 rows and 78 columns. A page 20 rows high would start on row (24 -
    // 20) / 2 + 1 = 3; an odd remainder is rounded down.
    const int top = (24 - image.height) / 2 + 1;
    const int left = (78 - image.width) / 2 + 1;
    // Comparing the top left corner is enough to check the position, but it does not compare the
    // page's text.
    EXPECT_EQ(shown.At(top, left), image.At(1, 1)) << "screen " << static_cast<int>(page);
  }
  // The whole screen is compared, so a single cell left over from the help pages fails.
  EXPECT_EQ(terminal.frames.at(3).cells, terminal.frames.at(0).cells);
}

TEST_F(ExpenseGridTest, F3FillsTheCursorCategoryAndRedrawsTheGrid) {
  // Range: March to April; 100.01 divided over the two months.
  Run(Keys({Scan(ScanCode::Down), Scan(ScanCode::F3), Scan(ScanCode::Right, 2), Scan(ScanCode::Up),
            Text("\r"), Text("100.01\t\r"), Scan(ScanCode::Esc)}));
  // 10001 cents do not divide evenly by two, so the odd cent goes to the first month: 5001 and
  // 5000.
  EXPECT_EQ(Expense(kMar1990, 2), 5001);
  EXPECT_EQ(Expense(kApr1990, 2), 5000);
  EXPECT_EQ(Amount(kTopRow + 1, kMar1990), "     50.01");
  EXPECT_EQ(Amount(kTotalRow, kApr1990), "     50.00");
  EXPECT_TRUE(app.vehicle.fileModified);
  ScreenImage art;
  DecodeScreen(ScreenId::ExpenseGrid, true, art);
  // The bottom line and a frame cell between the first two months must be those of the grid's own
  // art again, once the fill box has closed.
  for (int c = 1; c <= 80; ++c) EXPECT_EQ(app.console.screen.At(25, c), art.At(25, c)) << c;
  EXPECT_EQ(app.console.screen.At(10, 32), art.At(10, 32));
  EXPECT_EQ(RowText(app.console.screen, kTopRow + 2, 3, 17), Padded(Name(3), 15));
}

// A vehicle in kilometres, litres and euros: the amounts are the same
// numbers, named in euros, and nothing the grid, its fill box or its
// question shows names miles or gallons or carries a dollar sign.
TEST_F(ExpenseGridTest, AMetricVehicleShowsNoMilesGallonsNorDollars) {
  // The units are changed before the grid runs, so its very first screen is already drawn with
  // them.
  app.vehicle.units =
      VehicleUnits{DistanceUnit::Kilometres, FuelUnit::Litres, EconomyUnit::LitresPer100Km, "EUR"};
  // Differs from the 7.00 filled in below, so seeing 7.00 in the cell shows that the fill replaced
  // this amount. The F8 question is answered with no, which keeps it there.
  Expense(kMar1990, 1) = 12345;
  Recompute();
  Run(Keys(
      {Scan(ScanCode::F3), Text("\r"), Text("7\r"), Scan(ScanCode::F8), Text("n"), Scan(ScanCode::Esc)}));
  EXPECT_EQ(Amount(kTopRow, kMar1990), "      7.00");
  EXPECT_EQ(Amount(kTotalRow, kMar1990), "      7.00");
  // The code stands above the categories, and stays there after the fill
  // put the grid back.
  EXPECT_EQ(RowText(app.console.screen, kTopRow - 1, 3, 18), Padded("Amounts (EUR)", 16));
  // The label must have the colour of the category names under it.
  EXPECT_EQ(app.console.screen.At(kTopRow - 1, 3).attr, app.console.screen.At(kTopRow, 3).attr);
  // All frames are searched, not just the last, because the fill box and the question are gone by
  // the end. Comparing with an empty list makes a failure print the words that were found.
  for (std::size_t f = 0; f < terminal.frames.size(); ++f) {
    const std::string shown = test_support::ScreenLines(terminal.frames[f]);
    EXPECT_EQ(test_support::UsUnitWords(shown), std::vector<std::string>{}) << "frame " << f << "\n" << shown;
    EXPECT_EQ(shown.find('$'), std::string::npos) << "frame " << f << "\n" << shown;
  }
}

}  // namespace
}  // namespace vantrell
