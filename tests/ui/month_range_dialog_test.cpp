/*
 * Drives the month range dialog with scripted key presses, then checks the months it hands back,
 * the key that ended it and what it drew. Each script is queued before the dialog is called, so
 * the call runs to its end without waiting and the results are examined afterwards. Months are
 * indexes that count from January 1975 as 0 to December 2074 as 1199. The drawing test reads a
 * kept frame of the screen, while the key table looks at returned values and at keys left in the
 * queue.
 */
#include "ui/month_range_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/drawing.h"
#include "screen/screen_library.h"
#include "support/screen_text.h"
#include "terminal/scripted_terminal.h"

namespace vantrell {
namespace {

using test_support::RowText;

constexpr int kTop = 7;
constexpr int kLeft = 13;
// Index 200 is 16 years and 8 months after January 1975, which is September 1991. The dialog
// starts from it when the first month is NO_MONTH or past 1199.
constexpr MonthIndex kCurrentMonth = 200;

constexpr Key K(ScanCode s) { return Key{0, s}; }
const Key kUp = K(ScanCode::Up);
const Key kDown = K(ScanCode::Down);
const Key kLeftKey = K(ScanCode::Left);
const Key kRight = K(ScanCode::Right);
const Key kTab = Key{9, ScanCode::Tab};
const Key kShiftTab = K(ScanCode::ShiftTab);
const Key kEnter = Key{13, ScanCode::Enter};
const Key kEsc = Key{27, ScanCode::Esc};

class MonthRangeTest : public ::testing::Test {
 protected:
  MonthRangeTest() {
    terminal.keepFrames = true;
    ApplyColourScheme(true, console.scheme);
    FillRect(console.screen, 1, 1, Screen::kRows, Screen::kColumns, console.scheme.attrDesktop,
             kDesktopShade);
  }

  // Queues the whole script first, because SelectMonthRange returns only once a key has ended it.
  // first and last are both the starting range and the result.
  void Run(MonthIndex& first, MonthIndex& last, ScanCode& key, const std::vector<Key>& keys) {
    for (const Key& k : keys) terminal.Press(k);
    SelectMonthRange(console, kTop, kLeft, "Specify a range of months to analyze:", first, last, key,
                     kCurrentMonth);
  }

  // console is initialised from terminal, and members are built in declaration order, so terminal
  // has to stay first.
  ScriptedTerminal terminal;
  Console console{terminal};
};

// Right goes from the From month to its year and then on to the to month, while Tab moves only
// inside one date. Up on a year adds 12: From 10 with Right and Up becomes 22, and because that is
// later than 20, Enter stores 20 and 22.
TEST_F(MonthRangeTest, KeySequences) {
  struct Case {
    const char* name;
    MonthIndex first, last;
    std::vector<Key> keys;
    // These are the months after ordering. A first month of 1200 is replaced by 200, and beside a
    // last month of 20 the pair comes back as 20 and 200.
    MonthIndex wantFirst, wantLast;
    ScanCode key;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"Enter keeps the range it started from", 10, 20, {kEnter}, 10, 20, ScanCode::Enter},
      {"a From later than the to is stored swapped", 10, 20, {kRight, kUp, kEnter}, 20, 22, ScanCode::Enter},
      {"equal months give a one-month range", 5, 5, {kEnter}, 5, 5, ScanCode::Enter},
      {"Esc keeps the caller's months after changes", 10, 20, {kUp, kRight, kUp, kRight, kUp, kEsc}, 10,
       20, ScanCode::Esc},
      {"Right in the From year moves to the to month", 0, 5, {kRight, kRight, kUp, kEnter}, 0, 6,
       ScanCode::Enter},
      {"Left in the to month moves to the From year", 0, 5, {kRight, kRight, kLeftKey, kUp, kEnter}, 5, 12,
       ScanCode::Enter},
      {"Tab in the From year does nothing", 0, 5, {kTab, kTab, kUp, kEnter}, 5, 12, ScanCode::Enter},
      {"Shift-Tab in the to month does nothing", 0, 5, {kRight, kRight, kShiftTab, kUp, kEnter}, 0, 6,
       ScanCode::Enter},
      {"the to year is reached with Tab inside the to field", 0, 5,
       {kRight, kRight, kTab, kUp, kEnter}, 0, 17, ScanCode::Enter},
      {"no first month starts from the current month", NO_MONTH, NO_MONTH, {kEnter}, kCurrentMonth,
       kCurrentMonth, ScanCode::Enter},
      {"no last month starts from the first", 30, NO_MONTH, {kEnter}, 30, 30, ScanCode::Enter},
      {"a first month past the table starts from the current month", 1200, 20, {kEnter}, 20,
       kCurrentMonth, ScanCode::Enter},
      {"Esc leaves no month as no month", NO_MONTH, NO_MONTH, {kUp, kEsc}, NO_MONTH, NO_MONTH, ScanCode::Esc},
      {"the To year steps from 2014 to 2015", 479, 479, {kRight, kRight, kTab, kUp, kEnter}, 479, 491,
       ScanCode::Enter},
      {"the From year steps from 2014 to 2015", 479, 1199, {kRight, kUp, kEnter}, 491, 1199,
       ScanCode::Enter},
      {"the From year 2015 back to 2014", 480, 1199, {kRight, kDown, kEnter}, 468, 1199, ScanCode::Enter},
      {"the To year 2074 wraps to 1975 and the range is put in order", 479, 1199,
       {kRight, kRight, kTab, kUp, kEnter}, 11, 479, ScanCode::Enter},
      {"the last months of the table", 1199, 1199, {kRight, kRight, kLeftKey, kLeftKey, kEnter}, 1199,
       1199, ScanCode::Enter},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Keys left over from a case that ended early would otherwise be read by the next case.
    terminal.keys.clear();
    MonthIndex first = c.first;
    MonthIndex last = c.last;
    ScanCode key = ScanCode::None;
    Run(first, last, key, c.keys);
    EXPECT_EQ(first, c.wantFirst) << c.name;
    EXPECT_EQ(last, c.wantLast) << c.name;
    EXPECT_EQ(key, c.key) << c.name;
    EXPECT_TRUE(terminal.keys.empty()) << c.name << ": the dialog ended before its last key";
  }
}

TEST_F(MonthRangeTest, DrawsTheBoxPromptDatesAndHint) {
  MonthIndex first = 146;  // March 1987
  MonthIndex last = 479;   // December 2014
  ScanCode key = ScanCode::None;
  Run(first, last, key, {kEnter});
  const Screen& shown = terminal.frames.at(0);

  ScreenImage box;
  DecodeScreen(ScreenId::RangeBox, true, box);
  EXPECT_EQ(shown.At(kTop, kLeft), box.At(1, 1));
  // Image cells count from 1, so box cell 11, 57 lies 10 rows and 56 columns from the dialog's
  // corner.
  EXPECT_EQ(shown.At(kTop + 10, kLeft + 56), box.At(11, 57));
  ScreenImage hint;
  DecodeScreen(ScreenId::RangeHint, true, hint);
  for (int c = 1; c <= Screen::kColumns; ++c) ASSERT_EQ(shown.At(25, c), hint.At(1, c)) << c;

  // The 37-character prompt centred in the 55 columns from the left edge.
  EXPECT_EQ(RowText(shown, kTop + 1, kLeft + 9, kLeft + 45), "Specify a range of months to analyze:");
  EXPECT_EQ(shown.At(kTop + 1, kLeft + 9).attr, box.At(2, 10).attr);
  EXPECT_EQ(RowText(shown, kTop + 5, kLeft + 10, kLeft + 18), "March    ");
  EXPECT_EQ(RowText(shown, kTop + 5, kLeft + 22, kLeft + 25), "1987");
  // The to date sits 24 columns right of the From date: 10 + 24 = 34 for the month, 22 + 24 = 46
  // for the year.
  EXPECT_EQ(RowText(shown, kTop + 5, kLeft + 34, kLeft + 42), "December ");
  EXPECT_EQ(RowText(shown, kTop + 5, kLeft + 46, kLeft + 49), "2014");
  // The dialog opens on the From month.
  EXPECT_EQ(shown.At(kTop + 5, kLeft + 10).attr, console.scheme.attrMenuBar);
  EXPECT_EQ(shown.At(kTop + 5, kLeft + 34).attr, box.At(6, 35).attr);
  // It stays on the screen for the caller to put away.
  EXPECT_EQ(console.screen.At(kTop, kLeft), box.At(1, 1));
}

}  // namespace
}  // namespace vantrell
