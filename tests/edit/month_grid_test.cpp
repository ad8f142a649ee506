/*
 * Checks how the month window moves and is repaired, and how the two grids that use it are left.
 * The first two tests call MoveMonthWindow and KeepMonthWindow on a bare VehicleData and compare
 * its first month and cursor month. The parameterized test runs FuelGrid and ExpenseGrid over
 * scripted keys through the harness, then reads topic, window and stored value back from the app.
 */
#include "edit/month_grid.h"

#include <gtest/gtest.h>

#include "edit/expense_grid.h"
#include "edit/fuel_grid.h"
#include "edit/month_grid_harness.h"
#include "terminal/key.h"

namespace vantrell {
namespace {

constexpr MonthIndex kJan2014 = (2014 - kFirstYear) * 12;
constexpr MonthIndex kDec2014 = kJan2014 + 11;
// The last month the window may reach. The cases below stop here, while kDec2014 is crossed like
// any month in the middle of the table.
constexpr MonthIndex kDec2074 = (2074 - kFirstYear) * 12 + 11;

struct MoveCase {
  const char* name;
  MonthIndex first;
  MonthIndex cursor;
  ScanCode key;
  MonthIndex wantFirst;
  MonthIndex wantCursor;
  // None: neither month changed. Cursor: only the cursor moved. Window: the first month moved as
  // well.
  WindowMove wantMove;
};

// The window holds five months, first to first + 4. Tab keeps the cursor's column only while the
// new window ends before the last month: kDec2074 - 10 goes to kDec2074 - 5, cursor still in the
// second column. From kDec2074 - 9 the new window ends exactly on kDec2074 and the cursor jumps
// there, as it does when the window is held back. Shift-Tab held at month 0 keeps the column: 2
// and 4 become 0 and 2.
TEST(MonthWindowTest, KeysMoveTheCursorAndTheWindow) {
  // clang-format off
  const MoveCase cases[] = {
      {"Left inside the window", 100, 102, ScanCode::Left, 100, 101, WindowMove::Cursor},
      {"Ctrl-Left inside the window", 100, 102, ScanCode::CtrlLeft, 100, 101, WindowMove::Cursor},
      {"Left in the first column scrolls", 100, 100, ScanCode::Left, 99, 99, WindowMove::Window},
      {"Left at January of the first year", 0, 0, ScanCode::Left, 0, 0, WindowMove::None},
      {"Right inside the window", 100, 102, ScanCode::Right, 100, 103, WindowMove::Cursor},
      {"Ctrl-Right in the last column scrolls", 100, 104, ScanCode::CtrlRight, 101, 105,
       WindowMove::Window},
      {"Right at December 2014 scrolls into 2015", kDec2014 - 4, kDec2014, ScanCode::Right,
       kDec2014 - 3, kDec2014 + 1, WindowMove::Window},
      {"Right at December 2074 keeps the window", kDec2074 - 4, kDec2074, ScanCode::Right,
       kDec2074 - 4, kDec2074, WindowMove::None},
      {"Ctrl-Right at December 2074 keeps the window", kDec2074 - 4, kDec2074, ScanCode::CtrlRight,
       kDec2074 - 4, kDec2074, WindowMove::None},
      {"Tab pages by five", kJan2014, kJan2014 + 1, ScanCode::Tab, kJan2014 + 5, kJan2014 + 6,
       WindowMove::Window},
      {"Tab across the end of 2014", kDec2014 - 5, kDec2014 - 4, ScanCode::Tab, kDec2014,
       kDec2014 + 1, WindowMove::Window},
      {"Tab near the end gives August to December 2074", kDec2074 - 5, kDec2074 - 4, ScanCode::Tab,
       kDec2074 - 4, kDec2074, WindowMove::Window},
      {"Tab when the window ends five short of the table", kDec2074 - 9, kDec2074 - 8, ScanCode::Tab,
       kDec2074 - 4, kDec2074, WindowMove::Window},
      {"Tab when the window ends six short pages by five", kDec2074 - 10, kDec2074 - 9, ScanCode::Tab,
       kDec2074 - 5, kDec2074 - 4, WindowMove::Window},
      {"Shift-Tab pages back by five", 100, 103, ScanCode::ShiftTab, 95, 98, WindowMove::Window},
      {"Shift-Tab near the start keeps the column", 2, 4, ScanCode::ShiftTab, 0, 2,
       WindowMove::Window},
      {"Another key does nothing", 100, 102, ScanCode::Up, 100, 102, WindowMove::None},
  };
  // clang-format on
  for (const MoveCase& c : cases) {
    VehicleData vehicle;
    vehicle.gridFirstMonth = c.first;
    vehicle.gridCursorMonth = c.cursor;
    EXPECT_EQ(MoveMonthWindow(vehicle, c.key), c.wantMove) << c.name;
    EXPECT_EQ(vehicle.gridFirstMonth, c.wantFirst) << c.name;
    EXPECT_EQ(vehicle.gridCursorMonth, c.wantCursor) << c.name;
  }
}

struct KeepCase {
  const char* name;
  MonthIndex first;
  MonthIndex cursor;
  MonthIndex wantFirst;
  MonthIndex wantCursor;
};

// The order of the two repairs matters. With -5 and -1 the cursor lies inside the window as given,
// so fitting it first would leave it at -1; fitted after the first month has become 0, it ends at
// 0.
TEST(MonthWindowTest, KeepMonthWindowRepairsAWindowOutOfBounds) {
  const KeepCase cases[] = {
      {"a sound window stays", 100, 103, 100, 103},
      {"December 2014 in the first column is sound", kDec2014, kDec2014, kDec2014, kDec2014},
      {"first month past the last window", kDec2074, kDec2074, kDec2074 - 4, kDec2074},
      {"cursor before the window", 100, 90, 100, 100},
      {"cursor after the window", 100, 110, 100, 104},
      {"negative months", -5, -1, 0, 0},
  };
  for (const KeepCase& c : cases) {
    VehicleData vehicle;
    vehicle.gridFirstMonth = c.first;
    vehicle.gridCursorMonth = c.cursor;
    KeepMonthWindow(vehicle);
    EXPECT_EQ(vehicle.gridFirstMonth, c.wantFirst) << c.name;
    EXPECT_EQ(vehicle.gridCursorMonth, c.wantCursor) << c.name;
  }
}

// A grid, its own topic and the other grid's, and how it is seen to open
// again on its first field: keys that move the cursor down to another field,
// and the value typing "3" there stores in the cursor month.
struct LeavingCase {
  const char* name;
  test_support::GridUnderTest grid;
  Topic otherTopic;
  // Has to end on a field other than the first, or the reopening check could not tell a fresh
  // start from a kept field.
  int downToAnotherField;
  std::int32_t (*firstField)(const MonthRecord&);
  // In the field's stored unit: 3 becomes 30 tenths of a mile for the odometer and 300 cents for
  // an expense.
  std::int32_t typedThree;
};

const LeavingCase kLeavingCases[] = {
    {"FuelGrid",
     {FuelGrid, Topic::FuelAndMileage},
     Topic::MonthlyExpenses,
     2,
     [](const MonthRecord& r) { return r.odometer; },
     30},
    {"ExpenseGrid",
     {ExpenseGrid, Topic::MonthlyExpenses},
     Topic::FuelAndMileage,
     14,
     [](const MonthRecord& r) { return r.expense[0]; },
     300},
};

class GridLeavingKeysTest : public test_support::MonthGridTest,
                            public ::testing::WithParamInterface<LeavingCase> {
 protected:
  // GetParam is a static member in GoogleTest, so it can be called before the WithParamInterface
  // base is constructed.
  GridLeavingKeysTest() : MonthGridTest(GetParam().grid) {}
};

// F4 goes over to the other grid, F6, Esc and F10 keep the grid's own topic;
// the month window survives, the cursor field does not.
TEST_P(GridLeavingKeysTest, AreReturnedAndSetTheTopic) {
  const LeavingCase& c = GetParam();
  constexpr MonthIndex kApr1990 = test_support::kGridMar1990 + 1;
  struct Leaving {
    ScanCode key;
    Topic wantTopic;
  };
  for (const Leaving& l :
       {Leaving{ScanCode::F4, c.otherTopic}, Leaving{ScanCode::F6, c.grid.ownTopic},
        Leaving{ScanCode::Esc, c.grid.ownTopic}, Leaving{ScanCode::F10, c.grid.ownTopic}}) {
    SCOPED_TRACE(int{RawCode(l.key)});
    Reset();
    // A topic belonging to neither grid, so that the expected one can only have been set during
    // the run.
    app.lastTopic = Topic::BackgroundInfo;
    SetWindow(test_support::kGridMar1990, kApr1990);
    using test_support::Scan;
    EXPECT_EQ(Run(test_support::Keys(
                  {Scan(ScanCode::Down, c.downToAnotherField), Scan(ScanCode::Right), Scan(l.key)})),
              l.key);
    EXPECT_EQ(app.lastTopic, l.wantTopic);
    EXPECT_EQ(app.vehicle.gridFirstMonth, test_support::kGridMar1990);
    EXPECT_EQ(app.vehicle.gridCursorMonth, kApr1990 + 1);
    EXPECT_FALSE(app.vehicle.fileModified);
  }
  // Opened again, the grid starts on its first field.
  Run(test_support::Keys({test_support::Text("3"), test_support::Scan(ScanCode::Esc)}));
  // No Reset follows the loop, so the cursor is still on May 1990, where the F10 pass left it:
  // April plus one Right. The typed 3 is looked for in that month.
  EXPECT_EQ(c.firstField(app.vehicle.months[kApr1990 + 1]), c.typedThree);
}

INSTANTIATE_TEST_SUITE_P(BothGrids, GridLeavingKeysTest, ::testing::ValuesIn(kLeavingCases),
                         [](const ::testing::TestParamInfo<LeavingCase>& param) {
                           return std::string(param.param.name);
                         });

}  // namespace
}  // namespace vantrell
