#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "system/locale_units.h"

namespace vantrell {

// The units a vehicle's values are kept in. The stored numbers keep their
// scaling whatever the units: distances in tenths, fuel in whole units, money
// in hundredths. Nothing is converted on the way to or from the file.
enum class DistanceUnit : std::uint8_t { Miles, Kilometres };
enum class FuelUnit : std::uint8_t { UsGallons, ImperialGallons, Litres };
// How fuel economy is shown. Miles per gallon is in the fuel's own gallon,
// so it is offered only while the fuel is in gallons; the other two are
// worked out from any distance and fuel.
enum class EconomyUnit : std::uint8_t { MilesPerGallon, LitresPer100Km, KmPerLitre };

struct VehicleUnits {
  DistanceUnit distance = DistanceUnit::Miles;
  FuelUnit fuel = FuelUnit::UsGallons;
  EconomyUnit economy = EconomyUnit::MilesPerGallon;
  // Empty for the dollar sign; else a three-letter code such as "EUR".
  // Amounts are never converted between currencies.
  std::string currency;

  bool operator==(const VehicleUnits&) const = default;

  // Miles, US gallons, miles per gallon and the dollar sign: the units every
  // file without a units word is in.
  bool IsDefault() const { return *this == VehicleUnits{}; }
  bool HasDollarSign() const { return currency.empty(); }
  bool InGallons() const { return fuel != FuelUnit::Litres; }
};

// The units a new vehicle starts with: kilometres, litres and litres per
// 100 km where the locale measures in metric, its currency where it names
// one other than the US dollar; otherwise the default units.
VehicleUnits NewVehicleUnits(const LocaleUnits& locale);

// True when the pair can stand together (miles per gallon needs gallons).
bool EconomyFitsFuel(EconomyUnit economy, FuelUnit fuel);

// A three-letter currency code: three capital letters A to Z.
bool IsCurrencyCode(std::string_view text);

// The words a file names the units with, in this order: distance, fuel,
// economy, currency ("km L L/100km EUR", "mi gal MPG $").
std::string_view DistanceWord(DistanceUnit unit);
std::string_view FuelWord(FuelUnit unit);
std::string_view EconomyWord(EconomyUnit unit);
std::string UnitsWords(const VehicleUnits& units);

// Reads the four words UnitsWords writes, separated by single blanks.
// Either the units, or the first word that is not the one expected in its
// place (an empty word when the words stop short).
struct UnitsReading {
  std::optional<VehicleUnits> units;
  std::string unknownWord;
};
UnitsReading ReadUnitsWords(std::string_view words);

}  // namespace vantrell
