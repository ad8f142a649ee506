/*
 * Runs menus on a scripted terminal and checks where the bar ends up, which key ended the menu and
 * how the screen looked at each key. A menu shape pairs the line layout with its exit keys; the
 * fixture paints those lines, calls RunMenu and lets the test read back the item, the key and the
 * recorded frames. Items count from 1, and the item variable carries the start position in and the
 * final position out. Keys must be queued before a run, and the last one has to be an exit key of
 * that menu, since nothing else ends it.
 */
#include "ui/menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/drawing.h"
#include "terminal/scripted_terminal.h"

namespace vantrell {
namespace {

// The three attributes differ from one another, so a line left lit, a line left unlit and a bar
// reaching past the menu's edge can each be told apart.
constexpr std::uint8_t kNormal = 0x1F;
constexpr std::uint8_t kBar = 0x30;
constexpr std::uint8_t kAround = 0x07;

// A menu's lines in the test's colours, and the keys that end it.
struct MenuShape {
  MenuLines lines;
  KeySet exitKeys;
};

// The hot key string has one character per line, and a blank marks a line the bar skips. Here L is
// item 1, E 3, V 4, P 5, S 7 and R 9, on rows 9 to 17. Esc and Left are missing from the exit
// keys, which one of the cases below relies on.
const MenuShape kMainMenu{
    {9, 25, 27, "L EVP S R", kNormal, kBar},
    KeySet{ScanCode::Enter, ScanCode::AltS, ScanCode::AltC, ScanCode::F1, ScanCode::Right}};
// M stands on both item 2 and item 4, so this menu shows how a repeated hot key steps from one
// match to the next.
const MenuShape kEditMenu{
    {14, 56, 22, "FMBME", kNormal, kBar},
    KeySet{ScanCode::Esc, ScanCode::Enter, ScanCode::AltS, ScanCode::AltC, ScanCode::F1, ScanCode::Left}};
const MenuShape kPrintMenu{
    {16, 44, 29, "FM FMD", kNormal, kBar},
    KeySet{ScanCode::Esc, ScanCode::Enter, ScanCode::AltS, ScanCode::AltC, ScanCode::F1, ScanCode::Left}};

Key Char(char c) { return KeyForCharacter(c); }
// Character 0 marks a special key. A typed s and Alt-S share a scan code, so only the character
// tells the hot key from the exit key.
Key Scan(ScanCode s) { return Key{0, s}; }

const Key kEnter = Char('\r');

class MenuTest : public ::testing::Test {
 protected:
  MenuTest() {
    terminal.keepFrames = true;
    FillRect(console.screen, 1, 1, Screen::kRows, Screen::kColumns, kAround, ' ');
  }

  // Paints the menu's lines as the library screen would, then runs it.
  void Run(const MenuShape& menu, int& item, ScanCode& key) {
    const MenuLines& lines = menu.lines;
    const int n = static_cast<int>(lines.hotKeys.size());
    // Only attributes are set, as the tests look at colours and not at text. The blank lines are
    // painted too, because n counts every character of the hot key string.
    SetAttr(console.screen, lines.firstRow, lines.column, n, lines.width, kNormal);
    RunMenu(console, lines, menu.exitKeys, item, key);
  }

  ScriptedTerminal terminal;
  Console console{terminal};
};

struct MoveCase {
  const char* name;
  const MenuShape* menu;
  int startItem;
  // The menu would otherwise ask for a key after the script has run out.
  std::vector<Key> keys;  // the last one must end the menu
  int expectedItem;
  ScanCode expectedKey;
};

// The hot key cases follow a search that starts after the current item and wraps round. With
// "FMBME" from item 1, M goes to 2, then 4, then past the end and back to 2. A letter found only
// on the current item, such as P on item 5, comes round to where it began.
TEST_F(MenuTest, KeysMoveTheBarAndExitKeysEndTheMenu) {
  // clang-format off
  const std::vector<MoveCase> cases = {
      {"Up on the first item wraps to the last", &kMainMenu, 1, {Scan(ScanCode::Up), kEnter}, 9, ScanCode::Enter},
      {"Down on the last item wraps to the first", &kMainMenu, 9, {Scan(ScanCode::Down), kEnter}, 1, ScanCode::Enter},
      {"Down skips blank line 2", &kMainMenu, 1, {Scan(ScanCode::Down), kEnter}, 3, ScanCode::Enter},
      {"Up skips blank line 6", &kMainMenu, 7, {Scan(ScanCode::Up), kEnter}, 5, ScanCode::Enter},
      {"Down skips blank line 8", &kMainMenu, 7, {Scan(ScanCode::Down), kEnter}, 9, ScanCode::Enter},
      {"Up from item 3 skips line 2", &kMainMenu, 3, {Scan(ScanCode::Up), kEnter}, 1, ScanCode::Enter},
      {"Home", &kMainMenu, 5, {Scan(ScanCode::Home), kEnter}, 1, ScanCode::Enter},
      {"End", &kMainMenu, 3, {Scan(ScanCode::End), kEnter}, 9, ScanCode::Enter},
      {"upper-case hot key", &kMainMenu, 1, {Char('P'), kEnter}, 5, ScanCode::Enter},
      {"lower-case hot key", &kMainMenu, 1, {Char('v'), kEnter}, 4, ScanCode::Enter},
      {"hot key search wraps", &kMainMenu, 7, {Char('e'), kEnter}, 3, ScanCode::Enter},
      {"hot key of the current item stays", &kMainMenu, 5, {Char('p'), kEnter}, 5, ScanCode::Enter},
      {"digit nobody has", &kMainMenu, 4, {Char('5'), kEnter}, 4, ScanCode::Enter},
      {"punctuation nobody has", &kMainMenu, 4, {Char('?'), kEnter}, 4, ScanCode::Enter},
      {"letter nobody has", &kMainMenu, 4, {Char('x'), kEnter}, 4, ScanCode::Enter},
      {"blank is no hot key", &kMainMenu, 1, {Char(' '), kEnter}, 1, ScanCode::Enter},
      {"S moves to Save and does not end", &kMainMenu, 1, {Char('S'), kEnter}, 7, ScanCode::Enter},
      {"s moves to Save and does not end", &kMainMenu, 1, {Char('s'), kEnter}, 7, ScanCode::Enter},
      {"c (scan 46) does not end", &kMainMenu, 3, {Char('c'), kEnter}, 3, ScanCode::Enter},
      {"Ctrl-C does not end", &kMainMenu, 3, {Char('\x03'), kEnter}, 3, ScanCode::Enter},
      {"Ctrl-S does not end", &kMainMenu, 3, {Char('\x13'), kEnter}, 3, ScanCode::Enter},
      {"Alt-S ends where the bar is", &kMainMenu, 4, {Scan(ScanCode::AltS)}, 4, ScanCode::AltS},
      {"Alt-C ends where the bar is", &kMainMenu, 4, {Scan(ScanCode::AltC)}, 4, ScanCode::AltC},
      {"F1 ends", &kMainMenu, 9, {Scan(ScanCode::F1)}, 9, ScanCode::F1},
      {"Right ends", &kMainMenu, 3, {Scan(ScanCode::Right)}, 3, ScanCode::Right},
      {"Esc is no exit of the main menu", &kMainMenu, 3, {Char('\x1b'), Scan(ScanCode::Left), kEnter}, 3, ScanCode::Enter},
      {"keys after a move are taken in order", &kMainMenu, 1,
       {Scan(ScanCode::Down), Scan(ScanCode::Down), Char('r'), Scan(ScanCode::Up), Scan(ScanCode::F1)}, 7, ScanCode::F1},
      {"keypad Enter", &kMainMenu, 5, {Key{13, ScanCodeOf(224)}}, 5, ScanCode::Enter},
      {"grey Down arrow", &kMainMenu, 1, {Key{224, ScanCode::Down}, kEnter}, 3, ScanCode::Enter},
      {"grey Up arrow", &kMainMenu, 1, {Key{224, ScanCode::Up}, kEnter}, 9, ScanCode::Enter},
      {"M goes to Monthly Expenses", &kEditMenu, 1, {Char('M'), Char('\x1b')}, 2, ScanCode::Esc},
      {"second M goes to Make/Model", &kEditMenu, 1, {Char('m'), Char('M'), Char('\x1b')}, 4, ScanCode::Esc},
      {"third M is back on Monthly Expenses", &kEditMenu, 1,
       {Char('M'), Char('M'), Char('M'), Char('\x1b')}, 2, ScanCode::Esc},
      {"M from the last topic wraps", &kEditMenu, 5, {Char('M'), Scan(ScanCode::Left)}, 2, ScanCode::Left},
      {"E is the last topic", &kEditMenu, 1, {Char('E'), kEnter}, 5, ScanCode::Enter},
      {"print menu Down skips its blank", &kPrintMenu, 2, {Scan(ScanCode::Down), kEnter}, 4, ScanCode::Enter},
      {"print menu Up skips its blank", &kPrintMenu, 4, {Scan(ScanCode::Up), kEnter}, 2, ScanCode::Enter},
      {"print menu F alternates", &kPrintMenu, 1, {Char('f'), Char('\x1b')}, 4, ScanCode::Esc},
      {"print menu F back again", &kPrintMenu, 4, {Char('F'), Char('\x1b')}, 1, ScanCode::Esc},
  };
  // clang-format on
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one fixture, so assign replaces whatever an earlier failed case left in the
    // queue.
    terminal.keys.assign(c.keys.begin(), c.keys.end());
    int item = c.startItem;
    ScanCode key = ScanCode::None;
    Run(*c.menu, item, key);
    EXPECT_EQ(item, c.expectedItem);
    EXPECT_EQ(key, c.expectedKey);
    // This is what proves that a key did not end the menu: had S ended it in the S cases, the
    // Enter behind it would still be queued.
    EXPECT_TRUE(terminal.keys.empty()) << "the menu ended before its last key";
  }
}

// The bar row of each frame and nothing else is highlighted, over exactly the
// bar's width, with the cursor on its first column; after the menu ends no
// line is highlighted.
TEST_F(MenuTest, BarFollowsTheItemAndIsClearedOnReturn) {
  const MenuLines& menu = kMainMenu.lines;
  terminal.keys = {Scan(ScanCode::Down), Scan(ScanCode::Down), Char('r'), Scan(ScanCode::Up), kEnter};
  const std::vector<int> barItems = {1, 3, 4, 9, 7};
  int item = 1;
  ScanCode key = ScanCode::None;
  Run(kMainMenu, item, key);

  ASSERT_EQ(terminal.frames.size(), barItems.size());
  // A lit value of 0 matches no item and so demands that no line is highlighted. ASSERT_EQ inside
  // the lambda leaves only the lambda, so the calling loop goes on to the next frame.
  auto checkRows = [&](const Screen& screen, int lit, const std::string& label) {
    for (int i = 1; i <= 9; ++i) {
      const int row = menu.firstRow + i - 1;
      const std::uint8_t want = i == lit ? kBar : kNormal;
      for (int column = menu.column; column < menu.column + menu.width; ++column) {
        ASSERT_EQ(screen.At(row, column).attr, want) << label << " row " << row << " column " << column;
      }
      // The bar covers columns 25 to 51, so columns 24 and 52 must keep the surrounding colour.
      ASSERT_EQ(screen.At(row, menu.column - 1).attr, kAround) << label << " left of row " << row;
      ASSERT_EQ(screen.At(row, menu.column + menu.width).attr, kAround) << label << " right of row " << row;
    }
  };
  for (std::size_t k = 0; k < barItems.size(); ++k) {
    const std::string label = "key " + std::to_string(k + 1);
    const Screen& frame = terminal.frames[k];
    checkRows(frame, barItems[k], label);
    EXPECT_EQ(frame.cursorRow, menu.firstRow + barItems[k] - 1) << label;
    EXPECT_EQ(frame.cursorColumn, menu.column) << label;
  }
  checkRows(console.screen, 0, "after return");
}

}  // namespace
}  // namespace vantrell
