#include "edit/expense_grid.h"

#include <array>
#include <string>
#include <string_view>

#include "context/status_line.h"
#include "context/topic.h"
#include "edit/fill_range.h"
#include "edit/month_grid.h"
#include "screen/cell.h"
#include "screen/drawing.h"
#include "screen/screen_library.h"
#include "terminal/key.h"
#include "ui/help_pager.h"
#include "ui/message_box.h"
#include "ui/number_field.h"
#include "vehicle/formatting.h"
#include "vehicle/recompute.h"
#include "ui/library_screen.h"

namespace vantrell {

namespace {

constexpr int kFirstColumnX = 21;
constexpr int kHeadingRow = 3;
constexpr int kTopRow = 6;
constexpr int kVisibleCategories = 13;
constexpr int kBottomRow = kTopRow + kVisibleCategories - 1;
constexpr int kLastTopCategory = kCategoryCount - kVisibleCategories + 1;
constexpr int kTotalRow = 20;
constexpr int kCostPerDayRow = 23;

constexpr int kNameColumn = 3;
// The blank row between the heading and the categories.
constexpr int kCurrencyRow = kTopRow - 1;
// The category rows are alike from the name to the right frame; scrolling
// moves this much of them.
constexpr int kRowsWidth = 79 - kNameColumn + 1;

// Amounts take ten places, shown and edited alike, so that the cell under
// the cursor shows what the column shows.
constexpr int kCents = 100;

constexpr KeySet kExitKeys{
    ScanCode::Esc,      ScanCode::Tab,      ScanCode::Enter,    ScanCode::F1,  ScanCode::F3,   ScanCode::F4,
    ScanCode::F6,       ScanCode::F7,       ScanCode::F8,       ScanCode::F10, ScanCode::Home, ScanCode::Up,
    ScanCode::PgUp,     ScanCode::Left,     ScanCode::Right,    ScanCode::End, ScanCode::Down, ScanCode::PgDn,
    ScanCode::ShiftTab, ScanCode::CtrlLeft, ScanCode::CtrlRight};

constexpr std::array<HelpPage, 2> kHelpPages = {{
    {ScreenId::HelpExpenseFunctionKeys, 0, 0, 1},
    {ScreenId::HelpExpenseEditingKeys, 0, 0, 1},
}};

std::string Amount(std::int32_t value) { return FormatNumber(value, kCents, kMoneyMask); }

class ExpenseGridScreen {
 public:
  explicit ExpenseGridScreen(App& app) : app_(app), vehicle_(app.vehicle), console_(app.console) {}

  // The steps RunMonthGrid and ActOnGridKey take.
  void DrawScreen();
  void DrawWholeGrid();
  void EditCursorCell(ScanCode& key);
  bool ActOnKey(ScanCode key);
  void FillRange() {
    FillExpenseRange(console_, vehicle_, gridImage_, category_, [this] { DrawWholeGrid(); });
  }
  void ClearCursorCell() {
    Expense(vehicle_.gridCursorMonth, category_) = NO_VALUE;
    CursorCellChanged();
  }
  void ClearMonth();

 private:
  Screen& screen() { return console_.screen; }
  int ColumnX(MonthIndex m) const { return WindowColumnX(vehicle_, kFirstColumnX, m); }
  int CursorX() const { return ColumnX(vehicle_.gridCursorMonth); }
  int CursorRow() const { return kTopRow + (category_ - top_); }
  int Bottom() const { return top_ + kVisibleCategories - 1; }
  std::int32_t& Expense(MonthIndex m, int category) {
    return vehicle_.months[static_cast<std::size_t>(m)].expense[static_cast<std::size_t>(category - 1)];
  }
  const MonthTotals& Totals(MonthIndex m) const { return vehicle_.totals[static_cast<std::size_t>(m)]; }

  void DrawCategoryRow(int row, int category);
  void DrawMonthTotals(MonthIndex m);
  void DrawColumn(MonthIndex m);
  void CursorCellChanged();
  void ScrollCategories(ScrollDirection direction);
  void ShowCategories(int top, int category);

  App& app_;
  VehicleData& vehicle_;
  Console& console_;
  // The grid as first drawn; scrolling and the range fill put parts of it
  // back to mend frames and colours.
  ScreenImage gridImage_;
  int top_ = 1;       // category on the top row
  int category_ = 1;  // category under the cursor
};

void ExpenseGridScreen::DrawScreen() {
  DecodeScreen(console_, ScreenId::ExpenseGrid, gridImage_);
  NameGridCurrency(gridImage_, kCurrencyRow, kNameColumn, vehicle_.units);
  CopyStatusRow(app_.statusRow, gridImage_);
  DrawImage(screen(), 1, 1, gridImage_);
}

void ExpenseGridScreen::DrawCategoryRow(int row, int category) {
  FillRect(screen(), row, kNameColumn, 1, kCategoryNameLength, KEEP_ATTR, ' ');
  WriteText(screen(), row, kNameColumn,
            vehicle_.categoryNames[static_cast<std::size_t>(category - 1)].Text());
  for (MonthIndex m = vehicle_.gridFirstMonth; m <= LastWindowMonth(vehicle_); ++m)
    WriteText(screen(), row, ColumnX(m), Amount(Expense(m, category)));
}

void ExpenseGridScreen::DrawMonthTotals(MonthIndex m) {
  WriteText(screen(), kTotalRow, ColumnX(m), Amount(Totals(m).totalExpense));
  WriteText(screen(), kCostPerDayRow, ColumnX(m), Amount(Totals(m).costPerDay));
}

void ExpenseGridScreen::DrawColumn(MonthIndex m) {
  const int x = ColumnX(m);
  WriteText(screen(), kHeadingRow, x + 1, ShortMonthText(m));
  for (int category = top_; category <= Bottom(); ++category)
    WriteText(screen(), kTopRow + (category - top_), x, Amount(Expense(m, category)));
  DrawMonthTotals(m);
}

void ExpenseGridScreen::DrawWholeGrid() {
  for (MonthIndex m = vehicle_.gridFirstMonth; m <= LastWindowMonth(vehicle_); ++m) {
    WriteText(screen(), kHeadingRow, ColumnX(m) + 1, ShortMonthText(m));
    DrawMonthTotals(m);
  }
  for (int category = top_; category <= Bottom(); ++category)
    DrawCategoryRow(kTopRow + (category - top_), category);
}

void ExpenseGridScreen::EditCursorCell(ScanCode& key) {
  bool changed = false;
  NumberCell(console_, CursorRow(), CursorX(), Expense(vehicle_.gridCursorMonth, category_), kCents,
             kMoneyMask, kExitKeys, key, changed, console_.scheme.attrCell, console_.scheme.attrCellEdit);
  if (changed) CursorCellChanged();
}

// An expense touches no month but its own: the cell is shown as stored, in
// its full width, with the month's total and cost per day.
void ExpenseGridScreen::CursorCellChanged() {
  vehicle_.fileModified = true;
  const MonthIndex m = vehicle_.gridCursorMonth;
  std::int32_t reading = NO_VALUE;
  RecomputeMonth(vehicle_, m, reading);
  WriteText(screen(), CursorRow(), CursorX(), Amount(Expense(m, category_)));
  DrawMonthTotals(m);
}

// Moves the category window one category with the display's scroll, drawing
// only the category that comes into view. The line the scroll opens is put
// back from the grid image first, so its frames and colours are whole.
void ExpenseGridScreen::ScrollCategories(ScrollDirection direction) {
  const int step = direction == ScrollDirection::Down ? -1 : 1;
  top_ += step;
  category_ += step;
  ScrollWindow(screen(), kTopRow, kNameColumn, kVisibleCategories, kRowsWidth, 1, direction,
               console_.scheme.attrCell);
  const int row = direction == ScrollDirection::Down ? kTopRow : kBottomRow;
  RestoreRect(screen(), row, kNameColumn, 1, kRowsWidth, gridImage_);
  DrawCategoryRow(row, direction == ScrollDirection::Down ? top_ : Bottom());
}

void ExpenseGridScreen::ShowCategories(int top, int category) {
  top_ = top;
  category_ = category;
  DrawWholeGrid();
}

void ExpenseGridScreen::ClearMonth() {
  const MonthIndex m = vehicle_.gridCursorMonth;
  const std::string question = "Are you sure you want to clear the expenses for " + LongMonthText(m) + "?";
  if (!AskYesNo(console_, question, "", console_.scheme.attrMessage)) return;
  // The odometer, mileage and gallons of the month stay.
  for (int category = 1; category <= kCategoryCount; ++category) Expense(m, category) = NO_VALUE;
  CursorCellChanged();
  DrawColumn(m);
}

// True when the key leaves the grid.
bool ExpenseGridScreen::ActOnKey(ScanCode key) {
  switch (key) {
    case ScanCode::Up:
      if (category_ > top_)
        --category_;
      else if (top_ > 1)
        ScrollCategories(ScrollDirection::Down);
      return false;
    case ScanCode::Down:
    case ScanCode::Enter:
      if (category_ < Bottom())
        ++category_;
      else if (Bottom() < kCategoryCount)
        ScrollCategories(ScrollDirection::Up);
      return false;
    case ScanCode::Home:
      if (category_ != top_)
        category_ = top_;
      else
        ShowCategories(1, 1);
      return false;
    case ScanCode::End:
      if (category_ != Bottom())
        category_ = Bottom();
      else if (Bottom() != kCategoryCount)
        ShowCategories(kLastTopCategory, kCategoryCount);
      return false;
    case ScanCode::PgUp: ShowCategories(1, category_ - top_ + 1); return false;
    case ScanCode::PgDn: ShowCategories(kLastTopCategory, kCategoryCount); return false;
    case ScanCode::F1: ShowHelp(console_, kHelpPages); return false;
    default: return ActOnGridKey(vehicle_, *this, key);
  }
}

}  // namespace

ScanCode ExpenseGrid(App& app) {
  return RunGridTopic<ExpenseGridScreen>(app, Topic::MonthlyExpenses, Topic::FuelAndMileage);
}

}  // namespace vantrell
