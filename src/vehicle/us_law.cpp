/*
 * Settles from a vehicle's units alone whether US dollar figures and rates per mile apply.
 */
#include "vehicle/us_law.h"

namespace vantrell {

bool UsesUsDollars(const VehicleUnits& units) { return units.HasDollarSign() || units.currency == "USD"; }

bool UsesUsLaw(const VehicleUnits& units) {
  return units.distance == DistanceUnit::Miles && UsesUsDollars(units);
}

}  // namespace vantrell
