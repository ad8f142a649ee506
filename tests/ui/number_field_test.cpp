/*
 * Checks how numbers are edited on a picture mask, key by key and in the final result. NumberCell
 * edits a 32-bit value scaled by a divisor, NumberField edits a text, and FitToPicture, which
 * places digits, separators and the cursor on the mask, is tested directly. FieldHarness supplies
 * the console, takes the queued keys and keeps the screen at each wait, so step 0 is the untouched
 * field and step n the field after n keys. Insert mode belongs to the console and therefore
 * carries over between fields run on the same harness.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ui/field_harness.h"
#include "ui/number_field.h"
#include "vehicle/vehicle_data.h"

namespace vantrell {
namespace {

using test_support::FieldHarness;
using test_support::FieldStep;
using test_support::Press;
using test_support::Script;
using test_support::Seq;
using test_support::Typed;

// Nine cells with the point at offset 6: five integer digits, one separator and two decimals. The
// cursor can stand at 0 to 9, where 9 is just past the last cell, and an edit starts with it on
// the point.
constexpr std::string_view kMoney = "##,###.##";
// With Enter as the only exit there is no edge code to return, so Left at the first position and
// Right at the last one beep and editing goes on.
const KeySet kEnterOnly{ScanCode::Enter};
// What an editing grid hands its cells.
const KeySet kGridKeys{ScanCode::Enter, ScanCode::Left,     ScanCode::Right,    ScanCode::Home,
                       ScanCode::End,   ScanCode::CtrlLeft, ScanCode::CtrlRight};
// Plain Left and Right are left out, so Right moves the cursor even as the first key. From offset
// 6 three presses reach 9, and the fourth ends the field as CtrlRight.
const KeySet kEdgeKeys{ScanCode::Enter, ScanCode::CtrlLeft, ScanCode::CtrlRight};

struct CellCase {
  const char* name = "";
  std::string_view mask = kMoney;
  // Stored units in one whole. It has to agree with the decimals of the mask: 100 for two, 10 for
  // one, 1 for a mask without a point.
  int divisor = 100;
  // NO_VALUE is a blank field, which is different from zero.
  std::int32_t value = NO_VALUE;
  Script keys{};
  // Each step holds the number of keys read so far, the cells shown and the cursor's offset in the
  // field. Steps that are not listed are not compared.
  std::vector<FieldStep> steps{};
  std::string finalCells{};  // the field's cells once it has ended
  std::int32_t finalValue = NO_VALUE;
  // Tells whether the content was edited, not whether the number differs: Backspace in an empty
  // field counts as a change although the value stays NO_VALUE.
  bool changed = true;
  ScanCode key = ScanCode::Enter;
  int beeps = 0;
  // With the grid keys, Left ends the field at once only as the very first key. After any other
  // key, even a refused one, it moves the cursor, and at offset 0 it ends the field as CtrlLeft.
  KeySet exitKeys = kEnterOnly;
  bool insertMode = false;
};

// Digits typed on the point go in front of it. In the first case 1 and 2 shift left while the
// cursor stays at 6, the point moves it to 7 and the 5 to 8; Enter then adds a zero, and 12.50 is
// stored as 1250. The two width limits differ: 99,999,999,999 does not fit 32 bits even before
// scaling and gives NO_VALUE, while 30,000,000 fits but times 100 is 3,000,000,000, above
// 2,147,483,647, and gives kClampedValue.
const CellCase kCellCases[] = {
    {.name = "typing 12.5 into an empty field",
     .keys = Typed("12.5\r"),
     .steps = {{0, "         ", 6},
               {1, "     1   ", 6},
               {2, "    12   ", 6},
               {3, "    12.  ", 7},
               {4, "    12.5 ", 8}},
     .finalCells = "    12.50",
     .finalValue = 1250},
    {.name = "a digit joins the integer part",
     .value = 123456,
     .keys = Typed("7\r"),
     .steps = {{0, " 1,234.56", 6}, {1, "12,347.56", 6}},
     .finalCells = "12,347.56",
     .finalValue = 1234756},
    {.name = "backspace on the point takes the last integer digit",
     .value = 123456,
     .keys = Typed("\b\b\r"),
     .steps = {{1, "   123.56", 6}, {2, "    12.56", 6}},
     .finalCells = "    12.56",
     .finalValue = 1256},
    {.name = "delete on the point joins the decimals to the integer part",
     .value = 123456,
     .keys = Seq({Press(ScanCode::Del), Typed("\r")}),
     .steps = {{1, "23,456   ", 4}},
     .finalCells = "23,456   ",
     .finalValue = 2345600},
    {.name = "a point first brings a zero in front of the first decimal",
     .keys = Typed(".5\r"),
     .steps = {{1, "      .  ", 7}, {2, "     0.5 ", 8}},
     .finalCells = "     0.50",
     .finalValue = 50},
    {.name = "digits fall off the left",
     .keys = Typed("1234567\r"),
     .steps = {{6, "23,456   ", 6}, {7, "34,567   ", 6}},
     .finalCells = "34,567   ",
     .finalValue = 3456700},
    {.name = "a digit on the point of a full field",
     .value = 9999999,
     .keys = Typed("1\r"),
     .steps = {{1, "99,991.99", 6}},
     .finalCells = "99,991.99",
     .finalValue = 9999199},
    {.name = "backspace in an empty field is a change to blank",
     .keys = Typed("\b\r"),
     .steps = {{1, "         ", 6}},
     .finalCells = "         ",
     .finalValue = NO_VALUE},
    {.name = "first key Left leaves at once",
     .value = 123456,
     .keys = Press(ScanCode::Left),
     .finalCells = " 1,234.56",
     .finalValue = 123456,
     .changed = false,
     .key = ScanCode::Left,
     .exitKeys = kGridKeys},
    {.name = "after a digit Left moves, and leaves at the first position",
     .value = 123456,
     .keys = Seq({Typed("1"), Press(ScanCode::Left, 7)}),
     .steps = {{1, "12,341.56", 6}, {2, "12,341.56", 5}, {7, "12,341.56", 0}},
     .finalCells = "12,341.56",
     .finalValue = 1234156,
     .key = ScanCode::CtrlLeft,
     .exitKeys = kGridKeys},
    {.name = "a key that does not end the field ends the first-key rule",
     .value = 123456,
     .keys = Seq({Press(ScanCode::F1), Press(ScanCode::Left), Typed("\r")}),
     .steps = {{2, " 1,234.56", 5}},
     .finalCells = " 1,234.56",
     .finalValue = 123456,
     .changed = false,
     .beeps = 1,
     .exitKeys = kGridKeys},
    {.name = "Right past the last position leaves",
     .value = 123456,
     .keys = Press(ScanCode::Right, 4),
     .steps = {{3, " 1,234.56", 9}},
     .finalCells = " 1,234.56",
     .finalValue = 123456,
     .changed = false,
     .key = ScanCode::CtrlRight,
     .exitKeys = kEdgeKeys},
    {.name = "Left at the first position beeps without the edge code",
     .value = 123456,
     .keys = Seq({Press(ScanCode::Home), Press(ScanCode::Left), Typed("\r")}),
     .steps = {{2, " 1,234.56", 0}},
     .finalCells = " 1,234.56",
     .finalValue = 123456,
     .changed = false,
     .beeps = 1},
    {.name = "Right at the last position beeps without the edge code",
     .value = 123456,
     .keys = Seq({Press(ScanCode::End), Press(ScanCode::Right), Typed("\r")}),
     .steps = {{2, " 1,234.56", 9}},
     .finalCells = " 1,234.56",
     .finalValue = 123456,
     .changed = false,
     .beeps = 1},
    // A whole-number field has nowhere to show decimals, so the point is
    // refused rather than kept out of sight.
    {.name = "a mask without a point refuses the point",
     .mask = "###,###",
     .divisor = 1,
     .keys = Typed("27.5\r"),
     .steps = {{2, "     27", 7}, {3, "     27", 7}, {4, "    275", 7}},
     .finalCells = "    275",
     .finalValue = 275,
     .beeps = 1},
    {.name = "after a refused point one Backspace takes a digit",
     .mask = "###,###",
     .divisor = 1,
     .keys = Seq({Typed("27."), Press(ScanCode::Backspace), Typed("\r")}),
     .steps = {{3, "     27", 7}, {4, "      2", 7}},
     .finalCells = "      2",
     .finalValue = 2,
     .beeps = 1},
    {.name = "a refused point leaves a value untouched",
     .mask = "###,###",
     .divisor = 1,
     .value = 25,
     .keys = Typed(".\r"),
     .steps = {{1, "     25", 7}},
     .finalCells = "     25",
     .finalValue = 25,
     .changed = false,
     .beeps = 1},
    {.name = "no second decimal place",
     .mask = "###,###.#",
     .divisor = 10,
     .keys = Typed("12.34\r"),
     .steps = {{3, "     12. ", 8}, {4, "     12.3", 9}, {5, "     12.3", 9}},
     .finalCells = "     12.3",
     .finalValue = 123,
     .beeps = 1},
    {.name = "Home then a digit overwrites the leading blank",
     .value = 123456,
     .keys = Seq({Press(ScanCode::Home), Typed("9\r")}),
     .steps = {{1, " 1,234.56", 0}, {2, "91,234.56", 1}},
     .finalCells = "91,234.56",
     .finalValue = 9123456},
    {.name = "overwriting steps over a separator",
     .value = 123456,
     .keys = Seq({Press(ScanCode::Home), Press(ScanCode::Right), Typed("59\r")}),
     .steps = {{3, " 5,234.56", 3}, {4, " 5,934.56", 4}},
     .finalCells = " 5,934.56",
     .finalValue = 593456},
    {.name = "insert mode inserts in the integer part",
     .value = 123456,
     .keys = Seq({Press(ScanCode::Home), Press(ScanCode::Right, 4), Typed("9\r")}),
     .steps = {{5, " 1,234.56", 4}, {6, "12,934.56", 4}},
     .finalCells = "12,934.56",
     .finalValue = 1293456,
     .insertMode = true},
    {.name = "a typed comma is dropped with the digit it overwrote",
     .value = 123456,
     .keys = Seq({Press(ScanCode::Home), Press(ScanCode::Right), Typed(",\r")}),
     .steps = {{3, "   234.56", 2}},
     .finalCells = "   234.56",
     .finalValue = 23456},
    {.name = "letters and the minus sign beep",
     .keys = Typed("1a-2\r"),
     .steps = {{3, "     1   ", 6}},
     .finalCells = "    12   ",
     .finalValue = 1200,
     .beeps = 2},
    {.name = "delete past the end is no change",
     .value = 123456,
     .keys = Seq({Press(ScanCode::End), Press(ScanCode::Del), Typed("\r")}),
     .finalCells = " 1,234.56",
     .finalValue = 123456,
     .changed = false},
    {.name = "backspace at the first position beeps",
     .value = 123456,
     .keys = Seq({Press(ScanCode::Home), Typed("\b\r")}),
     .finalCells = " 1,234.56",
     .finalValue = 123456,
     .changed = false,
     .beeps = 1},
    // Shown as the column shows it, not as an empty field.
    {.name = "an untouched overflowing value is kept",
     .value = kClampedValue,
     .keys = Typed("\r"),
     .steps = {{0, " Overflow", 6}},
     .finalCells = " Overflow",
     .finalValue = kClampedValue,
     .changed = false},
    {.name = "typing over an overflowing value starts a new number",
     .value = kClampedValue,
     .keys = Typed("12\r"),
     .steps = {{0, " Overflow", 6}, {1, "     1   ", 6}},
     .finalCells = "    12   ",
     .finalValue = 1200,
     .changed = true},
    {.name = "an integer part too wide for 32 bits gives a blank value",
     .mask = "##,###,###,###.##",
     .keys = Typed("99999999999\r"),
     .finalCells = "99,999,999,999   ",
     .finalValue = NO_VALUE},
    {.name = "a scaled value too wide for 32 bits is held clamped",
     .mask = "##,###,###,###.##",
     .keys = Typed("30000000\r"),
     .finalCells = "    30,000,000   ",
     .finalValue = kClampedValue},
    {.name = "gallons",
     .mask = "###,###",
     .divisor = 1,
     .value = 25,
     .keys = Typed("0\r"),
     .steps = {{0, "     25", 7}, {1, "    250", 7}},
     .finalCells = "    250",
     .finalValue = 250},
};

TEST(NumberCell, EditingCases) {
  for (const CellCase& c : kCellCases) {
    // A new harness for each case, so frames, bells, queued keys and insert mode do not carry
    // over.
    FieldHarness h;
    h.console.insertMode = c.insertMode;
    h.Queue(c.keys);
    std::int32_t value = c.value;
    ScanCode key = ScanCode::None;
    // Starts as the opposite of the expected flag, so the check below fails unless NumberCell sets
    // it in both outcomes.
    bool changed = !c.changed;
    // Of the two attributes, 0x1F is the one left on the cells afterwards and 0x4F the one shown
    // during editing.
    NumberCell(h.console, FieldHarness::kRow, FieldHarness::kColumn, value, c.divisor, c.mask, c.exitKeys,
               key, changed, 0x1F, 0x4F);
    const int width = static_cast<int>(c.mask.size());
    // CheckSteps reports a mismatch as text, so an empty string means the listed steps agreed.
    EXPECT_EQ(h.CheckSteps(c.steps, width), "") << c.name;
    EXPECT_EQ(FieldHarness::Cells(h.console.screen, width), c.finalCells) << c.name;
    EXPECT_EQ(value, c.finalValue) << c.name;
    EXPECT_EQ(changed, c.changed) << c.name;
    EXPECT_EQ(key, c.key) << c.name;
    EXPECT_EQ(h.terminal.bells, c.beeps) << c.name;
    EXPECT_TRUE(h.terminal.keys.empty()) << c.name << ": the field ended early";
    // Holds for the insert mode case too: the cursor shape goes back to normal although the mode
    // stays on.
    EXPECT_EQ(h.console.screen.cursorShape, CursorShape::Normal) << c.name;
  }
}

// An unedited text must come back whole, even the part that does not fit the nine cells. Once
// edited, it is replaced by the layout on the mask: Backspace on the point of 1234.5 removes the
// 4, and 123.5 is returned as 123.50 with three leading blanks.
TEST(NumberField, HandsBackTheFinishedLayoutOnlyWhenChanged) {
  struct Case {
    const char* name;
    std::string text;
    Script keys;
    std::string result;
    bool changed;
  };
  // clang-format off
  const Case cases[] = {
      {"unchanged text comes back as it was, longer than the field", "1234.5 and more",
       Typed("\r"), "1234.5 and more", false},
      {"a change lays the text on the mask with zeros", "1234.5", Typed("\b\r"), "   123.50",
       true},
  };
  // clang-format on
  for (const Case& c : cases) {
    FieldHarness h;
    h.Queue(c.keys);
    std::string text = c.text;
    ScanCode key = ScanCode::None;
    bool changed = false;
    NumberField(h.console, FieldHarness::kRow, FieldHarness::kColumn, text, kMoney, kEnterOnly, key, changed,
                0x1F, 0x4F);
    EXPECT_EQ(text, c.result) << c.name;
    EXPECT_EQ(changed, c.changed) << c.name;
    // Only the field's own cells are written.
    EXPECT_EQ(h.console.screen.At(FieldHarness::kRow, FieldHarness::kColumn + 9).ch, '#') << c.name;
  }
}

TEST(NumberCell, AttributesWhileEditingAndAfter) {
  FieldHarness h;
  h.Queue(Typed("5\r"));
  std::int32_t value = NO_VALUE;
  ScanCode key = ScanCode::None;
  bool changed = false;
  NumberCell(h.console, FieldHarness::kRow, FieldHarness::kColumn, value, 100, kMoney, kEnterOnly, key,
             changed, 0x1F, 0x4F);
  for (int i = 0; i < 9; ++i) {
    const int column = FieldHarness::kColumn + i;
    // After(1) is the screen once the 5 has been typed and before Enter is read, so the editing
    // colour is still on.
    EXPECT_EQ(h.After(1).At(FieldHarness::kRow, column).attr, 0x4F) << "editing, cell " << i;
    EXPECT_EQ(h.console.screen.At(FieldHarness::kRow, column).attr, 0x1F) << "after, cell " << i;
  }
  // The cells on both sides keep the harness's filler and colour, which shows that the field stays
  // within its nine cells.
  EXPECT_EQ(h.console.screen.At(FieldHarness::kRow, FieldHarness::kColumn - 1),
            (Cell{'#', FieldHarness::kAround}));
  EXPECT_EQ(h.console.screen.At(FieldHarness::kRow, FieldHarness::kColumn + 9),
            (Cell{'#', FieldHarness::kAround}));
}

TEST(NumberCell, KeepAttrLeavesTheCellColours) {
  FieldHarness h;
  // Set before the field runs, with a value different from the colours used in the other tests, so
  // a cell that loses it is noticed.
  SetAttr(h.console.screen, FieldHarness::kRow, FieldHarness::kColumn, 1, 9, 0x5A);
  // Typing, erasing, deleting in an empty field and typing again each give the field a reason to
  // redraw, and none of them may touch the colours.
  h.Queue(Seq({Typed("5"), Press(ScanCode::Backspace), Press(ScanCode::Del), Typed("3\r")}));
  std::int32_t value = NO_VALUE;
  ScanCode key = ScanCode::None;
  bool changed = false;
  NumberCell(h.console, FieldHarness::kRow, FieldHarness::kColumn, value, 100, kMoney, kEnterOnly, key,
             changed, KEEP_ATTR, KEEP_ATTR);
  for (std::size_t f = 0; f < h.terminal.frames.size(); ++f) {
    for (int i = 0; i < 9; ++i) {
      EXPECT_EQ(h.After(static_cast<int>(f)).At(FieldHarness::kRow, FieldHarness::kColumn + i).attr, 0x5A)
          << "frame " << f << ", cell " << i;
    }
  }
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(h.console.screen.At(FieldHarness::kRow, FieldHarness::kColumn + i).attr, 0x5A) << i;
  }
  // The first digit was erased, so only the 3 counts: 3.00 times 100.
  EXPECT_EQ(value, 300);
}

TEST(NumberCell, InsertKeyTogglesTheModeAndTheCursorShape) {
  FieldHarness h;
  // One script serves three fields in a row: the first reads Ins and Enter, the second a single
  // Enter, the third Ins and Enter. A field that read one key too many or too few would shift the
  // rest.
  h.Queue(Seq({Press(ScanCode::Ins), Typed("\r"), Typed("\r"), Press(ScanCode::Ins), Typed("\r")}));
  std::int32_t value = 500;
  ScanCode key = ScanCode::None;
  bool changed = false;

  NumberCell(h.console, FieldHarness::kRow, FieldHarness::kColumn, value, 100, kMoney, kEnterOnly, key,
             changed, 0x1F, 0x4F);
  EXPECT_EQ(h.After(0).cursorShape, CursorShape::Normal);
  EXPECT_EQ(h.After(1).cursorShape, CursorShape::Insert);
  EXPECT_TRUE(h.console.insertMode);
  // The mode is still on here, but the insert shape is shown only while a field is being edited.
  EXPECT_EQ(h.console.screen.cursorShape, CursorShape::Normal);
  EXPECT_FALSE(changed);

  // The next field starts in insert mode, and Ins turns it off again.
  NumberCell(h.console, FieldHarness::kRow, FieldHarness::kColumn, value, 100, kMoney, kEnterOnly, key,
             changed, 0x1F, 0x4F);
  // This field read nothing but Enter, so its insert shape can only come from the mode the first
  // field left on.
  EXPECT_EQ(h.terminal.frames.back().cursorShape, CursorShape::Insert);
  NumberCell(h.console, FieldHarness::kRow, FieldHarness::kColumn, value, 100, kMoney, kEnterOnly, key,
             changed, 0x1F, 0x4F);
  EXPECT_EQ(h.terminal.frames.back().cursorShape, CursorShape::Normal);
  EXPECT_FALSE(h.console.insertMode);
  EXPECT_EQ(h.console.screen.cursorShape, CursorShape::Normal);
  // Ins is not an edit, so three fields later the value is the same.
  EXPECT_EQ(value, 500);
}

// The result reaches only as far as the text does. Without a point it stops before the mask's
// point, so 1234 and an empty text give six characters; with a point the decimals are laid out as
// well and it has nine.
TEST(FitToPicture, LaysDigitsOnTheMask) {
  struct Case {
    const char* name;
    std::string text;
    std::string_view mask;
    // Goes into unused decimal places only: with '0' the text 0012.5 ends in 12.50, while places
    // on the left stay blank.
    char fill;
    int cursor;
    std::string result;
    // The cursor keeps its place among the digits. In 1,23456 offset 6 is just before the 6; five
    // integer places push out the 1, and in 23,456 that digit is at offset 5.
    int resultCursor;
  };
  const Case cases[] = {
      {"zero shows before the point", "0.", kMoney, ' ', 0, "     0.  ", 5},
      {"leading zeros blanked", "0012.5", kMoney, '0', 9, "    12.50", 9},
      {"separators only between digits", "1234", kMoney, ' ', 0, " 1,234", 1},
      {"cursor follows its digit", "1,23456", kMoney, ' ', 6, "23,456", 5},
      {"non-digits skipped", "1x2.3y4", kMoney, ' ', 0, "    12.34", 4},
      {"no digits before the point", ".5", kMoney, ' ', 0, "     0.5 ", 0},
      {"empty text", "", kMoney, ' ', 0, "      ", 0},
  };
  for (const Case& c : cases) {
    const PictureFit fit = FitToPicture(c.text, c.mask, c.fill, c.cursor);
    EXPECT_EQ(fit.text, c.result) << c.name;
    EXPECT_EQ(fit.cursor, c.resultCursor) << c.name;
  }
}

}  // namespace
}  // namespace vantrell
