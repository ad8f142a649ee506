/*
 * Draws the depreciation schedule of the current vehicle once, then hands over to the key loop
 * shared by the summary pages. The title and the status row are changed in the decoded image,
 * while the price and the yearly rows are written straight to the screen on top of it. The figures
 * come from the schedule computation; here they are only formatted and placed.
 */
#include "summary/depreciation_page.h"

#include <array>
#include <string>
#include <string_view>

#include "context/status_line.h"
#include "context/topic.h"
#include "figures/depreciation.h"
#include "screen/drawing.h"
#include "screen/screen_library.h"
#include "summary/currency_title.h"
#include "summary/summary_pages.h"
#include "ui/help_pager.h"
#include "ui/library_screen.h"
#include "vehicle/formatting.h"

namespace vantrell {

namespace {

constexpr int kOriginalRow = 8;
constexpr int kPriceColumn = 30;
constexpr int kPurchaseMonthColumn = 63;  // inside the parentheses of "Original value ( )"
constexpr int kFirstYearRow = 10;         // then every other row down to 20
constexpr int kYearColumn = 6;
constexpr int kAmountColumn = 14;
constexpr int kAdjustedColumn = 30;
constexpr int kCommentColumn = 47;
// The title's room inside the frame.
constexpr int kTitleRow = 3;
constexpr int kTitleLeft = 4;
constexpr int kTitleRight = 77;

// About the schedule first, then the page all summaries share; both float
// centred with a shadow.
constexpr std::array<HelpPage, 2> kDepreciationHelp{HelpPage{ScreenId::HelpDepreciation, 0, 0, 1},
                                                    kSummaryHelp[0]};

std::string Money(std::int32_t cents) { return FormatNumber(cents, 100, kMoneyMask); }

void DrawDepreciation(App& app) {
  Screen& screen = app.console.screen;
  ScreenImage image;
  const VehicleUnits& units = app.vehicle.units;
  DecodeScreen(app.console, ScreenId::Depreciation, image);
  // Has to stand between decoding, which supplies the title, and DrawImage, since a later change
  // to the image would not reach the screen.
  ShowCurrencyInTitle(image, kTitleRow, kTitleLeft, kTitleRight, units);
  CopyStatusRow(app.statusRow, image);
  DrawImage(screen, 1, 1, image);

  const std::int32_t price = app.vehicle.purchasePrice;
  const MonthIndex purchased = app.vehicle.purchaseDate;
  // A price of zero has nothing to write off; it reads as not entered.
  if (price <= 0) {
    // The message takes the comment column of the original value's row, and the return leaves the
    // rest of the page as the art has it. A negative price ends here too, so the schedule is
    // computed for positive prices only.
    WriteText(screen, kOriginalRow, kCommentColumn, "Purchase price not entered.");
    return;
  }
  WriteText(screen, kOriginalRow, kPriceColumn, Money(price));
  WriteText(screen, kOriginalRow, kPurchaseMonthColumn, ShortMonthText(purchased));

  const DepreciationRows rows = DepreciationSchedule(app.vehicle);
  for (int i = 0; i < kDepreciationYears; ++i) {
    const DepreciationYear& row = rows[static_cast<std::size_t>(i)];
    const int screenRow = kFirstYearRow + 2 * i;
    WriteText(screen, screenRow, kYearColumn, ZeroPad(row.year, 4));
    WriteText(screen, screenRow, kAmountColumn, Money(row.amount));
    WriteText(screen, screenRow, kAdjustedColumn, Money(row.adjusted));
    // In a year within its limit the comment column keeps what the art shows.
    if (row.overLimit) WriteText(screen, screenRow, kCommentColumn, MacrsLimitText(row.limit));
  }
}

}  // namespace

ScanCode ShowDepreciationPage(App& app, const SummaryPrint& print) {
  DrawDepreciation(app);
  // Set before the keys are read, because F6 opens the topic held here.
  app.lastTopic = Topic::BackgroundInfo;
  // The page passes no key handler of its own, as it has nothing to scroll or select.
  return ReadSummaryPageKeys(app, kDepreciationHelp, print, nullptr);
}

}  // namespace vantrell
