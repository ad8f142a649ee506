/*
 * Checks the month window alone, with no grid or terminal: each case puts a first month and a
 * cursor month into a new VehicleData, makes one call to MoveMonthWindow or KeepMonthWindow, and
 * compares both months afterwards. Keys are passed as byte scan codes, and the table of months
 * ends at index 479.
 */
#include "edit/month_window.h"

#include <gtest/gtest.h>

#include "platform/key.h"

namespace vantrell {
namespace {

constexpr MonthIndex kJan2014 = (2014 - kFirstYear) * 12;

struct MoveCase {
  const char* name;
  MonthIndex first;
  MonthIndex cursor;
  std::uint8_t key;
  MonthIndex wantFirst;
  MonthIndex wantCursor;
  WindowMove wantMove;
};

// Five months show at once, so 475 is the highest first month. Tab from 474 would give 479 and is
// held at 475, with the cursor sent to 479. From 470 the page fits exactly, yet the cursor still
// goes to 479 and not to 471 + 5 = 476.
TEST(MonthWindowTest, KeysMoveTheCursorAndTheWindow) {
  const MoveCase cases[] = {
      {"Left inside the window", 100, 102, scan::Left, 100, 101, WindowMove::Cursor},
      {"Ctrl-Left inside the window", 100, 102, scan::CtrlLeft, 100, 101, WindowMove::Cursor},
      {"Left in the first column scrolls", 100, 100, scan::Left, 99, 99, WindowMove::Window},
      {"Left at January of the first year", 0, 0, scan::Left, 0, 0, WindowMove::None},
      {"Right inside the window", 100, 102, scan::Right, 100, 103, WindowMove::Cursor},
      {"Ctrl-Right in the last column scrolls", 100, 104, scan::CtrlRight, 101, 105,
       WindowMove::Window},
      {"Right at the last month", 475, 479, scan::Right, 475, 479, WindowMove::None},
      {"Tab pages by five", kJan2014, kJan2014 + 1, scan::Tab, kJan2014 + 5, kJan2014 + 6,
       WindowMove::Window},
      {"Tab near the end goes to the last month", 474, 475, scan::Tab, 475, 479,
       WindowMove::Window},
      {"Tab when the window ends five short of the table", 470, 471, scan::Tab, 475, 479,
       WindowMove::Window},
      {"Shift-Tab pages back by five", 100, 103, scan::ShiftTab, 95, 98, WindowMove::Window},
      {"Shift-Tab near the start keeps the column", 2, 4, scan::ShiftTab, 0, 2,
       WindowMove::Window},
      {"Another key does nothing", 100, 102, scan::Up, 100, 102, WindowMove::None},
  };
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

// A cursor outside the window goes to the nearer edge and the window stays: with first month 100,
// 90 becomes 100 and 110 becomes 104. The window itself moves only when its first month is out of
// range, as 479 is, which becomes 475.
TEST(MonthWindowTest, KeepMonthWindowRepairsAWindowOutOfBounds) {
  const KeepCase cases[] = {
      {"a sound window stays", 100, 103, 100, 103},
      {"first month past the last window", 479, 479, 475, 479},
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

}  // namespace
}  // namespace vantrell
