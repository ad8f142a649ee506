#include "ui/menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scripted_terminal.h"
#include "screen/drawing.h"

namespace vantrell {
namespace {

constexpr std::uint8_t kNormal = 0x1F;
constexpr std::uint8_t kBar = 0x30;
constexpr std::uint8_t kAround = 0x07;

struct MenuShape {
  int firstRow;
  int column;
  int width;
  std::string_view hotKeys;
  KeySet exitKeys;
};

const MenuShape kMainMenu{9, 25, 27, "L EVP S R",
                          KeySet{scan::Enter, scan::AltS, scan::AltC, scan::F1, scan::Right}};
const MenuShape kEditMenu{14, 56, 22, "FMBME",
                          KeySet{scan::Esc, scan::Enter, scan::AltS, scan::AltC, scan::F1, scan::Left}};
const MenuShape kPrintMenu{16, 44, 29, "FM FMD",
                           KeySet{scan::Esc, scan::Enter, scan::AltS, scan::AltC, scan::F1, scan::Left}};

Key Char(char c) { return KeyForCharacter(c); }
Key Scan(std::uint8_t s) { return Key{0, s}; }

const Key kEnter = Char('\r');

class MenuTest : public ::testing::Test {
 protected:
  MenuTest() {
    terminal.keepFrames = true;
    FillRect(console.screen, 1, 1, Screen::kRows, Screen::kColumns, kAround, ' ');
  }

  // Paints the menu's lines as the library screen would, then runs it.
  void Run(const MenuShape& menu, int& item, std::uint8_t& key) {
    const int n = static_cast<int>(menu.hotKeys.size());
    SetAttr(console.screen, menu.firstRow, menu.column, n, menu.width, kNormal);
    RunMenu(console, menu.firstRow, menu.column, menu.width, menu.hotKeys, menu.exitKeys, item,
            key, kNormal, kBar);
  }

  ScriptedTerminal terminal;
  Console console{terminal};
};

struct MoveCase {
  const char* name;
  const MenuShape* menu;
  int startItem;
  std::vector<Key> keys;  // the last one must end the menu
  int expectedItem;
  std::uint8_t expectedKey;
};

TEST_F(MenuTest, KeysMoveTheBarAndExitKeysEndTheMenu) {
  const std::vector<MoveCase> cases = {
      {"Up on the first item wraps to the last", &kMainMenu, 1, {Scan(scan::Up), kEnter}, 9, scan::Enter},
      {"Down on the last item wraps to the first", &kMainMenu, 9, {Scan(scan::Down), kEnter}, 1, scan::Enter},
      {"Down skips blank line 2", &kMainMenu, 1, {Scan(scan::Down), kEnter}, 3, scan::Enter},
      {"Up skips blank line 6", &kMainMenu, 7, {Scan(scan::Up), kEnter}, 5, scan::Enter},
      {"Down skips blank line 8", &kMainMenu, 7, {Scan(scan::Down), kEnter}, 9, scan::Enter},
      {"Up from item 3 skips line 2", &kMainMenu, 3, {Scan(scan::Up), kEnter}, 1, scan::Enter},
      {"Home", &kMainMenu, 5, {Scan(scan::Home), kEnter}, 1, scan::Enter},
      {"End", &kMainMenu, 3, {Scan(scan::End), kEnter}, 9, scan::Enter},
      {"upper-case hot key", &kMainMenu, 1, {Char('P'), kEnter}, 5, scan::Enter},
      {"lower-case hot key", &kMainMenu, 1, {Char('v'), kEnter}, 4, scan::Enter},
      {"hot key search wraps", &kMainMenu, 7, {Char('e'), kEnter}, 3, scan::Enter},
      {"hot key of the current item stays", &kMainMenu, 5, {Char('p'), kEnter}, 5, scan::Enter},
      {"digit nobody has", &kMainMenu, 4, {Char('5'), kEnter}, 4, scan::Enter},
      {"punctuation nobody has", &kMainMenu, 4, {Char('?'), kEnter}, 4, scan::Enter},
      {"letter nobody has", &kMainMenu, 4, {Char('x'), kEnter}, 4, scan::Enter},
      {"blank is no hot key", &kMainMenu, 1, {Char(' '), kEnter}, 1, scan::Enter},
      {"S moves to Save and does not end", &kMainMenu, 1, {Char('S'), kEnter}, 7, scan::Enter},
      {"s moves to Save and does not end", &kMainMenu, 1, {Char('s'), kEnter}, 7, scan::Enter},
      {"c (scan 46) does not end", &kMainMenu, 3, {Char('c'), kEnter}, 3, scan::Enter},
      {"Ctrl-C does not end", &kMainMenu, 3, {Char('\x03'), kEnter}, 3, scan::Enter},
      {"Ctrl-S does not end", &kMainMenu, 3, {Char('\x13'), kEnter}, 3, scan::Enter},
      {"Alt-S ends where the bar is", &kMainMenu, 4, {Scan(scan::AltS)}, 4, scan::AltS},
      {"Alt-C ends where the bar is", &kMainMenu, 4, {Scan(scan::AltC)}, 4, scan::AltC},
      {"F1 ends", &kMainMenu, 9, {Scan(scan::F1)}, 9, scan::F1},
      {"Right ends", &kMainMenu, 3, {Scan(scan::Right)}, 3, scan::Right},
      {"Esc is no exit of the main menu", &kMainMenu, 3, {Char('\x1b'), Scan(scan::Left), kEnter}, 3, scan::Enter},
      {"keys after a move are taken in order", &kMainMenu, 1,
       {Scan(scan::Down), Scan(scan::Down), Char('r'), Scan(scan::Up), Scan(scan::F1)}, 7, scan::F1},
      {"keypad Enter", &kMainMenu, 5, {Key{13, 224}}, 5, scan::Enter},
      {"grey Down arrow", &kMainMenu, 1, {Key{224, scan::Down}, kEnter}, 3, scan::Enter},
      {"grey Up arrow", &kMainMenu, 1, {Key{224, scan::Up}, kEnter}, 9, scan::Enter},
      {"M goes to Monthly Expenses", &kEditMenu, 1, {Char('M'), Char('\x1b')}, 2, scan::Esc},
      {"second M goes to Make/Model", &kEditMenu, 1, {Char('m'), Char('M'), Char('\x1b')}, 4, scan::Esc},
      {"third M is back on Monthly Expenses", &kEditMenu, 1,
       {Char('M'), Char('M'), Char('M'), Char('\x1b')}, 2, scan::Esc},
      {"M from the last topic wraps", &kEditMenu, 5, {Char('M'), Scan(scan::Left)}, 2, scan::Left},
      {"E is the last topic", &kEditMenu, 1, {Char('E'), kEnter}, 5, scan::Enter},
      {"print menu Down skips its blank", &kPrintMenu, 2, {Scan(scan::Down), kEnter}, 4, scan::Enter},
      {"print menu Up skips its blank", &kPrintMenu, 4, {Scan(scan::Up), kEnter}, 2, scan::Enter},
      {"print menu F alternates", &kPrintMenu, 1, {Char('f'), Char('\x1b')}, 4, scan::Esc},
      {"print menu F back again", &kPrintMenu, 4, {Char('F'), Char('\x1b')}, 1, scan::Esc},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.name);
    terminal.keys.assign(c.keys.begin(), c.keys.end());
    int item = c.startItem;
    std::uint8_t key = 0;
    Run(*c.menu, item, key);
    EXPECT_EQ(item, c.expectedItem);
    EXPECT_EQ(key, c.expectedKey);
    EXPECT_TRUE(terminal.keys.empty()) << "the menu ended before its last key";
  }
}

// The bar row of each frame and nothing else is highlighted, over exactly the
// bar's width, with the cursor on its first column; after the menu ends no
// line is highlighted.
TEST_F(MenuTest, BarFollowsTheItemAndIsClearedOnReturn) {
  const MenuShape& menu = kMainMenu;
  terminal.keys = {Scan(scan::Down), Scan(scan::Down), Char('r'), Scan(scan::Up), kEnter};
  const std::vector<int> barItems = {1, 3, 4, 9, 7};
  int item = 1;
  std::uint8_t key = 0;
  Run(menu, item, key);

  ASSERT_EQ(terminal.frames.size(), barItems.size());
  auto checkRows = [&](const Screen& screen, int lit, const std::string& label) {
    for (int i = 1; i <= 9; ++i) {
      const int row = menu.firstRow + i - 1;
      const std::uint8_t want = i == lit ? kBar : kNormal;
      for (int column = menu.column; column < menu.column + menu.width; ++column) {
        ASSERT_EQ(screen.At(row, column).attr, want) << label << " row " << row << " column " << column;
      }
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
