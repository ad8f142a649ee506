// A typed character that code page 437 cannot hold (the euro sign) reaches
// the screens as kRefusedCharacter. Its bell is the program's beep: it
// follows the sound switch, and screens that take any key or pass over the
// keys they do not know stay silent.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "screen/drawing.h"
#include "terminal/scripted_terminal.h"
#include "ui/console.h"
#include "ui/menu.h"
#include "ui/message_box.h"
#include "ui/number_field.h"
#include "ui/text_field.h"

namespace vantrell {
namespace {

struct RefusedCase {
  const char* name;
  std::function<void(Console&)> run;  // runs the screen
  char ending;                        // the key that ends it afterwards
  int bellsWithSound;                 // with sound on; none ever with it off
};

const KeySet kEnterEnds{ScanCode::Enter};

const RefusedCase kCases[] = {
    {"text field refuses it",
     [](Console& console) {
       std::string text = "Oil";
       ScanCode key = ScanCode::None;
       bool changed = false;
       CharSet letters;
       letters.AddRange('A', 'z');
       TextField(console, 5, 10, text, 15, letters, kEnterEnds, key, changed, 0x1F, 0x4F);
       EXPECT_EQ(text, "Oil") << "the refused character is not typed";
     },
     '\r', 1},
    {"number field refuses it",
     [](Console& console) {
       std::string text;
       ScanCode key = ScanCode::None;
       bool changed = false;
       NumberField(console, 5, 10, text, "###.##", kEnterEnds, key, changed, 0x1F, 0x4F);
     },
     '\r', 1},
    {"a menu passes over it",
     [](Console& console) {
       int item = 1;
       ScanCode key = ScanCode::None;
       RunMenu(console, MenuLines{9, 25, 27, "L EVP S R", 0x1F, 0x30}, kEnterEnds, item, key);
       EXPECT_EQ(item, 1);
     },
     '\r', 0},
    {"a yes/no question passes over it",
     [](Console& console) { EXPECT_FALSE(AskYesNo(console, "Really?", "", 0x4F)); }, 'n', 0},
};

TEST(RefusedCharacter, RingsThroughTheBeepOnlyWhereAScreenRefusesKeys) {
  for (const RefusedCase& c : kCases) {
    for (const bool soundOn : {true, false}) {
      ScriptedTerminal terminal;
      Console console{terminal};
      console.soundOn = soundOn;
      FillRect(console.screen, 1, 1, Screen::kRows, Screen::kColumns, 0x07, ' ');
      terminal.Press(kRefusedCharacter);
      terminal.Press(KeyForCharacter(c.ending));
      c.run(console);
      EXPECT_TRUE(terminal.keys.empty()) << c.name << ": the refused character ended the screen";
      EXPECT_EQ(terminal.bells, soundOn ? c.bellsWithSound : 0)
          << c.name << (soundOn ? " with sound on" : " with sound off");
    }
  }
}

TEST(RefusedCharacter, APressAnyKeyBoxTakesItSilently) {
  ScriptedTerminal terminal;
  Console console{terminal};
  terminal.Press(kRefusedCharacter);
  MessageBox(console, "Notice", "", MessageMode::Notice, 0x4F);
  EXPECT_TRUE(terminal.keys.empty()) << "any key closes the box, this one too";
  EXPECT_EQ(terminal.bells, 0);
}

}  // namespace
}  // namespace vantrell
