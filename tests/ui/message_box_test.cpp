/*
 * Opens message boxes over a patterned screen and checks the box as shown, the keys and bells it
 * used, and the screen after it is gone. The fixture keeps a copy of the untouched screen, and
 * nearly every test ends by comparing against it. Boxes that wait for a key take themselves off,
 * so they are read from the recorded frame; the others stay on the console's screen until a call
 * with the Close mode. Close names no box, so what lies under the open box is remembered between
 * calls. AskYesNo and AskOneOf put a question up, read keys until one counts as an answer, and
 * restore the screen themselves.
 */
#include "ui/message_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/drawing.h"
#include "terminal/scripted_terminal.h"
#include "ui/patterned_screen_harness.h"

namespace vantrell {
namespace {

constexpr std::uint8_t kMessage = 0x4F;
// This position lies above the boxes, which start at row 10, so a cursor that a box has moved
// cannot be mistaken for the caller's.
constexpr int kCursorRow = 5;
constexpr int kCursorColumn = 7;
constexpr std::string_view kAnyKeyPrompt = "Press any key to continue. . .";

std::string TextAt(const Screen& screen, int row, int column, int length) {
  std::string text;
  for (int c = column; c < column + length; ++c) text += static_cast<char>(screen.At(row, c).ch);
  return text;
}

class MessageBoxTest : public ::testing::Test {
 protected:
  MessageBoxTest() {
    terminal.keepFrames = true;
    FillWithPattern(console.screen);
    PlaceCursor(console.screen, kCursorRow, kCursorColumn);
    // The copy is taken after the cursor is placed, so it holds the caller's cursor as well as the
    // cells.
    before = console.screen;
  }

  // The screen as the box left it: the frame shown while it waited for a key,
  // or the screen itself for a box that returned at once.
  const Screen& BoxScreen(bool waited) const { return waited ? terminal.frames.back() : console.screen; }

  ScriptedTerminal terminal;
  Console console{terminal};
  Screen before;
};

// The example box of one 36-character line, checked cell by cell: the frame,
// the cleared inside with the text and the prompt, the shadow that keeps the
// characters under it, and nothing else touched.
TEST_F(MessageBoxTest, ExampleBoxGeometry) {
  const std::string line = "Your data file could not be written.";
  ASSERT_EQ(line.size(), 36u);
  terminal.Type(" ");
  MessageBox(console, line, "", MessageMode::Acknowledge, kMessage);
  ASSERT_EQ(terminal.frames.size(), 1u);
  const Screen& frame = terminal.frames.back();
  const std::uint8_t shadow = console.scheme.attrShadow;

  for (int row = 1; row <= Screen::kRows; ++row) {
    for (int column = 1; column <= Screen::kColumns; ++column) {
      const Cell& got = frame.At(row, column);
      const Cell& under = before.At(row, column);
      const std::string where = "row " + std::to_string(row) + " column " + std::to_string(column);
      // The box is the text plus 6 columns: a frame column and two blanks on each side. For 36
      // characters that is 42 columns, centred from 20 to 61, with the text starting at column 23.
      // One line of text gives 7 rows, 10 to 16.
      const bool inBox = row >= 10 && row <= 16 && column >= 20 && column <= 61;
      // The shadow is the box moved down one row and right two columns, of which only the part
      // outside the box shows: row 17 from column 22 to 63, and columns 62 and 63 from row 11.
      const bool inShadow = (row == 17 && column >= 22 && column <= 63) ||
                            (row >= 11 && row <= 17 && (column == 62 || column == 63));
      if (inBox) {
        // A blank is the default, so any inside cell without text or prompt must have been cleared
        // of the pattern under it.
        std::uint8_t want = ' ';
        if (row == 10)
          want = column == 20 ? 201 : column == 61 ? 187 : 205;
        else if (row == 16)
          want = column == 20 ? 200 : column == 61 ? 188 : 205;
        else if (column == 20 || column == 61)
          want = 186;
        else if (row == 12 && column >= 23 && column < 23 + 36)
          want = static_cast<std::uint8_t>(line[column - 23]);
        else if (row == 14 && column >= 26 && column < 26 + 30)
          want = static_cast<std::uint8_t>(kAnyKeyPrompt[column - 26]);
        ASSERT_EQ(got, (Cell{want, kMessage})) << where;
      } else if (inShadow) {
        ASSERT_EQ(got, (Cell{under.ch, shadow})) << where;
      } else {
        ASSERT_EQ(got, under) << where;
      }
    }
  }
  // The prompt is 30 characters from column 26, so the cursor stands right behind it at 56.
  EXPECT_EQ(frame.cursorRow, 14);
  EXPECT_EQ(frame.cursorColumn, 56);
  EXPECT_EQ(terminal.bells, 1);
  EXPECT_EQ(FirstDifference(console.screen, before), "") << "not restored after the key";
}

struct ModeCase {
  const char* name;
  MessageMode mode;
  bool twoLines;
  std::string_view prompt;  // empty: no prompt
  int promptColumn;
  // The gap between prompt and cursor depends on the mode. "Please Wait. . ." is 16 long from
  // column 33 and ends at 48, with the cursor at 51; the Y or N and ESC prompts leave one blank;
  // the any-key prompt leaves none.
  int cursorColumn;  // 0: the cursor stays where it was
  // A waiting mode reads one key and closes its own box; the others return with the box still up.
  bool waits;
  int bells;
  bool shown;  // on the terminal by the time the call returns
};

TEST_F(MessageBoxTest, EveryModeHasItsPromptRowsAndLifetime) {
  const std::vector<ModeCase> cases = {
      {"please wait", MessageMode::PleaseWait, false, "Please Wait. . .", 33, 51, false, 0, true},
      {"please wait, two lines", MessageMode::PleaseWait, true, "Please Wait. . .", 33, 51, false, 0, true},
      {"acknowledge", MessageMode::Acknowledge, false, kAnyKeyPrompt, 26, 56, true, 1, true},
      {"acknowledge, two lines", MessageMode::Acknowledge, true, kAnyKeyPrompt, 26, 56, true, 1, true},
      {"yes or no", MessageMode::YesNo, false, "Press Y or N:", 32, 46, false, 0, false},
      {"yes or no, two lines", MessageMode::YesNo, true, "Press Y or N:", 32, 46, false, 0, false},
      {"esc prompt", MessageMode::EscPrompt, false, "Press ESC to abort:", 32, 52, false, 0, true},
      {"esc prompt, two lines", MessageMode::EscPrompt, true, "Press ESC to abort:", 32, 52, false, 0, true},
      {"notice", MessageMode::Notice, false, kAnyKeyPrompt, 26, 56, true, 0, true},
      {"notice, two lines", MessageMode::Notice, true, kAnyKeyPrompt, 26, 56, true, 0, true},
      {"no prompt", MessageMode::NoPrompt, false, "", 0, 0, false, 0, true},
      {"no prompt, two lines", MessageMode::NoPrompt, true, "", 0, 0, false, 0, true},
  };
  const std::string first = "Your data is being rearranged.";  // 30: box columns 23..58
  const std::string second = "This takes a moment";            // 19: centred from column 31
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(c.name);
    console.screen = before;
    terminal.frames.clear();
    terminal.bells = 0;
    // The modes that do not wait leave their "z" unread, and it would otherwise be counted against
    // the next case.
    terminal.keys.clear();
    terminal.Type("z");
    MessageBox(console, first, c.twoLines ? second : "", c.mode, kMessage);

    const Screen& box = BoxScreen(c.waits);
    // A second line takes row 13 and pushes the prompt and the bottom edge down by one, from 14
    // and 16 to 15 and 17.
    const int height = c.twoLines ? 8 : 7;
    const int bottom = 10 + height - 1;
    const int promptRow = c.twoLines ? 15 : 14;
    EXPECT_EQ(box.At(10, 23).ch, 201);
    EXPECT_EQ(box.At(bottom, 23).ch, 200);
    EXPECT_EQ(box.At(bottom, 58).ch, 188);
    EXPECT_EQ(box.At(bottom + 1, 25).attr, console.scheme.attrShadow) << "shadow row";
    EXPECT_EQ(box.At(bottom + 1, 24), before.At(bottom + 1, 24)) << "shadow starts two columns in";
    EXPECT_EQ(box.At(bottom + 2, 25), before.At(bottom + 2, 25)) << "below the shadow";
    EXPECT_EQ(TextAt(box, 12, 26, 30), first);
    if (c.twoLines) {
      EXPECT_EQ(TextAt(box, 13, 31, 19), second);
    } else {
      // The box spans columns 23 to 58, so 34 blanks from column 24 are its whole inside. Row 13
      // must be cleared even when no second line is given.
      EXPECT_EQ(TextAt(box, 13, 24, 34), std::string(34, ' '));
    }
    if (c.prompt.empty()) {
      EXPECT_EQ(TextAt(box, promptRow, 24, 34), std::string(34, ' '));
      EXPECT_EQ(box.cursorRow, kCursorRow);
      EXPECT_EQ(box.cursorColumn, kCursorColumn);
    } else {
      EXPECT_EQ(TextAt(box, promptRow, c.promptColumn, static_cast<int>(c.prompt.size())), c.prompt);
      EXPECT_EQ(box.At(promptRow, c.promptColumn).attr, kMessage) << "prompt in the box's colour";
      EXPECT_EQ(box.cursorRow, promptRow);
      EXPECT_EQ(box.cursorColumn, c.cursorColumn);
    }
    EXPECT_EQ(terminal.bells, c.bells);
    EXPECT_EQ(terminal.keys.empty(), c.waits) << "a key was read only by the waiting modes";
    // A box the caller works under must be on the terminal already; a
    // question is shown by the key wait that reads its answer.
    if (c.shown) {
      ASSERT_FALSE(terminal.frames.empty()) << "the box was never shown";
      // For modes that return at once this compares the last picture sent to the terminal with the
      // screen itself, so a box drawn but not shown is caught.
      EXPECT_EQ(FirstDifference(terminal.frames.back(), box), "") << "the box as shown";
    } else {
      EXPECT_TRUE(terminal.frames.empty());
    }

    // The waiting modes have already closed their box, so only the others need an explicit Close.
    if (!c.waits) MessageBox(console, "", "", MessageMode::Close, kMessage);
    EXPECT_EQ(FirstDifference(console.screen, before), "") << "not restored";
  }
}

struct ShortLineCase {
  const char* name;
  MessageMode mode;
  int left;
  int right;
};

// The prompts stand at fixed columns, so a box around a short line is made
// wide enough to hold its prompt; otherwise closing it would leave the
// prompt's characters behind on the caller's screen.
TEST_F(MessageBoxTest, ShortLinesWidenTheBoxToHoldThePrompt) {
  // The expected edges are the narrowest centred box with the prompt wholly inside the frame.
  // "Please Wait. . ." fills columns 33 to 48, so the frame stands at 32 and 49. Without a prompt,
  // "OK" needs only 2 + 6 = 8 columns, 37 to 44.
  const std::vector<ShortLineCase> cases = {
      {"please wait", MessageMode::PleaseWait, 32, 49},
      {"acknowledge", MessageMode::Acknowledge, 25, 56},
      {"yes or no", MessageMode::YesNo, 31, 49},
      {"esc prompt", MessageMode::EscPrompt, 30, 51},
      {"notice", MessageMode::Notice, 25, 56},
      {"no prompt keeps the text's width", MessageMode::NoPrompt, 37, 44},
  };
  for (const ShortLineCase& c : cases) {
    SCOPED_TRACE(c.name);
    console.screen = before;
    terminal.keys.clear();
    terminal.Type("k");
    const bool waits = c.mode == MessageMode::Acknowledge || c.mode == MessageMode::Notice;
    MessageBox(console, "OK", "", c.mode, kMessage);
    const Screen& box = BoxScreen(waits);
    EXPECT_EQ(box.At(10, c.left).ch, 201);
    EXPECT_EQ(box.At(10, c.right).ch, 187);
    // The cells just outside the corners must still show the pattern, which pins the width from
    // both sides.
    EXPECT_EQ(box.At(10, c.left - 1), before.At(10, c.left - 1));
    EXPECT_EQ(box.At(10, c.right + 1), before.At(10, c.right + 1));
    EXPECT_EQ(TextAt(box, 12, 40, 2), "OK");
    if (!waits) MessageBox(console, "", "", MessageMode::Close, kMessage);
    EXPECT_EQ(FirstDifference(console.screen, before), "") << "not restored";
  }
}

TEST_F(MessageBoxTest, AcknowledgeWithSoundOffWaitsSilently) {
  console.soundOn = false;
  terminal.Type("q");
  MessageBox(console, "Disk full.", "", MessageMode::Acknowledge, kMessage);
  EXPECT_EQ(terminal.bells, 0);
  EXPECT_TRUE(terminal.keys.empty());
  EXPECT_EQ(terminal.frames.size(), 1u) << "waited for one key";
  EXPECT_EQ(FirstDifference(console.screen, before), "");
}

TEST_F(MessageBoxTest, PleaseWaitStaysUntilCloseAndCloseKeepsDrawingOutsideIt) {
  MessageBox(console, "Loading File: PICKUP", "", MessageMode::PleaseWait, kMessage);
  const Screen withBox = console.screen;
  // Row 3 is outside the box and its shadow, so Close must leave this text alone. Putting back a
  // whole saved screen would wipe it out.
  WriteText(console.screen, 3, 10, "drawn meanwhile");
  EXPECT_EQ(TextAt(console.screen, 14, 33, 16), "Please Wait. . .");

  MessageBox(console, "", "", MessageMode::Close, kMessage);
  Screen expected = before;
  WriteText(expected, 3, 10, "drawn meanwhile");
  EXPECT_EQ(FirstDifference(console.screen, expected), "");
  // Without this check the test would also pass if no box had ever been drawn.
  EXPECT_NE(FirstDifference(withBox, before), "") << "the box was on the screen";
}

TEST_F(MessageBoxTest, CloseWithoutAnOpenBoxChangesNothing) {
  MessageBox(console, "", "", MessageMode::Close, kMessage);
  EXPECT_EQ(FirstDifference(console.screen, before), "");
  // A box is opened and closed first so that there is an old saved area which the second Close
  // could wrongly use.
  MessageBox(console, "Printing", "", MessageMode::EscPrompt, kMessage);
  MessageBox(console, "", "", MessageMode::Close, kMessage);
  MessageBox(console, "", "", MessageMode::Close, kMessage);
  EXPECT_EQ(FirstDifference(console.screen, before), "") << "a second Close put back a stale area";
}

// A second box opened before the first is closed must not leave the first
// one behind: the last Close brings back the screen from before both.
TEST_F(MessageBoxTest, SecondBoxWithoutCloseStillRestoresTheOriginalScreen) {
  MessageBox(console, "Short", "", MessageMode::PleaseWait, kMessage);
  PlaceCursor(console.screen, 20, 3);  // the first box moved the cursor; the caller's is older
  // This box is wider and taller than the first and covers it completely. If it saved what it
  // found under itself, Close would bring the first box back.
  MessageBox(console, "A rather longer line than the first box had", "and a second line", MessageMode::YesNo,
             kMessage);
  EXPECT_EQ(TextAt(console.screen, 15, 32, 13), "Press Y or N:");
  MessageBox(console, "", "", MessageMode::Close, kMessage);
  EXPECT_EQ(FirstDifference(console.screen, before), "");
}

struct AnswerCase {
  const char* name;
  // Only the last character is an answer; those before it must be ignored.
  std::string keys;
  bool answer;
};

TEST_F(MessageBoxTest, AskYesNoTakesOnlyYNOrEsc) {
  // In the last entry the hex escape ends at \x03, because N is not a hex digit, so the script is
  // six keys: Enter, Tab, a, b, Ctrl-C and N.
  const std::vector<AnswerCase> cases = {
      {"y", "y", true},
      {"Y", "Y", true},
      {"n", "n", false},
      {"N", "N", false},
      {"Esc", "\x1b", false},
      {"Enter, space and other letters are ignored", "\r xq1y", true},
      {"ignored keys then N", "\r\tab\x03N", false},
  };
  for (const AnswerCase& c : cases) {
    SCOPED_TRACE(c.name);
    console.screen = before;
    terminal.frames.clear();
    terminal.keys.clear();
    terminal.Type(c.keys);
    terminal.Type("Y");  // must be left over: the answer came before it
    const bool answer =
        AskYesNo(console, "\"PICKUP\" already exists.", "Are you sure you want to overwrite it?", kMessage);
    EXPECT_EQ(answer, c.answer);
    EXPECT_EQ(terminal.keys.size(), 1u);
    // Each key read records one frame, so an ignored key must lead to another wait: "\r xq1y"
    // gives six frames.
    EXPECT_EQ(terminal.frames.size(), c.keys.size()) << "one key read per frame";
    const Screen& asking = terminal.frames.back();
    EXPECT_EQ(TextAt(asking, 15, 32, 13), "Press Y or N:");
    EXPECT_EQ(asking.cursorRow, 15);
    EXPECT_EQ(asking.cursorColumn, 46);
    // The question makes no sound, not even for a key it ignores.
    EXPECT_EQ(terminal.bells, 0);
    EXPECT_EQ(FirstDifference(console.screen, before), "") << "not restored";
  }
}

struct OneOfCase {
  const char* name;
  std::string keys;
  // The answer is the capital letter whichever case was typed, or 0 for Esc.
  char answer;
};

TEST_F(MessageBoxTest, AskOneOfTakesOnlyItsLettersOrEsc) {
  // The last entry includes y and n, which answer AskYesNo but mean nothing here, as only the
  // letters passed in count.
  const std::vector<OneOfCase> cases = {
      {"a capital", "C", 'C'},
      {"a small letter counts as its capital", "k", 'K'},
      {"Esc", "\x1b", 0},
      {"other keys are ignored", "\ryn x1c", 'C'},
  };
  for (const OneOfCase& c : cases) {
    SCOPED_TRACE(c.name);
    console.screen = before;
    terminal.frames.clear();
    terminal.keys.clear();
    terminal.Type(c.keys);
    terminal.Type("K");  // must be left over: the answer came before it
    // The accepted letters "CK" are passed separately from the prompt that names them, so the two
    // have to be kept in step by hand.
    const char answer = AskOneOf(console, "Change from Miles to Kilometres?", "C converts, K keeps.",
                                 "ESC leaves them.", "Press C, K or ESC:", "CK", kMessage);
    EXPECT_EQ(answer, c.answer);
    EXPECT_EQ(terminal.keys.size(), 1u);
    EXPECT_EQ(terminal.frames.size(), c.keys.size()) << "one key read per frame";
    // Three lines: the prompt two rows above the bottom edge, centred, the
    // cursor after it.
    const Screen& asking = terminal.frames.back();
    EXPECT_EQ(TextAt(asking, 14, 33, 16), "ESC leaves them.");
    // This prompt is centred by its length instead of standing at a fixed column: 18 characters
    // start at column 32 and end at 49, and the cursor follows after one blank, at 51.
    EXPECT_EQ(TextAt(asking, 16, 32, 18), "Press C, K or ESC:");
    EXPECT_EQ(asking.cursorRow, 16);
    EXPECT_EQ(asking.cursorColumn, 51);
    EXPECT_EQ(terminal.bells, 0);
    EXPECT_EQ(FirstDifference(console.screen, before), "") << "not restored";
  }
}

struct LongLineCase {
  const char* name;
  std::string line;
  std::string shown;
};

// A line too long for box and shadow on 80 columns is shortened in the
// middle; one that fits is left alone. Either way the box and its shadow
// stay on the screen, and closing restores all of it.
TEST_F(MessageBoxTest, LongLinesAreShortenedInTheMiddleToFit) {
  // 71 is the longest line that fits: with 6 columns of frame and margin the box is 77 wide, from
  // column 2 to 78, and its shadow takes columns 79 and 80.
  const std::string fits(71, 'f');
  const std::string path =
      "Cannot read \"/home/driver/records/vehicles/company-fleet/2014/delivery-vans/PICKUP.VTL\".";
  // A shortened line is 71 characters again: three dots, and the 68 left over split into the first
  // 34 and the last 34 characters of the original. So 36 a's and 36 b's keep 34 of each.
  const std::vector<LongLineCase> cases = {
      {"71 characters fit as they are", fits, fits},
      {"72 characters lose one from the middle", std::string(36, 'a') + std::string(36, 'b'),
       std::string(34, 'a') + "..." + std::string(34, 'b')},
      {"a long path keeps its head and its file name", path,
       "Cannot read \"/home/driver/records/...et/2014/delivery-vans/PICKUP.VTL\"."},
  };
  for (const LongLineCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The checks below use fixed columns 2, 5 and 78, which hold only for a text of exactly this
    // length.
    ASSERT_EQ(c.shown.size(), 71u);
    console.screen = before;
    // Each line is tried in both positions, as the first and the second line must each be
    // shortened. The screen is not reset between the two rounds, so the second relies on Close
    // having restored it.
    for (const bool secondLine : {false, true}) {
      SCOPED_TRACE(secondLine ? "as the second line" : "as the first line");
      const std::string_view first = secondLine ? "Short first line" : std::string_view(c.line);
      const std::string_view second = secondLine ? std::string_view(c.line) : "";
      MessageBox(console, first, second, MessageMode::PleaseWait, kMessage);
      const Screen& box = console.screen;
      const int textRow = secondLine ? 13 : 12;
      const int bottom = secondLine ? 17 : 16;
      EXPECT_EQ(TextAt(box, textRow, 5, 71), c.shown);
      EXPECT_EQ(box.At(10, 2).ch, 201);
      EXPECT_EQ(box.At(10, 78).ch, 187);
      EXPECT_EQ(box.At(10, 1), before.At(10, 1));
      EXPECT_EQ(box.At(11, 1), before.At(11, 1)) << "nothing ran over into the next row";
      // The side shadow begins one row below the top edge and ends one row below the bottom edge.
      // Column 80 is its outer column and the last on the screen.
      for (int row = 11; row <= bottom + 1; ++row) {
        EXPECT_EQ(box.At(row, 80).attr, console.scheme.attrShadow) << "shadow column 80, row " << row;
      }
      MessageBox(console, "", "", MessageMode::Close, kMessage);
      EXPECT_EQ(FirstDifference(console.screen, before), "");
    }
  }
}

}  // namespace
}  // namespace vantrell
