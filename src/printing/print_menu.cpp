#include "printing/print_menu.h"

#include <iterator>

#include "context/return_target.h"
#include "printing/print_job.h"
#include "report/report_kinds.h"
#include "screen/colour_scheme.h"
#include "screen/drawing.h"
#include "screen/screen_library.h"
#include "ui/menu.h"
#include "ui/menu_help.h"
#include "ui/library_screen.h"

namespace vantrell {

namespace {

constexpr int kPrintLineRow = 13;  // "Print reports" on the main menu
constexpr int kPrintLineColumn = 25;
constexpr int kPrintLineWidth = 27;
constexpr std::uint8_t kBlink = 128;
constexpr int kBlockTop = 5;  // the main menu's box and what lies beside it
constexpr int kBlockLeft = 13;
constexpr int kBlockHeight = 20;
constexpr int kBlockWidth = 67;
constexpr int kMenuTop = 12;
constexpr int kMenuLeft = 44;
constexpr int kMenuFirstRow = 16;
constexpr int kMenuWidth = 29;
// One character a line; the blank is the empty line between the monthly
// reports and the summaries.
constexpr char kHotKeys[] = "FM FMDB";

// The report of each line of the menu, from the top; the empty line has
// none.
constexpr const ReportKind* kLineReports[] = {
    &ReportKindNamed("fuel"),         &ReportKindNamed("expense"),         nullptr,
    &ReportKindNamed("fuel-summary"), &ReportKindNamed("expense-summary"), &ReportKindNamed("depreciation"),
    &ReportKindNamed("business-use"),
};
static_assert(std::size(kLineReports) == std::size(kHotKeys) - 1, "a report for every line of the menu");

void RunReport(App& app, int item) {
  if (item < 1 || item > static_cast<int>(std::size(kLineReports))) return;
  if (const ReportKind* kind = kLineReports[item - 1]) PrintReport(app, *kind, false);
}

}  // namespace

void PrintMenu(App& app, bool& redraw) {
  Console& console = app.console;
  Screen& screen = console.screen;
  SetAttr(screen, kPrintLineRow, kPrintLineColumn, 1, kPrintLineWidth,
          static_cast<std::uint8_t>(console.scheme.attrMenu | kBlink));
  ScreenImage mainBlock;
  SaveRect(screen, kBlockTop, kBlockLeft, kBlockHeight, kBlockWidth, mainBlock);
  // The moved block reaches left of where it came from (the menu box starts
  // ten columns into it), so closing puts back those columns as well.
  ScreenImage leftOfBlock;
  SaveRect(screen, kBlockTop, 1, kBlockHeight, kBlockLeft - 1, leftOfBlock);
  DrawImage(screen, kBlockTop, 1, mainBlock);
  ScreenImage menuImage;
  DecodeScreen(console, ScreenId::PrintMenu, menuImage);
  DrawImage(screen, kMenuTop, kMenuLeft, menuImage);
  ScreenImage withMenu;
  SaveRect(screen, 2, 1, Screen::kRows - 2, Screen::kColumns, withMenu);

  const KeySet exitKeys{ScanCode::Esc,  ScanCode::Enter, ScanCode::AltS,
                        ScanCode::AltC, ScanCode::F1,    ScanCode::Left};
  bool open = true;
  while (open) {
    ScanCode key = ScanCode::None;
    const MenuLines lines{
        kMenuFirstRow, kMenuLeft, kMenuWidth, kHotKeys, console.scheme.attrMenu, console.scheme.attrMenuBar};
    RunMenu(console, lines, exitKeys, app.printMenuItem, key);
    switch (key) {
      case ScanCode::Esc:
      case ScanCode::Left:
        redraw = false;
        open = false;
        break;
      case ScanCode::F1: ShowMenuHelp(console, ReturnTargetName(app)); break;
      case ScanCode::AltS: console.soundOn = !console.soundOn; break;
      case ScanCode::AltC:
        console.colourMode = !console.colourMode;
        ApplyColourScheme(console.colourMode, console.scheme);
        open = false;
        break;
      case ScanCode::Enter:
        FillRect(screen, 2, 1, Screen::kRows - 2, Screen::kColumns, console.scheme.attrDesktop,
                 kDesktopShade);
        RunReport(app, app.printMenuItem);
        DrawImage(screen, 2, 1, withMenu);
        break;
      default: break;
    }
  }
  DrawImage(screen, kBlockTop, 1, leftOfBlock);
  DrawImage(screen, kBlockTop, kBlockLeft, mainBlock);
}

}  // namespace vantrell
