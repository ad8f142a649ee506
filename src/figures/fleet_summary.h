#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "vehicle/vehicle_data.h"

namespace vantrell {

// What one month of a vehicle adds to a comparison of vehicles: only the
// months with data are kept, so that thousands of vehicles of forty years
// each fit in memory while the range can still be chosen afterwards.
struct MonthFigures {
  MonthIndex month = NO_MONTH;
  std::int32_t miles = 0;    // tenths, the month's miles driven (0 where none)
  std::int32_t gallons = 0;  // whole gallons (0 where none)
  std::int64_t cost = 0;     // cents, the month's whole expense (0 where none)
};

// A vehicle's months with data, oldest first.
struct VehicleSeries {
  std::vector<MonthFigures> months;
  MonthIndex firstDataMonth = NO_MONTH;
  MonthIndex lastDataMonth = NO_MONTH;
};

// The series of a vehicle whose totals are recomputed.
VehicleSeries SeriesOf(const VehicleData& vehicle);

// One row of the comparison: a vehicle's figures over a range of months, or
// the total of several. Sums are NO_VALUE where nothing was entered; rates
// come from the sums, as on the summary pages, and are NO_VALUE where their
// divisor is not above zero.
struct FleetFigures {
  int monthsWithData = 0;
  std::int64_t miles = NO_VALUE;           // tenths of a mile
  std::int64_t gallons = NO_VALUE;         // whole gallons
  std::int64_t cost = NO_VALUE;            // cents
  std::int64_t costPerMile = NO_VALUE;     // cents: cost * 10 / miles
  std::int64_t costPerDay = NO_VALUE;      // cents: cost / the range's days
  std::int64_t milesPerGallon = NO_VALUE;  // tenths: miles / gallons
};

// The figures of one vehicle over first..last (inclusive).
FleetFigures FiguresOver(const VehicleSeries& series, MonthIndex first, MonthIndex last);

// The total row over first..last of the vehicles given: the sums of their
// money, miles and gallons, the rates from those sums, and the months of the
// range in which any of them holds data.
FleetFigures TotalOf(const std::vector<const VehicleSeries*>& series, MonthIndex first, MonthIndex last);

// The months with data in any of the series, as first and last; NO_MONTH
// both when none holds data.
struct FleetRange {
  MonthIndex first = NO_MONTH;
  MonthIndex last = NO_MONTH;
};
FleetRange DataRangeOf(const std::vector<const VehicleSeries*>& series);

}  // namespace vantrell
