/*
 * Tests the field that edits one month index as two joined boxes, a month name and a year. Keys
 * are queued first, the field runs until one of them ends it, and the tests then compare the
 * index, the ending key and the drawn cells. Up and Down step the active part and wrap inside it,
 * so a month step never carries into the year. Kept frames show the screen at each wait for a key,
 * and the console's own screen shows what remains after the field has ended.
 */
#include "ui/month_year_field.h"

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

// The field inside the range dialog's "From" box, as the dialog shows it.
constexpr int kDialogTop = 7;
constexpr int kDialogLeft = 13;
// Row 11 and column 21 are the top left corner of the month box's border. The text stands one row
// lower and two columns further right.
constexpr int kRow = kDialogTop + 4;
constexpr int kColumn = kDialogLeft + 8;
constexpr MonthIndex kCurrentMonth = 200;  // September 1991

class MonthYearFieldTest : public ::testing::Test {
 protected:
  MonthYearFieldTest() {
    terminal.keepFrames = true;
    ApplyColourScheme(true, console.scheme);
    ScreenImage box;
    DecodeScreen(ScreenId::RangeBox, true, box);
    DrawImage(console.screen, kDialogTop, kDialogLeft, box);
  }

  // key works both ways: on entry it holds the key that led to the field, on return the key that
  // ended it. The default exit keys include Left and Right, which act as exits only at the outer
  // side of the field.
  void Run(MonthIndex& value, ScanCode& key, const std::vector<Key>& keys,
           const KeySet& exitKeys = KeySet{ScanCode::Esc, ScanCode::Enter, ScanCode::Right, ScanCode::Left}) {
    for (const Key& k : keys) terminal.Press(k);
    MonthYearField(console, kRow, kColumn, value, exitKeys, key, kCurrentMonth);
  }

  ScriptedTerminal terminal;
  Console console{terminal};
};

constexpr Key K(ScanCode s) { return Key{0, s}; }
const Key kUp = K(ScanCode::Up);
const Key kDown = K(ScanCode::Down);
const Key kLeft = K(ScanCode::Left);
const Key kRight = K(ScanCode::Right);
const Key kTab = Key{9, ScanCode::Tab};
const Key kShiftTab = K(ScanCode::ShiftTab);
const Key kEnter = Key{13, ScanCode::Enter};
const Key kEsc = Key{27, ScanCode::Esc};

// Turns a calendar date into an index, with month counted from 1 to 12. December 2014 is 39 * 12 +
// 12 - 1 = 479. Years 1975 to 2074 give the table's range of 0 to 1199.
MonthIndex Month(int year, int month) { return static_cast<MonthIndex>((year - 1975) * 12 + month - 1); }

// Any exit key but Esc stores the stepped value: Right, Up, Right from March 1990 returns March
// 1991 with Right as the key. Esc gives back the caller's value, even one outside the table. An
// index outside the table is edited as the current month, so Up and Enter on NO_MONTH give 201.
TEST_F(MonthYearFieldTest, KeySequences) {
  // Without Left among the exit keys, Left on the month has nowhere to go and is ignored, so the
  // Up after it still steps the month.
  const KeySet withoutLeftRight{ScanCode::Esc, ScanCode::Enter};
  struct Case {
    const char* name;
    MonthIndex value;
    // Decides which part is active first. Left and Shift-Tab come from the right and start on the
    // year; None and Right start on the month.
    ScanCode incoming;
    std::vector<Key> keys;
    KeySet exitKeys;
    MonthIndex expected;
    ScanCode key;
  };
  const KeySet usual{ScanCode::Esc, ScanCode::Enter, ScanCode::Right, ScanCode::Left};
  // clang-format off
  const std::vector<Case> cases = {
      {"Up on December gives January of the same year", Month(1980, 12), ScanCode::None, {kUp, kEnter}, usual,
       Month(1980, 1), ScanCode::Enter},
      {"Down on January gives December of the same year", Month(1980, 1), ScanCode::None, {kDown, kEnter}, usual,
       Month(1980, 12), ScanCode::Enter},
      {"Up on 2014 gives 2015", Month(2014, 6), ScanCode::None, {kTab, kUp, kEnter}, usual, Month(2015, 6),
       ScanCode::Enter},
      {"Down on 2015 gives 2014", Month(2015, 6), ScanCode::None, {kTab, kDown, kEnter}, usual, Month(2014, 6),
       ScanCode::Enter},
      {"Up on 2074 gives 1975", Month(2074, 6), ScanCode::None, {kTab, kUp, kEnter}, usual, Month(1975, 6),
       ScanCode::Enter},
      {"Down on 1975 gives 2074", Month(1975, 6), ScanCode::None, {kRight, kDown, kEnter}, usual, Month(2074, 6),
       ScanCode::Enter},
      {"Up on December 2074 gives January 2074", Month(2074, 12), ScanCode::None, {kUp, kEnter}, usual,
       Month(2074, 1), ScanCode::Enter},
      {"months step several times", Month(1990, 3), ScanCode::None, {kUp, kUp, kUp, kDown, kEnter}, usual,
       Month(1990, 5), ScanCode::Enter},
      {"arriving with Left starts on the year", Month(1990, 3), ScanCode::Left, {kUp, kEnter}, usual,
       Month(1991, 3), ScanCode::Enter},
      {"arriving with Shift-Tab starts on the year", Month(1990, 3), ScanCode::ShiftTab, {kDown, kEnter},
       usual, Month(1989, 3), ScanCode::Enter},
      {"arriving with Right starts on the month", Month(1990, 3), ScanCode::Right, {kUp, kEnter}, usual,
       Month(1990, 4), ScanCode::Enter},
      {"Left on the year goes back to the month", Month(1990, 3), ScanCode::None, {kRight, kLeft, kUp, kEnter},
       usual, Month(1990, 4), ScanCode::Enter},
      {"Shift-Tab on the year goes back to the month", Month(1990, 3), ScanCode::None,
       {kTab, kShiftTab, kUp, kEnter}, usual, Month(1990, 4), ScanCode::Enter},
      {"Right on the year ends the field as an exit key", Month(1990, 3), ScanCode::None, {kRight, kUp, kRight},
       usual, Month(1991, 3), ScanCode::Right},
      {"Left on the month ends the field as an exit key", Month(1990, 3), ScanCode::None, {kUp, kLeft}, usual,
       Month(1990, 4), ScanCode::Left},
      {"Tab on the year is ignored when it is no exit key", Month(1990, 3), ScanCode::None,
       {kTab, kTab, kUp, kEnter}, usual, Month(1991, 3), ScanCode::Enter},
      {"Left on the month is ignored when it is no exit key", Month(1990, 3), ScanCode::None,
       {kLeft, kUp, kEnter}, withoutLeftRight, Month(1990, 4), ScanCode::Enter},
      {"other keys are ignored", Month(1990, 3), ScanCode::None,
       {KeyForCharacter('x'), K(ScanCode::F1), K(ScanCode::PgUp), kEnter}, usual, Month(1990, 3), ScanCode::Enter},
      {"Esc keeps the value however it was stepped", Month(1990, 3), ScanCode::None, {kUp, kRight, kUp, kEsc},
       usual, Month(1990, 3), ScanCode::Esc},
      {"December 2014 stays so on Enter", 479, ScanCode::None, {kEnter}, usual, 479, ScanCode::Enter},
      {"December 2074 stays so on Enter", 1199, ScanCode::None, {kEnter}, usual, 1199, ScanCode::Enter},
      {"January 1975 stays so on Enter", 0, ScanCode::None, {kEnter}, usual, 0, ScanCode::Enter},
      {"no month is edited as the current month", NO_MONTH, ScanCode::None, {kUp, kEnter}, usual,
       kCurrentMonth + 1, ScanCode::Enter},
      {"a month past the table is edited as the current month", 1200, ScanCode::None, {kEnter}, usual,
       kCurrentMonth, ScanCode::Enter},
      {"Esc leaves a month outside the table as it was", NO_MONTH, ScanCode::None, {kUp, kEsc}, usual, NO_MONTH,
       ScanCode::Esc},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Keeps unread keys of a case that ended early out of the next case.
    terminal.keys.clear();
    MonthIndex value = c.value;
    ScanCode key = c.incoming;
    Run(value, key, c.keys, c.exitKeys);
    EXPECT_EQ(value, c.expected) << c.name;
    EXPECT_EQ(key, c.key) << c.name;
    EXPECT_TRUE(terminal.keys.empty()) << c.name << ": the field ended before its last key";
  }
}

// Columns of the field: month box kColumn..kColumn+12, year box
// kColumn+12..kColumn+19.
bool BoxHasAttr(const Screen& screen, int left, int right, std::uint8_t attr) {
  // Checks all three rows of a box, borders included. Column kColumn + 12 belongs to both boxes,
  // so the caller's limits say which of them it is counted with.
  for (int r = kRow; r <= kRow + 2; ++r)
    for (int c = left; c <= right; ++c)
      if (screen.At(r, c).attr != attr) return false;
  return true;
}

TEST_F(MonthYearFieldTest, ShowsTheActivePartLitWithItsCursorAfterTheText) {
  MonthIndex value = Month(2074, 12);
  ScanCode key = ScanCode::None;
  Run(value, key, {kRight, kUp, kEnter});
  const ColourScheme& s = console.scheme;

  // Waiting for the first key: December 2074 on the month part.
  const Screen& first = terminal.frames.at(0);
  EXPECT_EQ(RowText(first, kRow + 1, kColumn + 2, kColumn + 10), "December ");
  EXPECT_EQ(RowText(first, kRow + 1, kColumn + 14, kColumn + 17), "2074");
  // The lit month box takes the shared border, 13 columns in all, which leaves the plain part of
  // the year box to start at kColumn + 13.
  EXPECT_TRUE(BoxHasAttr(first, kColumn, kColumn + 12, s.attrMenuBar));
  EXPECT_TRUE(BoxHasAttr(first, kColumn + 13, kColumn + 19, s.attrMenu));
  EXPECT_EQ(RowText(first, kRow, kColumn + 12, kColumn + 12), "┐");
  EXPECT_EQ(RowText(first, kRow + 2, kColumn + 12, kColumn + 12), "┘");
  EXPECT_EQ(first.cursorRow, kRow + 1);
  // December has 8 letters, so the cursor stands on the cell right after them.
  EXPECT_EQ(first.cursorColumn, kColumn + 2 + 8);

  // After Right: the year part lit, its corners its own, the cursor after it.
  const Screen& onYear = terminal.frames.at(1);
  // Now the shared border is lit with the year box, and the month box is plain only up to kColumn
  // + 11.
  EXPECT_TRUE(BoxHasAttr(onYear, kColumn + 12, kColumn + 19, s.attrMenuBar));
  EXPECT_TRUE(BoxHasAttr(onYear, kColumn, kColumn + 11, s.attrMenu));
  EXPECT_EQ(RowText(onYear, kRow, kColumn + 12, kColumn + 12), "┌");
  EXPECT_EQ(RowText(onYear, kRow + 2, kColumn + 19, kColumn + 19), "┘");
  // The year's four digits start at kColumn + 14, so the cell after them is kColumn + 18.
  EXPECT_EQ(onYear.cursorColumn, kColumn + 18);

  // After Up the year wrapped.
  EXPECT_EQ(RowText(terminal.frames.at(2), kRow + 1, kColumn + 14, kColumn + 17), "1975");

  // Left: both parts plain again, the shared border joined.
  const Screen& after = console.screen;
  EXPECT_TRUE(BoxHasAttr(after, kColumn, kColumn + 19, s.attrMenu));
  // The joined corners matter because each lit box draws the shared column as its own corner,
  // which would stay behind if the frame were not redrawn at the end.
  EXPECT_EQ(RowText(after, kRow, kColumn, kColumn + 19), "┌───────────┬──────┐");
  EXPECT_EQ(RowText(after, kRow + 2, kColumn, kColumn + 19), "└───────────┴──────┘");
  // Only the year wrapped from 2074 to 1975; December is kept.
  EXPECT_EQ(value, Month(1975, 12));
}

TEST_F(MonthYearFieldTest, ALongNameIsBlankedWhenAShortOneReplacesIt) {
  MonthIndex value = Month(1990, 9);  // September
  ScanCode key = ScanCode::None;
  Run(value, key, {kUp, kEnter});
  // September fills nine cells and October seven, so the last two must be overwritten with blanks
  // or they would still show the old letters.
  EXPECT_EQ(RowText(console.screen, kRow + 1, kColumn + 2, kColumn + 10), "October  ");
  EXPECT_EQ(console.screen.cursorColumn, kColumn + 2 + 7);
}

}  // namespace
}  // namespace vantrell
