#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "vehicle/vehicle_data.h"
#include "vehicle/vehicle_units.h"

namespace vantrell {

// What one month of a vehicle adds to a comparison of vehicles: only the
// months with data are kept, so that thousands of vehicles of forty years
// each fit in memory while the range can still be chosen afterwards.
// The figures are in the vehicle's own units: distance in tenths of its
// distance unit, fuel in whole units of its fuel, money in hundredths of its
// currency.
struct MonthFigures {
  MonthIndex month = NO_MONTH;
  std::int32_t miles = 0;    // tenths, the month's distance driven (0 where none)
  std::int32_t gallons = 0;  // whole units of fuel (0 where none)
  std::int64_t cost = 0;     // hundredths, the month's whole expense (0 where none)
};

// A vehicle's months with data, oldest first, and the units they are in.
struct VehicleSeries {
  std::vector<MonthFigures> months;
  MonthIndex firstDataMonth = NO_MONTH;
  MonthIndex lastDataMonth = NO_MONTH;
  VehicleUnits units;
};

// The series of a vehicle whose totals are recomputed.
VehicleSeries SeriesOf(const VehicleData& vehicle);

// One row of the comparison: a vehicle's figures over a range of months, or
// the total of several in the same units. Sums are NO_VALUE where nothing
// was entered; rates come from the sums, as on the summary pages, and are
// NO_VALUE where their divisor is not above zero.
struct FleetFigures {
  int monthsWithData = 0;
  std::int64_t miles = NO_VALUE;           // tenths of the distance unit
  std::int64_t gallons = NO_VALUE;         // whole units of fuel
  std::int64_t cost = NO_VALUE;            // hundredths of the currency
  std::int64_t costPerMile = NO_VALUE;     // hundredths: cost * 10 / distance
  std::int64_t costPerDay = NO_VALUE;      // hundredths: cost / the range's days
  std::int64_t milesPerGallon = NO_VALUE;  // tenths of the economy unit (EconomyTenths)
  VehicleUnits units;
};

// The figures of one vehicle over first..last (inclusive).
FleetFigures FiguresOver(const VehicleSeries& series, MonthIndex first, MonthIndex last);

// The total row over first..last of vehicles that share their units (those
// of the first; the default units when there is none): the sums of their
// money, distance and fuel, the rates from those sums, and the months of the
// range in which any of them holds data. Figures in different units are
// never added together.
FleetFigures TotalOf(const std::vector<const VehicleSeries*>& series, MonthIndex first, MonthIndex last);

// The months with data in any of the series, as first and last; NO_MONTH
// both when none holds data.
struct FleetRange {
  MonthIndex first = NO_MONTH;
  MonthIndex last = NO_MONTH;
};
FleetRange DataRangeOf(const std::vector<const VehicleSeries*>& series);

}  // namespace vantrell
