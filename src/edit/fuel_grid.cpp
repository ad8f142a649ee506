#include "edit/fuel_grid.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "context/status_line.h"
#include "context/topic.h"
#include "edit/fill_range.h"
#include "edit/month_grid.h"
#include "screen/drawing.h"
#include "screen/screen_library.h"
#include "terminal/key.h"
#include "ui/help_pager.h"
#include "ui/keyboard.h"
#include "ui/library_screen.h"
#include "ui/message_box.h"
#include "ui/number_field.h"
#include "vehicle/formatting.h"
#include "vehicle/recompute.h"
#include "vehicle/unit_names.h"

namespace vantrell {

namespace {

constexpr int kFirstColumnX = 20;
constexpr int kHeadingRow = 4;
// The labels' column, and the blank row above the only money, the cost per
// distance.
constexpr int kLabelColumn = 3;
constexpr int kCurrencyRow = 15;

// The editable rows, numbered as the fill and the help pages number them.
constexpr int kOdometerField = 1;
constexpr int kGallonsField = 6;

// One figure of a month column: where it stands, how it is laid out, and
// where its value comes from.
struct FigureRow {
  int row;
  int divisor;
  std::string_view mask;
  std::int32_t (*value)(const VehicleData&, MonthIndex);
};

const MonthRecord& Month(const VehicleData& vehicle, MonthIndex m) {
  return vehicle.months[static_cast<std::size_t>(m)];
}
const MonthTotals& Totals(const VehicleData& vehicle, MonthIndex m) {
  return vehicle.totals[static_cast<std::size_t>(m)];
}

constexpr FigureRow kOdometerRow{7, 10, kMilesMask,
                                 [](const VehicleData& v, MonthIndex m) { return Month(v, m).odometer; }};
constexpr FigureRow kMilesDrivenRow{
    9, 10, kMilesMask, [](const VehicleData& v, MonthIndex m) { return Totals(v, m).milesDriven; }};
constexpr FigureRow kCommuteRow{11, 10, kMilesMask,
                                [](const VehicleData& v, MonthIndex m) { return Month(v, m).classMiles[0]; }};
constexpr FigureRow kBusinessRow{
    12, 10, kMilesMask, [](const VehicleData& v, MonthIndex m) { return Month(v, m).classMiles[1]; }};
constexpr FigureRow kMedicalRow{13, 10, kMilesMask,
                                [](const VehicleData& v, MonthIndex m) { return Month(v, m).classMiles[2]; }};
constexpr FigureRow kPersonalRow{
    14, 10, kMilesMask, [](const VehicleData& v, MonthIndex m) { return Month(v, m).classMiles[3]; }};
constexpr FigureRow kCostPerMileRow{
    16, 100, kShortMoneyMask, [](const VehicleData& v, MonthIndex m) { return Totals(v, m).costPerMile; }};
constexpr FigureRow kGallonsRow{19, 1, kGallonsMask,
                                [](const VehicleData& v, MonthIndex m) { return Month(v, m).gallons; }};
constexpr FigureRow kMilesPerGallonRow{
    21, 10, kMilesMask, [](const VehicleData& v, MonthIndex m) { return Totals(v, m).milesPerGallon; }};

constexpr std::array<FigureRow, 9> kColumnRows = {kOdometerRow,    kMilesDrivenRow, kCommuteRow,
                                                  kBusinessRow,    kMedicalRow,     kPersonalRow,
                                                  kCostPerMileRow, kGallonsRow,     kMilesPerGallonRow};

// Field 1..6 to its row of the grid.
constexpr std::array<FigureRow, 6> kFieldRows = {kOdometerRow, kCommuteRow,  kBusinessRow,
                                                 kMedicalRow,  kPersonalRow, kGallonsRow};

constexpr KeySet kExitKeys{
    ScanCode::Esc,  ScanCode::Tab,      ScanCode::Enter,    ScanCode::F1,       ScanCode::F2,  ScanCode::F3,
    ScanCode::F4,   ScanCode::F6,       ScanCode::F7,       ScanCode::F8,       ScanCode::F10, ScanCode::Home,
    ScanCode::Up,   ScanCode::PgUp,     ScanCode::Left,     ScanCode::Right,    ScanCode::End, ScanCode::Down,
    ScanCode::PgDn, ScanCode::ShiftTab, ScanCode::CtrlLeft, ScanCode::CtrlRight};

constexpr std::array<HelpPage, 5> kHelpPages = {{
    {ScreenId::HelpFuelOdometer, 6, 18, 0},
    {ScreenId::HelpFuelClasses, 6, 18, 0},
    {ScreenId::HelpFuelGallons, 6, 18, 0},
    {ScreenId::HelpFuelFunctionKeys, 0, 0, 1},
    {ScreenId::HelpFuelMovementKeys, 0, 0, 1},
}};

constexpr std::string_view kOnlyOdometerAndMiles = "You can only calculate the odometer and mileage fields.";
constexpr std::string_view kClassesExceedMiles =
    "Total of mileage classes already exceeds number of miles driven.";

// The value field f (1 odometer, 2..5 the classes, 6 gallons) holds in a month.
std::int32_t& FieldValue(VehicleData& vehicle, MonthIndex m, int field) {
  return vehicle.months[static_cast<std::size_t>(m)].Value(field - 1);
}

class FuelGridScreen {
 public:
  explicit FuelGridScreen(App& app) : app_(app), vehicle_(app.vehicle), console_(app.console) {}

  // The steps RunMonthGrid and ActOnGridKey take.
  void DrawScreen();
  void DrawWholeGrid();
  void EditCursorCell(ScanCode& key);
  bool ActOnKey(ScanCode key);
  void FillRange() {
    FillFuelRange(console_, vehicle_, gridImage_, field_, [this] { DrawWholeGrid(); });
  }
  void ClearCursorCell() {
    FieldValue(vehicle_, vehicle_.gridCursorMonth, field_) = NO_VALUE;
    FuelMonthChanged();
  }
  void ClearMonth();

 private:
  Screen& screen() { return console_.screen; }
  int CursorX() const { return WindowColumnX(vehicle_, kFirstColumnX, vehicle_.gridCursorMonth); }

  void DrawColumn(MonthIndex m);
  void CursorMonthChanged();
  void FuelMonthChanged();
  void CalculateMileage();

  App& app_;
  VehicleData& vehicle_;
  Console& console_;
  // The grid as first drawn; the range fill puts parts of it back.
  ScreenImage gridImage_;
  int field_ = kOdometerField;
};

void FuelGridScreen::DrawScreen() {
  DecodeScreen(console_, ScreenId::FuelGrid, gridImage_);
  NameGridCurrency(gridImage_, kCurrencyRow, kLabelColumn, vehicle_.units);
  CopyStatusRow(app_.statusRow, gridImage_);
  DrawImage(screen(), 1, 1, gridImage_);
}

void FuelGridScreen::DrawColumn(MonthIndex m) {
  const int x = WindowColumnX(vehicle_, kFirstColumnX, m);
  WriteText(screen(), kHeadingRow, x, ShortMonthText(m));
  for (const FigureRow& figure : kColumnRows)
    WriteText(screen(), figure.row, x, FormatNumber(figure.value(vehicle_, m), figure.divisor, figure.mask));
}

void FuelGridScreen::DrawWholeGrid() {
  for (MonthIndex m = vehicle_.gridFirstMonth; m <= LastWindowMonth(vehicle_); ++m) DrawColumn(m);
}

void FuelGridScreen::EditCursorCell(ScanCode& key) {
  const FigureRow& figure = kFieldRows[static_cast<std::size_t>(field_ - 1)];
  bool changed = false;
  NumberCell(console_, figure.row, CursorX(), FieldValue(vehicle_, vehicle_.gridCursorMonth, field_),
             figure.divisor, figure.mask, kExitKeys, key, changed, console_.scheme.attrCell,
             console_.scheme.attrCellEdit);
  if (!changed) return;
  if (field_ == kOdometerField)
    FuelMonthChanged();
  else
    CursorMonthChanged();
}

// A class or the gallons changed: only this month's figures can move. The
// whole column is written again, so the cell shows the value as stored.
void FuelGridScreen::CursorMonthChanged() {
  std::int32_t reading = NO_VALUE;
  RecomputeMonth(vehicle_, vehicle_.gridCursorMonth, reading);
  DrawColumn(vehicle_.gridCursorMonth);
  vehicle_.fileModified = true;
}

// The cursor month's odometer may have changed, and the next month with a
// reading is measured from it; the months between have no reading of their
// own and keep their figures.
void FuelGridScreen::FuelMonthChanged() {
  std::int32_t reading = NO_VALUE;
  RecomputeMonth(vehicle_, vehicle_.gridCursorMonth, reading);
  DrawColumn(vehicle_.gridCursorMonth);
  const MonthIndex next = NextReadingMonth(vehicle_, vehicle_.gridCursorMonth);
  if (next != NO_MONTH) {
    RecomputeMonth(vehicle_, next, reading);
    if (IsShownMonth(vehicle_, next)) DrawColumn(next);
  }
  vehicle_.fileModified = true;
}

// Works out the cursor field from the rest of the month: the odometer as the
// previous reading plus the miles of every class, or one class as the miles
// driven less the other classes.
void FuelGridScreen::CalculateMileage() {
  const std::uint8_t attr = console_.scheme.attrMessage;
  if (field_ == kGallonsField) {
    MessageBox(console_, kOnlyOdometerAndMiles, "", MessageMode::Acknowledge, attr);
    return;
  }
  const MonthIndex m = vehicle_.gridCursorMonth;
  MonthRecord& month = vehicle_.months[static_cast<std::size_t>(m)];
  const int cursorClass = field_ - 2;  // -1 on the odometer: every class counts
  std::int64_t otherMiles = 0;
  for (int c = 0; c < kClassCount; ++c)
    if (c != cursorClass && month.classMiles[static_cast<std::size_t>(c)] > 0)
      otherMiles += month.classMiles[static_cast<std::size_t>(c)];

  if (field_ == kOdometerField) {
    // With no earlier reading and the purchase odometer emptied there is
    // nothing to count from; a reading made up from a blank would be wrong.
    const std::int32_t previous = LookUpPreviousReading(vehicle_, m);
    if (previous < 0) {
      Beep(console_);
      return;
    }
    month.odometer = static_cast<std::int32_t>(std::min<std::int64_t>(previous + otherMiles, kClampedValue));
  } else {
    // Miles driven are never above the 32-bit range, so the leftover is not
    // either; blank miles (NO_VALUE) are below any sum and take the message.
    const std::int32_t milesDriven = Totals(vehicle_, m).milesDriven;
    std::int32_t& miles = month.classMiles[static_cast<std::size_t>(cursorClass)];
    if (milesDriven >= otherMiles) {
      miles = static_cast<std::int32_t>(milesDriven - otherMiles);
    } else {
      miles = NO_VALUE;
      MessageBox(console_, Reworded(kClassesExceedMiles, UnitWording(vehicle_.units)), "",
                 MessageMode::Acknowledge, attr);
    }
  }
  FuelMonthChanged();
}

void FuelGridScreen::ClearMonth() {
  const MonthIndex m = vehicle_.gridCursorMonth;
  const std::string question = "mileage entries for " + LongMonthText(m) + "?";
  if (!AskYesNo(console_, "Are you sure you want to clear the fuel and", question,
                console_.scheme.attrMessage))
    return;
  // The expenses of the month stay.
  for (int field = kOdometerField; field <= kGallonsField; ++field) FieldValue(vehicle_, m, field) = NO_VALUE;
  FuelMonthChanged();
}

// True when the key leaves the grid.
bool FuelGridScreen::ActOnKey(ScanCode key) {
  switch (key) {
    case ScanCode::Up:
      if (field_ > kOdometerField) --field_;
      return false;
    case ScanCode::Down:
    case ScanCode::Enter:
      if (field_ < kGallonsField) ++field_;
      return false;
    case ScanCode::Home: field_ = kOdometerField; return false;
    case ScanCode::End: field_ = kGallonsField; return false;
    case ScanCode::F1: ShowHelp(console_, kHelpPages); return false;
    case ScanCode::F2: CalculateMileage(); return false;
    // PgUp and PgDn have nothing to page here.
    default: return ActOnGridKey(vehicle_, *this, key);
  }
}

}  // namespace

ScanCode FuelGrid(App& app) {
  return RunGridTopic<FuelGridScreen>(app, Topic::FuelAndMileage, Topic::MonthlyExpenses);
}

}  // namespace vantrell
