// The clock's month is where a new vehicle's grids open: used as it is
// inside January 1975 to December 2074, brought to the nearer end outside.
#include "app/start_up.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "edit/expense_grid.h"
#include "support/app_harness.h"
#include "support/screen_text.h"
#include "terminal/scripted_terminal.h"
#include "vehicle/recompute.h"

namespace vantrell {
namespace {

using test_support::RowText;

// Runs StartUp with the clock set to each case's date, then opens the expense grid and reads its
// headings back from the screen. The month StartUp settles on is checked first; the grid must then
// show it within a window of five months and leave its cursor on it. Each case builds its own
// harness, so no vehicle or screen carries over.
TEST(StartUpTest, TheClocksMonthOpensTheGridOfANewVehicle) {
  struct Case {
    const char* name;
    CalendarDate today;
    // Counted from January 1975 as 0: December 2026 is (2026 - 1975) * 12 + 11 = 623.
    MonthIndex currentMonth;
    // The window stops at month 1199, so there the cursor's month is the fifth heading, not the
    // first.
    std::array<const char*, 5> headings;
    MonthIndex cursor;
  };
  // clang-format off
  const Case cases[] = {
      {"December 2026", {2026, 12, 22}, 623,
       {"Dec. 2026", "Jan. 2027", "Feb. 2027", "Mar. 2027", "Apr. 2027"}, 623},
      {"January 2015", {2015, 1, 1}, 480,
       {"Jan. 2015", "Feb. 2015", "Mar. 2015", "Apr. 2015", "May. 2015"}, 480},
      {"December 2074, in the last window", {2074, 12, 31}, 1199,
       {"Aug. 2074", "Sep. 2074", "Oct. 2074", "Nov. 2074", "Dec. 2074"}, 1199},
      {"May 2080, brought back to December 2074", {2080, 5, 1}, 1199,
       {"Aug. 2074", "Sep. 2074", "Oct. 2074", "Nov. 2074", "Dec. 2074"}, 1199},
      {"1970, brought up to January 1975", {1970, 6, 1}, 0,
       {"Jan. 1975", "Feb. 1975", "Mar. 1975", "Apr. 1975", "May. 1975"}, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    test_support::AppHarness harness(c.today);
    App& app = harness.app;
    ScriptedTerminal& terminal = harness.terminal;
    StartUp(app, {"nt"}, true);
    EXPECT_EQ(app.vehicle.currentMonth, c.currentMonth) << c.name;
    // As creating a file does.
    InitNewVehicle(app.vehicle);
    app.vehicle.fileLoaded = true;
    // Queued before the grid opens, so that ExpenseGrid finds the key that ends it.
    terminal.PressScan(ScanCode::Esc);
    ExpenseGrid(app);
    for (int i = 0; i < 5; ++i) {
      // Headings start at columns 22, 34, 46, 58 and 70, each nine characters wide.
      const int column = 22 + 12 * i;
      EXPECT_EQ(RowText(app.console.screen, 3, column, column + 8), c.headings[static_cast<std::size_t>(i)])
          << c.name << ", column " << i + 1;
    }
    EXPECT_EQ(app.vehicle.gridCursorMonth, c.cursor) << c.name;
  }
}

}  // namespace
}  // namespace vantrell
