#include "edit/fill_range.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "screen/drawing.h"
#include "screen/screen_library.h"
#include "terminal/key.h"
#include "ui/help_pager.h"
#include "ui/library_screen.h"
#include "ui/month_range_dialog.h"
#include "ui/number_field.h"
#include "vehicle/class_labels.h"
#include "vehicle/formatting.h"
#include "vehicle/recompute.h"
#include "vehicle/unit_names.h"

namespace vantrell {

namespace {

constexpr int kBoxRow = 8;
constexpr int kBoxColumn = 23;
constexpr int kHintRow = 25;
constexpr std::string_view kRangePrompt = "Specify a range of months to fill:";

constexpr int kRowLabelRow = 12;
constexpr int kMonthsRow = 13;
constexpr int kTextColumn = 53;
constexpr int kToMonthColumn = 66;
constexpr int kValueRow = 16;
constexpr int kActionColumn = 26;
constexpr int kSentenceColumn = 48;
constexpr int kValueColumn = 36;
constexpr int kGallonsValueColumn = 37;

constexpr int kGallonsField = 6;

// The part of the grid a fill dims and later puts back: the dimmed rows are
// top..top + height - 1, and rows top..24 come back from the grid image.
struct Backdrop {
  int top = 1;
  int left = 1;
  int height = 0;
};
constexpr Backdrop kExpenseBackdrop{5, 20, 20};
constexpr Backdrop kFuelBackdrop{6, 18, 18};

// The grid shows through a shade while the fill runs, with a shadow along
// its top and left edges so the box seems to float over it.
void DimGrid(Console& console, const Backdrop& backdrop) {
  Screen& screen = console.screen;
  const int width = Screen::kColumns - backdrop.left + 1;
  FillRect(screen, backdrop.top, backdrop.left, backdrop.height, width, console.scheme.attrDesktop,
           kDesktopShade);
  SetAttr(screen, backdrop.top, backdrop.left, 1, width, console.scheme.attrShadow);
  SetAttr(screen, backdrop.top + 1, backdrop.left, backdrop.height - 1, 2, console.scheme.attrShadow);
}

void PutGridBack(Console& console, const Backdrop& backdrop, const ScreenImage& gridImage,
                 const std::function<void()>& drawWholeGrid) {
  Screen& screen = console.screen;
  RestoreRect(screen, backdrop.top, backdrop.left, kHintRow - backdrop.top,
              Screen::kColumns - backdrop.left + 1, gridImage);
  drawWholeGrid();
  RestoreRect(screen, kHintRow, 1, 1, Screen::kColumns, gridImage);
}

// True when the user chose a range; From and To start on the cursor month.
bool AskRange(Console& console, const VehicleData& vehicle, MonthIndex& from, MonthIndex& to) {
  from = vehicle.gridCursorMonth;
  to = vehicle.gridCursorMonth;
  ScanCode key = ScanCode::None;
  SelectMonthRange(console, kBoxRow, kBoxColumn, kRangePrompt, from, to, key, vehicle.currentMonth);
  return key == ScanCode::Enter;
}

void ShowFillBox(Console& console, ScreenId boxScreen, std::string_view rowLabel, MonthIndex from,
                 MonthIndex to) {
  Screen& screen = console.screen;
  ScreenImage box;
  DecodeScreen(console, boxScreen, box);
  DrawImage(screen, kBoxRow, kBoxColumn, box);
  ScreenImage hint;
  DecodeScreen(console, ScreenId::FillHint, hint);
  DrawImage(screen, kHintRow, 1, hint);
  WriteText(screen, kRowLabelRow, kTextColumn, rowLabel);
  WriteText(screen, kMonthsRow, kTextColumn, ShortMonthText(from));
  WriteText(screen, kMonthsRow, kToMonthColumn, ShortMonthText(to));
}

void ShowFillHelp(Console& console) {
  ShowHelpPage(console, kBoxRow, kBoxColumn, 0, ScreenId::HelpFillRange);
}

void WriteAction(Screen& screen, bool divide) {
  // Both pairs are as long as each other, so each overwrites the other.
  WriteText(screen, kValueRow, kActionColumn, divide ? "Divide" : "  Copy");
  WriteText(screen, kValueRow, kSentenceColumn,
            divide ? "evenly over the range. " : "to each month in range.");
}

// Reads the fill value; Tab and Shift-Tab switch between copying and dividing.
// False when the user gave up with Esc.
bool AskExpenseValue(Console& console, std::int32_t& value, bool& divide) {
  static constexpr KeySet kExitKeys{ScanCode::Esc, ScanCode::Tab, ScanCode::Enter, ScanCode::F1,
                                    ScanCode::ShiftTab};
  ScanCode key = ScanCode::None;
  do {
    WriteAction(console.screen, divide);
    bool changed = false;
    NumberCell(console, kValueRow, kValueColumn, value, 100, kShortMoneyMask, kExitKeys, key, changed,
               console.scheme.attrMenu, console.scheme.attrMenuBar);
    if (key == ScanCode::Tab || key == ScanCode::ShiftTab) divide = !divide;
    if (key == ScanCode::F1) ShowFillHelp(console);
  } while (key != ScanCode::Enter && key != ScanCode::Esc);
  return key == ScanCode::Enter;
}

// Where a fuel and mileage field's value sits in the month record, and how it
// is shown in the box.
struct FuelFieldLayout {
  int column = kValueColumn;
  int divisor = 10;
  std::string_view mask = kMilesMask;
};

FuelFieldLayout LayoutOf(int field) {
  if (field == kGallonsField) return FuelFieldLayout{kGallonsValueColumn, 1, kGallonsMask};
  return FuelFieldLayout{};
}

// The field's name in the box, in the words of the vehicle's units
// ("Commute Km", "Litres Used").
std::string FuelRowLabel(int field, const VehicleUnits& units) {
  const std::string label =
      field == kGallonsField ? std::string("Gallons Used")
                             : std::string(kClassLabels.at(static_cast<std::size_t>(field - 1))) + " Miles";
  return Reworded(label, UnitWording(units));
}

bool AskFuelValue(Console& console, int field, std::int32_t& value) {
  static constexpr KeySet kExitKeys{ScanCode::Esc, ScanCode::Enter, ScanCode::F1};
  const FuelFieldLayout layout = LayoutOf(field);
  ScanCode key = ScanCode::None;
  do {
    bool changed = false;
    NumberCell(console, kValueRow, layout.column, value, layout.divisor, layout.mask, kExitKeys, key, changed,
               console.scheme.attrMenu, console.scheme.attrMenuBar);
    if (key == ScanCode::F1) ShowFillHelp(console);
  } while (key != ScanCode::Enter && key != ScanCode::Esc);
  return key == ScanCode::Enter;
}

// Copies value into every month, or shares it out so that the months add up
// to it exactly: the first (value mod n) months take one cent more. A blank
// value is copied either way and clears the range.
void StoreExpense(VehicleData& vehicle, int category, MonthIndex from, MonthIndex to, std::int32_t value,
                  bool divide) {
  const int months = to - from + 1;
  std::int32_t share = value;
  std::int32_t remainder = 0;
  if (divide && value >= 0) {
    share = value / months;
    remainder = value % months;
  }
  const auto index = static_cast<std::size_t>(category - 1);
  std::int32_t reading = NO_VALUE;
  for (int m = from; m <= to; ++m) {
    std::int32_t& cell = vehicle.months[static_cast<std::size_t>(m)].expense.at(index);
    cell = share;
    if (remainder > 0) {
      ++cell;
      --remainder;
    }
    RecomputeMonth(vehicle, static_cast<MonthIndex>(m), reading);
  }
}

void StoreFuel(VehicleData& vehicle, int field, MonthIndex from, MonthIndex to, std::int32_t value) {
  std::int32_t reading = NO_VALUE;
  for (int m = from; m <= to; ++m) {
    vehicle.months[static_cast<std::size_t>(m)].Value(field - 1) = value;
    RecomputeMonth(vehicle, static_cast<MonthIndex>(m), reading);
  }
  // The next month with a reading is measured from the range's last reading,
  // whether or not the grid shows it.
  if (const MonthIndex next = NextReadingMonth(vehicle, to); next != NO_MONTH)
    RecomputeMonth(vehicle, next, reading);
}

}  // namespace

void FillExpenseRange(Console& console, VehicleData& vehicle, const ScreenImage& gridImage, int category,
                      const std::function<void()>& drawWholeGrid) {
  DimGrid(console, kExpenseBackdrop);
  MonthIndex from = 0;
  MonthIndex to = 0;
  if (AskRange(console, vehicle, from, to)) {
    const auto name = vehicle.categoryNames.at(static_cast<std::size_t>(category - 1)).Text();
    ShowFillBox(console, ScreenId::FillDivide, name, from, to);
    std::int32_t value = NO_VALUE;
    bool divide = false;
    if (AskExpenseValue(console, value, divide)) {
      StoreExpense(vehicle, category, from, to, value, divide);
      vehicle.fileModified = true;
    }
  }
  PutGridBack(console, kExpenseBackdrop, gridImage, drawWholeGrid);
}

void FillFuelRange(Console& console, VehicleData& vehicle, const ScreenImage& gridImage, int field,
                   const std::function<void()>& drawWholeGrid) {
  DimGrid(console, kFuelBackdrop);
  MonthIndex from = 0;
  MonthIndex to = 0;
  if (AskRange(console, vehicle, from, to)) {
    ShowFillBox(console, ScreenId::FillCopy, FuelRowLabel(field, vehicle.units), from, to);
    std::int32_t value = NO_VALUE;
    if (AskFuelValue(console, field, value)) {
      StoreFuel(vehicle, field, from, to, value);
      vehicle.fileModified = true;
    }
  }
  PutGridBack(console, kFuelBackdrop, gridImage, drawWholeGrid);
}

}  // namespace vantrell
