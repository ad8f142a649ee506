#include "vehicle/recompute.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "vehicle/economy.h"

namespace vantrell {

namespace {

// clang-format off
constexpr std::array<std::string_view, 17> kDefaultCategoryNames = {
    "Fuel",       "Oil",         "Filter",        "Tune-Up",      "Cleaning",
    "Chassis Lube", "Wheel/Tire", "Towing",       "Misc Service", "Misc Parts",
    "Penalties",  "Parking Fees", "Garage Rental", "Loan Payment", "Insurance",
    "Registration", "MV Inspection"};
// clang-format on

constexpr std::array<int, 12> kDaysInMonth = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

bool InTable(int m) { return m >= 0 && m <= kLastMonth; }

MonthIndex ClampMonth(std::int64_t m) {
  return static_cast<MonthIndex>(std::clamp<std::int64_t>(m, 0, kLastMonth));
}

std::int32_t Clamp32(std::int64_t v) {
  return static_cast<std::int32_t>(std::min<std::int64_t>(v, kClampedValue));
}

// Relies on the range having been right before the change. With data in 3, 7 and 9, emptying 3
// moves the first month to 7, while emptying 7 moves neither end.
void UpdateDataRange(VehicleData& vehicle, MonthIndex m) {
  if (!MonthIsEmpty(vehicle, m)) {
    if (m > vehicle.lastDataMonth || vehicle.lastDataMonth == NO_MONTH) vehicle.lastDataMonth = m;
    if (m < vehicle.firstDataMonth || vehicle.firstDataMonth == NO_MONTH) vehicle.firstDataMonth = m;
  } else if (m == vehicle.firstDataMonth) {
    int first = vehicle.firstDataMonth;
    while (first <= kLastMonth && MonthIsEmpty(vehicle, static_cast<MonthIndex>(first))) ++first;
    // Nothing lies before the old first month, so finding none from there on means the table is
    // empty.
    if (first > kLastMonth) {
      vehicle.firstDataMonth = NO_MONTH;
      vehicle.lastDataMonth = NO_MONTH;
    } else {
      vehicle.firstDataMonth = static_cast<MonthIndex>(first);
    }
  } else if (m == vehicle.lastDataMonth) {
    int last = vehicle.lastDataMonth;
    while (last >= 0 && MonthIsEmpty(vehicle, static_cast<MonthIndex>(last))) --last;
    if (last < 0) {
      vehicle.firstDataMonth = NO_MONTH;
      vehicle.lastDataMonth = NO_MONTH;
    } else {
      vehicle.lastDataMonth = static_cast<MonthIndex>(last);
    }
  }
}

// The summary range of a vehicle whose user has not chosen one: the months
// with data, or the current month while there are none.
void FollowDataRange(VehicleData& vehicle) {
  if (vehicle.summaryRangeChosen) return;
  if (vehicle.firstDataMonth >= 0) {
    vehicle.summaryFirstMonth = vehicle.firstDataMonth;
    vehicle.summaryLastMonth = vehicle.lastDataMonth;
  } else {
    vehicle.summaryFirstMonth = ClampMonth(vehicle.currentMonth);
    vehicle.summaryLastMonth = vehicle.summaryFirstMonth;
  }
}

}  // namespace

// A reading of 0 counts as entered. Month 0 has nothing before it and goes straight to
// purchaseOdometer.
std::int32_t LookUpPreviousReading(const VehicleData& vehicle, MonthIndex m) {
  for (int k = m - 1; k >= 0; --k) {
    const std::int32_t reading = vehicle.months[static_cast<std::size_t>(k)].odometer;
    if (reading >= 0) return reading;
  }
  return vehicle.purchaseOdometer;
}

MonthIndex NextReadingMonth(const VehicleData& vehicle, MonthIndex m) {
  for (int n = std::max(m + 1, 0); n < kMonthCount; ++n)
    if (vehicle.months[static_cast<std::size_t>(n)].odometer >= 0) return static_cast<MonthIndex>(n);
  return NO_MONTH;
}

void InitNewVehicle(VehicleData& vehicle) {
  vehicle.fileModified = false;
  vehicle.purchaseOdometer = 0;
  vehicle.purchasePrice = NO_VALUE;
  vehicle.purchaseDate = 0;
  vehicle.units = VehicleUnits{};
  vehicle.categoryNames = CategoryNames{};
  for (std::size_t k = 0; k < kDefaultCategoryNames.size(); ++k) {
    vehicle.categoryNames[k].Set(std::string(kDefaultCategoryNames[k]));
  }
  vehicle.months.fill(MonthRecord{});
  vehicle.totals.fill(MonthTotals{});
  vehicle.firstDataMonth = NO_MONTH;
  vehicle.lastDataMonth = NO_MONTH;
  const MonthIndex current = ClampMonth(vehicle.currentMonth);
  vehicle.gridCursorMonth = current;
  vehicle.gridFirstMonth = std::min<MonthIndex>(current, kLastGridFirstMonth);
  vehicle.summaryFirstMonth = current;
  vehicle.summaryLastMonth = current;
  vehicle.summaryRangeChosen = false;
}

int DaysInMonth(MonthIndex m) {
  // Floor division, so that even a month before the table has a length.
  const int monthOfYear = ((m % 12) + 12) % 12;
  // The subtraction leaves a multiple of 12, so the division is exact below zero too: m = -1 gives
  // month 11 and year 1974.
  const int year = kFirstYear + (m - monthOfYear) / 12;
  // Division by 4 is enough here: the table runs from 1975 to 2074, and its one century year,
  // 2000, is a leap year.
  if (monthOfYear == 1) return year % 4 == 0 ? 29 : 28;
  return kDaysInMonth[static_cast<std::size_t>(monthOfYear)];
}

bool MonthIsEmpty(const VehicleData& vehicle, MonthIndex m) {
  if (!InTable(m)) return true;
  const MonthValues values = ValuesOf(vehicle.months[static_cast<std::size_t>(m)]);
  return std::none_of(values.begin(), values.end(), [](std::int32_t value) { return value > 0; });
}

MonthCosts ComputeMonthCosts(const MonthRecord& record, MonthIndex m, std::int32_t milesDriven) {
  MonthCosts costs;
  // Only entries above zero count; so the month has an expense exactly when
  // this sum is above zero.
  std::int64_t sum = 0;
  for (std::int32_t expense : record.expense) sum += std::max<std::int32_t>(expense, 0);
  if (sum == 0) return costs;
  costs.totalExpense = sum;
  // Adding 15 cents rounds half up for a 30-day month; the same 15 is used
  // for every length of month.
  costs.costPerDay = (sum + 15) / DaysInMonth(m);
  if (milesDriven > 0) {
    // Rounded half up to a tenth of a cent, then cut to whole cents.
    const std::int64_t miles = milesDriven;
    costs.costPerMile = ((miles / 2) + sum * 100) / miles / 10;
  }
  return costs;
}

void RecomputeMonth(VehicleData& vehicle, MonthIndex m, std::int32_t& previousReading) {
  if (!InTable(m)) return;
  const MonthRecord& record = vehicle.months[static_cast<std::size_t>(m)];
  MonthTotals& totals = vehicle.totals[static_cast<std::size_t>(m)];

  if (previousReading < 0) previousReading = LookUpPreviousReading(vehicle, m);

  // A blank odometer (-1) is below any entered reading, so it never counts.
  const bool milesValid = previousReading >= 0 && record.odometer >= previousReading &&
                          record.odometer >= vehicle.purchaseOdometer;
  totals.milesDriven = milesValid ? record.odometer - previousReading : NO_VALUE;

  const MonthCosts costs = ComputeMonthCosts(record, m, totals.milesDriven);
  const auto fitted = [](std::int64_t v) { return v == NO_VALUE ? NO_VALUE : Clamp32(v); };
  totals.totalExpense = fitted(costs.totalExpense);
  totals.costPerDay = fitted(costs.costPerDay);
  totals.costPerMile = fitted(costs.costPerMile);

  totals.milesPerGallon = milesValid ? EconomyTenths(totals.milesDriven, record.gallons, vehicle.units) : NO_VALUE;

  // The next month is measured from this reading even when it gave no miles.
  if (record.odometer >= 0) previousReading = record.odometer;

  UpdateDataRange(vehicle, m);
  FollowDataRange(vehicle);
}

void RecomputeAll(VehicleData& vehicle) {
  // The range of months with data is rebuilt by the pass below.
  vehicle.firstDataMonth = NO_MONTH;
  vehicle.lastDataMonth = NO_MONTH;
  std::int32_t reading = NO_VALUE;
  for (int m = 0; m < kMonthCount; ++m) RecomputeMonth(vehicle, static_cast<MonthIndex>(m), reading);

  // The cursor goes to the last month with data, in the middle of the five
  // columns when there are two months before it.
  int start = vehicle.lastDataMonth != NO_MONTH ? vehicle.lastDataMonth : ClampMonth(vehicle.currentMonth);
  if (start > 2) start -= 2;
  vehicle.gridCursorMonth = static_cast<MonthIndex>(std::min<int>(start + 2, kLastMonth));
  vehicle.gridFirstMonth = static_cast<MonthIndex>(std::min<int>(start, kLastGridFirstMonth));
}

// March 1987 becomes (1987 - 1975) * 12 + 3 - 1 = 146. Working in 64 bits keeps an extreme year
// from overflowing before the clamp.
void ReadCurrentMonth(VehicleData& vehicle, const CalendarDate& today) {
  const std::int64_t month =
      (static_cast<std::int64_t>(today.year) - kFirstYear) * 12 + std::clamp(today.month, 1, 12) - 1;
  vehicle.currentMonth = ClampMonth(month);
  // The grids show five months from gridFirstMonth, so it stops at the last
  // window that fits the table.
  vehicle.gridFirstMonth = std::min<MonthIndex>(vehicle.currentMonth, kLastGridFirstMonth);
}

}  // namespace vantrell
