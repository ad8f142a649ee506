#include "ui/keyboard.h"

#include <gtest/gtest.h>

#include <vector>

#include "screen/drawing.h"
#include "terminal/scripted_terminal.h"

namespace vantrell {
namespace {

struct NormaliseCase {
  const char* name;
  Key pressed;
  Key expected;
};

// The rest of the program tells special keys by scan code alone, so every
// Enter must be scan 28, the grey keys must look like the classic ones, and
// only the character-less Tab is Shift-Tab.
TEST(GetKey, NormalisesAsThePcKeyboardReads) {
  const std::vector<NormaliseCase> cases = {
      {"grey Up arrow", Key{224, ScanCode::Up}, Key{0, ScanCode::Up}},
      {"grey Del", Key{224, ScanCode::Del}, Key{0, ScanCode::Del}},
      {"keypad Enter", Key{13, ScanCodeOf(224)}, Key{13, ScanCode::Enter}},
      {"Ctrl-M", Key{13, ScanCodeOf(50)}, Key{13, ScanCode::Enter}},
      {"Enter stays", Key{13, ScanCode::Enter}, Key{13, ScanCode::Enter}},
      {"Shift-Tab", Key{0, ScanCode::Tab}, Key{0, ScanCode::ShiftTab}},
      {"Tab stays Tab", Key{9, ScanCode::Tab}, Key{9, ScanCode::Tab}},
      {"a grey key on the Tab scan code", Key{224, ScanCode::Tab}, Key{0, ScanCode::ShiftTab}},
      {"Alt-F1 already reads as Shift-Tab", Key{0, ScanCode::ShiftTab}, Key{0, ScanCode::ShiftTab}},
      {"letters stay", Key{'s', ScanCode::AltS}, Key{'s', ScanCode::AltS}},
      {"Alt-C stays", Key{0, ScanCode::AltC}, Key{0, ScanCode::AltC}},
      {"a typed code page character stays", Key{130, ScanCode::None}, Key{130, ScanCode::None}},
  };
  for (const NormaliseCase& c : cases) {
    ScriptedTerminal terminal;
    Console console(terminal);
    terminal.Press(c.pressed);
    terminal.pollKeys.push_back(c.pressed);
    EXPECT_EQ(GetKey(console), c.expected) << c.name;
    const std::optional<Key> polled = PollKey(console);
    ASSERT_TRUE(polled.has_value()) << c.name;
    EXPECT_EQ(*polled, c.expected) << c.name << ", polled";
  }
}

// What the user sees while a key is read, or polled for, is the screen as it
// stands, not a picture from before.
TEST(GetKey, ShowsTheScreenBeforeWaitingOrPolling) {
  ScriptedTerminal terminal;
  Console console(terminal);
  terminal.keepFrames = true;
  terminal.Type("x");
  WriteText(console.screen, 3, 4, "A");
  GetKey(console);
  WriteText(console.screen, 3, 4, "B");
  EXPECT_FALSE(PollKey(console).has_value()) << "no key waits";
  ASSERT_EQ(terminal.frames.size(), 2u);
  EXPECT_EQ(terminal.frames[0].At(3, 4).ch, 'A');
  EXPECT_EQ(terminal.frames[1].At(3, 4).ch, 'B');
  EXPECT_EQ(terminal.polls, 1);
}

TEST(Beep, SoundsOnlyWhileSoundIsOn) {
  ScriptedTerminal terminal;
  Console console(terminal);
  Beep(console);
  console.soundOn = false;
  Beep(console);
  EXPECT_EQ(terminal.bells, 1);
}

}  // namespace
}  // namespace vantrell
