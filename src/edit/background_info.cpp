#include "edit/background_info.h"

#include <array>
#include <string_view>

#include "context/status_line.h"
#include "context/topic.h"
#include "screen/drawing.h"
#include "screen/screen_library.h"
#include "terminal/key.h"
#include "ui/month_year_field.h"
#include "ui/number_field.h"
#include "vehicle/formatting.h"
#include "vehicle/recompute.h"
#include "ui/library_screen.h"

namespace vantrell {

namespace {

constexpr int kPromptRow = 4;
constexpr int kPromptLeft = 8;
constexpr int kPromptRight = 72;
constexpr int kNoteRow = 16;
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

enum class Field { Price = 1, Date = 2, Odometer = 3 };

struct FieldText {
  std::string_view prompt;
  ScreenId noteScreen;
};
constexpr std::array<FieldText, 3> kFieldTexts = {{
    {"Enter the original purchase price of this vehicle:", ScreenId::NotePrice},
    {"Enter the date of purchase of this vehicle:", ScreenId::NoteDate},
    {"Enter the odometer value at the date of purchase:", ScreenId::NoteOdometer},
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

void EditField(App& app, Field field, ScanCode& key) {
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
  }
}

Field NextField(Field field) {
  return field == Field::Odometer ? Field::Price : static_cast<Field>(static_cast<int>(field) + 1);
}

Field PreviousField(Field field) {
  return field == Field::Price ? Field::Odometer : static_cast<Field>(static_cast<int>(field) - 1);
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
  Field field = Field::Price;
  ScanCode key = ScanCode::None;
  for (;;) {
    EditField(app, field, key);
    if (key == ScanCode::ShiftTab || key == ScanCode::Left) {
      field = PreviousField(field);
    } else if (key == ScanCode::Enter || key == ScanCode::Tab || key == ScanCode::Right) {
      field = NextField(field);
    } else if (key == ScanCode::Esc || key == ScanCode::F4 || key == ScanCode::F6 || key == ScanCode::F10) {
      break;
    }
  }
  RecomputeMiles(app.vehicle);
  app.lastTopic = Topic::BackgroundInfo;
  return key;
}

}  // namespace vantrell
