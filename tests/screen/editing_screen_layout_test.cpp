// The art of the editing grids, the range and fill dialogs, the background
// information and category screens, their hint lines, help pages and notes
// holds the texts, fields and cells the code writes into or next to, exactly
// where the code writes them, so a screen that drifts by one cell fails.
//
// Positions in the tables are screen positions: each screen's case names
// where the program draws it, and the loop turns them into image positions.
// The month-range box is drawn wherever its caller puts it and the centred
// help pages wherever the pager centres them; their cases use the image's own
// positions (drawn "at 1, 1").
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "screen/layout_harness.h"

namespace vantrell::layout {
namespace {

constexpr int kBody = 0, kLabel = 1, kStatus = 2, kKeyName = 3, kCell = 4, kDesktop = 5, kShadow = 6,
              kBand = 7, kInput = 8, kHelpWord = 10;

struct Text {
  int row;
  int column;
  std::string_view text;  // UTF-8
};

struct Area {
  int row;
  int column;
  int height;
  int width;
  int index;
};

struct ScreenLayout {
  const char* name;
  ScreenId screen;
  int width;
  int height;
  int row;  // where the program draws the image's top-left cell
  int column;
  std::span<const Text> texts;
  std::span<const Area> areas;
};

// ---------------------------------------------------------------- screen 6
// Month columns x = 21, 33, 45, 57, 69: a rule at x - 1, the heading at
// x + 1, ten-cell amounts at x.
constexpr std::string_view kExpenseRule =
    "╟──────────────────┼───────────┼───────────┼───────────┼───────────┼───────────╢";
// clang-format off
constexpr Text kExpenseTexts[] = {
    {2, 1, "╔══════════════════╤═══════════╤═══════════╤═══════════╤═══════════╤═══════════╗"},
    {4, 1, kExpenseRule}, {19, 1, kExpenseRule}, {21, 1, kExpenseRule},
    {24, 1, "╚══════════════════╧═══════════╧═══════════╧═══════════╧═══════════╧═══════════╝"},
    {3, 1, "║ Monthly Expenses │"},
    {6, 1, "║"}, {6, 20, "│"}, {6, 32, "│"}, {6, 44, "│"}, {6, 56, "│"}, {6, 68, "│"}, {6, 80, "║"},
    {18, 1, "║"}, {18, 20, "│"}, {18, 68, "│"}, {18, 80, "║"},
    {20, 1, "║ Total for Month  │"}, {20, 32, "│"}, {20, 68, "│"},
    {23, 1, "║ Cost per Day     │"}, {23, 32, "│"}, {23, 68, "│"},
    {25, 1, " F1=Help    F3=Fill a range    F7=Clear cell    F8=Clear month    F10=Main Menu "},
};
// clang-format on
// clang-format off
constexpr Area kExpenseAreas[] = {
    {1, 1, 1, 80, kStatus},
    {3, 2, 1, 18, kBand},
    {3, 22, 1, 9, kLabel}, {3, 34, 1, 9, kLabel}, {3, 46, 1, 9, kLabel}, {3, 58, 1, 9, kLabel},
    {3, 70, 1, 9, kLabel},
    {3, 20, 21, 1, kBody}, {3, 32, 21, 1, kBody}, {3, 44, 21, 1, kBody}, {3, 56, 21, 1, kBody},
    {3, 68, 21, 1, kBody},  // the rules between the columns
    {6, 3, 13, 15, kCell},  // category names
    {6, 21, 13, 10, kCell}, {6, 33, 13, 10, kCell}, {6, 45, 13, 10, kCell}, {6, 57, 13, 10, kCell},
    {6, 69, 13, 10, kCell},
    {20, 3, 1, 15, kLabel}, {23, 3, 1, 12, kLabel},
    {20, 21, 1, 10, kCell}, {20, 33, 1, 10, kCell}, {20, 45, 1, 10, kCell}, {20, 57, 1, 10, kCell},
    {20, 69, 1, 10, kCell},
    {23, 21, 1, 10, kCell}, {23, 33, 1, 10, kCell}, {23, 45, 1, 10, kCell}, {23, 57, 1, 10, kCell},
    {23, 69, 1, 10, kCell},
    {25, 2, 1, 2, kKeyName}, {25, 4, 1, 5, kStatus}, {25, 13, 1, 2, kKeyName},
    {25, 32, 1, 2, kKeyName}, {25, 49, 1, 2, kKeyName}, {25, 67, 1, 3, kKeyName},
    {25, 70, 1, 11, kStatus},
};
// clang-format on

// ---------------------------------------------------------------- screen 7
// Month columns x = 20, 32, 44, 56, 68: a rule at x - 2, the heading and the
// figures at x (nine cells, the gallons seven).
constexpr std::string_view kFuelRule =
    "╟────────────────┼───────────┼───────────┼───────────┼───────────┼───────────╢▒▒";
// clang-format off
constexpr Text kFuelTexts[] = {
    {2, 1, "╔════════════════╤═══════════╤═══════════╤═══════════╤═══════════╤═══════════╗▒▒"},
    {5, 1, kFuelRule}, {17, 1, kFuelRule},
    {23, 1, "╚════════════════╧═══════════╧═══════════╧═══════════╧═══════════╧═══════════╝▒▒"},
    {4, 1, "║ Fuel & Mileage │"},
    {7, 1, "║ Odometer @EOM  │"},
    {9, 1, "║ Miles Driven   │"},
    {11, 1, "║   Commute      │"},
    {12, 1, "║   Business     │"},
    {13, 1, "║   Medical      │"},
    {14, 1, "║   Personal     │"},
    {16, 1, "║ Cost Per Mile  │"},
    {19, 1, "║ Gallons Used   │"},
    {21, 1, "║ Miles/Gallon   │"},
    {7, 30, "│"}, {7, 42, "│"}, {7, 54, "│"}, {7, 66, "│"}, {7, 78, "║"},
    {19, 30, "│"}, {19, 66, "│"}, {21, 66, "│"},
    {25, 1, " F1=Help    F2=Calculate mileage    F3=Fill a range    F10=Main Menu "},
};
// clang-format on
// clang-format off
constexpr Area kFuelAreas[] = {
    {1, 1, 1, 80, kStatus},
    {4, 2, 1, 16, kBand},
    {3, 18, 20, 1, kBody}, {3, 30, 20, 1, kBody}, {3, 42, 20, 1, kBody}, {3, 54, 20, 1, kBody},
    {3, 66, 20, 1, kBody},  // the rules between the columns
    {4, 20, 1, 9, kLabel}, {4, 32, 1, 9, kLabel}, {4, 44, 1, 9, kLabel}, {4, 56, 1, 9, kLabel},
    {4, 68, 1, 9, kLabel},
    {7, 3, 1, 13, kLabel}, {21, 3, 1, 12, kLabel},
    // Odometer, miles driven, the four classes, cost per mile, gallons, mpg.
    {7, 20, 1, 9, kCell}, {7, 32, 1, 9, kCell}, {7, 44, 1, 9, kCell}, {7, 56, 1, 9, kCell}, {7, 68, 1, 9, kCell},
    {9, 20, 1, 9, kCell}, {9, 68, 1, 9, kCell},
    {11, 20, 4, 9, kCell}, {11, 32, 4, 9, kCell}, {11, 44, 4, 9, kCell}, {11, 56, 4, 9, kCell},
    {11, 68, 4, 9, kCell},
    {16, 20, 1, 9, kCell}, {16, 68, 1, 9, kCell},
    {19, 20, 1, 7, kCell}, {19, 32, 1, 7, kCell}, {19, 44, 1, 7, kCell}, {19, 56, 1, 7, kCell},
    {19, 68, 1, 7, kCell},
    {21, 20, 1, 9, kCell}, {21, 68, 1, 9, kCell},
    {25, 2, 1, 2, kKeyName}, {25, 13, 1, 2, kKeyName}, {25, 37, 1, 2, kKeyName}, {25, 56, 1, 3, kKeyName},
};
// clang-format on

// ---------------------------------------------------------------- screen 9
// Image positions (top, left) = (1, 1): the prompt row 2 between columns 1
// and 55; the "From" field box from column 9 and the "to" box from 33, both
// on rows 5-7, month names at 11 and 35, years at 23 and 47 on row 6.
// clang-format off
constexpr Text kRangeTexts[] = {
    {3, 1, "╟─────────────────────────────────────────────────────╢"},
    {5, 9, "┌───────────┬──────┐"}, {6, 4, "From │           │      │ to │"},
    {7, 9, "└───────────┴──────┘"},
    {5, 33, "┌───────────┬──────┐"}, {6, 52, "│"}, {7, 33, "└───────────┴──────┘"},
};
// clang-format on
// clang-format off
constexpr Area kRangeAreas[] = {
    {2, 2, 1, 53, kBand},  // the prompt takes the title band's colours
    {6, 4, 1, 4, kLabel}, {6, 30, 1, 2, kLabel},
    {5, 9, 3, 20, kBody}, {5, 33, 3, 20, kBody},
    {2, 56, 10, 2, kShadow}, {11, 3, 1, 55, kShadow},
    {1, 56, 1, 2, kDesktop}, {11, 1, 1, 2, kDesktop},
};
// clang-format on

// ---------------------------------------------------------------- screen 10
constexpr Text kRangeHintTexts[] = {
    {25, 1, " Press ↑ or ↓ to change, ← or → to move.  Press Enter to accept, ESC to cancel. "},
};
// clang-format off
constexpr Area kRangeHintAreas[] = {
    {25, 1, 1, 7, kStatus}, {25, 8, 1, 1, kKeyName}, {25, 13, 1, 1, kKeyName},
    {25, 49, 1, 5, kKeyName}, {25, 66, 1, 3, kKeyName},
};
// clang-format on

// ---------------------------------------------------------------- screens 11, 12
// Drawn at 8, 23 over the grid; the code writes the name or label at 12, 53,
// the months at 13, 53 and 13, 66, the action at 16, 26 and 16, 48 and opens
// the value field at 16, 36 (gallons at 16, 37). The boxes end at column 76
// like the fill help page (screen 29), which covers them exactly.
// clang-format off
constexpr Text kFillDivideTexts[] = {
    {12, 34, "Fill the category: "}, {12, 53, "               "},
    {13, 37, "For the months: "}, {13, 53, "          to          "},
    {15, 35, "┌─────────┐"}, {16, 26, "  Copy   │         │  to each month in range."},
    {17, 35, "└─────────┘"},
    {19, 28, "Press Tab to switch between Copy and Divide."},
};
// clang-format on
// clang-format off
constexpr Area kFillDivideAreas[] = {
    {9, 24, 1, 52, kBand},
    {12, 53, 1, 22, kBody}, {13, 53, 1, 9, kBody}, {13, 66, 1, 9, kBody},
    {16, 26, 1, 6, kBody}, {16, 36, 1, 9, kInput}, {16, 48, 1, 23, kBody},
    {9, 77, 13, 2, kShadow}, {21, 25, 1, 54, kShadow},
    {8, 77, 1, 3, kDesktop}, {9, 79, 13, 1, kDesktop}, {21, 23, 1, 2, kDesktop}, {21, 79, 1, 1, kDesktop},
};
// clang-format on
// clang-format off
constexpr Text kFillCopyTexts[] = {
    {12, 37, "Fill the entry: "}, {12, 53, "               "},
    {13, 37, "For the months: "}, {13, 53, "          to          "},
    {15, 35, "┌─────────┐"}, {16, 26, "  Copy   │         │  to each month in range."},
    {17, 35, "└─────────┘"},
};
// clang-format on
// clang-format off
constexpr Area kFillCopyAreas[] = {
    {9, 24, 1, 52, kBand},
    {12, 53, 1, 22, kBody}, {13, 53, 1, 9, kBody}, {13, 66, 1, 9, kBody},
    {16, 36, 1, 9, kInput},
    {9, 77, 11, 2, kShadow}, {19, 25, 1, 54, kShadow},
    {8, 77, 1, 3, kDesktop}, {9, 79, 11, 1, kDesktop}, {19, 23, 1, 2, kDesktop}, {19, 79, 1, 1, kDesktop},
};
// clang-format on

// ---------------------------------------------------------------- screen 13
// clang-format off
constexpr Text kBackgroundTexts[] = {
    {4, 8, "                                                                 "},
    {7, 11, "Original Value"}, {7, 32, "Date Purchased"}, {7, 59, "Odometer"},
    {8, 11, "┌────────────┐"}, {9, 11, "│            │"}, {10, 11, "└────────────┘"},
    {8, 29, "┌───────────┬──────┐"}, {9, 29, "│           │      │"}, {10, 29, "└───────────┴──────┘"},
    {8, 57, "┌───────────┐"}, {9, 57, "│           │"}, {10, 57, "└───────────┘"},
    // The units: each cell between its arrows, its name one cell in.
    {12, 13, "Distance"}, {12, 35, "Fuel"}, {12, 52, "Economy"}, {12, 64, "Currency"},
    {13, 10, "◄            ►"}, {13, 27, "◄                  ►"}, {13, 50, "◄          ►"}, {13, 65, "◄     ►"},
    // The note box whose inside the notes fill; their rule meets row 18.
    {16, 14, "╔"}, {16, 67, "╗"},
    {17, 14, "║"}, {17, 67, "║"}, {18, 14, "╟"}, {18, 67, "╢"}, {19, 14, "║"}, {19, 67, "║"},
    {20, 14, "║"}, {20, 67, "║"}, {21, 14, "║"}, {21, 67, "║"}, {22, 14, "║"}, {22, 67, "║"},
    {23, 14, "╚"}, {23, 67, "╝"},
    {25, 1, " Tab=Next field    Shift-Tab=Previous field    F6=Depreciation    F10=Main Menu "},
};
// clang-format on
// clang-format off
constexpr Area kBackgroundAreas[] = {
    {1, 1, 1, 80, kStatus},
    {3, 6, 1, 69, kBand},
    {4, 8, 1, 65, kLabel},
    {8, 11, 3, 14, kBody}, {8, 29, 3, 20, kBody}, {8, 57, 3, 13, kBody},
    {12, 13, 1, 8, kLabel}, {12, 35, 1, 4, kLabel}, {12, 52, 1, 7, kLabel}, {12, 64, 1, 8, kLabel},
    {13, 11, 1, 12, kBody}, {13, 28, 1, 18, kBody}, {13, 51, 1, 10, kBody}, {13, 66, 1, 5, kBody},
    {17, 15, 6, 52, kBody},
    {25, 2, 1, 3, kKeyName}, {25, 20, 1, 9, kKeyName}, {25, 48, 1, 2, kKeyName}, {25, 67, 1, 3, kKeyName},
};
// clang-format on

// ---------------------------------------------------------------- screen 14
// The list box rows 2-23, columns 3-19, name k on row k + 2 from column 4.
// The editor saves row 3 (a list line with the list's shadow), row 24 (the
// hole: two desktop cells, then shadow) and rows 2 and 22-24 (the floating
// box), all columns 3-21, and floats a name through columns 23-41.
constexpr Text kCategoryTexts[] = {
    {2, 3, "╔═══════════════╗▒▒▒"},
    {3, 3, "║               ║▒▒▒"},
    {22, 3, "║               ║▒▒▒"},
    {23, 3, "╚═══════════════╝▒▒▒"},
    {24, 3, "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒"},
    {2, 22, "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒"},
    {24, 22, "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒"},
    {25, 1, " ↑↓=Move    Enter=Pick up or put down    ESC=Topics    F10=Main Menu            "},
};
// clang-format off
constexpr Area kCategoryAreas[] = {
    {1, 1, 1, 80, kStatus},
    {3, 4, 20, 15, kBody},
    {2, 3, 22, 1, kBody}, {2, 19, 22, 1, kBody},
    {3, 20, 21, 2, kShadow}, {24, 5, 1, 17, kShadow},
    {2, 20, 1, 2, kDesktop}, {24, 3, 1, 2, kDesktop},
    {2, 22, 23, 20, kDesktop},
    {25, 2, 1, 2, kKeyName}, {25, 13, 1, 5, kKeyName}, {25, 42, 1, 3, kKeyName}, {25, 56, 1, 3, kKeyName},
    {25, 4, 1, 9, kStatus},
};
// clang-format on

// ---------------------------------------------------------------- screen 15
constexpr Text kFillHintTexts[] = {
    {25, 1, " Press Enter to fill this range.  Press ESC to abort without filling. "},
};
// clang-format off
constexpr Area kFillHintAreas[] = {
    {25, 1, 1, 7, kStatus}, {25, 8, 1, 5, kKeyName}, {25, 41, 1, 3, kKeyName},
};
// clang-format on

// ---------------------------------------------------------------- screens 22-24
// Overlays at 6, 18 over the fuel grid; the pointer in the left edge stands
// on the row of the grid label the line explains.
// clang-format off
constexpr Text kFuelHelpOdometerTexts[] = {
    {7, 18, "◄ Odometer @EOM"},
};
// clang-format on
// clang-format off
constexpr Text kFuelHelpClassesTexts[] = {
    {11, 18, "◄ Commute"}, {12, 18, "◄ Business"}, {13, 18, "◄ Medical"}, {14, 18, "◄ Personal"},
    {16, 20, "F2"},
};
// clang-format on
// clang-format off
constexpr Text kFuelHelpGallonsTexts[] = {
    {9, 18, "◄ Miles Driven"}, {16, 18, "◄ Cost Per Mile"}, {19, 18, "◄ Gallons Used"},
    {21, 18, "◄ Miles/Gallon"},
};
// clang-format on
// clang-format off
constexpr Area kFuelHelpOdometerAreas[] = {
    {7, 18, 1, 1, kHelpWord}, {7, 20, 1, 13, kHelpWord},
    {7, 79, 18, 2, kShadow}, {24, 20, 1, 61, kShadow},
};
// clang-format on
// clang-format off
constexpr Area kFuelHelpClassesAreas[] = {
    {11, 18, 4, 1, kHelpWord}, {11, 20, 1, 7, kHelpWord}, {14, 20, 1, 8, kHelpWord},
    {7, 79, 18, 2, kShadow}, {24, 20, 1, 61, kShadow},
};
// clang-format on
// clang-format off
constexpr Area kFuelHelpGallonsAreas[] = {
    {9, 18, 1, 1, kHelpWord}, {16, 18, 1, 1, kHelpWord}, {19, 18, 1, 1, kHelpWord}, {21, 18, 1, 1, kHelpWord},
    {9, 20, 1, 12, kHelpWord}, {16, 20, 1, 13, kHelpWord}, {19, 20, 1, 12, kHelpWord}, {21, 20, 1, 12, kHelpWord},
    {7, 79, 18, 2, kShadow}, {24, 20, 1, 61, kShadow},
};
// clang-format on

// ---------------------------------------------------------------- screens 25-28
// Centred pages (image positions): in the key column the keys the grid's key
// table gives.
// clang-format off
constexpr Text kFuelFunctionKeysTexts[] = {
    {3, 3, "F1 "}, {4, 3, "F2 "}, {8, 3, "F3 "}, {11, 3, "F4 "}, {12, 3, "F6 "}, {13, 3, "F7 "},
    {14, 3, "F8 "}, {17, 3, "F10 "}, {18, 3, "ESC "},
};
// clang-format on
// clang-format off
constexpr Area kFuelFunctionKeysAreas[] = {
    {3, 3, 1, 2, kHelpWord}, {4, 3, 1, 2, kHelpWord}, {8, 3, 1, 2, kHelpWord}, {11, 3, 1, 2, kHelpWord},
    {12, 3, 1, 2, kHelpWord}, {13, 3, 1, 2, kHelpWord}, {14, 3, 1, 2, kHelpWord}, {17, 3, 1, 3, kHelpWord},
    {18, 3, 1, 3, kHelpWord},
};
// clang-format on
// clang-format off
constexpr Text kFuelMovementKeysTexts[] = {
    {3, 3, "↑ ↓ "}, {6, 3, "Home "}, {7, 3, "End "}, {8, 3, "← → "}, {10, 3, "Tab "}, {11, 3, "Shift-Tab "},
};
// clang-format on
// clang-format off
constexpr Area kFuelMovementKeysAreas[] = {
    {3, 3, 1, 3, kHelpWord}, {6, 3, 1, 4, kHelpWord}, {7, 3, 1, 3, kHelpWord}, {8, 3, 1, 3, kHelpWord},
    {10, 3, 1, 3, kHelpWord}, {11, 3, 1, 9, kHelpWord},
};
// clang-format on
// clang-format off
constexpr Text kExpenseFunctionKeysTexts[] = {
    {3, 3, "F1 "}, {4, 3, "F3 "}, {8, 3, "F4 "}, {9, 3, "F6 "}, {10, 3, "F7 "}, {11, 3, "F8 "},
    {14, 3, "F10 "}, {15, 3, "ESC "},
};
// clang-format on
// clang-format off
constexpr Area kExpenseFunctionKeysAreas[] = {
    {3, 3, 1, 2, kHelpWord}, {4, 3, 1, 2, kHelpWord}, {8, 3, 1, 2, kHelpWord}, {9, 3, 1, 2, kHelpWord},
    {10, 3, 1, 2, kHelpWord}, {11, 3, 1, 2, kHelpWord}, {14, 3, 1, 3, kHelpWord}, {15, 3, 1, 3, kHelpWord},
};
// clang-format on
// clang-format off
constexpr Text kExpenseEditingKeysTexts[] = {
    {3, 3, "↑ ↓ "}, {5, 3, "Home "}, {6, 3, "End "}, {7, 3, "PgUp "}, {8, 3, "PgDn "}, {9, 3, "← → "},
    {10, 3, "Tab "}, {11, 3, "Shift-Tab "},
};
// clang-format on
// clang-format off
constexpr Area kExpenseEditingKeysAreas[] = {
    {3, 3, 1, 3, kHelpWord}, {5, 3, 1, 4, kHelpWord}, {6, 3, 1, 3, kHelpWord}, {7, 3, 1, 4, kHelpWord},
    {8, 3, 1, 4, kHelpWord}, {9, 3, 1, 3, kHelpWord}, {10, 3, 1, 3, kHelpWord}, {11, 3, 1, 9, kHelpWord},
};
// clang-format on

// ---------------------------------------------------------------- screens 32-34
// Drawn at 17, 15 inside the note box of screen 13: a title band, then a rule
// that meets the box's junctions on row 18.
constexpr Text kNoteRule[] = {
    {18, 15, "────────────────────────────────────────────────────"},
};
constexpr Text kNotePriceTexts[] = {{17, 29, "About the Original Value"}, kNoteRule[0]};
constexpr Text kNoteDateTexts[] = {{17, 29, "About the Date Purchased"}, kNoteRule[0]};
constexpr Text kNoteOdometerTexts[] = {{17, 32, "About the Odometer"}, kNoteRule[0]};
constexpr Text kNoteDistanceTexts[] = {{17, 32, "About the Distance"}, kNoteRule[0]};
constexpr Text kNoteFuelTexts[] = {{17, 34, "About the Fuel"}, kNoteRule[0]};
constexpr Text kNoteEconomyTexts[] = {{17, 32, "About the Economy"}, kNoteRule[0]};
constexpr Text kNoteCurrencyTexts[] = {{17, 32, "About the Currency"}, kNoteRule[0]};
constexpr Area kNoteAreas[] = {{17, 15, 1, 52, kBand}, {18, 15, 5, 52, kBody}};

// clang-format off
constexpr ScreenLayout kLayouts[] = {
    {"expense grid", ScreenId::ExpenseGrid, 80, 25, 1, 1, kExpenseTexts, kExpenseAreas},
    {"fuel grid", ScreenId::FuelGrid, 80, 25, 1, 1, kFuelTexts, kFuelAreas},
    {"month-range box", ScreenId::RangeBox, 57, 11, 1, 1, kRangeTexts, kRangeAreas},
    {"month-range hint", ScreenId::RangeHint, 80, 1, 25, 1, kRangeHintTexts, kRangeHintAreas},
    {"fill box, copy or divide", ScreenId::FillDivide, 57, 14, 8, 23, kFillDivideTexts, kFillDivideAreas},
    {"fill box, copy", ScreenId::FillCopy, 57, 12, 8, 23, kFillCopyTexts, kFillCopyAreas},
    {"background information", ScreenId::BackgroundInfo, 80, 25, 1, 1, kBackgroundTexts, kBackgroundAreas},
    {"expense categories", ScreenId::CategoryEditor, 80, 25, 1, 1, kCategoryTexts, kCategoryAreas},
    {"fill hint", ScreenId::FillHint, 80, 1, 25, 1, kFillHintTexts, kFillHintAreas},
    {"help: odometer", ScreenId::HelpFuelOdometer, 63, 19, 6, 18, kFuelHelpOdometerTexts, kFuelHelpOdometerAreas},
    {"help: mileage classes", ScreenId::HelpFuelClasses, 63, 19, 6, 18, kFuelHelpClassesTexts, kFuelHelpClassesAreas},
    {"help: gallons used", ScreenId::HelpFuelGallons, 63, 19, 6, 18, kFuelHelpGallonsTexts, kFuelHelpGallonsAreas},
    {"help: fuel function keys", ScreenId::HelpFuelFunctionKeys, 57, 22, 1, 1, kFuelFunctionKeysTexts, kFuelFunctionKeysAreas},
    {"help: fuel movement keys", ScreenId::HelpFuelMovementKeys, 57, 17, 1, 1, kFuelMovementKeysTexts, kFuelMovementKeysAreas},
    {"help: expense function keys", ScreenId::HelpExpenseFunctionKeys, 57, 18, 1, 1, kExpenseFunctionKeysTexts, kExpenseFunctionKeysAreas},
    {"help: expense editing keys", ScreenId::HelpExpenseEditingKeys, 57, 19, 1, 1, kExpenseEditingKeysTexts, kExpenseEditingKeysAreas},
    {"help: filling a range", ScreenId::HelpFillRange, 54, 13, 8, 23, {}, {}},
    {"note: price", ScreenId::NotePrice, 52, 6, 17, 15, kNotePriceTexts, kNoteAreas},
    {"note: date", ScreenId::NoteDate, 52, 6, 17, 15, kNoteDateTexts, kNoteAreas},
    {"note: odometer", ScreenId::NoteOdometer, 52, 6, 17, 15, kNoteOdometerTexts, kNoteAreas},
    {"note: distance", ScreenId::NoteDistance, 52, 6, 17, 15, kNoteDistanceTexts, kNoteAreas},
    {"note: fuel", ScreenId::NoteFuel, 52, 6, 17, 15, kNoteFuelTexts, kNoteAreas},
    {"note: economy", ScreenId::NoteEconomy, 52, 6, 17, 15, kNoteEconomyTexts, kNoteAreas},
    {"note: currency", ScreenId::NoteCurrency, 52, 6, 17, 15, kNoteCurrencyTexts, kNoteAreas},
};
// clang-format on

TEST(EditingScreenLayout, ScreensHoldTheirTextsAndFieldsWhereTheCodeWrites) {
  for (const ScreenLayout& layout : kLayouts) {
    SCOPED_TRACE(layout.name);
    EXPECT_TRUE(HasSize(layout.screen, layout.width, layout.height));
    for (const Text& t : layout.texts) {
      EXPECT_TRUE(HasText({layout.screen, t.row - layout.row + 1, t.column - layout.column + 1, t.text}));
    }
    for (const Area& a : layout.areas) {
      EXPECT_TRUE(HasArea(
          {layout.screen, a.row - layout.row + 1, a.column - layout.column + 1, a.height, a.width, a.index}));
    }
  }
}

// Cells that the code relies on being copies of other cells: lines it
// repairs from one row of the image, and overlays whose margins must look
// like the screen beneath them. Positions are image positions.
struct SameCells {
  const char* why;
  ScreenId screen;
  int row;
  int column;
  ScreenId otherScreen;
  int otherRow;
  int otherColumn;
  int height;
  int width;
  bool attributes;  // false: only the characters must match
};

// clang-format off
constexpr SameCells kSameCells[] = {
    {"expense rows 6-18 are one repeated line", ScreenId::ExpenseGrid, 7, 3, ScreenId::ExpenseGrid, 6, 3, 12, 77, true},
    {"category list lines are one repeated line", ScreenId::CategoryEditor, 4, 3, ScreenId::CategoryEditor, 3, 3, 19, 19, true},
    {"the floating name's columns are plain desktop", ScreenId::CategoryEditor, 3, 22, ScreenId::CategoryEditor, 2, 22, 22, 20, true},
    {"odometer help: top corner shows the grid", ScreenId::HelpFuelOdometer, 1, 62, ScreenId::FuelGrid, 6, 79, 1, 2, true},
    {"odometer help: bottom corner shows the grid", ScreenId::HelpFuelOdometer, 19, 1, ScreenId::FuelGrid, 24, 18, 1, 2, true},
    {"odometer help: shadow darkens the grid", ScreenId::HelpFuelOdometer, 2, 62, ScreenId::FuelGrid, 7, 79, 18, 2, false},
    {"odometer help: shadow row darkens the grid", ScreenId::HelpFuelOdometer, 19, 3, ScreenId::FuelGrid, 24, 20, 1, 61, false},
    {"classes help: top corner shows the grid", ScreenId::HelpFuelClasses, 1, 62, ScreenId::FuelGrid, 6, 79, 1, 2, true},
    {"classes help: bottom corner shows the grid", ScreenId::HelpFuelClasses, 19, 1, ScreenId::FuelGrid, 24, 18, 1, 2, true},
    {"classes help: shadow darkens the grid", ScreenId::HelpFuelClasses, 2, 62, ScreenId::FuelGrid, 7, 79, 18, 2, false},
    {"gallons help: top corner shows the grid", ScreenId::HelpFuelGallons, 1, 62, ScreenId::FuelGrid, 6, 79, 1, 2, true},
    {"gallons help: bottom corner shows the grid", ScreenId::HelpFuelGallons, 19, 1, ScreenId::FuelGrid, 24, 18, 1, 2, true},
    {"gallons help: shadow row darkens the grid", ScreenId::HelpFuelGallons, 19, 3, ScreenId::FuelGrid, 24, 20, 1, 61, false},
};
// clang-format on

::testing::AssertionResult Matches(const SameCells& same) {
  const DecodedScreen first = DecodeBoth(same.screen);
  const DecodedScreen second = DecodeBoth(same.otherScreen);
  const std::pair<const ScreenImage*, const ScreenImage*> modes[] = {{&first.colour, &second.colour},
                                                                     {&first.mono, &second.mono}};
  for (const auto& [image, otherImage] : modes) {
    for (int r = 0; r < same.height; ++r) {
      for (int c = 0; c < same.width; ++c) {
        const int row = same.row + r, column = same.column + c;
        const int otherRow = same.otherRow + r, otherColumn = same.otherColumn + c;
        const Cell& cell = image->At(row, column);
        const Cell& other = otherImage->At(otherRow, otherColumn);
        if (cell.ch != other.ch || (same.attributes && cell.attr != other.attr)) {
          return ::testing::AssertionFailure()
                 << same.why << ": screen " << static_cast<int>(same.screen) << " row " << row << " column "
                 << column << " differs from screen " << static_cast<int>(same.otherScreen) << " row "
                 << otherRow << " column " << otherColumn << "\n  " << RowUtf8(*image, row) << "\n  "
                 << RowUtf8(*otherImage, otherRow);
        }
      }
    }
  }
  return ::testing::AssertionSuccess();
}

TEST(EditingScreenLayout, CellsTheCodeCopiesMatchTheirOriginals) {
  for (const SameCells& same : kSameCells) EXPECT_TRUE(Matches(same));
}

}  // namespace
}  // namespace vantrell::layout
