#include "summary/expense_summary_page.h"

#include <array>
#include <string>
#include <string_view>

#include "context/status_line.h"
#include "context/topic.h"
#include "figures/compute_range_totals.h"
#include "screen/drawing.h"
#include "screen/screen_library.h"
#include "summary/currency_title.h"
#include "summary/summary_pages.h"
#include "terminal/key.h"
#include "ui/library_screen.h"
#include "vehicle/formatting.h"
#include "vehicle/unit_names.h"

namespace vantrell {

namespace {

// The list shows ten of the twenty categories; the top one is 1..11.
constexpr int kListTopRow = 8;
constexpr int kListRows = 10;
constexpr int kListBottomRow = kListTopRow + kListRows - 1;
// With twenty categories this is 20 - 10 + 1 = 11, the top at which the bottom row holds category
// 20.
constexpr int kLastTop = kCategoryCount - kListRows + 1;

constexpr int kNameColumn = 4;
constexpr int kTotalColumn = 21;
constexpr int kShareColumn = 32;
constexpr int kShareWidth = 5;
constexpr int kAverageColumn = 38;

// The list scrolls as three areas, one between each pair of vertical rules,
// so that the rules stay where they are.
struct ListArea {
  int column;
  int width;
};
// The totals' area starts one column early: a sum too wide for its mask
// grows into that blank.
constexpr std::array<ListArea, 3> kListAreas = {{{4, 15}, {20, 17}, {38, 16}}};

constexpr int kMonthlyCostRow = 19;
constexpr int kCostPerDayRow = 21;
constexpr int kCostPerDayColumn = 39;
// The blank column left of the totals, which a sum too wide for its mask
// may take; the averages and the cost per day have none.
constexpr std::size_t kTotalRoomLeft = 1;
// Where the page says that a figure lost its cents: left of "Average
// Cost/Day:", in the row below the monthly cost.
constexpr int kWholeDollarsRow = 21;
constexpr int kWholeDollarsColumn = 4;
constexpr std::string_view kWholeDollarsNote = "$: whole dollars";

// The title's room inside the frame.
constexpr int kTitleRow = 3;
constexpr int kTitleLeft = 4;
constexpr int kTitleRight = 53;

constexpr int kBoxLeft = 60;
constexpr int kBoxRight = 76;
constexpr int kBestAmountRow = 8;
constexpr int kBestMonthRow = 9;
constexpr int kWorstAmountRow = 17;
constexpr int kWorstMonthRow = 18;

std::string Money(std::int64_t cents) { return FormatNumber(cents, 100, kMoneyMask); }

// What the note says when a figure lost its cents: that the figures marked
// "$" are whole dollars, or, in a currency with a code, where whole amounts
// carry no sign, that the figures without cents are rounded ("Rounded to 1
// EUR"). Either fits left of "Average Cost/Day:".
std::string WholeAmountsNote(const VehicleUnits& units) {
  if (units.HasDollarSign()) return std::string(kWholeDollarsNote);
  return "Rounded to 1 " + units.currency;
}

// A sum or average written at column on its mask, or in whole units of its
// currency (FitSummaryMoney) reaching at most roomLeft columns further left.
bool WriteSummaryMoney(Screen& screen, const VehicleUnits& units, int row, int column, std::int64_t cents,
                       std::string_view mask, std::size_t roomLeft) {
  const SummaryMoney money = FitSummaryMoney(cents, mask, roomLeft, units);
  WriteText(screen, row, column - static_cast<int>(money.text.size() - mask.size()), money.text);
  return money.wholeDollars;
}

// Categories count from 1 here and in CategoryAverage; only the subscript into categoryNames takes
// one off.
std::int64_t CategorySum(const RangeTotals& totals, int category) {
  return totals.fieldSum[static_cast<std::size_t>(MonthRecord::CategoryPosition(category))];
}

std::int32_t CategoryAverage(const RangeTotals& totals, int category) {
  return totals.fieldAverage[static_cast<std::size_t>(MonthRecord::CategoryPosition(category))];
}

class ExpenseSummaryPage {
 public:
  explicit ExpenseSummaryPage(App& app) : app_(app), screen_(app.console.screen), units_(app.vehicle.units) {}

  void Draw() {
    ScreenImage image;
    DecodeScreen(app_.console, ScreenId::ExpenseSummary, image);
    ShowCurrencyInTitle(image, kTitleRow, kTitleLeft, kTitleRight, units_);
    CopyStatusRow(app_.statusRow, image);
    DrawImage(screen_, 1, 1, image);
    DrawFixedFields();
    top_ = 1;
    DrawList();
  }

  void OnKey(ScanCode scanCode) {
    switch (scanCode) {
      case ScanCode::Up:
        if (top_ == 1) return;
        ScrollList(ScrollDirection::Down);
        --top_;
        DrawRow(top_, kListTopRow);
        return;
      case ScanCode::Down:
        if (Bottom() == kCategoryCount) return;
        ScrollList(ScrollDirection::Up);
        ++top_;
        DrawRow(Bottom(), kListBottomRow);
        return;
      case ScanCode::Home:
        if (top_ == 1) return;
        top_ = 1;
        DrawList();
        return;
      case ScanCode::End:
        if (Bottom() == kCategoryCount) return;
        top_ = kLastTop;
        DrawList();
        return;
      default: return;
    }
  }

 private:
  int Bottom() const { return top_ + kListRows - 1; }

  void DrawFixedFields() {
    const RangeTotals& totals = app_.rangeTotals;
    bool whole = WriteSummaryMoney(screen_, units_, kMonthlyCostRow, kTotalColumn,
                                   totals.totalSum[kTotalExpensePosition], kMoneyMask, kTotalRoomLeft);
    whole |= WriteSummaryMoney(screen_, units_, kMonthlyCostRow, kAverageColumn,
                               totals.totalAverage[kTotalExpensePosition], kMoneyMask, 0);
    whole |= WriteSummaryMoney(screen_, units_, kCostPerDayRow, kCostPerDayColumn, totals.averageCostPerDay,
                               kShortMoneyMask, 0);
    // The list's figures, of every category and not only those shown, so
    // that the note stays while the list scrolls.
    for (int category = 1; category <= kCategoryCount; ++category) {
      whole |= !FitsMask(CategorySum(totals, category), 100, kMoneyMask) ||
               !FitsMask(CategoryAverage(totals, category), 100, kMoneyMask);
    }
    if (whole) WriteText(screen_, kWholeDollarsRow, kWholeDollarsColumn, WholeAmountsNote(units_));
    DrawMonthBox(kBestAmountRow, kBestMonthRow, totals.bestCost, totals.bestCostMonth);
    DrawMonthBox(kWorstAmountRow, kWorstMonthRow, totals.worstCost, totals.worstCostMonth);
  }

  void DrawMonthBox(int amountRow, int monthRow, std::int32_t cost, MonthIndex month) {
    // The dollar sign stands even without an amount, as the box has always
    // shown it; a code stands in the title instead.
    std::string amount = units_.HasDollarSign() ? "$" : "";
    amount += TrimLeft(Money(cost));
    WriteCentred(screen_, amountRow, kBoxLeft, kBoxRight, KEEP_ATTR, amount);
    WriteCentred(screen_, monthRow, kBoxLeft, kBoxRight, KEEP_ATTR, LongMonthText(month));
  }

  void DrawList() {
    for (int category = top_, row = kListTopRow; category <= kCategoryCount && row <= kListBottomRow;
         ++category, ++row)
      DrawRow(category, row);
  }

  void DrawRow(int category, int row) {
    const RangeTotals& totals = app_.rangeTotals;
    const std::int64_t sum = CategorySum(totals, category);
    FillRect(screen_, row, kNameColumn, 1, kCategoryNameLength, KEEP_ATTR, ' ');
    WriteText(screen_, row, kNameColumn,
              app_.vehicle.categoryNames[static_cast<std::size_t>(category - 1)].Text());
    FillRect(screen_, row, kTotalColumn - static_cast<int>(kTotalRoomLeft), 1,
             static_cast<int>(kTotalRoomLeft), KEEP_ATTR, ' ');
    WriteSummaryMoney(screen_, units_, row, kTotalColumn, sum, kMoneyMask, kTotalRoomLeft);
    // Without any expense in the range there is no whole to take shares of,
    // and the column keeps what the screen holds.
    const std::int64_t whole = totals.totalSum[kTotalExpensePosition];
    if (whole > 0) {
      if (sum == NO_VALUE)
        FillRect(screen_, row, kShareColumn, 1, kShareWidth, KEEP_ATTR, ' ');
      else
        WriteText(screen_, row, kShareColumn, FormatNumber(Percentage(sum, whole), 10, kShareMask));
    }
    WriteSummaryMoney(screen_, units_, row, kAverageColumn, CategoryAverage(totals, category), kMoneyMask, 0);
  }

  void ScrollList(ScrollDirection direction) {
    // Each area moves by the same single row, which keeps name, figures and average of a category
    // on one line.
    for (const ListArea& area : kListAreas)
      ScrollWindow(screen_, kListTopRow, area.column, kListRows, area.width, 1, direction,
                   app_.console.scheme.attrCell);
  }

  App& app_;
  Screen& screen_;
  const VehicleUnits& units_;
  int top_ = 1;
};

}  // namespace

ScanCode ShowExpenseSummaryPage(App& app, const SummaryPrint& print) {
  ExpenseSummaryPage page(app);
  page.Draw();
  const ScanCode key =
      ReadSummaryPageKeys(app, kSummaryHelp, print, [&page](ScanCode scanCode) { page.OnKey(scanCode); });
  app.lastTopic = Topic::MonthlyExpenses;
  return key;
}

}  // namespace vantrell
