#include "vehicle/unit_conversion.h"

#include <algorithm>
#include <vector>

#include "vehicle/recompute.h"

namespace vantrell {

namespace {

// Products of a value and the factors pass 64 bits.
__extension__ typedef __int128 Wide;

// value x from / to, rounded half up; blanks and the odd negative number of a
// damaged file stay as they are.
std::int32_t Rescaled(std::int32_t value, UnitRatio from, UnitRatio to) {
  if (value < 0) return value;
  const Wide num = Wide{value} * from.numerator * to.denominator;
  const Wide den = Wide{from.denominator} * to.numerator;
  const Wide rounded = (num + den / 2) / den;
  return rounded > kClampedValue ? kClampedValue : static_cast<std::int32_t>(rounded);
}

}  // namespace

UnitRatio KilometresPer(DistanceUnit unit) {
  return unit == DistanceUnit::Miles ? UnitRatio{1609344, 1000000} : UnitRatio{1, 1};
}

UnitRatio LitresPer(FuelUnit unit) {
  switch (unit) {
    case FuelUnit::UsGallons: return {3785411784, 1000000000};
    case FuelUnit::ImperialGallons: return {454609, 100000};
    case FuelUnit::Litres: break;
  }
  return {1, 1};
}

std::int32_t ConvertDistance(std::int32_t value, DistanceUnit from, DistanceUnit to) {
  return from == to ? value : Rescaled(value, KilometresPer(from), KilometresPer(to));
}

std::int32_t ConvertFuel(std::int32_t value, FuelUnit from, FuelUnit to) {
  return from == to ? value : Rescaled(value, LitresPer(from), LitresPer(to));
}

bool HasUnitValues(const VehicleData& vehicle) {
  if (vehicle.purchaseOdometer > 0) return true;
  return std::any_of(vehicle.months.begin(), vehicle.months.end(), [](const MonthRecord& month) {
    return month.odometer >= 0 || month.gallons >= 0 ||
           std::any_of(month.classMiles.begin(), month.classMiles.end(), [](std::int32_t v) { return v >= 0; });
  });
}

namespace {

// The sum of a month's classes that were entered, or NO_VALUE when none was.
std::int64_t ClassSum(const MonthRecord& month) {
  std::int64_t sum = NO_VALUE;
  for (std::int32_t miles : month.classMiles) {
    if (miles >= 0) sum = std::max<std::int64_t>(sum, 0) + miles;
  }
  return sum;
}

// Each distance is rounded on its own, so classes that added up to the
// distance driven may miss it by a tenth afterwards; the largest class
// takes the difference, so that none seems driven in no class.
void KeepClassesAddingUp(VehicleData& vehicle, const std::vector<bool>& addedUp) {
  for (std::size_t m = 0; m < vehicle.months.size(); ++m) {
    if (!addedUp[m]) continue;
    MonthRecord& month = vehicle.months[m];
    const std::int64_t driven = vehicle.totals[m].milesDriven;
    const std::int64_t difference = driven - ClassSum(month);
    if (driven < 0 || difference == 0) continue;
    std::int32_t& largest = *std::max_element(month.classMiles.begin(), month.classMiles.end());
    if (largest + difference >= 0) largest = static_cast<std::int32_t>(largest + difference);
  }
}

}  // namespace

void ChangeVehicleUnits(VehicleData& vehicle, const VehicleUnits& to, bool convert) {
  const VehicleUnits from = vehicle.units;
  vehicle.units = to;
  std::vector<bool> addedUp(vehicle.months.size(), false);
  for (std::size_t m = 0; m < vehicle.months.size(); ++m) {
    const std::int32_t driven = vehicle.totals[m].milesDriven;
    addedUp[m] = convert && driven >= 0 && ClassSum(vehicle.months[m]) == driven;
  }
  if (convert) {
    const auto distance = [&](std::int32_t& v) { v = ConvertDistance(v, from.distance, to.distance); };
    distance(vehicle.purchaseOdometer);
    for (MonthRecord& month : vehicle.months) {
      distance(month.odometer);
      for (std::int32_t& miles : month.classMiles) distance(miles);
      month.gallons = ConvertFuel(month.gallons, from.fuel, to.fuel);
    }
  }
  if (!(from == to)) vehicle.fileModified = true;
  RecomputeAll(vehicle);
  // The classes change no total, so the totals stay as recomputed.
  KeepClassesAddingUp(vehicle, addedUp);
}

}  // namespace vantrell
