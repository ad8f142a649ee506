#pragma once
#include "vehicle/vehicle_units.h"

namespace vantrell {

// The figures that come from US tax law (the standard mileage rates, the
// luxury-car depreciation limits) are written in US dollars, and the rates
// per mile. Everything that shows or uses them asks these two, so that the
// whole program draws the line in one place.

// The dollar sign, or the code USD.
bool UsesUsDollars(const VehicleUnits& units);

// Miles and US dollars: a vehicle the deduction methods can be worked for.
bool UsesUsLaw(const VehicleUnits& units);

}  // namespace vantrell
