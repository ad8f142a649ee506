#include "vehicle/unit_conversion.h"

#include <algorithm>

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

void ChangeVehicleUnits(VehicleData& vehicle, const VehicleUnits& to, bool convert) {
  const VehicleUnits from = vehicle.units;
  vehicle.units = to;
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
}

}  // namespace vantrell
