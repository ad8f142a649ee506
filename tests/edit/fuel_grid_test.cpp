/*
 * Plays key scripts into the fuel and mileage grid and checks what it stores, what it recomputes
 * and what it draws. A test sets up month records directly, calls Recompute so the totals agree
 * with them, and then calls Run, which works the grid until an Esc leaves it. Afterwards the
 * vehicle and app.console.screen show the final state, while terminal.frames holds the screen as
 * it was at each key read, which is where messages, boxes and the open cursor cell can still be
 * seen. Odometer and class miles are in tenths, gallons in whole units and money in hundredths.
 */
#include "edit/fuel_grid.h"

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

constexpr MonthIndex kJan1990 = (1990 - kFirstYear) * 12;
constexpr MonthIndex kFeb1990 = kJan1990 + 1;
constexpr MonthIndex kMar1990 = kJan1990 + 2;
constexpr MonthIndex kApr1990 = kJan1990 + 3;
constexpr MonthIndex kMay1990 = kJan1990 + 4;
constexpr MonthIndex kDec2014 = (2014 - kFirstYear) * 12 + 11;

// Rows of the figures.
constexpr int kHeadingRow = 4;
// The cursor can stand on six of these rows: the odometer, the four classes and the gallons. Miles
// driven, cost per mile and miles per gallon are computed, and the cursor skips them.
constexpr int kOdometerRow = 7;
constexpr int kMilesDrivenRow = 9;
// The classes fill rows 11 to 14 without a gap, so classMiles[i] is drawn in kCommuteRow + i and
// kPersonalRow is the row of classMiles[3].
constexpr int kCommuteRow = 11;
constexpr int kPersonalRow = 14;
constexpr int kCostPerMileRow = 16;
constexpr int kGallonsRow = 19;
constexpr int kMilesPerGallonRow = 21;

// A figure without a value is drawn as blanks over the full width of its cell, which is how the
// tests tell it from a 0 shown as 0.0.
constexpr std::string_view kBlank9 = "         ";
constexpr std::string_view kExceeds = "Total of mileage classes already exceeds number of miles driven.";
constexpr std::string_view kOnlyOdometer = "You can only calculate the odometer and mileage fields.";

class FuelGridTest : public test_support::MonthGridTest {
 protected:
  // Hands the shared month grid tests the grid to run and the help topic that belongs to it.
  FuelGridTest() : MonthGridTest({FuelGrid, Topic::FuelAndMileage}) {}

  // Gives write access to the record and recomputes nothing, so Recompute has to follow before a
  // test relies on totals or figures.
  MonthRecord& Month(MonthIndex m) { return app.vehicle.months[m]; }
  const MonthTotals& Totals(MonthIndex m) const { return app.vehicle.totals[m]; }

  // A message is gone from the screen once its key has been read, so it has to be looked for in
  // the recorded frames rather than on the final screen.
  bool AnyFrameShows(std::string_view text) const {
    for (const Screen& frame : terminal.frames)
      if (ScreenContains(frame, std::string(text))) return true;
    return false;
  }

  // Columns are 12 apart and the first starts at 20, so with March first April is at 32 and July
  // at 68. The window is read at the time of the call, after any scrolling, and the month must lie
  // inside it for the result to be a real column.
  int ColumnX(MonthIndex m) const { return 20 + 12 * (m - app.vehicle.gridFirstMonth); }
  std::string Figure(int row, MonthIndex m, int width = 9) const {
    return RowText(app.console.screen, row, ColumnX(m), ColumnX(m) + width - 1);
  }
};

TEST_F(FuelGridTest, DrawsEveryFigureOfTheFiveMonths) {
  Month(kFeb1990).odometer = 100000;
  Month(kMar1990).odometer = 104567;
  Month(kMar1990).classMiles = {1200, 355, NO_VALUE, 0};
  Month(kMar1990).gallons = 20;
  Month(kMar1990).expense[0] = 12345;
  Recompute();
  Run(Scan(ScanCode::Esc));
  const Screen& screen = app.console.screen;
  EXPECT_EQ(RowText(screen, kHeadingRow, 20, 28), "Mar. 1990");
  EXPECT_EQ(RowText(screen, kHeadingRow, 68, 76), "Jul. 1990");
  EXPECT_EQ(Figure(kOdometerRow, kMar1990), " 10,456.7");
  EXPECT_EQ(Figure(kMilesDrivenRow, kMar1990), "    456.7");
  EXPECT_EQ(Figure(kCommuteRow, kMar1990), "    120.0");
  EXPECT_EQ(Figure(kCommuteRow + 1, kMar1990), "     35.5");
  EXPECT_EQ(Figure(kCommuteRow + 2, kMar1990), std::string(kBlank9));
  EXPECT_EQ(Figure(kPersonalRow, kMar1990), "      0.0");
  EXPECT_EQ(Figure(kCostPerMileRow, kMar1990), "     0.27");
  EXPECT_EQ(Figure(kGallonsRow, kMar1990, 7), "     20");
  EXPECT_EQ(Figure(kMilesPerGallonRow, kMar1990), "     22.8");
  EXPECT_EQ(Figure(kOdometerRow, kApr1990), std::string(kBlank9));
  // The labels and frames of the art are left as they were.
  EXPECT_EQ(RowText(screen, kOdometerRow, 3, 15), "Odometer @EOM");
  EXPECT_EQ(RowText(screen, kOdometerRow, 30, 30), "│");
}

TEST_F(FuelGridTest, TheCursorCellIsOpenOnTheOdometer) {
  Run(Scan(ScanCode::Esc));
  // The last frame was taken while the grid waited for Esc, with its cell still open. The screen
  // itself already shows the state after leaving.
  const Screen& waiting = terminal.frames.back();
  for (int c = 20; c <= 28; ++c)
    EXPECT_EQ(waiting.At(kOdometerRow, c).attr, app.console.scheme.attrCellEdit) << c;
  EXPECT_EQ(waiting.At(kOdometerRow, 32).attr, app.console.scheme.attrCell);
  // Left again it carries the cells' colour.
  EXPECT_EQ(app.console.screen.At(kOdometerRow, 20).attr, app.console.scheme.attrCell);
}

struct OdometerCase {
  std::string name;
  MonthIndex first;  // where the window starts
};

// Readings 10,000.0 in March and 10,450.5 in May with April blank: a new
// March reading moves May's miles at once, shown or not.
TEST_F(FuelGridTest, AnOdometerReadingRemeasuresTheNextMonthWithAReading) {
  const std::vector<OdometerCase> cases = {
      {"May shown", kMar1990},
      {"May beyond the window", kMar1990 - 4},
  };
  for (const OdometerCase& c : cases) {
    Reset();
    // A window that starts four months earlier has March in its last column, so May is recomputed
    // without being drawn.
    SetWindow(c.first, kMar1990);
    Month(kMar1990).odometer = 100000;
    Month(kMay1990).odometer = 104505;
    Recompute();
    // Confirms the starting miles, 104505 - 100000, so that the later 3505 is known to be a change
    // made by the grid.
    ASSERT_EQ(Totals(kMay1990).milesDriven, 4505) << c.name;
    // F7 empties the old reading before the new one is typed, and Down leaves the field, which
    // stores it. May is then 104505 - 101000 = 3505.
    Run(Keys({Scan(ScanCode::F7), Text("10100"), Scan(ScanCode::Down), Scan(ScanCode::Esc)}));
    EXPECT_EQ(Month(kMar1990).odometer, 101000) << c.name;
    EXPECT_EQ(Totals(kMay1990).milesDriven, 3505) << c.name;
    EXPECT_EQ(Totals(kApr1990).milesDriven, NO_VALUE) << c.name;
    EXPECT_EQ(Figure(kOdometerRow, kMar1990), " 10,100.0") << c.name;
    // In the earlier window May would be worked out as column 20 + 12 * 6 = 92, beyond the 80
    // columns of the screen.
    if (app.vehicle.gridFirstMonth == kMar1990) {
      EXPECT_EQ(Figure(kMilesDrivenRow, kMay1990), "    350.5") << c.name;
      EXPECT_EQ(Figure(kMilesDrivenRow, kApr1990), std::string(kBlank9)) << c.name;
    }
    EXPECT_TRUE(app.vehicle.fileModified) << c.name;
  }
}

// With March empty, April falls back on February, which is outside the window: 102500 - 100000 =
// 2500. F7 takes effect without another key to confirm it, as Esc follows directly.
TEST_F(FuelGridTest, ClearingAReadingMeasuresTheNextOneFromTheOneBefore) {
  Month(kFeb1990).odometer = 100000;
  Month(kMar1990).odometer = 101000;
  Month(kApr1990).odometer = 102500;
  Recompute();
  Run(Keys({Scan(ScanCode::F7), Scan(ScanCode::Esc)}));
  EXPECT_EQ(Month(kMar1990).odometer, NO_VALUE);
  EXPECT_EQ(Totals(kApr1990).milesDriven, 2500);
  EXPECT_EQ(Figure(kMilesDrivenRow, kApr1990), "    250.0");
  EXPECT_EQ(Figure(kOdometerRow, kMar1990), std::string(kBlank9));
}

// With no earlier reading the purchase odometer is the base: 5,120.5 - 5,000.0 = 120.5 miles.
TEST_F(FuelGridTest, TheFirstReadingIsMeasuredFromThePurchaseOdometer) {
  app.vehicle.purchaseOdometer = 50000;
  Recompute();
  Run(Keys({Text("5120.5"), Scan(ScanCode::Enter), Scan(ScanCode::Esc)}));
  EXPECT_EQ(Month(kMar1990).odometer, 51205);
  EXPECT_EQ(Figure(kMilesDrivenRow, kMar1990), "    120.5");
}

TEST_F(FuelGridTest, GallonsGiveMilesPerGallonAndF7ClearsThem) {
  Month(kFeb1990).odometer = 100000;
  Month(kMar1990).odometer = 104567;
  Month(kMar1990).expense[0] = 12345;
  Recompute();
  // End as the first key goes straight to the gallons.
  Run(Keys({Scan(ScanCode::End), Text("20"), Scan(ScanCode::Up), Scan(ScanCode::Esc)}));
  EXPECT_EQ(Month(kMar1990).gallons, 20);
  EXPECT_EQ(Figure(kMilesPerGallonRow, kMar1990), "     22.8");
  EXPECT_EQ(Figure(kGallonsRow, kMar1990, 7), "     20");
  EXPECT_TRUE(app.vehicle.fileModified);

  // Each Run starts on the odometer again, so five Downs pass the four classes and end on the
  // gallons.
  Run(Keys({Scan(ScanCode::Down, 5), Scan(ScanCode::F7), Scan(ScanCode::Esc)}));
  EXPECT_EQ(Month(kMar1990).gallons, NO_VALUE);
  EXPECT_EQ(Totals(kMar1990).milesPerGallon, NO_VALUE);
  EXPECT_EQ(Figure(kMilesPerGallonRow, kMar1990), std::string(kBlank9));
  // The cost per mile does not hang on the gallons.
  EXPECT_EQ(Figure(kCostPerMileRow, kMar1990), "     0.27");
}

// 12.5 is stored as 125, but the miles driven stay at the difference of the odometers, 5000, and
// do not follow the sum of the classes.
TEST_F(FuelGridTest, AClassIsStoredAndShownAndMovesNoOtherFigure) {
  Month(kFeb1990).odometer = 100000;
  Month(kMar1990).odometer = 105000;
  Recompute();
  Run(Keys({Scan(ScanCode::Down), Text("12.5"), Scan(ScanCode::Down), Scan(ScanCode::Esc)}));
  EXPECT_EQ(Month(kMar1990).classMiles[0], 125);
  EXPECT_EQ(Figure(kCommuteRow, kMar1990), "     12.5");
  EXPECT_EQ(Totals(kMar1990).milesDriven, 5000);
  EXPECT_TRUE(app.vehicle.fileModified);
  // A month with only a class now has data.
  EXPECT_EQ(app.vehicle.lastDataMonth, kMar1990);
}

// Describes March before F2 and the one value expected in the chosen field afterwards. The field
// number and moveToField have to agree, since the first picks the value to check and the second
// brings the cursor there.
struct CalculateCase {
  std::string name;
  Script moveToField;  // from the odometer
  bool earlierReading;
  std::int32_t purchaseOdometer;
  std::int32_t odometer;  // of the cursor month, March
  std::array<std::int32_t, 4> classes;
  int field;  // 1 odometer, 2..5 classes, 6 gallons
  std::int32_t want;
  std::string_view message;  // empty: none
};

// On the odometer F2 adds the classes to the base, with NO_VALUE adding nothing: 100000 + 1200 +
// 355 = 101555. On a class it takes the miles driven less the other three classes, so the old
// value there plays no part: 5000 - 3000 - 1500 = 500, whatever the 77 was. Exactly nothing left
// is stored as 0, while a negative rest empties the class and brings up the message.
TEST_F(FuelGridTest, F2CalculatesTheOdometerOrAClass) {
  // clang-format off
  const std::vector<CalculateCase> cases = {
      {"odometer from the previous reading", {}, true, 0, NO_VALUE, {1200, 355, NO_VALUE, 0}, 1,
       101555, ""},
      {"odometer from the purchase odometer", {}, false, 100000, NO_VALUE,
       {1200, 355, NO_VALUE, 0}, 1, 101555, ""},
      {"odometer with no classes is the previous reading", {}, true, 0, 123456,
       {NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE}, 1, 100000, ""},
      {"personal takes the leftover miles", Scan(ScanCode::Down, 4), true, 0, 105000,
       {3000, 1500, NO_VALUE, 77}, 5, 500, ""},
      {"personal when the classes exceed the miles", Scan(ScanCode::Down, 4), true, 0, 105000,
       {4000, 1500, NO_VALUE, 77}, 5, NO_VALUE, kExceeds},
      {"a class in a month without miles driven", Scan(ScanCode::Down), true, 0, NO_VALUE,
       {100, NO_VALUE, NO_VALUE, NO_VALUE}, 2, NO_VALUE, kExceeds},
      {"commute equal to the miles left", Scan(ScanCode::Down), true, 0, 105000,
       {9999, 5000, NO_VALUE, NO_VALUE}, 2, 0, ""},
  };
  // clang-format on
  for (const CalculateCase& c : cases) {
    Reset();
    // Put in January and not in February, so the search for the earlier reading has to step over
    // an empty month.
    if (c.earlierReading) Month(kJan1990).odometer = 100000;
    app.vehicle.purchaseOdometer = c.purchaseOdometer;
    Month(kMar1990).odometer = c.odometer;
    Month(kMar1990).classMiles = c.classes;
    Month(kApr1990).odometer = 110000;
    Recompute();
    const bool message = !c.message.empty();
    // The message waits for a key of its own. The blank is queued only when one is expected, as
    // otherwise the grid would read it as input.
    Run(Keys({c.moveToField, Scan(ScanCode::F2), message ? Text(" ") : Script{}, Scan(ScanCode::Esc)}));
    const std::int32_t got =
        c.field == 1 ? Month(kMar1990).odometer : Month(kMar1990).classMiles[c.field - 2];
    EXPECT_EQ(got, c.want) << c.name;
    if (message) {
      EXPECT_TRUE(AnyFrameShows(c.message)) << c.name;
      EXPECT_EQ(terminal.bells, 1) << c.name;
    }
    // The month, and the next one with a reading, are measured again.
    std::int32_t reading = NO_VALUE;
    // The totals the grid left are kept, then March and April are computed afresh in that order. A
    // total the grid had failed to update would differ from the new one.
    const VehicleData before = app.vehicle;
    RecomputeMonth(app.vehicle, kMar1990, reading);
    RecomputeMonth(app.vehicle, kApr1990, reading);
    EXPECT_EQ(Totals(kApr1990).milesDriven, before.totals[kApr1990].milesDriven) << c.name;
    EXPECT_EQ(Totals(kMar1990).milesDriven, before.totals[kMar1990].milesDriven) << c.name;
    EXPECT_TRUE(app.vehicle.fileModified) << c.name;
  }
}

// The new reading is 10,000.0 + 120.0 + 35.5 = 10,155.5. April is then measured from it and no
// longer from January, which leaves 10,200.0 - 10,155.5 = 44.5 miles.
TEST_F(FuelGridTest, F2OnTheOdometerShowsTheSumAndRemeasuresTheNextReading) {
  Month(kJan1990).odometer = 100000;
  Month(kMar1990).classMiles = {1200, 355, NO_VALUE, 0};
  Month(kApr1990).odometer = 102000;
  Recompute();
  Run(Keys({Scan(ScanCode::F2), Scan(ScanCode::Esc)}));
  EXPECT_EQ(Figure(kOdometerRow, kMar1990), " 10,155.5");
  EXPECT_EQ(Figure(kMilesDrivenRow, kMar1990), "    155.5");
  EXPECT_EQ(Figure(kMilesDrivenRow, kApr1990), "     44.5");
}

// Refusing F2 here takes a message and one bell, and the file stays unmodified because nothing was
// stored.
TEST_F(FuelGridTest, F2OnTheGallonsOnlyExplains) {
  Month(kMar1990).gallons = 12;
  Recompute();
  Run(Keys({Scan(ScanCode::End), Scan(ScanCode::F2), Text(" "), Scan(ScanCode::Esc)}));
  EXPECT_EQ(Month(kMar1990).gallons, 12);
  EXPECT_FALSE(app.vehicle.fileModified);
  EXPECT_TRUE(AnyFrameShows(kOnlyOdometer));
  EXPECT_EQ(terminal.bells, 1);
}

// With the purchase odometer emptied and no earlier reading there is no base
// to add the classes to.
TEST_F(FuelGridTest, F2OnTheOdometerWithoutAnyBaseIsRefused) {
  app.vehicle.purchaseOdometer = NO_VALUE;
  Month(kMar1990).classMiles = {1200, NO_VALUE, NO_VALUE, NO_VALUE};
  Recompute();
  // No key is queued to put away a message: the refusal is a bell alone, and the Esc goes to the
  // grid.
  Run(Keys({Scan(ScanCode::F2), Scan(ScanCode::Esc)}));
  EXPECT_EQ(Month(kMar1990).odometer, NO_VALUE);
  EXPECT_EQ(terminal.bells, 1);
  EXPECT_FALSE(app.vehicle.fileModified);
}

// On y the odometer, the classes and the gallons are emptied, but the expenses of the month stay.
// May is then measured from February, 103000 - 100000 = 3000; on n it keeps March as its base and
// stays at 2000.
TEST_F(FuelGridTest, F8ClearsTheFuelAndMileageOfTheMonthOnYes) {
  for (const bool yes : {true, false}) {
    Reset();
    Month(kFeb1990).odometer = 100000;
    Month(kMar1990) = MonthRecord{};
    Month(kMar1990).odometer = 101000;
    Month(kMar1990).classMiles = {1, 2, 3, 4};
    Month(kMar1990).gallons = 5;
    Month(kMar1990).expense[2] = 999;
    Month(kMay1990).odometer = 103000;
    Recompute();
    const MonthRecord before = Month(kMar1990);
    Run(Keys({Scan(ScanCode::F8), Text(yes ? "y" : "n"), Scan(ScanCode::Esc)}));
    const std::string line2 = "mileage entries for March 1990?";
    // Frame 0 is the grid waiting for F8 and frame 1 the question waiting for y or n.
    EXPECT_TRUE(ScreenContains(terminal.frames.at(1), line2)) << yes;
    const MonthRecord& after = Month(kMar1990);
    if (yes) {
      EXPECT_EQ(after.odometer, NO_VALUE);
      EXPECT_EQ(after.classMiles, (std::array<std::int32_t, 4>{NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE}));
      EXPECT_EQ(after.gallons, NO_VALUE);
      EXPECT_EQ(after.expense[2], 999);
      EXPECT_EQ(Totals(kMay1990).milesDriven, 3000);
      EXPECT_EQ(Figure(kMilesDrivenRow, kMay1990), "    300.0");
      EXPECT_TRUE(app.vehicle.fileModified);
    } else {
      EXPECT_EQ(after.odometer, before.odometer);
      EXPECT_EQ(after.classMiles, before.classMiles);
      EXPECT_EQ(after.gallons, before.gallons);
      EXPECT_EQ(Totals(kMay1990).milesDriven, 2000);
      EXPECT_FALSE(app.vehicle.fileModified);
    }
  }
}

// Gives the window and cursor before and after the keys. The cursor month has to lie within the
// five months from the first one, both before and after.
struct MoveCase {
  std::string name;
  MonthIndex first;
  MonthIndex cursor;
  Script keys;
  MonthIndex wantFirst;
  MonthIndex wantCursor;
  int wantBells;
};

// The window shows five months, so its last possible start is kLast - 4, and at either end of the
// table a move stops without a bell. Paging near an end differs by direction: Tab from kLast - 6
// puts the cursor on the very last month, while Shift-Tab with the window at 2 and the cursor at 4
// keeps the cursor in the third column and lands on month 2.
TEST_F(FuelGridTest, MovementKeysMoveTheCursorAndTheWindow) {
  const MonthIndex kLast = kMonthCount - 1;
  // clang-format off
  const std::vector<MoveCase> cases = {
      {"Right to the next column", kMar1990, kMar1990, Scan(ScanCode::Right), kMar1990, kApr1990, 0},
      {"Right in the last column scrolls", kMar1990, kMar1990 + 4, Scan(ScanCode::Right),
       kMar1990 + 1, kMar1990 + 5, 0},
      {"Left at January 1975 stays", 0, 0, Scan(ScanCode::Left), 0, 0, 0},
      {"Right at December 2014 scrolls into 2015", kDec2014 - 4, kDec2014, Scan(ScanCode::Right),
       kDec2014 - 3, kDec2014 + 1, 0},
      {"Right at December 2074 keeps the window", kLast - 4, kLast, Scan(ScanCode::CtrlRight), kLast - 4,
       kLast, 0},
      {"Tab near the end gives August to December 2074", kLast - 6, kLast - 6, Text("\t"), kLast - 4,
       kLast, 0},
      {"Tab pages five months", kMar1990, kApr1990, Text("\t"), kMar1990 + 5, kApr1990 + 5, 0},
      {"Shift-Tab near the start", 2, 4, Scan(ScanCode::ShiftTab), 0, 2, 0},
      {"PgUp and PgDn change nothing", kMar1990, kApr1990,
       Keys({Scan(ScanCode::PgUp), Scan(ScanCode::PgDn)}), kMar1990, kApr1990, 0},
      {"Left after a digit moves inside the number", kMar1990, kApr1990,
       Keys({Text("1"), Scan(ScanCode::Left)}), kMar1990, kApr1990, 0},
      {"a key the grid does not take beeps", kMar1990, kApr1990, Scan(ScanCode::F5), kMar1990,
       kApr1990, 1},
  };
  // clang-format on
  for (const MoveCase& c : cases) {
    Reset();
    SetWindow(c.first, c.cursor);
    Run(Keys({c.keys, Scan(ScanCode::Esc)}));
    EXPECT_EQ(app.vehicle.gridFirstMonth, c.wantFirst) << c.name;
    EXPECT_EQ(app.vehicle.gridCursorMonth, c.wantCursor) << c.name;
    EXPECT_EQ(terminal.bells, c.wantBells) << c.name;
    // The headings follow the window; the cursor cell is where the month is.
    EXPECT_EQ(RowText(app.console.screen, kHeadingRow, 20, 28), ShortMonthText(c.wantFirst)) << c.name;
    EXPECT_EQ(RowText(app.console.screen, kHeadingRow, 68, 76), ShortMonthText(c.wantFirst + 4)) << c.name;
    const Screen& waiting = terminal.frames.back();
    // The last frame was taken after the final move, so it has the same window that ColumnX reads
    // from the vehicle now.
    EXPECT_EQ(waiting.At(kOdometerRow, ColumnX(c.wantCursor)).attr, app.console.scheme.attrCellEdit)
        << c.name;
  }
}

// From the odometer in row 7 Down goes to row 11, and from the gallons in row 19 Up goes to row
// 14. Moves past either end stay put.
TEST_F(FuelGridTest, UpDownHomeEndAndEnterMoveBetweenTheSixFields) {
  struct FieldCase {
    std::string name;
    Script keys;
    int wantRow;
  };
  const std::vector<FieldCase> cases = {
      {"starts on the odometer", {}, kOdometerRow},
      {"Up on the odometer stays", Scan(ScanCode::Up), kOdometerRow},
      {"Down skips miles driven", Scan(ScanCode::Down), kCommuteRow},
      {"Enter goes down", Text("\r\r"), kCommuteRow + 1},
      {"End on the gallons", Scan(ScanCode::End), kGallonsRow},
      {"Down on the gallons stays", Keys({Scan(ScanCode::End), Scan(ScanCode::Down)}), kGallonsRow},
      {"Up from the gallons skips cost per mile", Keys({Scan(ScanCode::End), Scan(ScanCode::Up)}),
       kPersonalRow},
      {"Home back to the odometer", Keys({Scan(ScanCode::Down, 3), Scan(ScanCode::Home)}), kOdometerRow},
  };
  for (const FieldCase& c : cases) {
    Reset();
    Run(Keys({c.keys, Scan(ScanCode::Esc)}));
    // Taken while the grid waited for Esc, so the cell in the edit colour shows where the other
    // keys had led. Column 20 is March, the cursor month.
    const Screen& waiting = terminal.frames.back();
    EXPECT_EQ(waiting.At(c.wantRow, 20).attr, app.console.scheme.attrCellEdit) << c.name;
    EXPECT_FALSE(app.vehicle.fileModified) << c.name;
  }
}

TEST_F(FuelGridTest, F1ShowsTheFivePagesAndPutsTheGridBack) {
  // The first Esc closes the help and the second leaves the grid. Three PgDn from page 1 reach
  // page 4, which is on screen when key 4 is read.
  Run(Keys({Scan(ScanCode::F1), Scan(ScanCode::PgDn, 3), Scan(ScanCode::Esc), Scan(ScanCode::Esc)}));
  ScreenImage overlay;
  DecodeScreen(ScreenId::HelpFuelOdometer, true, overlay);
  const Screen& first = terminal.frames.at(1);
  EXPECT_EQ(first.At(6, 18), overlay.At(1, 1));
  ScreenImage centred;
  DecodeScreen(ScreenId::HelpFuelFunctionKeys, true, centred);
  const Screen& fourth = terminal.frames.at(4);
  // The page is centred in an area of 24 rows by 78 columns. A page of 20 by 60, for example,
  // would have its corner at row 3, column 10.
  const int top = (24 - centred.height) / 2 + 1;
  const int left = (78 - centred.width) / 2 + 1;
  EXPECT_EQ(fourth.At(top, left), centred.At(1, 1));
  EXPECT_TRUE(test_support::RowContains(fourth, 25, " 4 of  5"));
  // After Esc the grid waits again exactly as before F1.
  EXPECT_EQ(terminal.frames.at(5).cells, terminal.frames.at(0).cells);
}

// Both ends of the range start at March, so two Rights to the To month and one Up make it March to
// April. The cursor is on the first class, and 15 is stored there as 150 tenths.
TEST_F(FuelGridTest, F3FillsTheCursorFieldAndRedrawsTheGrid) {
  // Range: the cursor month to April; value 15.0 commute miles.
  Run(Keys({Scan(ScanCode::Down), Scan(ScanCode::F3), Scan(ScanCode::Right, 2), Scan(ScanCode::Up),
            Text("\r"), Text("15\r"), Scan(ScanCode::Esc)}));
  EXPECT_EQ(Month(kMar1990).classMiles[0], 150);
  EXPECT_EQ(Month(kApr1990).classMiles[0], 150);
  EXPECT_EQ(Figure(kCommuteRow, kApr1990), "     15.0");
  EXPECT_TRUE(app.vehicle.fileModified);
  // The grid's frames and key line are back.
  ScreenImage art;
  DecodeScreen(ScreenId::FuelGrid, true, art);
  // Row 25 is compared with the frame from before the fill, because the fill shows its own key
  // line there while it runs.
  EXPECT_EQ(RowText(app.console.screen, 25), RowText(terminal.frames.at(0), 25));
  EXPECT_EQ(app.console.screen.At(10, 30), art.At(10, 30));
}

// A vehicle in kilometres, litres and euros: the economy in litres per
// 100 km, and what the grid itself writes (the message of F2, the field's
// name in the fill box) in its units, in every frame the grid showed.
TEST_F(FuelGridTest, AMetricVehicleIsShownInItsUnits) {
  // Only the units change. The stored numbers are the same kind as before, tenths for distance and
  // whole units for fuel, and nothing is converted.
  app.vehicle.units =
      VehicleUnits{DistanceUnit::Kilometres, FuelUnit::Litres, EconomyUnit::LitresPer100Km, "EUR"};
  Month(kFeb1990).odometer = 100000;
  Month(kMar1990).odometer = 104567;
  Month(kMar1990).classMiles = {5000, NO_VALUE, NO_VALUE, NO_VALUE};
  Month(kMar1990).gallons = 20;
  Month(kMar1990).expense[0] = 12345;
  Recompute();
  // F2 on Business: the 500.0 km of Commute exceed the 456.7 driven. Then
  // F3 on Business and on the litres, each filled into March alone.
  Run(Keys({Scan(ScanCode::Down, 2), Scan(ScanCode::F2), Text(" "), Scan(ScanCode::F3), Text("\r"),
            Text("1\r"), Scan(ScanCode::End), Scan(ScanCode::F3), Text("\r"), Text("30\r"),
            Scan(ScanCode::Esc)}));
  EXPECT_EQ(Figure(kMilesDrivenRow, kMar1990), "    456.7");
  EXPECT_EQ(Figure(kCostPerMileRow, kMar1990), "     0.27");
  // 30 litres over 456.7 km: 6.5 litres per 100 km.
  EXPECT_EQ(Month(kMar1990).gallons, 30);
  // 30 * 100 / 456.7 is 6.568..., so the digits after the tenth are dropped and not rounded.
  EXPECT_EQ(Figure(kMilesPerGallonRow, kMar1990), "      6.5");
  // The two blanks at the end belong to the check, as the label has to fill columns 3 to 17.
  EXPECT_EQ(RowText(app.console.screen, kCostPerMileRow - 1, 3, 17), "Amounts (EUR)  ");
  EXPECT_TRUE(AnyFrameShows("Total of mileage classes already exceeds number of km driven."));
  EXPECT_TRUE(AnyFrameShows("Business Km"));
  EXPECT_TRUE(AnyFrameShows("Litres Used"));
  // Goes through every recorded frame, so the message and both fill boxes are checked for leftover
  // US units and dollar signs along with the grid.
  for (std::size_t f = 0; f < terminal.frames.size(); ++f) {
    const std::string shown = test_support::ScreenLines(terminal.frames[f]);
    EXPECT_EQ(test_support::UsUnitWords(shown), std::vector<std::string>{}) << "frame " << f << "\n" << shown;
    EXPECT_EQ(shown.find('$'), std::string::npos) << "frame " << f << "\n" << shown;
  }
}

// Six Downs are one more than it takes to reach the gallons, so each of the six fields is opened
// and left again. Leaving a field without typing must not write its value back as a change.
TEST_F(FuelGridTest, MovingWithoutTypingChangesNothing) {
  Month(kMar1990).odometer = 100000;
  Recompute();
  const VehicleData before = app.vehicle;
  Run(Keys({Scan(ScanCode::Down, 6), Scan(ScanCode::Right), Scan(ScanCode::Left), Scan(ScanCode::Home),
            Scan(ScanCode::Esc)}));
  EXPECT_FALSE(app.vehicle.fileModified);
  EXPECT_EQ(Month(kMar1990).odometer, before.months[kMar1990].odometer);
}

}  // namespace
}  // namespace vantrell
