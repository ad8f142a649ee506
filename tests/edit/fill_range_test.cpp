/*
 * Runs the expense fill and the fuel fill from scripted keys, then checks the vehicle data, the
 * recomputed totals and the screens. Each case queues its whole script first and then starts a
 * fill, which takes keys for a range dialog and after that for a value field until Enter or Esc
 * ends it. The terminal keeps a picture of the screen for each key read, so frames.at(n) is what
 * stood there when key n was taken. Amounts are held in hundredths and miles in tenths: 250 typed
 * is stored as 25000 in an expense but as 2500 in a mileage row.
 */
#include "edit/fill_range.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "context/app.h"
#include "screen/drawing.h"
#include "screen/screen_library.h"
#include "support/app_harness.h"
#include "support/key_script.h"
#include "support/screen_text.h"
#include "vehicle/recompute.h"

namespace vantrell {
namespace {

using test_support::RowText;
using Script = test_support::KeyScript;
using test_support::Keys;
using test_support::Scan;
using test_support::Text;

// Months are numbered in one run from January of kFirstYear, so an index is whole years times
// twelve plus a month counted from 0; March is therefore January plus 2.
constexpr MonthIndex kJan1990 = (1990 - kFirstYear) * 12;
constexpr MonthIndex kMar1990 = kJan1990 + 2;
// An amount of 42.42, which none of the cases fill in, so a month that still holds it was not
// written.
constexpr std::int32_t kUntouched = 4242;

// In the range dialog: from the From month part to the To month part.
Script ToTheToMonth() { return Scan(ScanCode::Right, 2); }

// A grid drawn from its library screen, with the fill started over it.
class FillRangeTest : public test_support::AppTest {
 protected:
  void SetUp() override { Reset(); }

  // A table's cases each start from a new vehicle and an empty recording.
  void Reset() {
    // These outlive a single case of a table. Left as they were, frames.at(n) would find a picture
    // from an earlier case and the expected single grid draw would be counted on top of the old
    // ones.
    terminal.frames.clear();
    terminal.bells = 0;
    gridDraws = 0;
    app.vehicle = VehicleData{};
    ReadCurrentMonth(app.vehicle, CalendarDate{1990, 3, 15});
    InitNewVehicle(app.vehicle);
    ApplyColourScheme(true, app.console.scheme);
    // The decoded image is kept as well as drawn: the fills take it as an argument, and the Esc
    // test compares the screen with it cell by cell.
    DecodeScreen(ScreenId::ExpenseGrid, true, gridImage);
    DrawImage(app.console.screen, 1, 1, gridImage);
    app.vehicle.gridFirstMonth = kJan1990;
  }

  // Must come before FillExpenses or FillFuel, since those calls run the whole dialog and return
  // only when the fill has ended.
  void Queue(const Script& keys) {
    for (const Key& k : keys) terminal.Press(k);
  }

  // The category counts from 1, so 4 lands in expense[3]. The cursor month is where both ends of
  // the range dialog start. The callback draws nothing and only counts, and keys left over fail
  // the test because the fill then ended at an earlier step than the script meant.
  void FillExpenses(MonthIndex cursor, int category) {
    app.vehicle.gridCursorMonth = cursor;
    FillExpenseRange(app.console, app.vehicle, gridImage, category, [this] { ++gridDraws; });
    EXPECT_TRUE(terminal.keys.empty()) << "the fill ended before its keys ran out";
  }
  // The field is 1 for the odometer, 2 to 5 for classMiles[0] to classMiles[3], and 6 for the
  // gallons.
  void FillFuel(MonthIndex cursor, int field) {
    app.vehicle.gridCursorMonth = cursor;
    FillFuelRange(app.console, app.vehicle, gridImage, field, [this] { ++gridDraws; });
    EXPECT_TRUE(terminal.keys.empty()) << "the fill ended before its keys ran out";
  }

  // Category k of months first..last set to kUntouched.
  void Prefill(int category, MonthIndex first, MonthIndex last) {
    // Passed by reference to each RecomputeMonth in turn, so the months have to be gone through in
    // rising order.
    std::int32_t reading = NO_VALUE;
    for (int m = first; m <= last; ++m) {
      app.vehicle.months[m].expense[category - 1] = kUntouched;
      RecomputeMonth(app.vehicle, static_cast<MonthIndex>(m), reading);
    }
    // Cleared after the setup, so that a set flag at the end of a case comes from the fill.
    app.vehicle.fileModified = false;
  }

  ScreenImage gridImage;
  int gridDraws = 0;
};

// The end of the range is not stored: it follows from the length of values, so a case must list
// one value for each month filled. NO_VALUE in the list means the month has to end up empty.
struct ExpenseCase {
  std::string name;
  MonthIndex cursor;
  Script keys;
  MonthIndex from;
  std::vector<std::int32_t> values;  // from the month `from` on
};

TEST_F(FillRangeTest, ExpenseFillCopiesDividesAndClears) {
  // clang-format off
  const std::vector<ExpenseCase> cases = {
      {"copy into a year", kJan1990,
       Keys({ToTheToMonth(), Scan(ScanCode::Up, 11), Text("\r"), Text("250\r")}), kJan1990,
       std::vector<std::int32_t>(12, 25000)},
      {"divide 100.00 over three months", kJan1990,
       Keys({ToTheToMonth(), Scan(ScanCode::Up, 2), Text("\r"), Text("\t"), Text("100\r")}),
       kJan1990, {3334, 3333, 3333}},
      {"divide 100.01 typed before switching", kJan1990,
       Keys({ToTheToMonth(), Scan(ScanCode::Up, 2), Text("\r"), Text("100.01"), Text("\t"),
             Text("\r")}),
       kJan1990, {3334, 3334, 3333}},
      {"divide 0.05 over twelve months", kJan1990,
       Keys({ToTheToMonth(), Scan(ScanCode::Up, 11), Text("\r"), Scan(ScanCode::ShiftTab), Text(".05\r")}),
       kJan1990, {1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}},
      {"divide over one month stores the value", kMar1990,
       Keys({Text("\r"), Text("\t"), Text("55.55\r")}), kMar1990, {5555}},
      {"tab twice is copy again", kJan1990,
       Keys({ToTheToMonth(), Scan(ScanCode::Up), Text("\r"), Text("9"), Text("\t\t"), Text("\r")}),
       kJan1990, {900, 900}},
      {"a blank copy clears the range", kJan1990,
       Keys({ToTheToMonth(), Scan(ScanCode::Up, 2), Text("\r"), Text("\r")}), kJan1990,
       {NO_VALUE, NO_VALUE, NO_VALUE}},
      {"a blank divide clears the range", kJan1990,
       Keys({ToTheToMonth(), Scan(ScanCode::Up, 2), Text("\r"), Text("\t"), Text("\r")}),
       kJan1990, {NO_VALUE, NO_VALUE, NO_VALUE}},
      {"From after To fills the range in order", kMar1990,
       Keys({Scan(ScanCode::Up, 2), Text("\r"), Text("7\r")}), kMar1990, {700, 700, 700}},
      {"help and back to the value", kMar1990,
       Keys({Text("\r"), Text("3"), Scan(ScanCode::F1), Scan(ScanCode::Esc), Text("\r")}), kMar1990,
       {300}},
  };
  // clang-format on
  for (const ExpenseCase& c : cases) {
    Reset();
    // Reaches at least one month past the range on both sides in every case, so a fill that runs
    // one month too far overwrites a known amount. The longest range ends in December, kJan1990 +
    // 11.
    Prefill(4, kJan1990 - 1, kJan1990 + 13);
    Queue(c.keys);
    FillExpenses(c.cursor, 4);
    const VehicleData& v = app.vehicle;
    const int to = c.from + static_cast<int>(c.values.size()) - 1;
    for (int m = kJan1990 - 1; m <= kJan1990 + 13; ++m) {
      const bool inRange = m >= c.from && m <= to;
      // No other category has data, so the month's total has to equal this one amount. The
      // exception is a stored 0, as in the later months of the 0.05 case: its total is expected to
      // be NO_VALUE, the same as for an emptied month.
      const std::int32_t expected = inRange ? c.values[m - c.from] : kUntouched;
      EXPECT_EQ(v.months[m].expense[3], expected) << c.name << ", month " << m;
      // Each touched month's total follows at once.
      EXPECT_EQ(v.totals[m].totalExpense, expected > 0 ? expected : NO_VALUE) << c.name << ", month " << m;
    }
    EXPECT_TRUE(v.fileModified) << c.name;
    EXPECT_EQ(gridDraws, 1) << c.name;
  }
}

// The range dialog reaches across the end of 2014 and stops at the end of
// the table, December 2074.
TEST_F(FillRangeTest, RangesAcrossTheEndOf2014AndAtTheEndOfTheTable) {
  constexpr MonthIndex kJan2014 = (2014 - kFirstYear) * 12;
  constexpr MonthIndex kJan2015 = kJan2014 + 12;
  constexpr MonthIndex kDec2074 = (2074 - kFirstYear) * 12 + 11;
  struct Case {
    std::string name;
    MonthIndex cursor;
    Script keys;
    MonthIndex from, to;
    std::int32_t value;
  };
  // The dialog's parts run From month, From year, To month, To year. One Right therefore reaches
  // the From year, and a Tab after ToTheToMonth reaches the To year. The first two ranges hold 13
  // months each, with both ends filled.
  const std::vector<Case> cases = {
      {"From a year earlier, January 2014 to January 2015", kJan2015,
       Keys({Scan(ScanCode::Right), Scan(ScanCode::Down), Text("\r"), Text("250\r")}), kJan2014, kJan2015,
       25000},
      {"To a year later, December 2014 to December 2015", kJan2015 - 1,
       Keys({ToTheToMonth(), Text("\t"), Scan(ScanCode::Up), Text("\r"), Text("7\r")}), kJan2015 - 1,
       kJan2015 + 11, 700},
      {"the last three months, October to December 2074", kDec2074,
       Keys({Scan(ScanCode::Down, 2), Text("\r"), Text("3\r")}), kDec2074 - 2, kDec2074, 300},
  };
  for (const Case& c : cases) {
    Reset();
    const MonthIndex before = static_cast<MonthIndex>(c.from - 1);
    // Held at the last month of the table, as the index after it would lie outside the array. In
    // the December 2074 case this is the range's own last month, so only the month before the
    // range acts as a guard there.
    const MonthIndex after = static_cast<MonthIndex>(std::min<int>(c.to + 1, kDec2074));
    Prefill(4, before, after);
    Queue(c.keys);
    FillExpenses(c.cursor, 4);
    const VehicleData& v = app.vehicle;
    for (int m = before; m <= after; ++m) {
      const bool inRange = m >= c.from && m <= c.to;
      EXPECT_EQ(v.months[m].expense[3], inRange ? c.value : kUntouched) << c.name << ", month " << m;
      EXPECT_EQ(v.totals[m].totalExpense, inRange ? c.value : kUntouched) << c.name << ", month " << m;
    }
  }
}

// The same 250.00 gives a different figure for each month length, rounded to the nearest
// hundredth: 25000 / 31 is 806.45, so 806, and 25000 / 28 is 892.86, so 893. The vehicle starts
// without data, which is why the filled months alone set the first and last data month.
TEST_F(FillRangeTest, CopyRecomputesTheCostPerDayOfEachMonth) {
  Queue(Keys({ToTheToMonth(), Scan(ScanCode::Up), Text("\r"), Text("250\r")}));
  FillExpenses(kJan1990, 1);
  EXPECT_EQ(app.vehicle.totals[kJan1990].costPerDay, 806);      // 31 days
  EXPECT_EQ(app.vehicle.totals[kJan1990 + 1].costPerDay, 893);  // 28 days
  EXPECT_EQ(app.vehicle.firstDataMonth, kJan1990);
  EXPECT_EQ(app.vehicle.lastDataMonth, kJan1990 + 1);
}

struct AbandonCase {
  std::string name;
  bool fuel;
  Script keys;
};

// The scripts leave at both stages of a fill, and in the value field only after something was
// typed, so a value taken over too early would show up.
TEST_F(FillRangeTest, EscLeavesTheDataAndTheFileStateAlone) {
  // clang-format off
  const std::vector<AbandonCase> cases = {
      {"expenses, Esc in the range dialog", false, Keys({Scan(ScanCode::Up), Scan(ScanCode::Esc)})},
      {"expenses, Esc in the value field", false,
       Keys({ToTheToMonth(), Scan(ScanCode::Up), Text("\r"), Text("12"), Text("\t"),
             Scan(ScanCode::Esc)})},
      {"fuel, Esc in the range dialog", true, Scan(ScanCode::Esc)},
      {"fuel, Esc in the value field", true, Keys({Text("\r"), Text("5"), Scan(ScanCode::Esc)})},
  };
  // clang-format on
  for (const AbandonCase& c : cases) {
    Reset();
    Prefill(1, kJan1990, kJan1990 + 2);
    // A full copy taken before the fill, to compare with afterwards; a reference would follow the
    // changes and compare equal to itself.
    const VehicleData before = app.vehicle;
    Queue(c.keys);
    if (c.fuel) {
      FillFuel(kJan1990, 1);
    } else {
      FillExpenses(kJan1990, 1);
    }
    const VehicleData& v = app.vehicle;
    // Goes through the whole table and not just the months on screen. ASSERT stops at the first
    // difference, so a broken case does not print a failure for each month.
    for (int m = 0; m < kMonthCount; ++m) {
      ASSERT_EQ(v.months[m].expense, before.months[m].expense) << c.name << ", month " << m;
      ASSERT_EQ(v.months[m].odometer, before.months[m].odometer) << c.name << ", month " << m;
    }
    EXPECT_FALSE(v.fileModified) << c.name;
    // The grid is put back whichever way the fill ends.
    EXPECT_EQ(gridDraws, 1) << c.name;
    // The callback leaves the screen alone, so these cells can match the image only if the fill
    // itself put them back.
    for (int r = 5; r <= 25; ++r)
      for (int col = 1; col <= 80; ++col)
        ASSERT_EQ(app.console.screen.At(r, col), gridImage.At(r, col)) << c.name << " at " << r << "," << col;
  }
}

TEST_F(FillRangeTest, ExpenseBoxShowsTheRowTheMonthsAndTheAction) {
  app.vehicle.categoryNames[2].Set("Insurance");
  Queue(Keys({ToTheToMonth(), Scan(ScanCode::Up, 11), Text("\r"), Text("\t"), Scan(ScanCode::F1),
              Scan(ScanCode::Esc), Scan(ScanCode::Esc)}));
  FillExpenses(kJan1990, 3);
  const ColourScheme& s = app.console.scheme;

  // Key 0 is read by the range dialog over the dimmed grid.
  const Screen& dialog = terminal.frames.at(0);
  // Row 5 is dimmed in the shadow colour from column 20 on, while row 4 above keeps the grid's
  // cells. In row 22 the colour changes between columns 21 and 22, which pins down the edge of the
  // shadow.
  for (int col = 20; col <= 80; ++col) {
    EXPECT_EQ(dialog.At(5, col), (Cell{kDesktopShade, s.attrShadow})) << col;
  }
  EXPECT_EQ(dialog.At(22, 21), (Cell{kDesktopShade, s.attrShadow}));
  EXPECT_EQ(dialog.At(22, 22), (Cell{kDesktopShade, s.attrDesktop}));
  EXPECT_EQ(dialog.At(4, 20), gridImage.At(4, 20));
  EXPECT_TRUE(RowText(dialog, 9).find("Specify a range of months to fill:") != std::string::npos);

  // The dialog took 14 keys; then the value field reads Tab, F1, Esc (the
  // help page's) and Esc.
  const Screen& copy = terminal.frames.at(14);
  EXPECT_EQ(RowText(copy, 12, 53, 61), "Insurance");
  EXPECT_EQ(RowText(copy, 13, 53, 61), "Jan. 1990");
  EXPECT_EQ(RowText(copy, 13, 66, 74), "Dec. 1990");
  EXPECT_EQ(RowText(copy, 16, 26, 31), "  Copy");
  EXPECT_EQ(RowText(copy, 16, 48, 70), "to each month in range.");
  EXPECT_TRUE(RowText(copy, 25).find("Press Enter to fill this range.") != std::string::npos);
  EXPECT_EQ(copy.At(16, 36).attr, s.attrMenuBar);

  const Screen& divide = terminal.frames.at(15);
  EXPECT_EQ(RowText(divide, 16, 26, 31), "Divide");
  // The blank at the end matters: this text is one character shorter than the one for Copy, so it
  // shows that the old last character was wiped when Tab switched the action.
  EXPECT_EQ(RowText(divide, 16, 48, 70), "evenly over the range. ");

  const Screen& help = terminal.frames.at(16);
  EXPECT_TRUE(RowText(help, 8).find("Filling a Range of Months") != std::string::npos);
  const Screen& back = terminal.frames.at(17);
  EXPECT_EQ(RowText(back, 16, 26, 31), "Divide");
}

struct FuelLabelCase {
  int field;
  std::string label;
  // Row 16 from column 35 to 45 (the field's frame) after typing 5.
  std::string typedFive;
};

// Miles and gallons place their digits differently in the same frame: the 5 stands in column 42
// for the three mileage rows and in column 43 for the gallons.
TEST_F(FillRangeTest, FuelBoxNamesTheRowAndPlacesItsField) {
  const std::vector<FuelLabelCase> cases = {
      {1, "Total Miles", "│      5  │"},
      {2, "Commute Miles", "│      5  │"},
      {5, "Personal Miles", "│      5  │"},
      {6, "Gallons Used", "│       5 │"},
  };
  for (const FuelLabelCase& c : cases) {
    Reset();
    Queue(Keys({Text("\r"), Text("5"), Scan(ScanCode::Esc)}));
    FillFuel(kMar1990, c.field);
    // Frame 0 is the range dialog waiting for Enter, frame 1 the empty value box waiting for the
    // 5, and frame 2 the box with the 5 in it, waiting for Esc.
    const Screen& box = terminal.frames.at(1);
    const std::string name = "field " + std::to_string(c.field);
    EXPECT_EQ(RowText(box, 12, 53, 52 + static_cast<int>(c.label.size())), c.label) << name;
    EXPECT_EQ(RowText(box, 13, 53, 61), "Mar. 1990") << name;
    EXPECT_EQ(RowText(box, 16, 26, 31), "  Copy") << name;
    EXPECT_EQ(RowText(terminal.frames.at(2), 16, 35, 45), c.typedFive) << name;
  }
}

// A reading is measured from the nearest earlier one. March takes 100000 - 95000 = 5000, April and
// May repeat March's reading and so drive 0, and August, with June and July blank, is measured
// from May: 103000 - 100000 = 3000.
TEST_F(FillRangeTest, OdometerFillMeasuresTheNextReadingFromTheRange) {
  VehicleData& v = app.vehicle;
  v.months[kJan1990 + 1].odometer = 95000;   // February
  v.months[kJan1990 + 7].odometer = 103000;  // August, off the grid's window
  RecomputeAll(v);
  v.fileModified = false;
  Queue(Keys({ToTheToMonth(), Scan(ScanCode::Up, 2), Text("\r"), Text("10000\r")}));
  FillFuel(kMar1990, 1);
  for (int m = kMar1990; m <= kMar1990 + 2; ++m) EXPECT_EQ(v.months[m].odometer, 100000) << m;
  EXPECT_EQ(v.totals[kMar1990].milesDriven, 5000);
  EXPECT_EQ(v.totals[kMar1990 + 1].milesDriven, 0);
  EXPECT_EQ(v.totals[kMar1990 + 2].milesDriven, 0);
  EXPECT_EQ(v.months[kMar1990 + 3].odometer, NO_VALUE);
  EXPECT_EQ(v.totals[kJan1990 + 7].milesDriven, 3000);
  EXPECT_TRUE(v.fileModified);
}

// Field 5 writes classMiles[3] in tenths, 12.5 as 125, and field 6 writes whole gallons. Miles
// driven come from the odometers alone, so they stay at 1000 through both fills.
TEST_F(FillRangeTest, ClassAndGallonFillsLeaveTheOdometersAlone) {
  VehicleData& v = app.vehicle;
  v.months[kJan1990 + 1].odometer = 95000;
  v.months[kMar1990].odometer = 96000;
  v.months[kMar1990 + 1].odometer = 97000;
  v.months[kMar1990 + 1].gallons = 30;
  RecomputeAll(v);
  Queue(Keys({ToTheToMonth(), Scan(ScanCode::Up), Text("\r"), Text("12.5\r")}));
  FillFuel(kMar1990, 5);
  EXPECT_EQ(v.months[kMar1990].classMiles[3], 125);
  EXPECT_EQ(v.months[kMar1990 + 1].classMiles[3], 125);
  EXPECT_EQ(v.months[kMar1990 + 1].odometer, 97000);
  EXPECT_EQ(v.totals[kMar1990].milesDriven, 1000);
  EXPECT_EQ(v.totals[kMar1990 + 1].milesDriven, 1000);

  // The second fill runs on the data the first one left. It can be queued at once because FillFuel
  // has checked that no key was left behind.
  Queue(Keys({ToTheToMonth(), Scan(ScanCode::Up), Text("\r"), Text("40\r")}));
  FillFuel(kMar1990, 6);
  EXPECT_EQ(v.months[kMar1990].gallons, 40);
  EXPECT_EQ(v.months[kMar1990 + 1].gallons, 40);
  EXPECT_EQ(v.totals[kMar1990 + 1].milesPerGallon, 25);  // 100.0 miles on 40 gallons
  EXPECT_EQ(v.totals[kMar1990 + 1].milesDriven, 1000);
}

}  // namespace
}  // namespace vantrell
