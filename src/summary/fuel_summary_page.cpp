#include "summary/fuel_summary_page.h"

#include <string>
#include <string_view>

#include "context/status_line.h"
#include "context/topic.h"
#include "figures/compute_range_totals.h"
#include "screen/drawing.h"
#include "screen/screen_library.h"
#include "summary/currency_title.h"
#include "summary/summary_pages.h"
#include "ui/library_screen.h"
#include "vehicle/economy.h"
#include "vehicle/formatting.h"
#include "vehicle/unit_names.h"

namespace vantrell {

namespace {

constexpr int kMilesDrivenRow = 9;
constexpr int kFirstClassRow = 10;  // commute; business, medical, personal below it
constexpr int kFuelRow = 15;
constexpr int kTotalColumn = 20;
constexpr int kShareColumn = 31;
constexpr int kAverageColumn = 38;
constexpr int kMpgRow = 17;
constexpr int kMpgColumn = 40;
constexpr int kCostPerMileRow = 19;
constexpr int kCostPerMileColumn = 39;

// The title's room inside the frame.
constexpr int kTitleRow = 3;
constexpr int kTitleLeft = 4;
constexpr int kTitleRight = 53;

// The insides of the two economy boxes; their titles are on these rows.
constexpr int kBoxInsideLeft = 59;
constexpr int kBoxInsideRight = 77;
constexpr int kBestTitleRow = 6;
constexpr int kWorstTitleRow = 15;

constexpr int kBoxLeft = 60;
constexpr int kBoxRight = 76;
constexpr int kBestValueRow = 8;
constexpr int kBestMonthRow = 9;
constexpr int kWorstValueRow = 17;
constexpr int kWorstMonthRow = 18;

// Miles are held in tenths, hence the scale of 10; economy figures are in tenths too and use the
// same function.
std::string Miles(std::int64_t tenths) { return FormatNumber(tenths, 10, kMilesMask); }

// The page counts classes from 0 and MonthRecord from 1, hence the added one. ClassRow takes the
// same index from 0, so class 0 lands in row 10.
std::size_t ClassPosition(int classIndex) {
  return static_cast<std::size_t>(MonthRecord::ClassPosition(classIndex + 1));
}

int ClassRow(int classIndex) { return kFirstClassRow + classIndex; }

// The economy of a month, in tenths of the vehicle's measure, with its
// symbol ("30.0 MPG", "7.8 L/100km"); the symbol alone when there is none.
void DrawEconomyBox(Screen& screen, const VehicleUnits& units, int valueRow, int monthRow,
                    std::int32_t economy, MonthIndex month) {
  WriteCentred(screen, valueRow, kBoxLeft, kBoxRight, KEEP_ATTR,
               TrimLeft(Miles(economy)) + " " + std::string(NamesOf(units).economyShort));
  WriteCentred(screen, monthRow, kBoxLeft, kBoxRight, KEEP_ATTR, LongMonthText(month));
}

void DrawFuelSummary(App& app) {
  Screen& screen = app.console.screen;
  const RangeTotals& totals = app.rangeTotals;
  ScreenImage image;
  const VehicleUnits& units = app.vehicle.units;
  DecodeScreen(app.console, ScreenId::FuelSummary, image);
  ShowCurrencyInTitle(image, kTitleRow, kTitleLeft, kTitleRight, units);
  // The boxes' titles name the measure ("Best L/100km"), longer or shorter
  // than the art's, and stand centred again.
  if (!units.IsDefault()) {
    for (int row : {kBestTitleRow, kWorstTitleRow})
      PutCentred(image, row, kBoxInsideLeft, kBoxInsideRight,
                 TextBetween(image, row, kBoxInsideLeft, kBoxInsideRight));
  }
  CopyStatusRow(app.statusRow, image);
  DrawImage(screen, 1, 1, image);

  const std::int64_t milesDriven = totals.totalSum[kMilesDrivenPosition];
  const std::int64_t gallons = totals.fieldSum[MonthRecord::kGallonsPosition];
  WriteText(screen, kMilesDrivenRow, kTotalColumn, Miles(milesDriven));
  for (int c = 0; c < kClassCount; ++c)
    WriteText(screen, ClassRow(c), kTotalColumn, Miles(totals.fieldSum[ClassPosition(c)]));
  WriteText(screen, kFuelRow, kTotalColumn, FormatNumber(gallons, 1, kGallonsMask));

  // Shares, cost per mile and economy all divide by the miles driven.
  if (milesDriven > 0) {
    // The classes are the miles the user entered, the whole is what the
    // odometer says, so the shares need not add up to 100.
    for (int c = 0; c < kClassCount; ++c) {
      const std::int64_t classMiles = totals.fieldSum[ClassPosition(c)];
      if (classMiles != NO_VALUE)
        WriteText(screen, ClassRow(c), kShareColumn,
                  FormatNumber(Percentage(classMiles, milesDriven), 10, kShareMask));
    }
    const std::int64_t expenses = totals.totalSum[kTotalExpensePosition];
    if (expenses != NO_VALUE)
      WriteText(screen, kCostPerMileRow, kCostPerMileColumn,
                WithCurrencySign(FormatNumber(expenses * 10 / milesDriven, 100, kDollarMask), units));
    // The range's economy is worked out from its totals, as a month's is
    // from the month's, never as an average of the months.
    if (gallons > 0)
      WriteText(screen, kMpgRow, kMpgColumn, Miles(EconomyTenths(milesDriven, gallons, units)));
  }

  WriteText(screen, kMilesDrivenRow, kAverageColumn, Miles(totals.totalAverage[kMilesDrivenPosition]));
  for (int c = 0; c < kClassCount; ++c)
    WriteText(screen, ClassRow(c), kAverageColumn, Miles(totals.fieldAverage[ClassPosition(c)]));
  WriteText(screen, kFuelRow, kAverageColumn,
            FormatNumber(totals.fieldAverage[MonthRecord::kGallonsPosition], 1, kGallonsMask));

  DrawEconomyBox(screen, units, kBestValueRow, kBestMonthRow, totals.bestMpg, totals.bestMpgMonth);
  DrawEconomyBox(screen, units, kWorstValueRow, kWorstMonthRow, totals.worstMpg, totals.worstMpgMonth);
}

}  // namespace

ScanCode ShowFuelSummaryPage(App& app, const SummaryPrint& print) {
  DrawFuelSummary(app);
  app.lastTopic = Topic::FuelAndMileage;
  return ReadSummaryPageKeys(app, kSummaryHelp, print, nullptr);
}

}  // namespace vantrell
