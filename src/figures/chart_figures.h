#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "vehicle/vehicle_data.h"

namespace vantrell {

// What a chart shows of each period.
enum class ChartMeasure { Cost, CostPerMile, MilesPerGallon, Miles };
inline constexpr int kChartMeasureCount = 4;

// How long a period of a chart is: a calendar month, quarter or year.
enum class ChartPeriodKind { Month, Quarter, Year };

// One period of a chart: its months (inside the range; the first and last
// period may hold part of a quarter or year) and the measure's figure, in
// the measure's own unit in the vehicle's units: cents (hundredths of the
// currency) for cost, cents a unit of distance for cost per mile, tenths of
// the economy unit (MPG, L/100 km or km/L) for mpg, tenths of the distance
// unit for miles. NO_VALUE for a period without the data the measure needs.
struct ChartPeriod {
  MonthIndex first = NO_MONTH;
  MonthIndex last = NO_MONTH;
  std::int64_t value = NO_VALUE;
};

struct ChartFigures {
  ChartMeasure measure = ChartMeasure::Cost;
  // The vehicle's units the figures are in, and that the plot names.
  VehicleUnits units;
  ChartPeriodKind kind = ChartPeriodKind::Month;
  std::vector<ChartPeriod> periods;
  // The range's own figure: its cost per mile and mpg as the fuel summary
  // page has them; for cost and miles, the range total over the periods
  // with data. NO_VALUE when no period has data.
  std::int64_t average = NO_VALUE;
  // Indexes into periods, -1 for none: lowest and highest cost and cost per
  // mile, the best and worst economy (the highest MPG or km/L, the lowest
  // L/100 km), most and fewest miles. Ties go to the earliest period.
  int best = -1;
  int worst = -1;
};

// The longest period that still lets the range's periods stand one to a
// column in columns: months, then quarters, then years (which may not all
// fit either; a plot then scrolls).
ChartPeriodKind ChartPeriodKindFor(MonthIndex first, MonthIndex last, int columns);

// The periods of months first..last (inclusive) and the measure's figure
// of each; the figures of a period are those of the range totals over its
// months. A range without months gives no periods.
ChartFigures ComputeChartFigures(const VehicleData& vehicle, MonthIndex first, MonthIndex last,
                                 ChartMeasure measure, int columns);

// Whether the measure's figures are money (cost, cost per mile).
bool ChartMeasureIsMoney(ChartMeasure measure);

// Whether a higher figure of the measure is the better one: miles, and
// economy unless it is fuel per distance (L/100 km).
bool HigherIsBetter(ChartMeasure measure, EconomyUnit economy);

// The value axis: from zero to top, labelled every top / steps.
struct ChartScale {
  std::int64_t top = 10;
  int steps = 5;
  friend bool operator==(const ChartScale&, const ChartScale&) = default;
};

// The smallest top of 1, 2 or 5 times a power of ten, at least 10 units,
// that is not below maximum; 5 steps for 1 and 5, 4 for 2.
ChartScale ChartScaleFor(std::int64_t maximum);

// The measure as a command names it (cost, cost-per-mile, mpg, miles), and
// back; false for a name that is none of them.
std::string_view ChartMeasureName(ChartMeasure measure);
bool ParseChartMeasure(std::string_view name, ChartMeasure& measure);

}  // namespace vantrell
