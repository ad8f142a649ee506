#include "figures/compute_range_totals.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "vehicle/economy.h"
#include "vehicle/recompute.h"

namespace vantrell {

namespace {

// Only entries above zero count, so a sum of the counted entries is above
// zero exactly when one counted; a sum without any is NO_VALUE.
std::int64_t Counted(std::int64_t entry) { return std::max<std::int64_t>(entry, 0); }
std::int64_t SumOrNone(std::int64_t sum) { return sum > 0 ? sum : NO_VALUE; }

// Adds each entered value of a month to the sum at its position.
void AddMonthValues(const MonthRecord& record, std::array<std::int64_t, MonthRecord::kValueCount>& sums) {
  const MonthValues values = ValuesOf(record);
  for (std::size_t p = 0; p < values.size(); ++p) sums[p] += Counted(values[p]);
}

// A sum over every month of the range, data or not.
std::int64_t Average(std::int64_t sum, std::int64_t months) {
  if (sum == NO_VALUE) return NO_VALUE;
  return sum / months;
}

// The derived figure at position p of month m as the month really has it.
// A money figure held as kClampedValue did not fit the month's cell; the
// month's own record then gives it whole.
std::int64_t ExactTotalsValue(const VehicleData& vehicle, MonthIndex m, int p) {
  const MonthTotals& monthTotals = vehicle.totals[static_cast<std::size_t>(m)];
  const std::int32_t held = TotalsValue(monthTotals, p);
  if (held != kClampedValue) return held;
  const MonthCosts costs =
      ComputeMonthCosts(vehicle.months[static_cast<std::size_t>(m)], m, monthTotals.milesDriven);
  switch (p) {
    case kTotalExpensePosition: return costs.totalExpense;
    case kCostPerDayPosition: return costs.costPerDay;
    case kCostPerMilePosition: return costs.costPerMile;
    default: return held;
  }
}

bool HoldsMonths(MonthIndex first, MonthIndex last) {
  return first >= 0 && first <= last && last < kMonthCount;
}

}  // namespace

std::int32_t TotalsValue(const MonthTotals& totals, int position) {
  switch (position) {
    case kTotalExpensePosition: return totals.totalExpense;
    case kMilesDrivenPosition: return totals.milesDriven;
    case kCostPerMilePosition: return totals.costPerMile;
    case kCostPerDayPosition: return totals.costPerDay;
    case kMilesPerGallonPosition: return totals.milesPerGallon;
    default: throw std::out_of_range("no such month totals position");
  }
}

void ComputeRangeTotals(const VehicleData& vehicle, MonthIndex first, MonthIndex last, RangeTotals& totals) {
  totals = RangeTotals{};
  totals.fieldSum.fill(NO_VALUE);
  totals.totalSum.fill(NO_VALUE);
  totals.fieldAverage.fill(NO_VALUE);
  totals.totalAverage.fill(NO_VALUE);
  // A range of no months (a cancelled report prompt on a vehicle without
  // data leaves -1..-1) must neither read outside the table nor divide by a
  // count of zero.
  if (!HoldsMonths(first, last)) return;

  std::array<std::int64_t, MonthRecord::kValueCount> fieldSums{};
  std::array<std::int64_t, kTotalsValueCount> totalSums{};
  std::int64_t days = 0;
  std::int64_t bestCost = NO_VALUE;
  std::int64_t worstCost = NO_VALUE;
  for (int m = first; m <= last; ++m) {
    const MonthRecord& record = vehicle.months[static_cast<std::size_t>(m)];
    const MonthTotals& monthTotals = vehicle.totals[static_cast<std::size_t>(m)];
    const MonthIndex month = static_cast<MonthIndex>(m);
    AddMonthValues(record, fieldSums);
    for (int p = 0; p < kTotalsValueCount; ++p) {
      totalSums[static_cast<std::size_t>(p)] += Counted(ExactTotalsValue(vehicle, month, p));
    }

    // Strict comparisons: a later month with the same figure never displaces
    // an earlier one. Months are told apart by what they hold; the figure
    // kept is the month's cell.
    const std::int64_t cost = ExactTotalsValue(vehicle, month, kTotalExpensePosition);
    if (cost >= 0 && (totals.bestCostMonth == NO_MONTH || cost < bestCost)) {
      bestCost = cost;
      totals.bestCost = monthTotals.totalExpense;
      totals.bestCostMonth = static_cast<MonthIndex>(m);
    }
    if (cost > worstCost) {
      worstCost = cost;
      totals.worstCost = monthTotals.totalExpense;
      totals.worstCostMonth = static_cast<MonthIndex>(m);
    }
    // Best is the most distance per fuel, or the least fuel per distance.
    const std::int32_t mpg = monthTotals.milesPerGallon;
    const EconomyUnit economy = vehicle.units.economy;
    if (mpg >= 0 && (totals.bestMpg < 0 || EconomyIsBetter(mpg, totals.bestMpg, economy))) {
      totals.bestMpg = mpg;
      totals.bestMpgMonth = static_cast<MonthIndex>(m);
    }
    if (mpg >= 0 && (totals.worstMpg < 0 || EconomyIsBetter(totals.worstMpg, mpg, economy))) {
      totals.worstMpg = mpg;
      totals.worstMpgMonth = static_cast<MonthIndex>(m);
    }
    days += DaysInMonth(static_cast<MonthIndex>(m));
  }

  for (std::size_t p = 0; p < fieldSums.size(); ++p) totals.fieldSum[p] = SumOrNone(fieldSums[p]);
  for (std::size_t p = 0; p < totalSums.size(); ++p) totals.totalSum[p] = SumOrNone(totalSums[p]);
  const std::int64_t months = last - first + 1;
  for (std::size_t p = 0; p < totals.fieldSum.size(); ++p) {
    // At most the largest entry, which fits 32 bits.
    totals.fieldAverage[p] = static_cast<std::int32_t>(Average(totals.fieldSum[p], months));
  }
  for (std::size_t p = 0; p < totals.totalSum.size(); ++p) {
    totals.totalAverage[p] = Average(totals.totalSum[p], months);
  }
  // A range without expenses gives 0 here, as the blank marker divided by
  // the days truncates to 0.
  const std::int64_t cost = totals.totalSum[kTotalExpensePosition];
  totals.averageCostPerDay = cost == NO_VALUE ? 0 : cost / days;
}

std::int64_t Percentage(std::int64_t part, std::int64_t whole) {
  if (part < 0 || whole <= 0) return NO_VALUE;
  return part * 1000 / whole;
}

}  // namespace vantrell
