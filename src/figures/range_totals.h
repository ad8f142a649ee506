#pragma once
#include <array>
#include <cstdint>

#include "vehicle/vehicle_data.h"

namespace vantrell {

// Positions of the derived figures of a month, in the order of MonthTotals.
inline constexpr int kTotalsValueCount = 5;
inline constexpr int kTotalExpensePosition = 0;
inline constexpr int kMilesDrivenPosition = 1;
inline constexpr int kCostPerMilePosition = 2;
inline constexpr int kCostPerDayPosition = 3;
inline constexpr int kMilesPerGallonPosition = 4;

// What the summary pages and the printed summaries show of a range of
// months. Values are NO_VALUE and months NO_MONTH where there is none.
//
// The sums and averages are held in 64 bits and add what the months really
// hold: the months of a range, each near the 32-bit limit, add up to far
// more than 32 bits hold, and a month's total expense, cost per day and cost
// per mile are taken before the clamp that fits them into the month's own
// cell (a month's twenty expenses may pass the limit together). A sum is
// shown exactly up to its mask's width (FormatNumber takes 64 bits and shows
// the overflow text beyond it), so shares and averages come from the true
// sums. The best and worst months' figures are those months' cells.
struct RangeTotals {
  // Per MonthRecord position (odometer, classMiles 1..4, gallons, expense
  // 1..20 at 5 + k): the sum of the entries above zero.
  std::array<std::int64_t, MonthRecord::kValueCount> fieldSum{};
  // Per MonthTotals position, the same.
  std::array<std::int64_t, kTotalsValueCount> totalSum{};
  // The matching sum divided by every month of the range, data or not.
  std::array<std::int32_t, MonthRecord::kValueCount> fieldAverage{};
  std::array<std::int64_t, kTotalsValueCount> totalAverage{};

  // Lowest and highest totalExpense; highest and lowest milesPerGallon. Ties
  // go to the earliest month.
  MonthIndex bestCostMonth = NO_MONTH;
  std::int32_t bestCost = NO_VALUE;
  MonthIndex worstCostMonth = NO_MONTH;
  std::int32_t worstCost = NO_VALUE;
  MonthIndex bestMpgMonth = NO_MONTH;
  std::int32_t bestMpg = NO_VALUE;
  MonthIndex worstMpgMonth = NO_MONTH;
  std::int32_t worstMpg = NO_VALUE;

  // totalSum[0] over the calendar days of the range, in cents a day: 0 when
  // the range holds no expense, NO_VALUE when the range holds no month.
  std::int64_t averageCostPerDay = NO_VALUE;
};

}  // namespace vantrell
