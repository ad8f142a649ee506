#include "vehicle/economy.h"

#include "vehicle/unit_conversion.h"
#include "vehicle/vehicle_data.h"

namespace vantrell {

namespace {

// Products of a value and the factors pass 64 bits.
__extension__ typedef __int128 Wide;

// Kilometres in a mile, as a fraction.
constexpr UnitRatio kKilometresPerMile{1609344, 1000000};

std::int32_t Fitted(Wide value) { return value > kClampedValue ? kClampedValue : static_cast<std::int32_t>(value); }

}  // namespace

std::int32_t EconomyTenths(std::int64_t distanceTenths, std::int64_t fuel, const VehicleUnits& units) {
  if (fuel <= 0 || distanceTenths < 0) return NO_VALUE;
  const UnitRatio km = KilometresPer(units.distance);
  const UnitRatio litres = LitresPer(units.fuel);
  switch (units.economy) {
    case EconomyUnit::MilesPerGallon: {
      // Miles per the fuel's own gallon: only the distance may need converting.
      const Wide num = Wide{distanceTenths} * km.numerator * kKilometresPerMile.denominator;
      const Wide den = Wide{km.denominator} * kKilometresPerMile.numerator * fuel;
      return Fitted(num / den);
    }
    case EconomyUnit::LitresPer100Km: {
      if (distanceTenths == 0) return NO_VALUE;
      // litres x 10,000 / tenths of a kilometre.
      const Wide num = Wide{fuel} * litres.numerator * km.denominator * 10000;
      const Wide den = Wide{litres.denominator} * distanceTenths * km.numerator;
      return Fitted(num / den);
    }
    case EconomyUnit::KmPerLitre: {
      const Wide num = Wide{distanceTenths} * km.numerator * litres.denominator;
      const Wide den = Wide{km.denominator} * fuel * litres.numerator;
      return Fitted(num / den);
    }
  }
  return NO_VALUE;
}

bool EconomyIsBetter(std::int32_t a, std::int32_t b, EconomyUnit unit) {
  return unit == EconomyUnit::LitresPer100Km ? a < b : a > b;
}

}  // namespace vantrell
