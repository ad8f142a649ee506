/*
 * Settles which units an import's values go into. Each kind of unit is open or closed: while open
 * it takes the first unit stated, and once closed it stays, so that later values are converted to
 * it or, for money, refused.
 */
#include "storage/import_units.h"

#include "vehicle/unit_conversion.h"
#include "vehicle/unit_names.h"

namespace vantrell {

namespace {

std::string CurrencyText(std::string_view currency) { return currency.empty() ? "$" : std::string(currency); }

std::string EconomyClash(EconomyUnit economy, FuelUnit fuel) {
  VehicleUnits units;
  units.fuel = fuel;
  return std::string(EconomyWord(economy)) + " needs the fuel in gallons, not in " +
         std::string(NamesOf(units).fuelLower);
}

}  // namespace

// The open flags start false, so nothing stated can change these units.
ImportUnits ImportUnits::Existing(const VehicleUnits& units) {
  ImportUnits target;
  target.units_ = units;
  return target;
}

ImportUnits ImportUnits::New(const VehicleUnits& start) {
  ImportUnits target;
  target.units_ = start;
  target.distanceOpen_ = target.fuelOpen_ = target.economyOpen_ = target.currencyOpen_ = true;
  return target;
}

// The caller converts from stated to the unit returned. In a new file that meets km and then
// miles, both calls return km.
DistanceUnit ImportUnits::Distance(DistanceUnit stated) {
  if (distanceOpen_) {
    units_.distance = stated;
    distanceOpen_ = false;
  }
  return units_.distance;
}

bool ImportUnits::Fuel(FuelUnit stated, FuelUnit& unit, std::string& what) {
  if (fuelOpen_) {
    // An economy stated before the fuel holds; one only started with gives way.
    if (!economyOpen_ && !EconomyFitsFuel(units_.economy, stated)) {
      what = EconomyClash(units_.economy, stated);
      return false;
    }
    units_.fuel = stated;
    fuelOpen_ = false;
  }
  unit = units_.fuel;
  return true;
}

bool ImportUnits::Economy(EconomyUnit stated, std::string& what) {
  // Economy figures are not taken over, so one stated against a closed economy is no conflict.
  if (!economyOpen_) return true;
  // A fuel only started with gives way to the economy stated.
  if (!fuelOpen_ && !EconomyFitsFuel(stated, units_.fuel)) {
    what = EconomyClash(stated, units_.fuel);
    return false;
  }
  units_.economy = stated;
  economyOpen_ = false;
  // The fuel stays open here. A start in litres with MPG stated moves to US gallons, and a fuel
  // stated later may still replace that if it fits MPG.
  if (fuelOpen_ && !EconomyFitsFuel(stated, units_.fuel)) units_.fuel = FuelUnit::UsGallons;
  return true;
}

bool ImportUnits::Currency(std::string_view stated, std::string& what) {
  if (currencyOpen_) {
    units_.currency = std::string(stated);
    currencyOpen_ = false;
    return true;
  }
  if (stated == units_.currency) return true;
  what = "amounts in " + CurrencyText(stated) + ", but the vehicle's are in " +
         CurrencyText(units_.currency) + "; money is not converted between currencies";
  return false;
}

VehicleUnits ImportUnits::Units() const {
  VehicleUnits units = units_;
  // Worked out on a copy while the economy is open, so asking for the units early closes nothing.
  if (economyOpen_)
    units.economy = units.InGallons() ? EconomyUnit::MilesPerGallon : EconomyUnit::LitresPer100Km;
  return units;
}

// On false the value is left as it was; equal units skip the conversion and its rounding.
bool ConvertImportedDistance(std::int32_t& value, DistanceUnit from, DistanceUnit to) {
  if (from == to) return true;
  const std::int32_t converted = ConvertDistance(value, from, to);
  if (converted == kClampedValue) return false;
  value = converted;
  return true;
}

bool ConvertImportedFuel(std::int32_t& value, FuelUnit from, FuelUnit to) {
  if (from == to) return true;
  const std::int32_t converted = ConvertFuel(value, from, to);
  if (converted == kClampedValue) return false;
  value = converted;
  return true;
}

}  // namespace vantrell
