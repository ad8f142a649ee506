#pragma once
#include <cstdint>

#include "system/clock.h"
#include "vehicle/vehicle_data.h"

namespace vantrell {

// Resets the vehicle to a new one: default category names, every value and
// total blank, no months with data, grid and summary range on currentMonth.
// Leaves the description, file name, directory and fileLoaded alone.
void InitNewVehicle(VehicleData& vehicle);

// 28 to 31.
int DaysInMonth(MonthIndex m);

// True when no value of month m is positive; true for a month outside the
// table.
bool MonthIsEmpty(const VehicleData& vehicle, MonthIndex m);

// Renews the totals of month m and the first and last month with data.
// previousReading is the odometer reading the month is measured from, or
// NO_VALUE to have it looked up; on return it is the reading the next month
// is measured from. A month outside the table is ignored.
//
// A month's expenses are summed in 64 bits. Figures that do not fit their
// 32-bit field are held as kClampedValue, which every mask shows as the
// overflow text; cost per day and cost per mile are worked out from the full
// sum, not from the clamped total.
//
// Until the user has chosen a summary range, the range follows the months
// with data (the current month while there are none), so that a new file's
// summaries show what has been typed.
void RecomputeMonth(VehicleData& vehicle, MonthIndex m, std::int32_t& previousReading);

// A month's money figures before they are fitted to their 32-bit fields:
// the twenty expenses of a month may add up past the limit, and a sum over a
// range must add what the month really holds. NO_VALUE where there is none.
struct MonthCosts {
  std::int64_t totalExpense = NO_VALUE;
  std::int64_t costPerDay = NO_VALUE;
  std::int64_t costPerMile = NO_VALUE;
};

// The costs of month m from its record and its miles driven (NO_VALUE when
// it has none): what RecomputeMonth stores, clamped.
MonthCosts ComputeMonthCosts(const MonthRecord& record, MonthIndex m, std::int32_t milesDriven);

// The reading month m is measured from when the caller has none: the latest
// entered odometer before it, else the odometer at purchase (which may be
// blank).
std::int32_t LookUpPreviousReading(const VehicleData& vehicle, MonthIndex m);

// The first month after m whose odometer is entered, or NO_MONTH. Its miles
// are measured from m's reading (or from the one m was measured from).
MonthIndex NextReadingMonth(const VehicleData& vehicle, MonthIndex m);

// Recomputes every month, then puts the grid window on the last month with
// data; an unchosen summary range is then the months with data.
void RecomputeAll(VehicleData& vehicle);

// Sets currentMonth (and gridFirstMonth) from a date. A date outside the
// months of the file format gives the nearest month of the range.
void ReadCurrentMonth(VehicleData& vehicle, const CalendarDate& today);

}  // namespace vantrell
