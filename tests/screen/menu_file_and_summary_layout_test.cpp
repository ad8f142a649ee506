// The art of the title, file, menu, description and summary screens and of
// their help pages holds the texts, fields and cells that the code writes
// into or next to, exactly where the code writes them. Positions are screen
// positions; the table converts them for the screens drawn elsewhere than at
// row 1, column 1.
#include <span>
#include <string_view>

#include "screen/layout_check.h"

namespace vantrell::layout {
namespace {

struct Placement {
  int screen;
  int row;
  int column;
};

// Where the program draws the screens that are not full screens. Help pages
// float wherever the pager puts them, so their positions are the page's own.
constexpr Placement kPlacements[] = {{4, 12, 44}, {5, 10, 56}, {16, 25, 1}};

constexpr Placement PlacementOf(int screen) {
  for (const Placement& p : kPlacements) {
    if (p.screen == screen) return p;
  }
  return {screen, 1, 1};
}

constexpr TextAt Text(int screen, int row, int column, std::string_view text) {
  const Placement p = PlacementOf(screen);
  return {screen, row - p.row + 1, column - p.column + 1, text};
}

constexpr AreaAt Area(int screen, int row, int column, int height, int width, int index) {
  const Placement p = PlacementOf(screen);
  return {screen, row - p.row + 1, column - p.column + 1, height, width, index};
}

// Palette roles: common palette, then the file screen's and the title's.
constexpr int kBody = 0, kLabel = 1, kStatus = 2, kKeyName = 3, kCell = 4, kDesktop = 5, kShadow = 6,
              kBand = 7, kInput = 8, kHelpText = 9, kHelpWord = 10, kHelpFrame = 11;
constexpr int kFileBody = 0, kFileField = 1, kFileList = 2, kFileStatus = 3, kFileKeyName = 4;
constexpr int kTitleText = 0, kTitlePress = 6;

constexpr TextAt kTitleTexts[] = {
    Text(1, 25, 67, "Press a key"),
    Text(1, 25, 2, "Vantrell V1.1"),
};
constexpr AreaAt kTitleAreas[] = {
    Area(1, 25, 1, 1, 80, kTitlePress),  // the whole bottom row, so mono shows it like every hint line
    Area(1, 12, 35, 1, 11, kTitleText),   // "Version 1.1"
};

constexpr TextAt kFileTexts[] = {
    Text(2, 5, 4, "Drive/Path: "),
    Text(2, 7, 6, "Filename: "),
    Text(2, 8, 3, "Filename   Description"),
    Text(2, 8, 57, "Date and Time"),
    Text(2, 9, 1, "╟──────────┬"),
    Text(2, 9, 55, "┬──────────────────────╢"),
    Text(2, 22, 1, "╙──────────┴"),
    Text(2, 22, 55, "┴──────────────────────╜"),
    Text(2, 10, 12, "│"),
    Text(2, 21, 55, "│"),
    Text(2, 25, 1, " Press F1 for help.   Press Enter on filename to select.   Press ESC to abort.  "),
};
constexpr AreaAt kFileAreas[] = {
    Area(2, 1, 1, 1, 80, kFileStatus),
    Area(2, 5, 16, 1, 60, kFileField),
    Area(2, 5, 15, 1, 1, kFileBody),
    Area(2, 5, 76, 1, 1, kFileBody),
    Area(2, 7, 16, 1, 8, kFileField),
    Area(2, 7, 15, 1, 1, kFileBody),
    Area(2, 7, 24, 1, 1, kFileBody),
    Area(2, 9, 2, 1, 10, kFileBody),  // the markers take these colours
    Area(2, 22, 2, 1, 10, kFileBody),
    Area(2, 10, 2, 12, 10, kFileList),
    Area(2, 10, 13, 12, 42, kFileList),
    Area(2, 10, 56, 12, 22, kFileList),
    Area(2, 10, 1, 12, 1, kFileBody),
    Area(2, 10, 12, 12, 1, kFileBody),
    Area(2, 10, 55, 12, 1, kFileBody),
    Area(2, 10, 78, 12, 1, kFileBody),
    Area(2, 25, 1, 1, 7, kFileStatus),
    Area(2, 25, 8, 1, 2, kFileKeyName),
    Area(2, 25, 29, 1, 5, kFileKeyName),
    Area(2, 25, 66, 1, 3, kFileKeyName),
};

constexpr TextAt kMainMenuTexts[] = {
    Text(3, 9, 25, "  Load or Create a file    "),
    Text(3, 10, 25, "                           "),
    Text(3, 11, 25, "  Edit the current file    "),
    Text(3, 12, 25, "  View summary screens     "),
    Text(3, 13, 25, "  Print reports            "),
    Text(3, 14, 25, "                           "),
    Text(3, 15, 25, "  Save this file           "),
    Text(3, 16, 25, "                           "),
    Text(3, 17, 25, "  Return to                "),  // the target name from column 37
    Text(3, 6, 34, "Main Menu"),
    Text(3, 5, 23, "╔"),
    Text(3, 19, 53, "╝"),
    Text(3, 25, 1, " F1=Help    "),
};
constexpr AreaAt kMainMenuAreas[] = {
    Area(3, 1, 1, 1, 80, kStatus),
    Area(3, 2, 1, 3, 80, kDesktop),
    Area(3, 9, 25, 9, 27, kBody),
    Area(3, 5, 23, 15, 1, kBody),   // frame, which moves with the box for the print menu
    Area(3, 5, 53, 15, 1, kBody),
    Area(3, 6, 54, 15, 2, kShadow),
    Area(3, 20, 25, 1, 31, kShadow),
    Area(3, 25, 2, 1, 2, kKeyName),
};

constexpr TextAt kPrintMenuTexts[] = {
    Text(4, 13, 46, "Select a report to print:"),
    Text(4, 16, 44, "║ Fuel and Mileage Report   ║"),
    Text(4, 17, 44, "║ Monthly Expense Report    ║"),
    Text(4, 18, 44, "║                           ║"),
    Text(4, 19, 44, "║ Fuel and Mileage Summary  ║"),
    Text(4, 20, 44, "║ Monthly Expense Summary   ║"),
    Text(4, 21, 44, "║ Depreciation Summary      ║"),
    Text(4, 12, 44, "╔"),
    Text(4, 22, 72, "╝"),
};
constexpr AreaAt kPrintMenuAreas[] = {
    Area(4, 13, 45, 1, 27, kBand),
    Area(4, 16, 44, 6, 29, kBody),
    Area(4, 13, 73, 11, 2, kShadow),
    Area(4, 23, 46, 1, 29, kShadow),
    Area(4, 12, 73, 1, 2, kDesktop),
    Area(4, 23, 44, 1, 2, kDesktop),
};

constexpr TextAt kEditMenuTexts[] = {
    Text(5, 11, 60, "Select topic:"),
    Text(5, 14, 56, "║ Fuel and Mileage   ║"),
    Text(5, 15, 56, "║ Monthly Expenses   ║"),
    Text(5, 16, 56, "║ Background Info.   ║"),
    Text(5, 17, 56, "║ Make/Model Desc.   ║"),
    Text(5, 18, 56, "║ Expense Categories ║"),
    Text(5, 10, 56, "╔"),
    Text(5, 19, 77, "╝"),
};
constexpr AreaAt kEditMenuAreas[] = {
    Area(5, 11, 57, 1, 20, kBand),
    Area(5, 14, 56, 5, 22, kBody),
    Area(5, 11, 78, 10, 2, kShadow),
    Area(5, 20, 58, 1, 22, kShadow),
    Area(5, 10, 78, 1, 2, kDesktop),
    Area(5, 20, 56, 1, 2, kDesktop),
};

constexpr TextAt kDescriptionTexts[] = {
    Text(8, 7, 21, "Enter a description for this datafile:"),
    Text(8, 9, 20, "                                          "),
    Text(8, 4, 11, "╔"),
    Text(8, 4, 70, "╗"),
    Text(8, 5, 30, "Make/Model Description"),
    Text(8, 11, 11, "╚"),
    Text(8, 11, 70, "╝"),
    Text(8, 15, 11, "╔"),
    Text(8, 15, 70, "╗"),
    Text(8, 16, 30, "About the Description"),
    Text(8, 22, 11, "╚"),
    Text(8, 22, 70, "╝"),
    Text(8, 25, 2, "Press Enter to accept this description.  Press ESC to return without changing."),
};
constexpr AreaAt kDescriptionAreas[] = {
    Area(8, 1, 1, 1, 80, kStatus),
    Area(8, 5, 12, 1, 58, kBand),
    Area(8, 16, 12, 1, 58, kBand),
    Area(8, 9, 21, 1, 40, kInput),
    Area(8, 9, 20, 1, 1, kBody),
    Area(8, 9, 61, 1, 1, kBody),
    Area(8, 7, 21, 1, 38, kLabel),
    Area(8, 18, 12, 4, 58, kBody),
    Area(8, 25, 8, 1, 5, kKeyName),
    Area(8, 25, 49, 1, 3, kKeyName),
};

constexpr TextAt kHelpHintTexts[] = {
    Text(16, 25, 1, " Page    of   .  Press PgUp or PgDn to change help pages.  Press ESC to return. "),
    Text(16, 25, 18, "Press PgUp or PgDn to change help pages."),
};
constexpr AreaAt kHelpHintAreas[] = {
    Area(16, 25, 1, 1, 23, kStatus),
    Area(16, 25, 24, 1, 4, kKeyName),
    Area(16, 25, 7, 1, 2, kStatus),
    Area(16, 25, 13, 1, 2, kStatus),
};

// The summary pages share their frame: the first list column from 4 to 18,
// rules at columns 19 and 37, the month boxes centred in 60-76, one key line.
constexpr std::string_view kSummaryTop = "╔══════════════════════════════════════════════════╗";
constexpr std::string_view kSummaryHeadRule = "╠═══════════════╤═════════════════╤════════════════╣";
constexpr std::string_view kSummaryRule = "╟───────────────┼─────────────────┼────────────────╢";
constexpr std::string_view kSummaryFootRule = "╟───────────────┴─────────────────┴────────────────╢";
constexpr std::string_view kSummaryBottom = "╚══════════════════════════════════════════════════╝";
constexpr std::string_view kSummaryKeyLine =
    " F1=Help    F4=Range    F5=Print    F6=Edit    PgUp/PgDn=Page    F10=Main Menu  ";
constexpr std::string_view kMonthBoxTop = "╔═══════════════════╗";
constexpr std::string_view kMonthBoxRule = "╟───────────────────╢";
constexpr std::string_view kMonthBoxBottom = "╚═══════════════════╝";

constexpr TextAt kExpenseSummaryTexts[] = {
    Text(17, 2, 3, kSummaryTop),
    Text(17, 3, 19, "Expenses by Category"),
    Text(17, 4, 3, kSummaryHeadRule),
    Text(17, 7, 3, kSummaryRule),
    Text(17, 18, 3, kSummaryRule),
    Text(17, 20, 3, kSummaryFootRule),
    Text(17, 22, 3, kSummaryBottom),
    Text(17, 5, 58, kMonthBoxTop),
    Text(17, 7, 58, kMonthBoxRule),
    Text(17, 10, 58, kMonthBoxBottom),
    Text(17, 14, 58, kMonthBoxTop),
    Text(17, 16, 58, kMonthBoxRule),
    Text(17, 19, 58, kMonthBoxBottom),
    Text(17, 25, 1, kSummaryKeyLine),
    Text(17, 5, 4, "Expense"),
    Text(17, 6, 26, "Total"),
    Text(17, 6, 34, "%"),
    Text(17, 6, 41, "Average"),
    Text(17, 8, 3, "║               │                 │                ║"),
    Text(17, 17, 3, "║               │                 │                ║"),
    Text(17, 19, 3, "║Monthly Cost   │                 │                ║"),
    Text(17, 21, 21, "Average Cost/Day: "),
    Text(17, 6, 63, "Best Month"),
    Text(17, 15, 63, "Worst Month"),
    Text(17, 8, 59, "                   "),
    Text(17, 18, 59, "                   "),
};
constexpr AreaAt kExpenseSummaryAreas[] = {
    Area(17, 8, 4, 10, 15, kCell),
    Area(17, 8, 21, 10, 16, kCell),
    Area(17, 8, 38, 10, 16, kCell),
    Area(17, 8, 19, 10, 1, kBody),
    Area(17, 8, 37, 10, 1, kBody),
    Area(17, 19, 21, 1, 10, kCell),
    Area(17, 19, 38, 1, 10, kCell),
    Area(17, 21, 39, 1, 9, kCell),
    Area(17, 8, 60, 2, 17, kCell),
    Area(17, 17, 60, 2, 17, kCell),
    Area(17, 3, 4, 1, 50, kBand),
    Area(17, 6, 59, 1, 19, kBand),
    Area(17, 15, 59, 1, 19, kBand),
    Area(17, 25, 2, 1, 2, kKeyName),
    Area(17, 25, 48, 1, 4, kKeyName),
    Area(17, 25, 53, 1, 4, kKeyName),
};

constexpr TextAt kFuelSummaryTexts[] = {
    Text(18, 2, 3, kSummaryTop),
    Text(18, 3, 11, "Summary of Mileage and Fuel Economy"),
    Text(18, 4, 3, kSummaryHeadRule),
    Text(18, 7, 3, kSummaryRule),
    Text(18, 16, 3, kSummaryFootRule),
    Text(18, 20, 3, kSummaryBottom),
    Text(18, 5, 58, kMonthBoxTop),
    Text(18, 7, 58, kMonthBoxRule),
    Text(18, 10, 58, kMonthBoxBottom),
    Text(18, 14, 58, kMonthBoxTop),
    Text(18, 16, 58, kMonthBoxRule),
    Text(18, 19, 58, kMonthBoxBottom),
    Text(18, 25, 1, kSummaryKeyLine),
    Text(18, 9, 5, "Miles Driven  │         "),
    Text(18, 10, 7, "Commute     │"),
    Text(18, 11, 7, "Business    │"),
    Text(18, 12, 7, "Medical     │"),
    Text(18, 13, 7, "Personal    │"),
    Text(18, 15, 5, "Fuel Consumed │"),
    Text(18, 15, 27, " gallons"),
    Text(18, 15, 45, " gallons"),
    Text(18, 10, 36, " │"),
    Text(18, 17, 21, "Miles per Gallon:           "),
    Text(18, 19, 24, "Cost per Mile:            "),
    Text(18, 6, 64, "Best MPG"),
    Text(18, 15, 64, "Worst MPG"),
};
constexpr AreaAt kFuelSummaryAreas[] = {
    Area(18, 9, 20, 5, 9, kCell),
    Area(18, 10, 31, 4, 5, kCell),
    Area(18, 9, 38, 5, 9, kCell),
    Area(18, 15, 20, 1, 7, kCell),
    Area(18, 15, 38, 1, 7, kCell),
    Area(18, 9, 19, 7, 1, kBody),
    Area(18, 9, 37, 7, 1, kBody),
    Area(18, 17, 40, 1, 9, kCell),
    Area(18, 19, 39, 1, 11, kCell),
    Area(18, 8, 60, 2, 17, kCell),
    Area(18, 17, 60, 2, 17, kCell),
    Area(18, 3, 4, 1, 50, kBand),
    Area(18, 25, 2, 1, 2, kKeyName),
};

constexpr std::string_view kDepreciationRow =
    "║        │             │                  │                                ║";
constexpr TextAt kDepreciationTexts[] = {
    Text(19, 2, 3, "╔══════════════════════════════════════════════════════════════════════════╗"),
    Text(19, 3, 30, "Depreciation Schedule"),
    Text(19, 4, 3, "╠════════╤═════════════╤══════════════════╤════════════════════════════════╣"),
    Text(19, 6, 3, "╟────────┼─────────────┼──────────────────┼────────────────────────────────╢"),
    Text(19, 7, 3, kDepreciationRow),
    Text(19, 9, 3, "╟────────┼─────────────┼──────────────────┼────────────────────────────────╢"),
    Text(19, 22, 3, "╚════════╧═════════════╧══════════════════╧════════════════════════════════╝"),
    Text(19, 25, 1, kSummaryKeyLine),
    Text(19, 5, 6, "Year"),
    Text(19, 5, 18, "Amount"),
    Text(19, 5, 29, "Adjusted Value"),
    Text(19, 5, 47, "Comments"),
    Text(19, 8, 46, " Original value (         )     ║"),
    Text(19, 8, 26, "│                  │"),
    // The year rows 10-20 and the rows between them.
    Text(19, 10, 3, kDepreciationRow), Text(19, 11, 3, kDepreciationRow), Text(19, 12, 3, kDepreciationRow),
    Text(19, 13, 3, kDepreciationRow), Text(19, 14, 3, kDepreciationRow), Text(19, 15, 3, kDepreciationRow),
    Text(19, 16, 3, kDepreciationRow), Text(19, 17, 3, kDepreciationRow), Text(19, 18, 3, kDepreciationRow),
    Text(19, 19, 3, kDepreciationRow), Text(19, 20, 3, kDepreciationRow), Text(19, 21, 3, kDepreciationRow),
};
constexpr AreaAt kDepreciationAreas[] = {
    Area(19, 8, 30, 1, 10, kCell),
    Area(19, 8, 47, 1, 27, kCell),
    Area(19, 10, 6, 11, 4, kCell),
    Area(19, 10, 14, 11, 10, kCell),
    Area(19, 10, 30, 11, 10, kCell),
    Area(19, 10, 47, 11, 27, kCell),
    Area(19, 3, 4, 1, 74, kBand),
    Area(19, 25, 2, 1, 2, kKeyName),
};

// Help pages: their titles in the top edge, the keys they explain.
constexpr TextAt kHelpFileTexts[] = {
    Text(20, 1, 26, " Selecting a File "),
    Text(20, 6, 3, "Unsaved changes of a program that was ended without asking (a"),
    Text(20, 8, 3, "asks whether to load the recovered changes instead of the file."),
    Text(20, 10, 3, "Tab"),
    Text(20, 13, 3, "Enter"),
    Text(20, 16, 3, "ESC"),
    Text(20, 21, 3, "Home End"),
};
constexpr AreaAt kHelpFileAreas[] = {
    Area(20, 2, 1, 21, 1, kHelpFrame),
    Area(20, 23, 1, 1, 68, kHelpFrame),
    Area(20, 1, 27, 1, 16, kHelpWord),
    Area(20, 2, 2, 1, 66, kHelpText),
};

constexpr TextAt kHelpMenuTexts[] = {
    Text(21, 1, 13, " Using the Menus "),
    Text(21, 3, 3, "↑ ↓"),
    Text(21, 12, 3, "← ESC"),
    Text(21, 14, 3, "Alt-C      Switch between colour and"),
    Text(21, 16, 3, "Alt-S      Switch the beep on or off."),
};
constexpr AreaAt kHelpMenuAreas[] = {
    Area(21, 2, 42, 18, 1, kHelpFrame),
    Area(21, 14, 3, 1, 5, kHelpWord),
    Area(21, 14, 8, 1, 30, kHelpText),
};

constexpr TextAt kHelpSummaryTexts[] = {
    Text(30, 1, 15, " Viewing the Summary Screens "),
    Text(30, 3, 3, "PgUp PgDn"),
    Text(30, 7, 3, "F4"),
    Text(30, 8, 3, "F5"),
    Text(30, 9, 3, "F6"),
    Text(30, 10, 3, "ESC F10"),
};
constexpr AreaAt kHelpSummaryAreas[] = {
    Area(30, 2, 1, 13, 1, kHelpFrame),
    Area(30, 3, 3, 1, 9, kHelpWord),
};

constexpr TextAt kHelpDepreciationTexts[] = {
    Text(31, 1, 13, " About the Depreciation Summary "),
    Text(31, 5, 12, "half-year convention"),
    Text(31, 13, 10, "MACRS limit"),
    Text(31, 14, 3, "limits depend on the year the car was placed in"),
    Text(31, 17, 33, "Trucks and vans had"),
};
constexpr AreaAt kHelpDepreciationAreas[] = {
    Area(31, 21, 1, 1, 57, kHelpFrame),
    Area(31, 5, 12, 1, 20, kHelpWord),
    Area(31, 13, 10, 1, 11, kHelpWord),
};

struct ScreenLayout {
  std::string_view name;
  int screen;
  int width;
  int height;
  std::span<const TextAt> texts;
  std::span<const AreaAt> areas;
};

constexpr ScreenLayout kLayouts[] = {
    {"title", 1, 80, 25, kTitleTexts, kTitleAreas},
    {"file selection", 2, 80, 25, kFileTexts, kFileAreas},
    {"main menu", 3, 80, 25, kMainMenuTexts, kMainMenuAreas},
    {"print menu", 4, 31, 12, kPrintMenuTexts, kPrintMenuAreas},
    {"edit submenu", 5, 24, 11, kEditMenuTexts, kEditMenuAreas},
    {"description", 8, 80, 25, kDescriptionTexts, kDescriptionAreas},
    {"help hint line", 16, 80, 1, kHelpHintTexts, kHelpHintAreas},
    {"expense summary", 17, 80, 25, kExpenseSummaryTexts, kExpenseSummaryAreas},
    {"fuel summary", 18, 80, 25, kFuelSummaryTexts, kFuelSummaryAreas},
    {"depreciation", 19, 80, 25, kDepreciationTexts, kDepreciationAreas},
    {"file selection help", 20, 68, 23, kHelpFileTexts, kHelpFileAreas},
    {"menu help", 21, 42, 20, kHelpMenuTexts, kHelpMenuAreas},
    {"summary help", 30, 57, 15, kHelpSummaryTexts, kHelpSummaryAreas},
    {"depreciation help", 31, 57, 21, kHelpDepreciationTexts, kHelpDepreciationAreas},
};

TEST(MenuFileAndSummaryLayout, ScreensHoldTheirTextsAndFieldsWhereTheCodeWrites) {
  for (const ScreenLayout& layout : kLayouts) {
    SCOPED_TRACE(std::string(layout.name));
    EXPECT_TRUE(HasSize(layout.screen, layout.width, layout.height));
    CheckTexts(layout.texts);
    CheckAreas(layout.areas);
  }
}

}  // namespace
}  // namespace vantrell::layout
