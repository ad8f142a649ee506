/*
 * Runs TextField against queued keystrokes and checks what it draws, what it hands back and what
 * it leaves on the screen. A FieldHarness holds the console and the scripted terminal: a test
 * queues the keys, calls TextField, and looks at the results once the call has returned. Frame 0
 * is the field before the first key and frame n the field after n keys, so the course of the
 * editing can be checked as well as its end. A queue has to end with a key that makes the field
 * return. Editing rules sit in one table of cases; colours and the insert mode, which outlives a
 * single field, are tested separately.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ui/field_harness.h"
#include "ui/text_field.h"

namespace vantrell {
namespace {

using test_support::FieldHarness;
using test_support::FieldStep;
using test_support::Press;
using test_support::Script;
using test_support::Seq;
using test_support::Typed;

// The expected cells in the table are spelled out for this width, such as "Fuel" and 11 dots, so a
// change here means rewriting them and kFull.
constexpr int kWidth = 15;
// CtrlLeft, CtrlRight and F1 are left out, which is why Left at the start, Right at the end and F1
// beep in the cases that use this set. The cases that want an edge code bring their own set.
const KeySet kNameExits{ScanCode::Esc, ScanCode::Enter, ScanCode::F10, ScanCode::Up, ScanCode::Down};

// Character 1 is in this set and yet the control character case expects a beep, so that refusal
// has to come from the field and not from the set. The bytes above 127 are needed by the case that
// types character 130.
CharSet AllButZero() {
  CharSet set;
  set.AddRange(1, 255);
  return set;
}

// Two ranges, because ASCII has punctuation such as '[' and '_' between 'Z' and 'a'.
CharSet LettersOnly() {
  CharSet set;
  set.AddRange('A', 'Z');
  set.AddRange('a', 'z');
  return set;
}

// n free cells.
std::string Dots(int n) {
  std::string dots;
  // The dot takes more than one byte in UTF-8, so it is appended as a string; the fill constructor
  // that Blanks uses repeats a single char and could not build it.
  for (int i = 0; i < n; ++i) dots += "·";
  return dots;
}
// n must not be negative: the cast would turn it into a huge size and the string could not be
// built.
std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// A case names only the fields in which it departs from the defaults: a changed text, ended by
// Enter, in overwrite mode and without a beep. Designated initializers must follow the order of
// declaration, so moving a field here breaks the table.
struct TextCase {
  const char* name = "";
  std::string text{};
  Script keys{};
  // A step is a frame number, the cells expected in it and the cursor's offset from the field's
  // left edge. A case without steps checks the end result alone.
  std::vector<FieldStep> steps{};
  std::string finalText{};
  std::string finalCells{};  // UTF-8, the field's cells once it has ended
  // Not the same as a different text: typing "a" after End in the full field beeps and leaves the
  // text as it was, yet the flag is expected to be true.
  bool changed = true;
  // The code the field reports, which need not be the key pressed: Left at the start comes back as
  // CtrlLeft when exitKeys holds that code.
  ScanCode key = ScanCode::Enter;
  int beeps = 0;
  bool insertMode = false;
  KeySet exitKeys = kNameExits;
  CharSet allowed = AllButZero();
  // At 0 nothing can be typed past the field's width, but a longer text passed in still survives:
  // of 20 characters 15 are shown and all 20 come back.
  int maxLength = 0;  // above kWidth: a field that scrolls
};

// Exactly kWidth characters, so the field opens without a free cell and with the cursor on the
// last character, at offset 14. A shorter text would leave room, and the full-field cases would no
// longer reach the limit.
const std::string kFull = "Registration 12";

// A scrolling field with the cursor at the end of a long text shows it at offset 14, so the first
// visible character is the one at the text's length less 14. After 14 letters nothing has moved;
// after 15 the view starts at B, and after 20 at G, index 6. When the field ends, the view returns
// to the start of the text. With maxLength 16, kFull takes one more character, Z, and Y then
// beeps; without scrolling, Z replaces the last character instead.
std::vector<TextCase> TextCases() {
  // Free cells are dots during editing and blanks once the field has ended, so steps are written
  // with Dots and finalCells with Blanks. The two ends of the text differ: Backspace at the start
  // beeps, while Delete at the end is silent.
  return {
      {.name = "typing into an empty field",
       .keys = Typed("Fuel\r"),
       .steps = {{0, Dots(15), 0}, {4, "Fuel" + Dots(11), 4}},
       .finalText = "Fuel",
       .finalCells = "Fuel" + Blanks(11)},
      {.name = "insert mode in a full field drops the last character",
       .text = kFull,
       .keys = Seq({Press(ScanCode::Home), Press(ScanCode::Right, 3), Typed("X\r")}),
       .steps = {{0, kFull, 14}, {4, kFull, 3}, {5, "RegXistration 1", 4}},
       .finalText = "RegXistration 1",
       .finalCells = "RegXistration 1",
       .insertMode = true},
      {.name = "Ctrl-End empties the field and puts the cursor at the start",
       .text = "Oil",
       .keys = Seq({Press(ScanCode::CtrlEnd), Typed("Gas\r")}),
       .steps = {{0, "Oil" + Dots(12), 3}, {1, Dots(15), 0}, {4, "Gas" + Dots(12), 3}},
       .finalText = "Gas",
       .finalCells = "Gas" + Blanks(12)},
      {.name = "a full field overwrites its last character, then beeps",
       .text = kFull,
       .keys = Typed("ZY\r"),
       .steps = {{1, "Registration 1Z", 15}, {2, "Registration 1Z", 15}},
       .finalText = "Registration 1Z",
       .finalCells = "Registration 1Z",
       .beeps = 1},
      {.name = "a key typed past the end still counts as a change",
       .text = kFull,
       .keys = Seq({Press(ScanCode::End), Typed("a\r")}),
       .finalText = kFull,
       .finalCells = kFull,
       .beeps = 1},
      {.name = "a character outside the allowed set beeps",
       .text = "Car",
       .keys = Typed("*\r"),
       .steps = {{1, "Car" + Dots(12), 3}},
       .finalText = "Car",
       .finalCells = "Car" + Blanks(12),
       .changed = false,
       .beeps = 1,
       .allowed = LettersOnly()},
      {.name = "Left at the start leaves when the caller takes the edge code",
       .text = "Car",
       .keys = Seq({Press(ScanCode::Home), Press(ScanCode::Left)}),
       .finalText = "Car",
       .finalCells = "Car" + Blanks(12),
       .changed = false,
       .key = ScanCode::CtrlLeft,
       .exitKeys = KeySet{ScanCode::Enter, ScanCode::CtrlLeft}},
      {.name = "Left at the start beeps otherwise",
       .text = "Car",
       .keys = Seq({Press(ScanCode::Home), Press(ScanCode::Left), Typed("\r")}),
       .steps = {{2, "Car" + Dots(12), 0}},
       .finalText = "Car",
       .finalCells = "Car" + Blanks(12),
       .changed = false,
       .beeps = 1},
      {.name = "Right at the end leaves when the caller takes the edge code",
       .text = "Car",
       .keys = Press(ScanCode::Right),
       .finalText = "Car",
       .finalCells = "Car" + Blanks(12),
       .changed = false,
       .key = ScanCode::CtrlRight,
       .exitKeys = KeySet{ScanCode::Enter, ScanCode::CtrlRight}},
      {.name = "Right at the end beeps otherwise",
       .text = "Car",
       .keys = Seq({Press(ScanCode::Right), Typed("\r")}),
       .finalText = "Car",
       .finalCells = "Car" + Blanks(12),
       .changed = false,
       .beeps = 1},
      {.name = "Left and Right move inside the text",
       .text = "Car",
       .keys = Seq({Press(ScanCode::Left, 2), Press(ScanCode::Right), Typed("\r")}),
       .steps = {{2, "Car" + Dots(12), 1}, {3, "Car" + Dots(12), 2}},
       .finalText = "Car",
       .finalCells = "Car" + Blanks(12),
       .changed = false},
      {.name = "Home and End",
       .text = "Oil",
       .keys = Seq({Press(ScanCode::Home), Press(ScanCode::End), Typed("\r")}),
       .steps = {{1, "Oil" + Dots(12), 0}, {2, "Oil" + Dots(12), 3}},
       .finalText = "Oil",
       .finalCells = "Oil" + Blanks(12),
       .changed = false},
      {.name = "Backspace removes the character before the cursor",
       .text = "Oil",
       .keys = Typed("\b\r"),
       .steps = {{1, "Oi" + Dots(13), 2}},
       .finalText = "Oi",
       .finalCells = "Oi" + Blanks(13)},
      {.name = "Backspace at the start beeps",
       .text = "Oil",
       .keys = Seq({Press(ScanCode::Home), Typed("\b\r")}),
       .finalText = "Oil",
       .finalCells = "Oil" + Blanks(12),
       .changed = false,
       .beeps = 1},
      {.name = "Delete removes the character under the cursor",
       .text = "Oil",
       .keys = Seq({Press(ScanCode::Home), Press(ScanCode::Del), Typed("\r")}),
       .steps = {{2, "il" + Dots(13), 0}},
       .finalText = "il",
       .finalCells = "il" + Blanks(13)},
      {.name = "Delete at the end changes nothing",
       .text = "Oil",
       .keys = Seq({Press(ScanCode::Del), Typed("\r")}),
       .finalText = "Oil",
       .finalCells = "Oil" + Blanks(12),
       .changed = false},
      {.name = "overwrite in the middle",
       .text = "Oil",
       .keys = Seq({Press(ScanCode::Home), Typed("X\r")}),
       .steps = {{2, "Xil" + Dots(12), 1}},
       .finalText = "Xil",
       .finalCells = "Xil" + Blanks(12)},
      {.name = "insert in the middle",
       .text = "Oil",
       .keys = Seq({Press(ScanCode::Home), Press(ScanCode::Right), Typed("X\r")}),
       .steps = {{3, "OXil" + Dots(11), 2}},
       .finalText = "OXil",
       .finalCells = "OXil" + Blanks(11),
       .insertMode = true},
      {.name = "Esc ends the field and the change is handed back",
       .text = "Oil",
       .keys = Typed("s\x1b"),
       .finalText = "Oils",
       .finalCells = "Oils" + Blanks(11),
       .key = ScanCode::Esc},
      {.name = "a key the caller does not list beeps",
       .text = "Oil",
       .keys = Seq({Press(ScanCode::F1), Typed("\r")}),
       .finalText = "Oil",
       .finalCells = "Oil" + Blanks(12),
       .changed = false,
       .beeps = 1},
      {.name = "a control character beeps",
       .text = "Oil",
       .keys = Typed("\x01\r"),
       .finalText = "Oil",
       .finalCells = "Oil" + Blanks(12),
       .changed = false,
       .beeps = 1},
      {.name = "characters above 127 are typed",
       .keys = Seq({Script{Key{130, ScanCode::None}}, Typed("\r")}),
       .finalText = "\x82",
       .finalCells = "é" + Blanks(14)},
      {.name = "a text longer than the field comes back unaltered",
       .text = "ABCDEFGHIJKLMNOPQRST",
       .keys = Typed("\r"),
       .steps = {{0, "ABCDEFGHIJKLMNO", 14}},
       .finalText = "ABCDEFGHIJKLMNOPQRST",
       .finalCells = "ABCDEFGHIJKLMNO",
       .changed = false},
      // A field that holds more than it shows keeps what is typed past its
      // edge and scrolls to keep the cursor in view.
      {.name = "a scrolling field takes text past its edge",
       .keys = Typed("ABCDEFGHIJKLMNOPQRST\r"),
       .steps = {{14, "ABCDEFGHIJKLMN·", 14}, {15, "BCDEFGHIJKLMNO·", 14}, {20, "GHIJKLMNOPQRST·", 14}},
       .finalText = "ABCDEFGHIJKLMNOPQRST",
       .finalCells = "ABCDEFGHIJKLMNO",
       .maxLength = 30},
      {.name = "a scrolling field opens at the end, Home scrolls back, the rest stays",
       .text = "ABCDEFGHIJKLMNOPQRST",
       .keys = Seq({Press(ScanCode::Home), Press(ScanCode::Del), Press(ScanCode::End), Typed("\r")}),
       .steps = {{0, "GHIJKLMNOPQRST·", 14},
                 {1, "ABCDEFGHIJKLMNO", 0},
                 {2, "BCDEFGHIJKLMNOP", 0},
                 {3, "GHIJKLMNOPQRST·", 14}},
       .finalText = "BCDEFGHIJKLMNOPQRST",
       .finalCells = "BCDEFGHIJKLMNOP",
       .maxLength = 30},
      {.name = "a scrolling field beeps once it holds its most",
       .text = kFull,
       .keys = Typed("ZY\r"),
       .steps = {{0, "egistration 12·", 14}, {1, "gistration 12Z·", 14}, {2, "gistration 12Z·", 14}},
       .finalText = "Registration 12Z",
       .finalCells = "Registration 12",
       .beeps = 1,
       .maxLength = 16},
  };
}

TEST(TextField, EditingCases) {
  for (const TextCase& c : TextCases()) {
    // A new harness for each case keeps the bells, frames, leftover keys and insert mode of one
    // case out of the next.
    FieldHarness h;
    h.console.insertMode = c.insertMode;
    h.Queue(c.keys);
    std::string text = c.text;
    ScanCode key = ScanCode::None;
    // Starts as the opposite of the expected value, so a TextField that never sets the flag fails
    // whichever value the case wants.
    bool changed = !c.changed;
    TextField(h.console, FieldHarness::kRow, FieldHarness::kColumn, text, kWidth, c.allowed, c.exitKeys, key,
              changed, 0x1F, 0x4F, c.maxLength);
    EXPECT_EQ(h.CheckSteps(c.steps, kWidth), "") << c.name;
    EXPECT_EQ(text, c.finalText) << c.name;
    EXPECT_EQ(FieldHarness::Cells(h.console.screen, kWidth), c.finalCells) << c.name;
    EXPECT_EQ(changed, c.changed) << c.name;
    EXPECT_EQ(key, c.key) << c.name;
    EXPECT_EQ(h.terminal.bells, c.beeps) << c.name;
    // A field that stopped at an earlier key leaves the rest of its script queued, even where text
    // and cells happen to match.
    EXPECT_TRUE(h.terminal.keys.empty()) << c.name << ": the field ended early";
    // This covers the insert mode cases too: the mode stays on, but the cursor shape has to be put
    // back when the field ends.
    EXPECT_EQ(h.console.screen.cursorShape, CursorShape::Normal) << c.name;
    // Nothing outside the field is written.
    EXPECT_EQ(h.console.screen.At(FieldHarness::kRow, FieldHarness::kColumn + kWidth),
              (Cell{'#', FieldHarness::kAround}))
        << c.name;
  }
}

TEST(TextField, AttributesWhileEditingAndAfter) {
  FieldHarness h;
  // Frame 3 is the one after Backspace, when the cell of "b" is free again and must have been
  // redrawn in the editing attribute, 0x4F.
  h.Queue(Seq({Typed("ab"), Press(ScanCode::Backspace), Typed("\r")}));
  std::string text;
  ScanCode key = ScanCode::None;
  bool changed = false;
  TextField(h.console, FieldHarness::kRow, FieldHarness::kColumn, text, kWidth, AllButZero(), kNameExits, key,
            changed, 0x1F, 0x4F);
  for (int i = 0; i < kWidth; ++i) {
    const int column = FieldHarness::kColumn + i;
    EXPECT_EQ(h.After(0).At(FieldHarness::kRow, column).attr, 0x4F) << "editing, cell " << i;
    EXPECT_EQ(h.After(3).At(FieldHarness::kRow, column).attr, 0x4F) << "after Backspace, cell " << i;
    EXPECT_EQ(h.console.screen.At(FieldHarness::kRow, column).attr, 0x1F) << "after, cell " << i;
  }
  EXPECT_EQ(text, "a");
}

TEST(TextField, KeepAttrLeavesTheCellColours) {
  FieldHarness h;
  // The colour has to be on the cells before the call, and it differs from the 0x1F and 0x4F used
  // elsewhere, so a field that paints either one is noticed.
  SetAttr(h.console.screen, FieldHarness::kRow, FieldHarness::kColumn, 1, kWidth, 0x5A);
  // The text goes from "old" to "oldab", "olda", empty and "c", so cells are filled, freed and
  // cleared, and each of these writes could disturb the colour.
  h.Queue(Seq({Typed("ab"), Press(ScanCode::Backspace), Press(ScanCode::CtrlEnd), Typed("c\r")}));
  std::string text = "old";
  ScanCode key = ScanCode::None;
  bool changed = false;
  TextField(h.console, FieldHarness::kRow, FieldHarness::kColumn, text, kWidth, AllButZero(), kNameExits, key,
            changed, KEEP_ATTR, KEEP_ATTR);
  // Looks at every stored frame, since a wrong colour during editing could be painted over before
  // the end.
  for (std::size_t f = 0; f < h.terminal.frames.size(); ++f) {
    for (int i = 0; i < kWidth; ++i) {
      EXPECT_EQ(h.After(static_cast<int>(f)).At(FieldHarness::kRow, FieldHarness::kColumn + i).attr, 0x5A)
          << "frame " << f << ", cell " << i;
    }
  }
  // Leaving the field turns its dots into blanks, a further write that the frames do not cover.
  for (int i = 0; i < kWidth; ++i) {
    EXPECT_EQ(h.console.screen.At(FieldHarness::kRow, FieldHarness::kColumn + i).attr, 0x5A) << i;
  }
  EXPECT_EQ(text, "c");
}

TEST(TextField, InsertKeyTogglesTheModeForEveryField) {
  FieldHarness h;
  // The first call uses up Ins and one Enter; the second Enter stays queued for the second call.
  h.Queue(Seq({Press(ScanCode::Ins), Typed("\r"), Typed("\r")}));
  std::string text = "Oil";
  ScanCode key = ScanCode::None;
  bool changed = false;
  TextField(h.console, FieldHarness::kRow, FieldHarness::kColumn, text, kWidth, AllButZero(), kNameExits, key,
            changed, 0x1F, 0x4F);
  EXPECT_EQ(h.After(0).cursorShape, CursorShape::Normal);
  EXPECT_EQ(h.After(1).cursorShape, CursorShape::Insert);
  // The mode is kept in the console and not in the field, which is how the next field comes to see
  // it.
  EXPECT_TRUE(h.console.insertMode);
  EXPECT_EQ(h.console.screen.cursorShape, CursorShape::Normal);
  // Switching the mode is not an edit, so the caller is not told of a change.
  EXPECT_FALSE(changed);

  TextField(h.console, FieldHarness::kRow, FieldHarness::kColumn, text, kWidth, AllButZero(), kNameExits, key,
            changed, 0x1F, 0x4F);
  // The newest frame belongs to the second field, where Ins was not pressed, so its cursor shape
  // can only come from the mode kept in the console.
  EXPECT_EQ(h.terminal.frames.back().cursorShape, CursorShape::Insert);
  EXPECT_EQ(h.console.screen.cursorShape, CursorShape::Normal);
}

}  // namespace
}  // namespace vantrell
