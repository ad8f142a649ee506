#include "ui/keyboard.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/scripted_terminal.h"
#include "screen/drawing.h"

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
      {"grey Up arrow", Key{224, scan::Up}, Key{0, scan::Up}},
      {"grey Del", Key{224, scan::Del}, Key{0, scan::Del}},
      {"keypad Enter", Key{13, 224}, Key{13, scan::Enter}},
      {"Ctrl-M", Key{13, 50}, Key{13, scan::Enter}},
      {"Enter stays", Key{13, scan::Enter}, Key{13, scan::Enter}},
      {"Shift-Tab", Key{0, scan::Tab}, Key{0, scan::ShiftTab}},
      {"Tab stays Tab", Key{9, scan::Tab}, Key{9, scan::Tab}},
      {"a grey key on the Tab scan code", Key{224, scan::Tab}, Key{0, scan::ShiftTab}},
      {"Alt-F1 already reads as Shift-Tab", Key{0, 104}, Key{0, 104}},
      {"letters stay", Key{'s', scan::AltS}, Key{'s', scan::AltS}},
      {"Alt-C stays", Key{0, scan::AltC}, Key{0, scan::AltC}},
      {"a typed code page character stays", Key{130, 0}, Key{130, 0}},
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
