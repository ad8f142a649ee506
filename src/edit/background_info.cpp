#include "edit/background_info.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "context/status_line.h"
#include "context/topic.h"
#include "edit/unit_choices.h"
#include "screen/drawing.h"
#include "screen/screen_library.h"
#include "terminal/key.h"
#include "ui/field_editing.h"
#include "ui/keyboard.h"
#include "ui/library_screen.h"
#include "ui/message_box.h"
#include "ui/month_year_field.h"
#include "ui/number_field.h"
#include "vehicle/formatting.h"
#include "vehicle/recompute.h"
#include "vehicle/unit_conversion.h"
#include "vehicle/unit_names.h"

namespace vantrell {

namespace {

constexpr int kPromptRow = 4;
constexpr int kPromptLeft = 8;
constexpr int kPromptRight = 72;
constexpr int kNoteRow = 17;
constexpr int kNoteColumn = 15;

constexpr int kBoxTop = 8;
constexpr int kBoxHeight = 3;
constexpr int kValueRow = 9;
constexpr int kPriceBoxLeft = 11;
constexpr int kPriceBoxWidth = 14;
constexpr int kPriceColumn = 13;
constexpr int kDateBoxLeft = 29;
constexpr int kMonthNameColumn = 31;
constexpr int kYearColumn = 43;
constexpr int kOdometerBoxLeft = 57;
constexpr int kOdometerBoxWidth = 13;
constexpr int kOdometerColumn = 59;

constexpr KeySet kExitKeys{ScanCode::Esc, ScanCode::Tab,  ScanCode::Enter, ScanCode::F4,      ScanCode::F6,
                           ScanCode::F10, ScanCode::Left, ScanCode::Right, ScanCode::ShiftTab};
// In a unit Left and Right step the choice, so only these leave it.
constexpr KeySet kUnitExitKeys{ScanCode::Esc, ScanCode::Tab, ScanCode::Enter,   ScanCode::F4,
                               ScanCode::F6,  ScanCode::F10, ScanCode::ShiftTab};

enum class Field { Price = 1, Date, Odometer, Distance, Fuel, Economy, Currency };
constexpr int kFieldCount = 7;

// Each unit is a cell between its two arrows on the unit row; its name
// stands one cell in from either edge.
constexpr int kUnitRow = 13;
struct UnitCell {
  UnitChoice choice;
  int left;
  int width;
};
constexpr std::array<UnitCell, 4> kUnitCells = {{
    {UnitChoice::Distance, 11, 12},
    {UnitChoice::Fuel, 28, 18},
    {UnitChoice::Economy, 51, 10},
    {UnitChoice::Currency, 66, 5},
}};
constexpr std::size_t kCurrencyCodeLength = 3;

bool IsUnitField(Field field) { return static_cast<int>(field) >= static_cast<int>(Field::Distance); }

const UnitCell& CellOf(Field field) {
  return kUnitCells[static_cast<std::size_t>(field) - static_cast<std::size_t>(Field::Distance)];
}

// The units as the form shows them: they are given to the vehicle when the
// user leaves the units, so that a change of several of them is one change,
// asked about once.
struct ChosenUnits {
  VehicleUnits units;
  std::vector<std::string> currencies;
};

struct FieldText {
  std::string_view prompt;
  ScreenId noteScreen;
};
constexpr std::array<FieldText, kFieldCount> kFieldTexts = {{
    {"Enter the original purchase price of this vehicle:", ScreenId::NotePrice},
    {"Enter the date of purchase of this vehicle:", ScreenId::NoteDate},
    {"Enter the odometer value at the date of purchase:", ScreenId::NoteOdometer},
    {"Choose the unit of the odometer and the distances driven:", ScreenId::NoteDistance},
    {"Choose the unit the fuel bought is entered in:", ScreenId::NoteFuel},
    {"Choose how the fuel economy is shown:", ScreenId::NoteEconomy},
    {"Choose the currency of the amounts, or type its code:", ScreenId::NoteCurrency},
}};

void ShowFieldTexts(Console& console, Field field) {
  const FieldText& text = kFieldTexts[static_cast<std::size_t>(field) - 1];
  Screen& screen = console.screen;
  FillRect(screen, kPromptRow, kPromptLeft, 1, kPromptRight - kPromptLeft + 1, KEEP_ATTR, ' ');
  WriteCentred(screen, kPromptRow, kPromptLeft, kPromptRight, KEEP_ATTR, text.prompt);
  ScreenImage note;
  DecodeScreen(console, text.noteScreen, note);
  DrawImage(screen, kNoteRow, kNoteColumn, note);
}

// A number field shows itself only through the characters it writes; its
// whole box carries the highlight while it is edited.
void EditNumber(Console& console, int boxLeft, int boxWidth, int column, std::int32_t& value, int divisor,
                std::string_view mask, ScanCode& key, bool& fileModified) {
  Screen& screen = console.screen;
  SetAttr(screen, kBoxTop, boxLeft, kBoxHeight, boxWidth, console.scheme.attrMenuBar);
  bool changed = false;
  NumberCell(console, kValueRow, column, value, divisor, mask, kExitKeys, key, changed, KEEP_ATTR, KEEP_ATTR);
  if (changed) fileModified = true;
  SetAttr(screen, kBoxTop, boxLeft, kBoxHeight, boxWidth, console.scheme.attrMenu);
}

// The names of the units in their cells, centred; a currency code being typed
// stands in the currency's cell instead of the currency.
void DrawUnits(Screen& screen, const VehicleUnits& units, std::string_view typedCode = {}) {
  for (const UnitCell& cell : kUnitCells) {
    FillRect(screen, kUnitRow, cell.left + 1, 1, cell.width - 2, KEEP_ATTR, ' ');
    const bool typing = cell.choice == UnitChoice::Currency && !typedCode.empty();
    // Centred, so that a short name stands between its arrows rather than
    // after the first.
    WriteCentred(screen, kUnitRow, cell.left + 1, cell.left + cell.width - 2, KEEP_ATTR,
                 typing ? std::string(typedCode) : ChoiceName(units, cell.choice));
  }
}

bool IsLetter(std::uint8_t ch) { return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'); }

// A unit is stepped with Left and Right (or Down and Up) and stops at the
// ends of its list. The currency also takes a code typed as three letters;
// until the third, only letters and Backspace are taken.
void EditUnit(Console& console, const UnitCell& cell, ChosenUnits& chosen, ScanCode& key) {
  Screen& screen = console.screen;
  const FieldCursor shown(screen);
  SetAttr(screen, kUnitRow, cell.left, 1, cell.width, console.scheme.attrMenuBar);
  std::string typed;
  for (;;) {
    DrawUnits(screen, chosen.units, typed);
    const std::string name = typed.empty() ? ChoiceName(chosen.units, cell.choice) : typed;
    PlaceCursor(screen, kUnitRow, cell.left + 1 + static_cast<int>(name.size()));
    const Key pressed = GetKey(console);
    key = pressed.scan;
    if (cell.choice == UnitChoice::Currency && IsLetter(pressed.ch)) {
      typed += static_cast<char>(pressed.ch >= 'a' ? pressed.ch - 'a' + 'A' : pressed.ch);
      if (typed.size() == kCurrencyCodeLength) {
        chosen.units.currency = typed;
        if (std::find(chosen.currencies.begin(), chosen.currencies.end(), typed) == chosen.currencies.end()) {
          chosen.currencies.push_back(typed);
        }
        typed.clear();
      }
    } else if (!typed.empty()) {
      if (key == ScanCode::Backspace) {
        typed.pop_back();
      } else {
        Beep(console);
      }
    } else if (key == ScanCode::Left || key == ScanCode::Down || key == ScanCode::Right ||
               key == ScanCode::Up) {
      const int step = key == ScanCode::Left || key == ScanCode::Down ? -1 : 1;
      if (!StepUnit(chosen.units, cell.choice, step, chosen.currencies)) Beep(console);
    } else if (kUnitExitKeys.Contains(key)) {
      break;
    } else {
      Beep(console);
    }
  }
  SetAttr(screen, kUnitRow, cell.left, 1, cell.width, console.scheme.attrMenu);
}

// "Miles, US gallons": the units of the values that a change would touch.
std::string ValueUnitsText(const VehicleUnits& units, bool distance, bool fuel) {
  std::string text;
  if (distance) text += DistanceChoiceName(units.distance);
  if (fuel) {
    if (!text.empty()) text += ", ";
    text += FuelChoiceName(units.fuel);
  }
  return text;
}

// Gives the vehicle the units chosen. Where that changes what its stored
// distances or fuel mean, the user says first whether they are converted
// or keep their numbers (typed in the wrong unit), or keeps the old units;
// economy and currency are only ever a matter of showing.
void ApplyChosenUnits(App& app, ChosenUnits& chosen) {
  VehicleData& vehicle = app.vehicle;
  if (chosen.units == vehicle.units) return;
  const bool distance = chosen.units.distance != vehicle.units.distance;
  const bool fuel = chosen.units.fuel != vehicle.units.fuel;
  bool convert = false;
  if ((distance || fuel) && HasUnitValues(vehicle)) {
    const std::string values = distance && fuel ? "distances and fuel" : distance ? "distances" : "fuel";
    const char answer = AskOneOf(app.console,
                                 "Change from " + ValueUnitsText(vehicle.units, distance, fuel) + " to " +
                                     ValueUnitsText(chosen.units, distance, fuel) + "?",
                                 "C converts the " + values + ", K keeps their numbers.",
                                 "ESC leaves the units as they were.", "Press C, K or ESC:", "CK",
                                 app.console.scheme.attrMessage);
    if (answer == 0) {
      chosen.units = vehicle.units;
      DrawUnits(app.console.screen, chosen.units);
      return;
    }
    convert = answer == 'C';
  }
  ChangeVehicleUnits(vehicle, chosen.units, convert);
  WriteText(app.console.screen, kValueRow, kOdometerColumn,
            FormatNumber(vehicle.purchaseOdometer, 10, kMilesMask));
}

void EditField(App& app, Field field, ChosenUnits& chosen, ScanCode& key) {
  Console& console = app.console;
  VehicleData& vehicle = app.vehicle;
  ShowFieldTexts(console, field);
  switch (field) {
    case Field::Price:
      EditNumber(console, kPriceBoxLeft, kPriceBoxWidth, kPriceColumn, vehicle.purchasePrice, 100, kMoneyMask,
                 key, vehicle.fileModified);
      break;
    case Field::Date: {
      const MonthIndex before = vehicle.purchaseDate;
      // The form has no cancel: Esc leaves it with the date stepped to, as
      // it keeps a typed price.
      MonthYearField(console, kBoxTop, kDateBoxLeft, vehicle.purchaseDate, kExitKeys, key,
                     vehicle.currentMonth, EscapeRule::Keeps);
      if (vehicle.purchaseDate != before) vehicle.fileModified = true;
      break;
    }
    case Field::Odometer:
      EditNumber(console, kOdometerBoxLeft, kOdometerBoxWidth, kOdometerColumn, vehicle.purchaseOdometer, 10,
                 kMilesMask, key, vehicle.fileModified);
      break;
    case Field::Distance:
    case Field::Fuel:
    case Field::Economy:
    case Field::Currency: EditUnit(console, CellOf(field), chosen, key); break;
  }
}

Field NextField(Field field) {
  return static_cast<int>(field) == kFieldCount ? Field::Price
                                                : static_cast<Field>(static_cast<int>(field) + 1);
}

Field PreviousField(Field field) {
  return field == Field::Price ? static_cast<Field>(kFieldCount)
                               : static_cast<Field>(static_cast<int>(field) - 1);
}

void DrawForm(App& app) {
  Console& console = app.console;
  ScreenImage form;
  DecodeScreen(console, ScreenId::BackgroundInfo, form);
  CopyStatusRow(app.statusRow, form);
  DrawImage(console.screen, 1, 1, form);
  // The price is written by its field, which always opens first.
  const VehicleData& vehicle = app.vehicle;
  const MonthIndex date = vehicle.purchaseDate >= 0 && vehicle.purchaseDate < kMonthCount
                              ? vehicle.purchaseDate
                              : vehicle.currentMonth;
  WriteText(console.screen, kValueRow, kMonthNameColumn, LongMonthName(date % 12));
  WriteText(console.screen, kValueRow, kYearColumn, ZeroPad(kFirstYear + date / 12, 4));
  WriteText(console.screen, kValueRow, kOdometerColumn,
            FormatNumber(vehicle.purchaseOdometer, 10, kMilesMask));
  DrawUnits(console.screen, vehicle.units);
}

// Every month's miles can hang on the purchase odometer: the first reading
// is measured from it, and no reading below it gives miles. So the whole
// table is run through with the reading carried along; the grid window and
// the summary range stay where the user left them.
void RecomputeMiles(VehicleData& vehicle) {
  std::int32_t reading = NO_VALUE;
  for (int m = 0; m < kMonthCount; ++m) RecomputeMonth(vehicle, static_cast<MonthIndex>(m), reading);
}

}  // namespace

ScanCode BackgroundInfo(App& app) {
  DrawForm(app);
  ChosenUnits chosen{app.vehicle.units,
                     OfferedCurrencies(app.world.locale.currency, app.vehicle.units.currency)};
  Field field = Field::Price;
  ScanCode key = ScanCode::None;
  for (;;) {
    EditField(app, field, chosen, key);
    const bool leaving =
        key == ScanCode::Esc || key == ScanCode::F4 || key == ScanCode::F6 || key == ScanCode::F10;
    Field next = field;
    if (key == ScanCode::ShiftTab || key == ScanCode::Left) {
      next = PreviousField(field);
    } else if (key == ScanCode::Enter || key == ScanCode::Tab || key == ScanCode::Right) {
      next = NextField(field);
    }
    if (IsUnitField(field) && (leaving || !IsUnitField(next))) ApplyChosenUnits(app, chosen);
    if (leaving) break;
    field = next;
  }
  RecomputeMiles(app.vehicle);
  app.lastTopic = Topic::BackgroundInfo;
  return key;
}

}  // namespace vantrell
