/*
 * Drives the category editor with scripted keys and checks what it leaves behind: the names, the
 * months' expenses, the modified flag, the ending key and the screens it drew. Reset builds a
 * vehicle whose names and amounts can each be told apart, Run queues the keys and then calls
 * CategoryEditor, and the tests compare the result with the values Reset stored. The keys have to
 * be queued before the call, because the editor reads them from the terminal until one makes it
 * leave. Screens are read back from terminal.frames, which Reset empties.
 */
#include "edit/category_editor.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "context/app.h"
#include "screen/colour_scheme.h"
#include "support/app_harness.h"
#include "support/key_script.h"
#include "support/screen_text.h"
#include "vehicle/recompute.h"

namespace vantrell {
namespace {

using test_support::RowText;
using test_support::ScreenContains;
using Script = test_support::KeyScript;
using test_support::Keys;
using test_support::Scan;
using test_support::Text;
using Order = std::array<int, kCategoryCount>;

// Months are counted from January of kFirstYear, so a year contributes twelve and January adds
// nothing.
constexpr MonthIndex kJan1990 = (1990 - kFirstYear) * 12;
constexpr MonthIndex kMar1990 = kJan1990 + 2;
// Taken as the month before January 2000, hence the minus one.
constexpr MonthIndex kDec1999 = (2000 - kFirstYear) * 12 - 1;
constexpr std::string_view kRearranging = "Your data is being rearranged.";

// "Cat 01" takes six characters and a terminator, so it fits the eight bytes. The zero padding
// keeps the names equally long, which the screen checks rely on.
std::string OriginalName(int category) {
  char name[8];
  std::snprintf(name, sizeof name, "Cat %02d", category);
  return name;
}

// The amount category k holds in month m before any move: unique to both.
std::int32_t OriginalExpense(MonthIndex m, int category) { return (m - kJan1990 + 1) * 1000 + category; }

// Position k sits in slot k - 1, as in the vehicle's own tables, and the numbers stored are the
// one-based categories.
Order Identity() {
  Order order{};
  for (int k = 1; k <= kCategoryCount; ++k) order[static_cast<std::size_t>(k - 1)] = k;
  return order;
}

// The identity with the first entries replaced.
Order Starting(std::initializer_list<int> first) {
  // The list should be a rearrangement of the first places, or a category would be expected twice.
  // Starting({2, 3, 1}) gives 2, 3, 1, 4, 5 and so on up to 20.
  Order order = Identity();
  std::size_t i = 0;
  for (int category : first) order[i++] = category;
  return order;
}

// Three months of data (January to March 1990) with every category filled,
// and a month far outside them holding a bare 0 in category 1.
class CategoryEditorTest : public test_support::AppTest {
 protected:
  void SetUp() override { Reset(true); }

  // Also clears the recorded frames and bells, so that a case in a table does not see what the one
  // before it drew or beeped.
  void Reset(bool withData) {
    terminal.frames.clear();
    terminal.bells = 0;
    app.vehicle = VehicleData{};
    ReadCurrentMonth(app.vehicle, CalendarDate{1990, 4, 2});
    InitNewVehicle(app.vehicle);
    ApplyColourScheme(true, app.console.scheme);
    // Set to a different topic than the editor's, so that finding ExpenseCategories afterwards
    // shows that the editor wrote it.
    app.lastTopic = Topic::FuelAndMileage;
    for (int k = 1; k <= kCategoryCount; ++k)
      app.vehicle.categoryNames[static_cast<std::size_t>(k - 1)].Set(OriginalName(k));
    if (withData) {
      for (MonthIndex m = kJan1990; m <= kMar1990; ++m)
        for (int k = 1; k <= kCategoryCount; ++k)
          Month(m).expense[static_cast<std::size_t>(k - 1)] = OriginalExpense(m, k);
      // Gives March something that is not an expense, to show that a move leaves the rest of the
      // record alone.
      Month(kMar1990).odometer = 123450;
    }
    // A stored 0 is not the same as NO_VALUE. If this month were rearranged too, order 2, 3, 1
    // would take the 0 to position 3 and leave NO_VALUE in position 1.
    Month(kDec1999).expense[0] = 0;
    // The totals must be recomputed before they are copied, or totalsBefore would not match the
    // amounts just stored.
    RecomputeAll(app.vehicle);
    totalsBefore = app.vehicle.totals;
  }

  MonthRecord& Month(MonthIndex m) { return app.vehicle.months[static_cast<std::size_t>(m)]; }

  // The key that ends the editor must come last in the script: any key left over fails the check
  // on terminal.keys.
  ScanCode Run(const Script& keys) {
    for (const Key& k : keys) terminal.Press(k);
    const ScanCode key = CategoryEditor(app);
    EXPECT_TRUE(terminal.keys.empty()) << "the editor ended before its keys ran out";
    return key;
  }

  std::string Name(int position) const {
    return app.vehicle.categoryNames[static_cast<std::size_t>(position - 1)].Text();
  }

  // Looks through all the recorded frames, since the message may have been drawn over by the time
  // the editor returns.
  bool MessageShown() const {
    for (const Screen& frame : terminal.frames)
      if (ScreenContains(frame, std::string(kRearranging))) return true;
    return false;
  }

  MonthTotalsTable totalsBefore;
};

// A rename is keyed by the old category, not the position, so it follows the category when
// carried: order 2, 1 with {1, "Gas"} expects "Gas" at position 2. The two flags differ on
// purpose: carrying a name down and back up sets modified, although the order ends as it began and
// no expenses move.
struct EditorCase {
  const char* name;
  Script keys;
  ScanCode endKey;
  Order order;                         // old category now at each position
  std::map<int, std::string> renamed;  // old category -> its new name
  bool modified;
  bool rearranged;  // the months' expenses moved
};

TEST_F(CategoryEditorTest, RenamesAndMovesByCase) {
  // clang-format off
  const EditorCase cases[] = {
      {"leaving at once changes nothing", Scan(ScanCode::Esc), ScanCode::Esc, Identity(), {}, false, false},
      {"F10 leaves too", Scan(ScanCode::F10), ScanCode::F10, Identity(), {}, false, false},
      {"renaming category 3", Keys({Scan(ScanCode::Down, 2), Scan(ScanCode::CtrlEnd), Text("Oil Filter Kit"),
                                    Scan(ScanCode::Esc)}),
       ScanCode::Esc, Identity(), {{3, "Oil Filter Kit"}}, true, false},
      {"a name may be emptied", Keys({Scan(ScanCode::CtrlEnd), Scan(ScanCode::Esc)}), ScanCode::Esc, Identity(),
       {{1, ""}}, true, false},
      {"a name may hold characters beyond ASCII",
       Keys({Scan(ScanCode::CtrlEnd), Script{Key{128, ScanCode::None}, Key{255, ScanCode::None}}, Scan(ScanCode::F10)}), ScanCode::F10,
       Identity(), {{1, "\x80\xFF"}}, true, false},
      {"the first carried down two places",
       Keys({Scan(ScanCode::Enter), Scan(ScanCode::Down, 2), Scan(ScanCode::Enter), Scan(ScanCode::Esc)}), ScanCode::Esc,
       Starting({2, 3, 1}), {}, true, true},
      {"carried down and back up again",
       Keys({Scan(ScanCode::Enter), Scan(ScanCode::Down), Scan(ScanCode::Up), Scan(ScanCode::Enter), Scan(ScanCode::Esc)}),
       ScanCode::Esc, Identity(), {}, true, false},
      {"left while still picked up",
       Keys({Scan(ScanCode::Enter), Scan(ScanCode::Down), Scan(ScanCode::F10)}), ScanCode::F10, Starting({2, 1}), {},
       true, true},
      {"renamed while picked up, then carried",
       Keys({Scan(ScanCode::Enter), Scan(ScanCode::CtrlEnd), Text("Gas"), Scan(ScanCode::Down), Scan(ScanCode::Enter),
             Scan(ScanCode::Esc)}),
       ScanCode::Esc, Starting({2, 1}), {{1, "Gas"}}, true, true},
      {"picked up and put down in place is no change",
       Keys({Scan(ScanCode::Enter), Scan(ScanCode::Up), Scan(ScanCode::Enter), Scan(ScanCode::Esc)}), ScanCode::Esc,
       Identity(), {}, false, false},
      {"the last carried up; Down on the last does nothing",
       Keys({Scan(ScanCode::Down, 20), Scan(ScanCode::Enter), Scan(ScanCode::Down), Scan(ScanCode::Up),
             Scan(ScanCode::Esc)}),
       ScanCode::Esc,
       Order{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20, 19}, {}, true, true},
  };
  // clang-format on
  for (const EditorCase& c : cases) {
    Reset(true);
    EXPECT_EQ(Run(c.keys), c.endKey) << c.name;
    EXPECT_EQ(app.lastTopic, Topic::ExpenseCategories) << c.name;
    EXPECT_EQ(app.vehicle.fileModified, c.modified) << c.name;
    EXPECT_EQ(MessageShown(), c.rearranged) << c.name;
    for (int k = 1; k <= kCategoryCount; ++k) {
      // Position 1 of order 2, 3, 1 holds category 2, so its January amount must be 1 * 1000 + 2 =
      // 1002.
      const int category = c.order[static_cast<std::size_t>(k - 1)];
      const auto renamed = c.renamed.find(category);
      const std::string expected = renamed != c.renamed.end() ? renamed->second : OriginalName(category);
      EXPECT_EQ(Name(k), expected) << c.name << ", position " << k;
      for (MonthIndex m = kJan1990; m <= kMar1990; ++m)
        EXPECT_EQ(Month(m).expense[static_cast<std::size_t>(k - 1)], OriginalExpense(m, category))
            << c.name << ", month " << m << ", position " << k;
    }
    // What does not hang on the order stays: the odometer, the totals and a
    // month outside the data range.
    EXPECT_EQ(Month(kMar1990).odometer, 123450) << c.name;
    EXPECT_EQ(Month(kDec1999).expense[0], 0) << c.name;
    // A month's sum does not depend on the order of its categories: January adds up to 20 * 1000 +
    // 210 = 21210 before and after a move.
    for (MonthIndex m = kJan1990; m <= kMar1990; ++m)
      EXPECT_EQ(app.vehicle.totals[static_cast<std::size_t>(m)].totalExpense,
                totalsBefore[static_cast<std::size_t>(m)].totalExpense)
          << c.name << ", month " << m;
  }
}

TEST_F(CategoryEditorTest, WithoutDataNamesMoveAndNoMonthIsTouched) {
  Reset(false);
  // Esc comes while the name is still picked up, and the place it was carried to is kept.
  Run(Keys({Scan(ScanCode::Enter), Scan(ScanCode::Down), Scan(ScanCode::Esc)}));
  EXPECT_EQ(Name(1), OriginalName(2));
  EXPECT_EQ(Name(2), OriginalName(1));
  EXPECT_TRUE(app.vehicle.fileModified);
  // The names of 1 and 2 have changed places, but the 0 stays in the first slot and the second
  // stays empty.
  EXPECT_EQ(Month(kDec1999).expense[0], 0);
  EXPECT_EQ(Month(kDec1999).expense[1], NO_VALUE);
}

TEST_F(CategoryEditorTest, KeysOutsideTheFieldBeepAndChangeNothing) {
  Run(Keys({Scan(ScanCode::Up), Scan(ScanCode::Tab), Scan(ScanCode::PgDn), Scan(ScanCode::F1),
            Scan(ScanCode::F6), Scan(ScanCode::Esc)}));
  // Five keys precede Esc and four bells are expected, so one of the five is taken without a beep.
  EXPECT_EQ(terminal.bells, 4);
  EXPECT_FALSE(app.vehicle.fileModified);
  EXPECT_EQ(Name(1), OriginalName(1));
}

// The list drawn, the first category picked up, carried one down and put
// down: frames 0 to 3.
TEST_F(CategoryEditorTest, PickedUpNameFloatsBesideTheList) {
  Run(Keys({Scan(ScanCode::Enter), Scan(ScanCode::Down), Scan(ScanCode::Enter), Scan(ScanCode::Esc)}));
  // Has to stop the test when it fails, because the frames are indexed without a check below.
  ASSERT_GE(terminal.frames.size(), 4u);
  const Screen& listed = terminal.frames[0];
  const Screen& picked = terminal.frames[1];
  const Screen& carried = terminal.frames[2];
  const Screen& dropped = terminal.frames[3];
  const ColourScheme& scheme = app.console.scheme;

  // The list: names at column 4 in their frame, the field on the first.
  EXPECT_EQ(RowText(listed, 3, 3, 19), "║Cat 01·········║");
  // Category k stands on row k + 2, so 20 is on row 22. The open field is filled with dots, the
  // other names with blanks.
  EXPECT_EQ(RowText(listed, 22, 3, 19), "║Cat 20         ║");
  EXPECT_EQ(listed.At(3, 4).attr, scheme.attrMenuBar);
  EXPECT_EQ(listed.At(4, 4).attr, listed.At(3, 3).attr);

  // Picked up: a shadowed gap in the list and a box of its own at column 23.
  EXPECT_EQ(RowText(picked, 3, 3, 21), RowText(listed, 24, 3, 21));
  for (int c = 3; c <= 21; ++c) EXPECT_EQ(picked.At(3, c).attr, listed.At(24, c).attr) << "column " << c;
  // The floating box is a one-line copy of the list box, 20 columns to the right: its rows 2 to 5
  // match the list's top frame, a name, the bottom frame on row 23 and the shadow on row 24.
  EXPECT_EQ(RowText(picked, 2, 23, 41), RowText(listed, 2, 3, 21));
  EXPECT_EQ(RowText(picked, 3, 23, 41), "║Cat 01·········║▒▒");
  EXPECT_EQ(RowText(picked, 4, 23, 41), RowText(listed, 23, 3, 21));
  EXPECT_EQ(RowText(picked, 5, 23, 41), RowText(listed, 24, 3, 21));
  EXPECT_EQ(picked.At(3, 24).attr, scheme.attrMenuBar);
  EXPECT_EQ(picked.At(3, 40).attr, listed.At(3, 20).attr);

  // Carried down: the second name fills the first line, the box moves down
  // a row and leaves desktop behind.
  EXPECT_EQ(RowText(carried, 3, 3, 19), "║Cat 02         ║");
  EXPECT_EQ(RowText(carried, 2, 23, 41), RowText(listed, 2, 22, 40));
  EXPECT_EQ(carried.At(2, 23).attr, scheme.attrDesktop);
  EXPECT_EQ(RowText(carried, 3, 23, 41), RowText(listed, 2, 3, 21));
  EXPECT_EQ(RowText(carried, 4, 23, 41), "║Cat 01·········║▒▒");
  EXPECT_EQ(RowText(carried, 4, 3, 21), RowText(listed, 24, 3, 21));

  // Put down: back in the list, the desktop beside it plain again.
  EXPECT_EQ(RowText(dropped, 4, 3, 19), "║Cat 01·········║");
  // Covers all rows from the top frame to the shadow, so a remnant of the box at either of its two
  // positions would show.
  for (int r = 2; r <= 24; ++r) {
    EXPECT_EQ(RowText(dropped, r, 22, 41), RowText(listed, r, 22, 41)) << "row " << r;
    for (int c = 22; c <= 41; ++c)
      EXPECT_EQ(dropped.At(r, c).attr, listed.At(r, c).attr) << "row " << r << ", column " << c;
  }
}

}  // namespace
}  // namespace vantrell
