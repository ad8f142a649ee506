#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "vehicle/vehicle_units.h"

namespace vantrell {

// The four units of a vehicle as the background information screen offers
// them, each stepped through its own list of choices.
enum class UnitChoice { Distance, Fuel, Economy, Currency };

// The currencies offered in turn: the dollar sign (empty), the common codes
// (USD EUR GBP CAD AUD NZD CHF SEK NOK DKK JPY), then the locale's code and
// the vehicle's own where the common ones lack them. Codes that are not
// three capital letters are left out.
std::vector<std::string> OfferedCurrencies(std::string_view localeCode, std::string_view ownCode);

// Steps choice to the next (step 1) or the previous (step -1) of what is
// offered; false, the units unchanged, at either end of the list. Economy
// skips miles per gallon while the fuel is in litres, and fuel stepped to
// litres takes the economy from miles per gallon to litres per 100 km, so
// that the units always fit together. A currency outside currencies counts
// as standing before the first.
bool StepUnit(VehicleUnits& units, UnitChoice choice, int step, const std::vector<std::string>& currencies);

// The name the screen shows for the choice ("Kilometres", "Imperial
// gallons", "L/100 km", "$", "EUR").
std::string ChoiceName(const VehicleUnits& units, UnitChoice choice);

}  // namespace vantrell
