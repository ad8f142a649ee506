/*
 * Boils a vehicle down to one small entry per month with data, then adds such entries up over
 * whatever range is asked for. SeriesOf reads the vehicle's tables once; FiguresOver and TotalOf
 * work from the series alone. Both collect their sums first and then call SetRates, which derives
 * the rates from them.
 */
#include "figures/fleet_summary.h"

#include <algorithm>

#include "vehicle/economy.h"
#include "vehicle/recompute.h"

namespace vantrell {

namespace {

std::int64_t Counted(std::int64_t value) { return std::max<std::int64_t>(value, 0); }

// Adds a counted amount to a sum that stays NO_VALUE until something counts.
void AddTo(std::int64_t& sum, std::int64_t amount) {
  // Zero is skipped too, so a sum is either NO_VALUE or above zero, and SetRates can divide by one
  // without a test for zero.
  if (amount <= 0) return;
  sum = (sum == NO_VALUE ? 0 : sum) + amount;
}

std::int64_t DaysOf(MonthIndex first, MonthIndex last) {
  std::int64_t days = 0;
  for (int m = first; m <= last; ++m) days += DaysInMonth(static_cast<MonthIndex>(m));
  return days;
}

bool HoldsMonths(MonthIndex first, MonthIndex last) {
  return first >= 0 && first <= last && last < kMonthCount;
}

// The rates of a row whose sums are set.
void SetRates(FleetFigures& row, MonthIndex first, MonthIndex last) {
  // Cents times ten over tenths of distance: 5000 over 1000 (100.0 miles) gives 50 cents,
  // truncated.
  if (row.cost != NO_VALUE && row.miles != NO_VALUE) row.costPerMile = row.cost * 10 / row.miles;
  if (row.miles != NO_VALUE && row.gallons != NO_VALUE) {
    row.milesPerGallon = EconomyTenths(row.miles, row.gallons, row.units);
  }
  // A range outside the table keeps NO_VALUE here, though its sums may be set; an inverted one
  // would make DaysOf return 0 as the divisor. A valid range without expenses gives 0.
  if (HoldsMonths(first, last)) row.costPerDay = row.cost == NO_VALUE ? 0 : row.cost / DaysOf(first, last);
}

}  // namespace

VehicleSeries SeriesOf(const VehicleData& vehicle) {
  VehicleSeries series;
  series.firstDataMonth = vehicle.firstDataMonth;
  series.lastDataMonth = vehicle.lastDataMonth;
  series.units = vehicle.units;
  if (vehicle.firstDataMonth < 0) return series;
  for (int m = vehicle.firstDataMonth; m <= vehicle.lastDataMonth; ++m) {
    const auto month = static_cast<MonthIndex>(m);
    // FiguresOver counts entries as months with data, so an empty month inside the span must not
    // get one.
    if (MonthIsEmpty(vehicle, month)) continue;
    const MonthRecord& record = vehicle.months[static_cast<std::size_t>(m)];
    const MonthTotals& totals = vehicle.totals[static_cast<std::size_t>(m)];
    // The month's whole expense, even where it passes what its own cell
    // holds.
    const MonthCosts costs = ComputeMonthCosts(record, month, totals.milesDriven);
    series.months.push_back(MonthFigures{month, static_cast<std::int32_t>(Counted(totals.milesDriven)),
                                         static_cast<std::int32_t>(Counted(record.gallons)),
                                         Counted(costs.totalExpense)});
  }
  return series;
}

FleetFigures FiguresOver(const VehicleSeries& series, MonthIndex first, MonthIndex last) {
  FleetFigures row;
  row.units = series.units;
  for (const MonthFigures& month : series.months) {
    if (month.month < first || month.month > last) continue;
    ++row.monthsWithData;
    AddTo(row.miles, month.miles);
    AddTo(row.gallons, month.gallons);
    AddTo(row.cost, month.cost);
  }
  SetRates(row, first, last);
  return row;
}

FleetFigures TotalOf(const std::vector<const VehicleSeries*>& series, MonthIndex first, MonthIndex last) {
  FleetFigures total;
  if (!series.empty()) total.units = series.front()->units;
  // One flag per calendar month: a month in which two vehicles hold data counts once, not twice.
  std::vector<bool> withData(kMonthCount, false);
  for (const VehicleSeries* one : series) {
    for (const MonthFigures& month : one->months) {
      if (month.month < first || month.month > last) continue;
      withData[static_cast<std::size_t>(month.month)] = true;
      AddTo(total.miles, month.miles);
      AddTo(total.gallons, month.gallons);
      AddTo(total.cost, month.cost);
    }
  }
  total.monthsWithData = static_cast<int>(std::count(withData.begin(), withData.end(), true));
  // Vehicles at 5000 cents over 1000 tenths and 3000 over 3000 give 80000 / 4000 = 20 cents, not
  // 30, the mean of their rates.
  SetRates(total, first, last);
  return total;
}

FleetRange DataRangeOf(const std::vector<const VehicleSeries*>& series) {
  FleetRange range;
  for (const VehicleSeries* one : series) {
    if (one->firstDataMonth < 0) continue;
    // Gaps between series are spanned: months 3 to 5 and 10 to 12 give 3 to 12.
    if (range.first == NO_MONTH || one->firstDataMonth < range.first) range.first = one->firstDataMonth;
    if (range.last == NO_MONTH || one->lastDataMonth > range.last) range.last = one->lastDataMonth;
  }
  return range;
}

}  // namespace vantrell
