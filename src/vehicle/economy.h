#pragma once
#include <cstdint>

#include "vehicle/vehicle_units.h"

namespace vantrell {

// Fuel economy in tenths of the vehicle's economy unit, from a distance in
// tenths of its distance unit and fuel in whole units of its fuel unit,
// truncated. NO_VALUE (-1) when there is none: no fuel, a blank distance,
// or, for litres per 100 km, no distance. A figure too large for 32 bits
// (litres over a few metres) is kClampedValue.
//
// In matching units these are distance / fuel (miles per gallon, km per
// litre) and litres x 10,000 / distance (litres per 100 km); otherwise the
// distance and the fuel are converted exactly first.
std::int32_t EconomyTenths(std::int64_t distanceTenths, std::int64_t fuel, const VehicleUnits& units);

// True when economy a is better than b in this unit: more distance per fuel,
// or less fuel per distance. Neither may be blank.
bool EconomyIsBetter(std::int32_t a, std::int32_t b, EconomyUnit unit);

}  // namespace vantrell
