// The art of the title, file, menu, description and summary screens and of
// their help pages holds the texts, fields and cells that the code writes
// into or next to, exactly where the code writes them; frames, corners and
// help prose that no code touches are the art's alone. Positions are screen
// positions; the table converts them for the screens drawn elsewhere than at
// row 1, column 1.
#include <span>
#include <string_view>

#include "screen/layout_harness.h"

namespace vantrell::layout {
namespace {

// The screen position, counted from 1, that the top left cell of a screen's image lands on. Text
// and Area subtract it from the positions written in the tables, so a wrong row or column here
// shifts every check of that screen by the same amount.
struct Placement {
  ScreenId screen;
  int row;
  int column;
};

// Where the program draws the screens that are not full screens. Help pages
// float wherever the pager puts them, so their positions are the page's own.
constexpr Placement kPlacements[] = {
    {ScreenId::PrintMenu, 12, 44}, {ScreenId::EditMenu, 10, 56}, {ScreenId::HelpHint, 25, 1}};

// Looks a screen up by a linear search; if an id were listed twice, the first entry would win. It
// is constexpr because the tables below are constexpr and call it through Text and Area, so the
// conversion is done while compiling and the checks see finished image positions.
constexpr Placement PlacementOf(ScreenId screen) {
  for (const Placement& p : kPlacements) {
    if (p.screen == screen) return p;
  }
  // An unlisted screen gets the origin 1, 1, which makes the conversion change nothing: row 9
  // becomes 9 - 1 + 1 = 9. Full screens and help pages rely on this, so a new screen needs an
  // entry in kPlacements only when its table is written in screen positions and it is drawn
  // elsewhere.
  return {screen, 1, 1};
}

// Builds a TextAt from a screen position. The + 1 keeps the result 1-based: the print menu sits at
// 12, 44, so its heading at 13, 46 becomes row 2, column 3 of the image. A position above or left
// of the placement gives a number below 1, which HasText reports as not fitting. The failure
// messages give the converted position too, so print menu text listed at 16, 44 is reported as row
// 5, column 1.
constexpr TextAt Text(ScreenId screen, int row, int column, std::string_view text) {
  const Placement p = PlacementOf(screen);
  return {screen, row - p.row + 1, column - p.column + 1, text};
}

// Does the same for a rectangle; only its corner moves, while the height, width and index pass
// through unchanged. The print menu shadow at 13, 73, 12 high and 2 wide, becomes row 2, column 30
// and so covers rows 2-13 and columns 30-31, ending in the last cell of the 31x13 image. All five
// numbers are plain ints, so the compiler won't notice swapped arguments: the order is row,
// column, height, width, index.
constexpr AreaAt Area(ScreenId screen, int row, int column, int height, int width, int index) {
  const Placement p = PlacementOf(screen);
  return {screen, row - p.row + 1, column - p.column + 1, height, width, index};
}

// Palette roles: common palette, then the file screen's and the title's.
constexpr int kBody = 0, kLabel = 1, kStatus = 2, kKeyName = 3, kCell = 4, kDesktop = 5, kShadow = 6,
              kBand = 7, kInput = 8, kHelpWord = 10;
// The same number means different things in different palettes: index 3 is the status line here
// but a key name in the common palette above, whose status line is index 2. HasArea looks the
// index up in the palette of the screen being checked, so the file screen's table has to use the
// kFile names. An index past the end of the palette fails the check instead of reading beyond the
// entries.
constexpr int kFileBody = 0, kFileField = 1, kFileList = 2, kFileStatus = 3, kFileKeyName = 4;
// The title's table uses just these two entries of its palette. Index 6 here is not the common
// palette's kShadow, although the number is equal.
constexpr int kTitleText = 0, kTitlePress = 6;

// Both texts lie on row 25, at columns 67-77 and 2-14. kTitleAreas checks the colours of that row
// across its full width, so these entries need to pin down the characters only.
constexpr TextAt kTitleTexts[] = {
    Text(ScreenId::Title, 25, 67, "Press a key"),
    Text(ScreenId::Title, 25, 2, "Vantrell V1.1"),
};
// clang-format off
constexpr AreaAt kTitleAreas[] = {
    Area(ScreenId::Title, 25, 1, 1, 80, kTitlePress),  // the whole bottom row, so mono shows it like every hint line
    Area(ScreenId::Title, 12, 35, 1, 11, kTitleText),   // "Version 1.1"
};
// clang-format on

// clang-format off
constexpr TextAt kFileTexts[] = {
    Text(ScreenId::FileSelection, 5, 4, "Drive/Path: "),
    Text(ScreenId::FileSelection, 7, 6, "Filename: "),
    Text(ScreenId::FileSelection, 8, 3, "Filename   Description"),
    Text(ScreenId::FileSelection, 8, 57, "Date and Time"),
    Text(ScreenId::FileSelection, 9, 1, "╟──────────┬"),
    Text(ScreenId::FileSelection, 9, 55, "┬──────────────────────╢"),
    Text(ScreenId::FileSelection, 22, 1, "╙──────────┴"),
    Text(ScreenId::FileSelection, 22, 55, "┴──────────────────────╜"),
    Text(ScreenId::FileSelection, 10, 12, "│"),
    Text(ScreenId::FileSelection, 21, 55, "│"),
    Text(ScreenId::FileSelection, 25, 1, " F1 Help   F6 Compare vehicles   Enter on filename to select   ESC Abort"),
};
// clang-format on
constexpr AreaAt kFileAreas[] = {
    Area(ScreenId::FileSelection, 1, 1, 1, 80, kFileStatus),
    Area(ScreenId::FileSelection, 5, 16, 1, 60, kFileField),
    Area(ScreenId::FileSelection, 5, 15, 1, 1, kFileBody),
    Area(ScreenId::FileSelection, 5, 76, 1, 1, kFileBody),
    Area(ScreenId::FileSelection, 7, 16, 1, 8, kFileField),
    Area(ScreenId::FileSelection, 7, 15, 1, 1, kFileBody),
    Area(ScreenId::FileSelection, 7, 24, 1, 1, kFileBody),
    Area(ScreenId::FileSelection, 9, 2, 1, 10, kFileBody),  // the markers take these colours
    Area(ScreenId::FileSelection, 22, 2, 1, 10, kFileBody),
    Area(ScreenId::FileSelection, 10, 2, 12, 10, kFileList),
    Area(ScreenId::FileSelection, 10, 13, 12, 42, kFileList),
    Area(ScreenId::FileSelection, 10, 56, 12, 22, kFileList),
    Area(ScreenId::FileSelection, 10, 1, 12, 1, kFileBody),
    Area(ScreenId::FileSelection, 10, 12, 12, 1, kFileBody),
    Area(ScreenId::FileSelection, 10, 55, 12, 1, kFileBody),
    Area(ScreenId::FileSelection, 10, 78, 12, 1, kFileBody),
    Area(ScreenId::FileSelection, 25, 1, 1, 1, kFileStatus),
    Area(ScreenId::FileSelection, 25, 2, 1, 2, kFileKeyName),
    Area(ScreenId::FileSelection, 25, 12, 1, 2, kFileKeyName),
    Area(ScreenId::FileSelection, 25, 34, 1, 5, kFileKeyName),
    Area(ScreenId::FileSelection, 25, 64, 1, 3, kFileKeyName),
};

// The rows of the menu box are given at their full 27 characters, columns 25-51, the same
// rectangle that kMainMenuAreas checks from row 9 to 17. HasText compares spaces like any other
// character, so the trailing blanks are part of the check: a stray character in the art to the
// right of an item, or on one of the blank rows between the groups, fails. Trimming the spaces
// would weaken the test without any visible sign.
constexpr TextAt kMainMenuTexts[] = {
    Text(ScreenId::MainMenu, 9, 25, "  Load or Create a file    "),
    Text(ScreenId::MainMenu, 10, 25, "                           "),
    Text(ScreenId::MainMenu, 11, 25, "  Edit the current file    "),
    Text(ScreenId::MainMenu, 12, 25, "  View summary screens     "),
    Text(ScreenId::MainMenu, 13, 25, "  Print reports            "),
    Text(ScreenId::MainMenu, 14, 25, "                           "),
    Text(ScreenId::MainMenu, 15, 25, "  Save this file           "),
    Text(ScreenId::MainMenu, 16, 25, "                           "),
    Text(ScreenId::MainMenu, 17, 25, "  Return to                "),  // the target name from column 37
    Text(ScreenId::MainMenu, 6, 34, "Main Menu"),
    Text(ScreenId::MainMenu, 25, 1, " F1=Help    "),
};
// clang-format off
constexpr AreaAt kMainMenuAreas[] = {
    Area(ScreenId::MainMenu, 1, 1, 1, 80, kStatus),
    Area(ScreenId::MainMenu, 2, 1, 3, 80, kDesktop),
    Area(ScreenId::MainMenu, 9, 25, 9, 27, kBody),
    Area(ScreenId::MainMenu, 5, 23, 15, 1, kBody),   // frame, which moves with the box for the print menu
    Area(ScreenId::MainMenu, 5, 53, 15, 1, kBody),
    Area(ScreenId::MainMenu, 6, 54, 15, 2, kShadow),
    Area(ScreenId::MainMenu, 20, 25, 1, 31, kShadow),
    Area(ScreenId::MainMenu, 25, 2, 1, 2, kKeyName),
};
// clang-format on

constexpr TextAt kPrintMenuTexts[] = {
    Text(ScreenId::PrintMenu, 13, 46, "Select a report to print:"),
    Text(ScreenId::PrintMenu, 16, 44, "║ Fuel and Mileage Report   ║"),
    Text(ScreenId::PrintMenu, 17, 44, "║ Monthly Expense Report    ║"),
    Text(ScreenId::PrintMenu, 18, 44, "║                           ║"),
    Text(ScreenId::PrintMenu, 19, 44, "║ Fuel and Mileage Summary  ║"),
    Text(ScreenId::PrintMenu, 20, 44, "║ Monthly Expense Summary   ║"),
    Text(ScreenId::PrintMenu, 21, 44, "║ Depreciation Summary      ║"),
    Text(ScreenId::PrintMenu, 22, 44, "║ Business Use Summary      ║"),
};
// clang-format off
constexpr AreaAt kPrintMenuAreas[] = {
    Area(ScreenId::PrintMenu, 13, 45, 1, 27, kBand),
    Area(ScreenId::PrintMenu, 16, 44, 7, 29, kBody),
    Area(ScreenId::PrintMenu, 13, 73, 12, 2, kShadow),
    Area(ScreenId::PrintMenu, 24, 46, 1, 29, kShadow),
    Area(ScreenId::PrintMenu, 12, 73, 1, 2, kDesktop),
    Area(ScreenId::PrintMenu, 24, 44, 1, 2, kDesktop),
};
// clang-format on

constexpr TextAt kEditMenuTexts[] = {
    Text(ScreenId::EditMenu, 11, 60, "Select topic:"),
    Text(ScreenId::EditMenu, 14, 56, "║ Fuel and Mileage   ║"),
    Text(ScreenId::EditMenu, 15, 56, "║ Monthly Expenses   ║"),
    Text(ScreenId::EditMenu, 16, 56, "║ Background Info.   ║"),
    Text(ScreenId::EditMenu, 17, 56, "║ Make/Model Desc.   ║"),
    Text(ScreenId::EditMenu, 18, 56, "║ Expense Categories ║"),
};
// clang-format off
constexpr AreaAt kEditMenuAreas[] = {
    Area(ScreenId::EditMenu, 11, 57, 1, 20, kBand),
    Area(ScreenId::EditMenu, 14, 56, 5, 22, kBody),
    Area(ScreenId::EditMenu, 11, 78, 10, 2, kShadow),
    Area(ScreenId::EditMenu, 20, 58, 1, 22, kShadow),
    Area(ScreenId::EditMenu, 10, 78, 1, 2, kDesktop),
    Area(ScreenId::EditMenu, 20, 56, 1, 2, kDesktop),
};
// clang-format on

// clang-format off
constexpr TextAt kDescriptionTexts[] = {
    Text(ScreenId::Description, 7, 21, "Enter a description for this datafile:"),
    Text(ScreenId::Description, 9, 20, "                                          "),
    Text(ScreenId::Description, 5, 30, "Make/Model Description"),
    Text(ScreenId::Description, 16, 30, "About the Description"),
    Text(ScreenId::Description, 25, 2, "Press Enter to accept this description.  Press ESC to return without changing."),
};
// clang-format on
// clang-format off
constexpr AreaAt kDescriptionAreas[] = {
    Area(ScreenId::Description, 1, 1, 1, 80, kStatus),
    Area(ScreenId::Description, 5, 12, 1, 58, kBand),
    Area(ScreenId::Description, 16, 12, 1, 58, kBand),
    Area(ScreenId::Description, 9, 21, 1, 40, kInput),
    Area(ScreenId::Description, 9, 20, 1, 1, kBody),
    Area(ScreenId::Description, 9, 61, 1, 1, kBody),
    Area(ScreenId::Description, 7, 21, 1, 38, kLabel),
    Area(ScreenId::Description, 18, 12, 4, 58, kBody),
    Area(ScreenId::Description, 25, 8, 1, 5, kKeyName),
    Area(ScreenId::Description, 25, 49, 1, 3, kKeyName),
};
// clang-format on

// clang-format off
constexpr TextAt kHelpHintTexts[] = {
    Text(ScreenId::HelpHint, 25, 1, " Page    of   .  Press PgUp or PgDn to change help pages.  Press ESC to return. "),
    Text(ScreenId::HelpHint, 25, 18, "Press PgUp or PgDn to change help pages."),
};
// clang-format on
constexpr AreaAt kHelpHintAreas[] = {
    Area(ScreenId::HelpHint, 25, 1, 1, 23, kStatus),
    Area(ScreenId::HelpHint, 25, 24, 1, 4, kKeyName),
    Area(ScreenId::HelpHint, 25, 7, 1, 2, kStatus),
    Area(ScreenId::HelpHint, 25, 13, 1, 2, kStatus),
};

// The summary pages share their frame: the first list column from 4 to 18,
// rules at columns 19 and 37, the month boxes centred in 60-76, one key line.
constexpr std::string_view kSummaryHeadRule = "╠═══════════════╤═════════════════╤════════════════╣";
// The string is 52 characters long but 156 bytes in UTF-8, where each line character takes three.
// HasText measures the length after conversion to code page 437, one byte per character, so from
// column 3 it ends at column 54. The crossings fall on columns 19 and 37: the left border at 3,
// fifteen dashes in 4-18, then the first crossing, seventeen dashes in 20-36, then the second.
constexpr std::string_view kSummaryRule = "╟───────────────┼─────────────────┼────────────────╢";
// Closes the column rules: below it the box is a single undivided area. The lines under it depend
// on that, as their text runs straight across column 37: "Average Cost/Day: " fills columns 21-38
// on the expense page, and the miles per gallon line fills 21-48 on the fuel page.
constexpr std::string_view kSummaryFootRule = "╟───────────────┴─────────────────┴────────────────╢";
// Exactly 80 characters, so it fits only when it starts at column 1; one character more and
// HasText would report that it does not fit. The key name areas depend on its spacing: F1 falls on
// columns 2-3, PgUp on 48-51 and PgDn on 53-56. Rewording a key means moving the areas to its
// right as well. The expense, fuel and depreciation tables share this string, while the business
// use page has a key line of its own.
constexpr std::string_view kSummaryKeyLine =
    " F1=Help    F4=Range    F5=Print    F6=Edit    PgUp/PgDn=Page    F10=Main Menu  ";
// Spans columns 58-78 when placed at 58: a border, nineteen dashes in 59-77 and a border. The
// cells checked as fields inside the boxes run from 60 to 76, which leaves one column free on
// either side.
constexpr std::string_view kMonthBoxRule = "╟───────────────────╢";

// Besides the labels, the table holds rows that must be empty between their borders. Rows 8 and 17
// are the first and last of the ten list rows, and the nineteen blanks at column 59 cover the
// whole inside of a month box, columns 59-77. Leftover sample text in the art there would show up
// as a mismatch. Row 19 carries its label in the first column and blanks in the other two.
constexpr TextAt kExpenseSummaryTexts[] = {
    Text(ScreenId::ExpenseSummary, 3, 19, "Expenses by Category"),
    Text(ScreenId::ExpenseSummary, 4, 3, kSummaryHeadRule),
    Text(ScreenId::ExpenseSummary, 7, 3, kSummaryRule),
    Text(ScreenId::ExpenseSummary, 18, 3, kSummaryRule),
    Text(ScreenId::ExpenseSummary, 20, 3, kSummaryFootRule),
    Text(ScreenId::ExpenseSummary, 7, 58, kMonthBoxRule),
    Text(ScreenId::ExpenseSummary, 16, 58, kMonthBoxRule),
    Text(ScreenId::ExpenseSummary, 25, 1, kSummaryKeyLine),
    Text(ScreenId::ExpenseSummary, 5, 4, "Expense"),
    Text(ScreenId::ExpenseSummary, 6, 26, "Total"),
    Text(ScreenId::ExpenseSummary, 6, 34, "%"),
    Text(ScreenId::ExpenseSummary, 6, 41, "Average"),
    Text(ScreenId::ExpenseSummary, 8, 3, "║               │                 │                ║"),
    Text(ScreenId::ExpenseSummary, 17, 3, "║               │                 │                ║"),
    Text(ScreenId::ExpenseSummary, 19, 3, "║Monthly Cost   │                 │                ║"),
    Text(ScreenId::ExpenseSummary, 21, 21, "Average Cost/Day: "),
    Text(ScreenId::ExpenseSummary, 6, 63, "Best Month"),
    Text(ScreenId::ExpenseSummary, 15, 63, "Worst Month"),
    Text(ScreenId::ExpenseSummary, 8, 59, "                   "),
    Text(ScreenId::ExpenseSummary, 18, 59, "                   "),
};
// Fields and their neighbours are checked together, so that both edges are fixed. The list rows
// 8-17 have cells in columns 4-18, 21-36 and 38-53, and the rules between them at 19 and 37 must
// keep the body entry; a field drawn one column too far would fail on the rule. The single fields
// follow their labels: the average per day starts at 39, right after the label that ends at 38.
constexpr AreaAt kExpenseSummaryAreas[] = {
    Area(ScreenId::ExpenseSummary, 8, 4, 10, 15, kCell),
    Area(ScreenId::ExpenseSummary, 8, 21, 10, 16, kCell),
    Area(ScreenId::ExpenseSummary, 8, 38, 10, 16, kCell),
    Area(ScreenId::ExpenseSummary, 8, 19, 10, 1, kBody),
    Area(ScreenId::ExpenseSummary, 8, 37, 10, 1, kBody),
    Area(ScreenId::ExpenseSummary, 19, 21, 1, 10, kCell),
    Area(ScreenId::ExpenseSummary, 19, 38, 1, 10, kCell),
    Area(ScreenId::ExpenseSummary, 21, 39, 1, 9, kCell),
    Area(ScreenId::ExpenseSummary, 8, 60, 2, 17, kCell),
    Area(ScreenId::ExpenseSummary, 17, 60, 2, 17, kCell),
    Area(ScreenId::ExpenseSummary, 3, 4, 1, 50, kBand),
    Area(ScreenId::ExpenseSummary, 6, 59, 1, 19, kBand),
    Area(ScreenId::ExpenseSummary, 15, 59, 1, 19, kBand),
    Area(ScreenId::ExpenseSummary, 25, 2, 1, 2, kKeyName),
    Area(ScreenId::ExpenseSummary, 25, 48, 1, 4, kKeyName),
    Area(ScreenId::ExpenseSummary, 25, 53, 1, 4, kKeyName),
};

// The texts mark off the fields from both sides. In row 15 the label and its rule end at column
// 19, the number has columns 20-26, and " gallons" starts at 27; the second number has 38-44
// before its unit at 45. The space in " │" at row 10 is column 36, directly after the narrow field
// in columns 31-35. Moving a unit or a label here means changing the matching width in
// kFuelSummaryAreas.
constexpr TextAt kFuelSummaryTexts[] = {
    Text(ScreenId::FuelSummary, 3, 11, "Summary of Mileage and Fuel Economy"),
    Text(ScreenId::FuelSummary, 4, 3, kSummaryHeadRule),
    Text(ScreenId::FuelSummary, 7, 3, kSummaryRule),
    Text(ScreenId::FuelSummary, 16, 3, kSummaryFootRule),
    Text(ScreenId::FuelSummary, 7, 58, kMonthBoxRule),
    Text(ScreenId::FuelSummary, 16, 58, kMonthBoxRule),
    Text(ScreenId::FuelSummary, 25, 1, kSummaryKeyLine),
    Text(ScreenId::FuelSummary, 9, 5, "Miles Driven  │         "),
    Text(ScreenId::FuelSummary, 10, 7, "Commute     │"),
    Text(ScreenId::FuelSummary, 11, 7, "Business    │"),
    Text(ScreenId::FuelSummary, 12, 7, "Medical     │"),
    Text(ScreenId::FuelSummary, 13, 7, "Personal    │"),
    Text(ScreenId::FuelSummary, 15, 5, "Fuel Consumed │"),
    Text(ScreenId::FuelSummary, 15, 27, " gallons"),
    Text(ScreenId::FuelSummary, 15, 45, " gallons"),
    Text(ScreenId::FuelSummary, 10, 36, " │"),
    Text(ScreenId::FuelSummary, 17, 21, "Miles per Gallon:           "),
    Text(ScreenId::FuelSummary, 19, 24, "Cost per Mile:            "),
    Text(ScreenId::FuelSummary, 6, 64, "Best MPG"),
    Text(ScreenId::FuelSummary, 15, 64, "Worst MPG"),
};
// clang-format off
constexpr AreaAt kFuelSummaryAreas[] = {
    Area(ScreenId::FuelSummary, 9, 20, 5, 9, kCell),
    Area(ScreenId::FuelSummary, 10, 31, 4, 5, kCell),
    Area(ScreenId::FuelSummary, 9, 38, 5, 9, kCell),
    Area(ScreenId::FuelSummary, 15, 20, 1, 7, kCell),
    Area(ScreenId::FuelSummary, 15, 38, 1, 7, kCell),
    Area(ScreenId::FuelSummary, 9, 19, 7, 1, kBody),
    Area(ScreenId::FuelSummary, 9, 37, 7, 1, kBody),
    Area(ScreenId::FuelSummary, 17, 40, 1, 9, kCell),
    Area(ScreenId::FuelSummary, 19, 39, 1, 11, kCell),
    Area(ScreenId::FuelSummary, 8, 60, 2, 17, kCell),
    Area(ScreenId::FuelSummary, 17, 60, 2, 17, kCell),
    Area(ScreenId::FuelSummary, 3, 4, 1, 50, kBand),
    Area(ScreenId::FuelSummary, 25, 2, 1, 2, kKeyName),
};
// clang-format on

constexpr std::string_view kDepreciationRow =
    "║        │             │                  │                                ║";
// clang-format off
constexpr TextAt kDepreciationTexts[] = {
    Text(ScreenId::Depreciation, 3, 30, "Depreciation Schedule"),
    Text(ScreenId::Depreciation, 4, 3, "╠════════╤═════════════╤══════════════════╤════════════════════════════════╣"),
    Text(ScreenId::Depreciation, 6, 3, "╟────────┼─────────────┼──────────────────┼────────────────────────────────╢"),
    Text(ScreenId::Depreciation, 7, 3, kDepreciationRow),
    Text(ScreenId::Depreciation, 9, 3, "╟────────┼─────────────┼──────────────────┼────────────────────────────────╢"),
    Text(ScreenId::Depreciation, 25, 1, kSummaryKeyLine),
    Text(ScreenId::Depreciation, 5, 6, "Year"),
    Text(ScreenId::Depreciation, 5, 18, "Amount"),
    Text(ScreenId::Depreciation, 5, 29, "Adjusted Value"),
    Text(ScreenId::Depreciation, 5, 47, "Comments"),
    Text(ScreenId::Depreciation, 8, 46, " Original value (         )     ║"),
    Text(ScreenId::Depreciation, 8, 26, "│                  │"),
    // The year rows 10-20 and the rows between them.
    Text(ScreenId::Depreciation, 10, 3, kDepreciationRow), Text(ScreenId::Depreciation, 11, 3, kDepreciationRow), Text(ScreenId::Depreciation, 12, 3, kDepreciationRow),
    Text(ScreenId::Depreciation, 13, 3, kDepreciationRow), Text(ScreenId::Depreciation, 14, 3, kDepreciationRow), Text(ScreenId::Depreciation, 15, 3, kDepreciationRow),
    Text(ScreenId::Depreciation, 16, 3, kDepreciationRow), Text(ScreenId::Depreciation, 17, 3, kDepreciationRow), Text(ScreenId::Depreciation, 18, 3, kDepreciationRow),
    Text(ScreenId::Depreciation, 19, 3, kDepreciationRow), Text(ScreenId::Depreciation, 20, 3, kDepreciationRow), Text(ScreenId::Depreciation, 21, 3, kDepreciationRow),
};
// clang-format on
// clang-format off
constexpr AreaAt kDepreciationAreas[] = {
    Area(ScreenId::Depreciation, 8, 30, 1, 10, kCell),
    Area(ScreenId::Depreciation, 8, 47, 1, 27, kCell),
    Area(ScreenId::Depreciation, 10, 6, 11, 4, kCell),
    Area(ScreenId::Depreciation, 10, 14, 11, 10, kCell),
    Area(ScreenId::Depreciation, 10, 30, 11, 10, kCell),
    Area(ScreenId::Depreciation, 10, 47, 11, 27, kCell),
    Area(ScreenId::Depreciation, 3, 4, 1, 74, kBand),
    Area(ScreenId::Depreciation, 25, 2, 1, 2, kKeyName),
};
// clang-format on

// Help pages: the pager draws them whole, centred by their size, so only the
// keys they explain are checked, and the room the menu help leaves for the
// name it writes in.
// clang-format off
constexpr TextAt kHelpFileTexts[] = {
    Text(ScreenId::HelpFileSelection, 10, 3, "Tab"),
    Text(ScreenId::HelpFileSelection, 13, 3, "Enter"),
    Text(ScreenId::HelpFileSelection, 16, 3, "ESC"),
    Text(ScreenId::HelpFileSelection, 21, 3, "Home End"),
};
// clang-format on

constexpr TextAt kHelpMenuTexts[] = {
    Text(ScreenId::HelpMenus, 3, 3, "↑ ↓"),
    Text(ScreenId::HelpMenus, 11, 3, "← ESC"),
    Text(ScreenId::HelpMenus, 14, 3, "Alt-C"),
    Text(ScreenId::HelpMenus, 15, 3, "Alt-S"),
    // ShowMenuHelp writes the name of the program returned to after it.
    Text(ScreenId::HelpMenus, 17, 3, "Return to         "),
};
// The second area is the room for the written name. "Return to " takes columns 3-12 of row 17, so
// the name starts at 13 and has eight cells, up to column 20; the blanks at the end of the text in
// kHelpMenuTexts reach exactly as far. Checking the entry as well makes sure that the name appears
// in the same colours as the other highlighted words, in colour and in mono.
constexpr AreaAt kHelpMenuAreas[] = {
    Area(ScreenId::HelpMenus, 14, 3, 1, 5, kHelpWord),
    Area(ScreenId::HelpMenus, 17, 13, 1, 8, kHelpWord),
};

// These positions are the page's own, since the help pages have no entry in kPlacements. Column 3
// is where each key name begins.
constexpr TextAt kHelpSummaryTexts[] = {
    Text(ScreenId::HelpSummaries, 3, 3, "PgUp PgDn"),
    Text(ScreenId::HelpSummaries, 8, 3, "F4"),
    Text(ScreenId::HelpSummaries, 9, 3, "F5"),
    Text(ScreenId::HelpSummaries, 10, 3, "F6"),
    Text(ScreenId::HelpSummaries, 11, 3, "ESC F10"),
    Text(ScreenId::HelpSummaries, 16, 3, "A sum too wide for cents shows in whole dollars"),
};
// Nine cells cover "PgUp PgDn" including the space at column 7. The check looks at the attribute
// of a cell whatever its character is, so the gap must carry the highlighted entry too.
constexpr AreaAt kHelpSummaryAreas[] = {
    Area(ScreenId::HelpSummaries, 3, 3, 1, 9, kHelpWord),
};

// Business use by tax year: the year rows between the rules, where the page
// writes its columns and the bar; the notes below them; the help pages.
constexpr std::string_view kBusinessUseRow =
    "║    │         │         │         │         │     │           │           ║";
// clang-format off
constexpr TextAt kBusinessUseTexts[] = {
    Text(ScreenId::BusinessUse, 3, 28, "Business Use by Tax Year"),
    Text(ScreenId::BusinessUse, 4, 2, "║                                                                          ║"),
    Text(ScreenId::BusinessUse, 5, 2, "╠════╤═════════╤═════════╤═════════╤═════════╤═════╤═══════════╤═══════════╣"),
    Text(ScreenId::BusinessUse, 6, 8, " Line 30 │ Line 31 │ Line 32 │ Line 33 │Share│ Standard  │  Actual"),
    Text(ScreenId::BusinessUse, 7, 3, "Year│Business │Commuting│  Other  │  Total  │  %  │  Mileage  │  Expense"),
    Text(ScreenId::BusinessUse, 8, 2, "╟────┼─────────┼─────────┼─────────┼─────────┼─────┼───────────┼───────────╢"),
    Text(ScreenId::BusinessUse, 9, 2, kBusinessUseRow), Text(ScreenId::BusinessUse, 10, 2, kBusinessUseRow),
    Text(ScreenId::BusinessUse, 11, 2, kBusinessUseRow), Text(ScreenId::BusinessUse, 12, 2, kBusinessUseRow),
    Text(ScreenId::BusinessUse, 13, 2, kBusinessUseRow), Text(ScreenId::BusinessUse, 14, 2, kBusinessUseRow),
    Text(ScreenId::BusinessUse, 15, 2, kBusinessUseRow), Text(ScreenId::BusinessUse, 16, 2, kBusinessUseRow),
    Text(ScreenId::BusinessUse, 17, 2, "╟────┴─────────┴─────────┴─────────┴─────────┴─────┴───────────┴───────────╢"),
    Text(ScreenId::BusinessUse, 18, 2, "║                                                                          ║"),
    Text(ScreenId::BusinessUse, 21, 2, "║                                                                          ║"),
    Text(ScreenId::BusinessUse, 25, 1, " F1=Help  F4=Range  F5=Print  F6=Edit  ↑↓=Year  PgUp/PgDn=Page  F10=Main Menu"),
};
// The widths follow from kBusinessUseRow, which starts at column 2: four cells at 3-6, a rule at
// 7, nine at 8-16, a rule at 17, and so on to the last field at 66-76 and the border at 77. The
// eight rows are 9-16, between the rules in rows 8 and 17. Changing a column width shifts every
// field to its right, so the row string, the heading texts and these areas have to change
// together. The arrows in the key line are two cells, columns 40 and 41.
constexpr AreaAt kBusinessUseAreas[] = {
    Area(ScreenId::BusinessUse, 9, 3, 8, 4, kCell),
    Area(ScreenId::BusinessUse, 9, 8, 8, 9, kCell),
    Area(ScreenId::BusinessUse, 9, 18, 8, 9, kCell),
    Area(ScreenId::BusinessUse, 9, 28, 8, 9, kCell),
    Area(ScreenId::BusinessUse, 9, 38, 8, 9, kCell),
    Area(ScreenId::BusinessUse, 9, 48, 8, 5, kCell),
    Area(ScreenId::BusinessUse, 9, 54, 8, 11, kCell),
    Area(ScreenId::BusinessUse, 9, 66, 8, 11, kCell),
    Area(ScreenId::BusinessUse, 9, 7, 8, 1, kBody),
    Area(ScreenId::BusinessUse, 9, 65, 8, 1, kBody),
    Area(ScreenId::BusinessUse, 4, 3, 1, 74, kLabel),
    Area(ScreenId::BusinessUse, 18, 4, 4, 72, kBody),
    Area(ScreenId::BusinessUse, 3, 3, 1, 74, kBand),
    Area(ScreenId::BusinessUse, 25, 2, 1, 2, kKeyName),
    Area(ScreenId::BusinessUse, 25, 40, 1, 2, kKeyName),
};

// One row of the table that the test walks. The name and both spans only refer to data held
// elsewhere, which is fine for string literals and the constexpr arrays of this namespace, as they
// last for the whole run; a span over a temporary list would dangle.
struct ScreenLayout {
  std::string_view name;
  ScreenId screen;
  // Width comes before height here, as in HasSize, whereas AreaAt and Area take the height first.
  // Both are ints, so a swapped pair compiles and fails only when the test runs.
  int width;
  int height;
  // Positions in both lists are already image positions, converted by Text and Area. An empty list
  // is allowed: the check loop then runs zero times and passes.
  std::span<const TextAt> texts;
  std::span<const AreaAt> areas;
};

// A table of texts or areas takes effect only through its row here; one that is defined but not
// listed would never be checked. The sizes of the floating boxes agree with kPlacements: the print
// menu at 12, 44 is 31x13, so it ends at column 44 + 31 - 1 = 74 and row 12 + 13 - 1 = 24, the
// last cell of its shadow. Rows with {} for a list skip that kind of check, and those with two
// empty lists have just their size compared.
constexpr ScreenLayout kLayouts[] = {
    {"title", ScreenId::Title, 80, 25, kTitleTexts, kTitleAreas},
    {"file selection", ScreenId::FileSelection, 80, 25, kFileTexts, kFileAreas},
    {"main menu", ScreenId::MainMenu, 80, 25, kMainMenuTexts, kMainMenuAreas},
    {"print menu", ScreenId::PrintMenu, 31, 13, kPrintMenuTexts, kPrintMenuAreas},
    {"edit submenu", ScreenId::EditMenu, 24, 11, kEditMenuTexts, kEditMenuAreas},
    {"description", ScreenId::Description, 80, 25, kDescriptionTexts, kDescriptionAreas},
    {"help hint line", ScreenId::HelpHint, 80, 1, kHelpHintTexts, kHelpHintAreas},
    {"expense summary", ScreenId::ExpenseSummary, 80, 25, kExpenseSummaryTexts, kExpenseSummaryAreas},
    {"fuel summary", ScreenId::FuelSummary, 80, 25, kFuelSummaryTexts, kFuelSummaryAreas},
    {"depreciation", ScreenId::Depreciation, 80, 25, kDepreciationTexts, kDepreciationAreas},
    {"file selection help", ScreenId::HelpFileSelection, 68, 23, kHelpFileTexts, {}},
    {"menu help", ScreenId::HelpMenus, 42, 20, kHelpMenuTexts, kHelpMenuAreas},
    {"summary help", ScreenId::HelpSummaries, 57, 17, kHelpSummaryTexts, kHelpSummaryAreas},
    {"depreciation help", ScreenId::HelpDepreciation, 57, 21, {}, {}},
    {"business use", ScreenId::BusinessUse, 80, 25, kBusinessUseTexts, kBusinessUseAreas},
    {"business use help", ScreenId::HelpBusinessUse, 78, 22, {}, {}},
    {"business methods help", ScreenId::HelpBusinessMethods, 78, 20, {}, {}},
};

// All screens share one test, built on EXPECT_TRUE, which records a failure and carries on. A
// single run therefore reports each mismatch in each screen instead of stopping at the first.
TEST(MenuFileAndSummaryLayout, ScreensHoldTheirTextsAndFieldsWhereTheCodeWrites) {
  for (const ScreenLayout& layout : kLayouts) {
    // The expectations for texts and areas sit in loops inside the harness, so their failures
    // point to the same lines there for every screen. The trace adds the layout's name to them,
    // and it ends with the loop body, so a name never carries over to the next screen.
    SCOPED_TRACE(std::string(layout.name));
    // A wrong size does not stop the checks that follow. They compare their positions with the
    // decoded image's real size, so an entry that falls outside becomes a failure of its own
    // rather than a read past the image.
    EXPECT_TRUE(HasSize(layout.screen, layout.width, layout.height));
    CheckTexts(layout.texts);
    CheckAreas(layout.areas);
  }
}

}  // namespace
}  // namespace vantrell::layout
