#pragma once
#include <cstdint>

#include "vehicle/vehicle_data.h"
#include "vehicle/vehicle_units.h"

namespace vantrell {

// The exact factors between the units: a mile is 1.609344 km, a US gallon
// 3.785411784 litres, an imperial gallon 4.54609 litres. Each is a fraction
// of whole numbers so that no figure depends on floating point.
struct UnitRatio {
  std::int64_t numerator;
  std::int64_t denominator;
};
// Kilometres in one of the unit, and litres in one of the unit.
UnitRatio KilometresPer(DistanceUnit unit);
UnitRatio LitresPer(FuelUnit unit);

// value in unit `from` expressed in unit `to`, rounded half away from zero.
// NO_VALUE stays NO_VALUE; a result past 32 bits is kClampedValue.
std::int32_t ConvertDistance(std::int32_t value, DistanceUnit from, DistanceUnit to);
std::int32_t ConvertFuel(std::int32_t value, FuelUnit from, FuelUnit to);

// Gives the vehicle the units `to`. When convert is set, every stored
// distance (odometers, the classes, the odometer at purchase) and every
// fuel amount is converted into the new units; otherwise the numbers stay
// as they are and only their meaning changes (for data typed in the wrong
// unit). Money is never converted: a new currency changes only its label.
// Classes that added up to a month's distance driven still do after
// converting: the largest takes what the rounding of each value left over.
// Recomputes every month, as the totals depend on the values and the units.
void ChangeVehicleUnits(VehicleData& vehicle, const VehicleUnits& to, bool convert);

// True when the vehicle holds a value that a change of units would convert
// or reinterpret: any month's odometer, class or fuel, or the purchase
// odometer.
bool HasUnitValues(const VehicleData& vehicle);

}  // namespace vantrell
