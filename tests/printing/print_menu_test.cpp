#include "printing/print_menu.h"

#include <gtest/gtest.h>

#include <string>

#include "printing/print_harness.h"
#include "screen/colour_scheme.h"
#include "screen/drawing.h"
#include "support/screen_text.h"
#include "ui/patterned_screen_harness.h"

namespace vantrell {
namespace {

using test_support::PrintHarness;
using test_support::RowText;

constexpr ScanCode kEsc = ScanCode::Esc;
constexpr ScanCode kLeft = ScanCode::Left;
constexpr ScanCode kAltS = ScanCode::AltS;
constexpr ScanCode kAltC = ScanCode::AltC;
constexpr ScanCode kF1 = ScanCode::F1;

struct MenuRun {
  MenuRun() {
    FillWithPattern(h.app.console.screen);
    before = h.app.console.screen;
    blinkingMenuAttr = static_cast<std::uint8_t>(h.app.console.scheme.attrMenu | 128);
    h.terminal.keepFrames = true;
  }
  // The screen as the menu leaves it: as it was, but for the blinking
  // "Print reports" line of the main menu; the columns the moved block
  // covered left of its place are put back too. Where the menu left the
  // cursor does not matter.
  Screen ExpectedAfterClosing() const {
    Screen expected = before;
    expected.cursorRow = h.app.console.screen.cursorRow;
    expected.cursorColumn = h.app.console.screen.cursorColumn;
    for (int c = 25; c <= 51; ++c) expected.At(13, c).attr = blinkingMenuAttr;
    return expected;
  }
  bool Run() {
    bool redraw = true;
    PrintMenu(h.app, redraw);
    return redraw;
  }

  PrintHarness h;
  Screen before;
  std::uint8_t blinkingMenuAttr = 0;
};

TEST(PrintMenuTest, KeysThatCloseTheMenu) {
  struct Case {
    const char* name;
    ScanCode scan;
    bool redraw;
  };
  const Case cases[] = {
      {"Esc", kEsc, false},
      {"Left", kLeft, false},
      {"Alt-C", kAltC, true},
  };
  for (const Case& c : cases) {
    MenuRun run;
    const bool colourBefore = run.h.app.console.colourMode;
    run.h.terminal.PressScan(c.scan);
    EXPECT_EQ(run.Run(), c.redraw) << c.name;
    EXPECT_TRUE(run.h.terminal.keys.empty()) << c.name;
    const Screen& shown = run.h.terminal.frames.front();
    // The main menu block moved 12 columns left, the menu box over it.
    EXPECT_EQ(shown.At(5, 1), run.before.At(5, 13)) << c.name;
    EXPECT_EQ(shown.At(24, 43), run.before.At(24, 55)) << c.name;  // left of the box's shadow
    EXPECT_EQ(RowText(shown, 13, 46, 70), "Select a report to print:") << c.name;
    EXPECT_EQ(RowText(shown, 16, 46, 68), "Fuel and Mileage Report") << c.name;
    EXPECT_EQ(FirstDifference(run.h.app.console.screen, run.ExpectedAfterClosing()), "") << c.name;
    EXPECT_EQ(run.h.app.console.colourMode, c.scan == kAltC ? !colourBefore : colourBefore) << c.name;
    ColourScheme expectedScheme;
    ApplyColourScheme(run.h.app.console.colourMode, expectedScheme);
    EXPECT_EQ(run.h.app.console.scheme.attrMenu, expectedScheme.attrMenu) << c.name;
  }
}

TEST(PrintMenuTest, SoundAndHelpKeepTheMenuOpen) {
  MenuRun run;
  run.h.terminal.PressScan(kAltS);
  run.h.terminal.PressScan(kF1);
  run.h.terminal.PressScan(kEsc);  // leaves the help page
  run.h.terminal.PressScan(kEsc);
  const bool soundBefore = run.h.app.console.soundOn;
  EXPECT_FALSE(run.Run());
  EXPECT_EQ(run.h.app.console.soundOn, !soundBefore);
  bool helpShown = false;
  for (const Screen& frame : run.h.terminal.frames)
    helpShown |= test_support::ScreenContains(frame, "Using the Menus");
  EXPECT_TRUE(helpShown);
  EXPECT_TRUE(run.h.terminal.keys.empty());
  EXPECT_EQ(FirstDifference(run.h.app.console.screen, run.ExpectedAfterClosing()), "");
}

TEST(PrintMenuTest, EnterPrintsTheReportOfTheLineAndTheLineIsKept) {
  MenuRun run;
  // "M" is the second line's hot key: the monthly expense report.
  run.h.terminal.Type("M\r\rP");
  run.h.terminal.PressScan(kEsc);
  run.Run();
  EXPECT_TRUE(run.h.terminal.keys.empty());
  EXPECT_NE(run.h.Printed().find("Expense Report\r\n"), std::string::npos);
  EXPECT_EQ(run.h.app.printMenuItem, 2);
  bool desktopWhilePrinting = false;
  for (const Screen& frame : run.h.terminal.frames) {
    if (test_support::ScreenContains(frame, "Printing Expense Report")) {
      desktopWhilePrinting = frame.At(3, 1).ch == kDesktopShade && frame.At(24, 80).ch == kDesktopShade;
    }
  }
  EXPECT_TRUE(desktopWhilePrinting);
  EXPECT_EQ(FirstDifference(run.h.app.console.screen, run.ExpectedAfterClosing()), "");

  // The next visit starts on the same line.
  MenuRun again;
  again.h.app.printMenuItem = run.h.app.printMenuItem;
  again.h.terminal.Type("\r\rP");
  again.h.terminal.PressScan(kEsc);
  again.Run();
  EXPECT_NE(again.h.Printed().find("Expense Report\r\n"), std::string::npos);
}

TEST(PrintMenuTest, TheLastLineIsTheBusinessUseSummaryInABoxOneLineTaller) {
  MenuRun run;
  run.h.terminal.Type("B");
  run.h.terminal.PressScan(kEsc);
  run.Run();
  EXPECT_EQ(run.h.app.printMenuItem, 7);
  // The bar on the new line, inside the box, above its bottom edge and
  // shadow.
  const Screen& onIt = run.h.terminal.keyFrames.at(1);
  EXPECT_EQ(test_support::RowText(onIt, 22, 44, 72), "║ Business Use Summary      ║");
  EXPECT_EQ(onIt.At(22, 46).attr, run.h.app.console.scheme.attrMenuBar);
  EXPECT_EQ(test_support::RowText(onIt, 23, 44, 44), "╚");
  EXPECT_EQ(FirstDifference(run.h.app.console.screen, run.ExpectedAfterClosing()), "");

  MenuRun print;
  print.h.terminal.Type("B\r\rP");
  print.h.terminal.PressScan(kEsc);
  print.Run();
  EXPECT_TRUE(print.h.terminal.keys.empty());
  EXPECT_NE(print.h.Printed().find("Business Use Summary\r\n"), std::string::npos);
}

}  // namespace
}  // namespace vantrell
