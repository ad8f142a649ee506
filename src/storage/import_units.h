#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "vehicle/vehicle_units.h"

namespace vantrell {

// The units the values of an import go into. An existing file keeps its
// units: a distance or an amount of fuel read in another unit is converted
// into them. A new file takes, kind by kind, the first unit the import
// states, and the units it started with (the locale's) for a kind nothing
// states. Money is never converted: an amount in another currency than the
// vehicle's is refused.
class ImportUnits {
 public:
  // Into a file that has its units already.
  static ImportUnits Existing(const VehicleUnits& units);
  // Into a new file that starts in these units.
  static ImportUnits New(const VehicleUnits& start);

  // The unit of the vehicle for values stated in `stated`; a new file that
  // has no distance unit yet takes it. False, with what filled, when the
  // vehicle's economy could not go with the fuel stated (miles per gallon
  // with litres).
  DistanceUnit Distance(DistanceUnit stated);
  bool Fuel(FuelUnit stated, FuelUnit& unit, std::string& what);
  // An economy stated matters only to a new file, which takes it if it has
  // none yet; false, with what filled, when it cannot go with the fuel.
  bool Economy(EconomyUnit stated, std::string& what);
  // False, with what naming both currencies, when amounts stated in this
  // currency ("" the dollar sign) are not in the vehicle's.
  bool Currency(std::string_view stated, std::string& what);

  // The vehicle's units as the import leaves them: a new file whose economy
  // nobody stated gets the usual one for its fuel (miles per gallon for
  // gallons, litres per 100 km for litres).
  VehicleUnits Units() const;

 private:
  VehicleUnits units_;
  bool distanceOpen_ = false;
  bool fuelOpen_ = false;
  bool economyOpen_ = false;
  bool currencyOpen_ = false;
};

// A distance or an amount of fuel read in the unit `from`, in the vehicle's
// unit `to`. False when converting it would pass what a value can hold.
bool ConvertImportedDistance(std::int32_t& value, DistanceUnit from, DistanceUnit to);
bool ConvertImportedFuel(std::int32_t& value, FuelUnit from, FuelUnit to);

}  // namespace vantrell
