#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "vehicle/vehicle_units.h"

namespace vantrell {

// The words the screens, reports, charts, CSV headers and commands name a
// vehicle's units with. For miles, US gallons, miles per gallon and the
// dollar they are the words the program has always used.
struct UnitNames {
  std::string_view distance;       // "Miles", "Kilometres": a heading
  std::string_view distanceShort;  // "Miles", "Km": in a label ("Km Driven")
  std::string_view distanceLower;  // "miles", "km": in a sentence
  std::string_view perDistance;    // "Mile", "Km": after "Cost Per"
  std::string_view distanceSymbol; // "mi", "km": after a number or in a CSV header
  std::string_view fuel;           // "Gallons", "Litres"
  std::string_view fuelLower;      // "gallons", "litres"
  std::string_view fuelSymbol;     // "gal", "L"
  std::string_view economy;        // "Miles/Gallon", "L/100 km", "Km/Litre": a label
  std::string_view economyLong;    // "Miles per Gallon", "Litres per 100 km", "Km per Litre"
  std::string_view economyShort;   // "MPG", "L/100km", "km/L"
};

UnitNames NamesOf(const VehicleUnits& units);

// The names each unit is offered by where the user chooses the units:
// "Miles", "Kilometres"; "US gallons", "Imperial gallons", "Litres"; "MPG",
// "L/100 km", "km/L". Unlike the words above they tell the two gallons apart.
std::string_view DistanceChoiceName(DistanceUnit unit);
std::string_view FuelChoiceName(FuelUnit unit);
std::string_view EconomyChoiceName(EconomyUnit unit);

// What an amount's currency is called in a heading: "$" for the dollar
// sign, else the code ("EUR").
std::string CurrencyLabel(const VehicleUnits& units);

// An amount as the vehicle shows it: with '$' in the blank before its first
// digit for the dollar sign (AddDollarSign), as it is for a currency code,
// which stands in the heading instead (WithCurrency).
std::string WithCurrencySign(std::string_view amount, const VehicleUnits& units);

// A heading or a column header that names money, with the currency code
// after it in brackets ("Total Expenses (EUR)"); as it is for the dollar
// sign, which stands at the amounts.
std::string WithCurrency(std::string_view heading, const VehicleUnits& units);

// The replacements that turn the program's own wording of miles, gallons
// and miles per gallon into the vehicle's units, longest phrase first, each
// to be matched as whole words ("Miles Driven" -> "Km Driven", "MPG" ->
// "L/100km"); phrases that stay the same are in it too, so that a shorter
// phrase never changes part of them. Empty for the default units. The fixed texts of the screens
// go through these; texts typed by the user never do.
using Wording = std::vector<std::pair<std::string, std::string>>;
Wording UnitWording(const VehicleUnits& units);

// A letter or digit, of ASCII or code page 437: what a phrase of a wording
// must not run on into to be matched as whole words.
bool IsWordCharacter(std::uint8_t ch);

// text with the wording's phrases replaced, matched as whole words in the
// list's order, nothing else moved (a fixed text of a report or a command).
std::string Reworded(std::string_view text, const Wording& wording);

}  // namespace vantrell
