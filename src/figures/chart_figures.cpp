/*
 * Turns a range of months of one vehicle into the figures a chart draws. The range is cut at
 * calendar boundaries into months, quarters or years, whichever first fits the column count. Each
 * period's totals then become one value through the same formula that later gives the range's
 * average. Best and worst are kept as indexes into the period list, so periods without data stay
 * in the list as gaps. The value axis scale and the command names of the measures are worked out
 * separately, without vehicle data.
 */
#include "figures/chart_figures.h"

#include <algorithm>
#include <array>

#include "figures/compute_range_totals.h"
#include "figures/range_totals.h"
#include "vehicle/economy.h"

namespace vantrell {

namespace {

constexpr int kMonthsOf(ChartPeriodKind kind) {
  switch (kind) {
    case ChartPeriodKind::Month: return 1;
    case ChartPeriodKind::Quarter: return 3;
    case ChartPeriodKind::Year: return 12;
  }
  return 1;
}

// Counts the calendar periods touched, not the length divided by the period: months 2..13 are 12
// months but touch 13 / 3 - 2 / 3 + 1 = 5 quarters.
int PeriodCount(MonthIndex first, MonthIndex last, ChartPeriodKind kind) {
  const int months = kMonthsOf(kind);
  return last / months - first / months + 1;
}

// The loops and divisions on month indexes rely on this check: a negative index would round
// towards zero and land in the wrong period.
bool HoldsMonths(MonthIndex first, MonthIndex last) {
  return first >= 0 && first <= last && last < kMonthCount;
}

// The measure's figure of a range's totals, by the rules of the summary
// pages: rates come from the range's own sums, never from averages, and
// the economy is worked out in the vehicle's units from its distance and
// fuel.
std::int64_t MeasureOf(const RangeTotals& totals, ChartMeasure measure, const VehicleUnits& units) {
  const std::int64_t cost = totals.totalSum[kTotalExpensePosition];
  const std::int64_t miles = totals.totalSum[kMilesDrivenPosition];
  const std::int64_t gallons = totals.fieldSum[MonthRecord::kGallonsPosition];
  switch (measure) {
    case ChartMeasure::Cost: return cost;
    case ChartMeasure::Miles: return miles;
    // Cents times 10 over tenths of a distance unit gives cents per unit, truncated: 4550 cents
    // over 1000 tenths is 45500 / 1000 = 45.
    case ChartMeasure::CostPerMile: return cost != NO_VALUE && miles > 0 ? cost * 10 / miles : NO_VALUE;
    case ChartMeasure::MilesPerGallon:
      return miles > 0 && gallons > 0 ? EconomyTenths(miles, gallons, units) : NO_VALUE;
  }
  return NO_VALUE;
}

struct MeasureName {
  ChartMeasure measure;
  std::string_view name;
};
// clang-format off
constexpr std::array<MeasureName, kChartMeasureCount> kMeasureNames{{
    {ChartMeasure::Cost,           "cost"},
    {ChartMeasure::CostPerMile,    "cost-per-mile"},
    {ChartMeasure::MilesPerGallon, "mpg"},
    {ChartMeasure::Miles,          "miles"},
}};
// clang-format on

}  // namespace

bool ChartMeasureIsMoney(ChartMeasure measure) {
  return measure == ChartMeasure::Cost || measure == ChartMeasure::CostPerMile;
}

bool HigherIsBetter(ChartMeasure measure, EconomyUnit economy) {
  // The economy unit decides, as everywhere: does a higher figure beat a lower one?
  if (measure == ChartMeasure::MilesPerGallon) return EconomyIsBetter(2, 1, economy);
  return measure == ChartMeasure::Miles;
}

// Months 1..24 in 10 columns: 24 months are too many, the 9 quarters touched fit, so Quarter is
// chosen.
ChartPeriodKind ChartPeriodKindFor(MonthIndex first, MonthIndex last, int columns) {
  if (!HoldsMonths(first, last)) return ChartPeriodKind::Month;
  if (PeriodCount(first, last, ChartPeriodKind::Month) <= columns) return ChartPeriodKind::Month;
  if (PeriodCount(first, last, ChartPeriodKind::Quarter) <= columns) return ChartPeriodKind::Quarter;
  return ChartPeriodKind::Year;
}

ChartFigures ComputeChartFigures(const VehicleData& vehicle, MonthIndex first, MonthIndex last,
                                 ChartMeasure measure, int columns) {
  ChartFigures figures;
  figures.measure = measure;
  figures.units = vehicle.units;
  figures.kind = ChartPeriodKindFor(first, last, columns);
  // An invalid range returns with measure, units and kind set, no periods, indexes of -1 and no
  // average.
  if (!HoldsMonths(first, last)) return figures;

  const int months = kMonthsOf(figures.kind);
  RangeTotals totals;
  std::int64_t bestValue = 0;
  std::int64_t worstValue = 0;
  int withData = 0;
  const bool higherBetter = HigherIsBetter(measure, vehicle.units.economy);
  // Steps to the next calendar boundary, not by a fixed length: quarters from month 4 start at 4,
  // 6, 9, so the first holds only months 4 and 5.
  for (int start = first; start <= last; start = (start / months + 1) * months) {
    ChartPeriod period;
    period.first = static_cast<MonthIndex>(start);
    period.last = static_cast<MonthIndex>(std::min<int>(last, (start / months + 1) * months - 1));
    ComputeRangeTotals(vehicle, period.first, period.last, totals);
    period.value = MeasureOf(totals, measure, vehicle.units);
    // Taken before the push below, so it is the position this period will have.
    const int index = static_cast<int>(figures.periods.size());
    if (period.value != NO_VALUE) {
      ++withData;
      const std::int64_t v = period.value;
      // Strict comparisons keep the earliest of equal periods.
      if (figures.best < 0 || (higherBetter ? v > bestValue : v < bestValue)) {
        figures.best = index;
        bestValue = v;
      }
      if (figures.worst < 0 || (higherBetter ? v < worstValue : v > worstValue)) {
        figures.worst = index;
        worstValue = v;
      }
    }
    figures.periods.push_back(period);
  }

  // Reuses totals for the whole range, so it must come after the loop.
  ComputeRangeTotals(vehicle, first, last, totals);
  const std::int64_t whole = MeasureOf(totals, measure, vehicle.units);
  if (whole == NO_VALUE || withData == 0) return figures;
  const bool isRate = measure == ChartMeasure::CostPerMile || measure == ChartMeasure::MilesPerGallon;
  // Months without data don't pull a cost or miles average down: 90000 cents with 9 of 12 months
  // filled gives 10000.
  figures.average = isRate ? whole : whole / withData;
  return figures;
}

ChartScale ChartScaleFor(std::int64_t maximum) {
  // For 130 the tops 10, 20, 50 and 100 are too low and 200 with 4 steps is returned. The power
  // ends at 10^18 at the latest, where five times it still fits in 64 bits.
  std::int64_t power = 10;
  for (;;) {
    if (maximum <= power) return ChartScale{power, 5};
    if (maximum <= 2 * power) return ChartScale{2 * power, 4};
    if (maximum <= 5 * power) return ChartScale{5 * power, 5};
    // A top past what 64 bits hold cannot be asked for by any sum of
    // 32-bit months; stop at the last round top that fits.
    if (power > INT64_MAX / 10) return ChartScale{5 * power, 5};
    power *= 10;
  }
}

std::string_view ChartMeasureName(ChartMeasure measure) {
  for (const MeasureName& entry : kMeasureNames)
    if (entry.measure == measure) return entry.name;
  return {};
}

// The match is exact, including letter case, and measure keeps its old value when false is
// returned.
bool ParseChartMeasure(std::string_view name, ChartMeasure& measure) {
  for (const MeasureName& entry : kMeasureNames) {
    if (entry.name == name) {
      measure = entry.measure;
      return true;
    }
  }
  return false;
}

}  // namespace vantrell
