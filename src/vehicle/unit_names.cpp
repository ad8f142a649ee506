/*
 * Puts a vehicle's units and currency into words: names for headings and choices, labels for
 * money, and a way to turn text written for miles, gallons and dollars into text for other units.
 * Constant tables hold the words, and NamesOf joins one distance row with a fuel row and an
 * economy row. UnitWording builds on those names to make an ordered list of phrase pairs, which
 * Reworded then applies to a text. Only words change here; no figure is converted.
 */
#include "vehicle/unit_names.h"

#include <algorithm>

#include "system/ascii_case.h"
#include "vehicle/formatting.h"

namespace vantrell {

namespace {

// NamesOf copies one of these two rows and sets the fuel and economy names on the copy, so a row
// by itself is complete only for distance.
constexpr UnitNames kMiles{"Miles", "Miles", "miles", "Mile", "mi", "", "", "", "", "", ""};
constexpr UnitNames kKilometres{"Kilometres", "Km", "km", "Km", "km", "", "", "", "", "", ""};

struct FuelNames {
  std::string_view fuel, fuelLower, fuelSymbol, single, singleLower;
};
constexpr FuelNames kUsGallons{"Gallons", "gallons", "gal", "Gallon", "gallon"};
// Same words as the US row, so a change between the two gallons alters no heading; only
// FuelChoiceName tells them apart.
constexpr FuelNames kImperialGallons{"Gallons", "gallons", "gal", "Gallon", "gallon"};
constexpr FuelNames kLitres{"Litres", "litres", "L", "Litre", "litre"};

// How the economy is worked out, said in a sentence ("the Miles Driven
// per gallon used") for each unit, with the distance's name in it; and of
// a period of a chart, in the words of the unit itself, whatever the
// distance and fuel are converted from.
struct EconomyNames {
  // UnitWording puts the distance's name between howBefore and howAfter, so the blanks at their
  // inner ends are needed: "the " + "Km" + " Driven per litre used".
  std::string_view economy, economyLong, economyShort, howBefore, howAfter, ofPeriod;
};
// clang-format off
constexpr EconomyNames kMilesPerGallon{"Miles/Gallon", "Miles per Gallon", "MPG", "the ", " Driven per gallon used",
                                       "the period's miles over its gallons"};
constexpr EconomyNames kLitresPer100Km{"L/100 km", "Litres per 100 km", "L/100km", "the litres used per 100 ", " driven",
                                       "the period's litres per 100 km"};
constexpr EconomyNames kKmPerLitre{"Km/Litre", "Km per Litre", "km/L", "the ", " Driven per litre used",
                                   "the period's km over its litres"};
// clang-format on

const FuelNames& FuelNamesOf(FuelUnit unit) {
  switch (unit) {
    case FuelUnit::UsGallons: return kUsGallons;
    case FuelUnit::ImperialGallons: return kImperialGallons;
    case FuelUnit::Litres: break;
  }
  // Litres leaves the switch by break, so this return serves it and also any value outside the
  // enumeration.
  return kLitres;
}

const EconomyNames& EconomyNamesOf(EconomyUnit unit) {
  switch (unit) {
    case EconomyUnit::MilesPerGallon: return kMilesPerGallon;
    case EconomyUnit::LitresPer100Km: return kLitresPer100Km;
    case EconomyUnit::KmPerLitre: break;
  }
  return kKmPerLitre;
}

}  // namespace

UnitNames NamesOf(const VehicleUnits& units) {
  UnitNames names = units.distance == DistanceUnit::Miles ? kMiles : kKilometres;
  const FuelNames& fuel = FuelNamesOf(units.fuel);
  names.fuel = fuel.fuel;
  names.fuelLower = fuel.fuelLower;
  names.fuelSymbol = fuel.fuelSymbol;
  const EconomyNames& economy = EconomyNamesOf(units.economy);
  names.economy = economy.economy;
  names.economyLong = economy.economyLong;
  names.economyShort = economy.economyShort;
  return names;
}

std::string_view DistanceChoiceName(DistanceUnit unit) {
  return unit == DistanceUnit::Miles ? kMiles.distance : kKilometres.distance;
}

std::string_view FuelChoiceName(FuelUnit unit) {
  switch (unit) {
    case FuelUnit::UsGallons: return "US gallons";
    case FuelUnit::ImperialGallons: return "Imperial gallons";
    case FuelUnit::Litres: break;
  }
  return "Litres";
}

// Litres per 100 km takes its economy name because that one has the blank ("L/100 km"); the other
// two use their short names.
std::string_view EconomyChoiceName(EconomyUnit unit) {
  switch (unit) {
    case EconomyUnit::MilesPerGallon: return kMilesPerGallon.economyShort;
    case EconomyUnit::LitresPer100Km: return kLitresPer100Km.economy;
    case EconomyUnit::KmPerLitre: break;
  }
  return kKmPerLitre.economyShort;
}

std::string CurrencyLabel(const VehicleUnits& units) { return units.HasDollarSign() ? "$" : units.currency; }

// The sign replaces a blank, so amount needs one before its first character: " 1,914" becomes
// "$1,914", while "1,914" comes back without a sign.
std::string WithCurrencySign(std::string_view amount, const VehicleUnits& units) {
  return units.HasDollarSign() ? AddDollarSign(amount) : std::string(amount);
}

// A dollar heading stays bare because the amounts carry the sign; otherwise "Cost" with the
// currency EUR becomes "Cost (EUR)".
std::string WithCurrency(std::string_view heading, const VehicleUnits& units) {
  std::string text(heading);
  if (!units.HasDollarSign()) text += " (" + units.currency + ")";
  return text;
}

Wording UnitWording(const VehicleUnits& units) {
  const UnitNames names = NamesOf(units);
  const UnitNames us = NamesOf(VehicleUnits{});
  const FuelNames& fuel = FuelNamesOf(units.fuel);
  const std::string perDistance(names.perDistance);
  const std::string distance(names.distanceShort);
  const EconomyNames& economy = EconomyNamesOf(units.economy);
  // The litres phrase ends in a lower-case " driven", the others in " Driven", so the distance's
  // name is taken in the matching case.
  const std::string_view howDistance =
      units.economy == EconomyUnit::LitresPer100Km ? names.distanceLower : names.distanceShort;
  // Miles per gallon of a vehicle in kilometres counts its distance in miles.
  const std::string how = units.economy == EconomyUnit::MilesPerGallon && units.distance != DistanceUnit::Miles
                              ? std::string("the miles driven per gallon used")
                              : std::string(economy.howBefore) + std::string(howDistance) + std::string(economy.howAfter);
  // A sum too wide for its cents is shown in whole units, with the sign only
  // for the dollar sign.
  const std::string wholeUnits =
      units.HasDollarSign() ? std::string("in whole dollars, \"$\"") : "in whole units of " + units.currency;
  // Reworded takes the first pair that matches, so a longer phrase must stand before any shorter
  // one that begins it: "Miles Driven per gallon used", then "Miles Driven", then "Miles".
  // Matching is case-sensitive, hence the separate lower-case pairs.
  Wording wording = {
      {"in whole dollars, \"$\"", wholeUnits},
      {"the Miles Driven per gallon used", how},
      {std::string(kMilesPerGallon.ofPeriod), std::string(economy.ofPeriod)},
      {std::string(us.economyLong), std::string(names.economyLong)},
      {LowerAscii(us.economyLong), LowerAscii(names.economyLong)},
      {std::string(us.economy), std::string(names.economy)},
      {std::string(us.economyShort), std::string(names.economyShort)},
      {"Cost Per Mile", "Cost Per " + perDistance},
      {"Cost per Mile", "Cost per " + perDistance},
      {"cost per mile", "cost per " + LowerAscii(perDistance)},
      {"Miles Driven", distance + " Driven"},
      {"miles driven", std::string(names.distanceLower) + " driven"},
      {"Gallons Used", std::string(names.fuel) + " Used"},
      {"Miles", distance},
      {"miles", std::string(names.distanceLower)},
      {"Mile", perDistance},
      {"mile", LowerAscii(perDistance)},
      {"Gallons", std::string(names.fuel)},
      {"gallons", std::string(names.fuelLower)},
      {"Gallon", std::string(fuel.single)},
      {"gallon", std::string(fuel.singleLower)},
  };
  // A phrase that stays as it is still stands in the list, so that a
  // shorter one does not change part of it ("Miles per Gallon" of a vehicle
  // in kilometres and imperial gallons is not "Km per Gallon").
  if (std::all_of(wording.begin(), wording.end(), [](const auto& pair) { return pair.first == pair.second; })) {
    // With an empty list Reworded returns its text unchanged.
    wording.clear();
  }
  return wording;
}

// Bytes from 0x80 up count as letters, so a phrase next to an accented letter is not taken for a
// whole word. Blanks, hyphens, slashes and brackets all end a word.
bool IsWordCharacter(std::uint8_t ch) {
  return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch >= 0x80;
}

// Goes through text once from the left and never looks at its own output again, so a replacement
// cannot be replaced in turn. No phrase to look for may be empty, as a match must move pos
// forward.
std::string Reworded(std::string_view text, const Wording& wording) {
  std::string out;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const bool wordStarts = pos == 0 || !IsWordCharacter(static_cast<std::uint8_t>(text[pos - 1]));
    const auto match = !wordStarts ? wording.end() : std::find_if(wording.begin(), wording.end(), [&](const auto& pair) {
      const std::size_t end = pos + pair.first.size();
      // The phrase must also end where a word ends: "Mile" matches in "Cost/Mile" but not in
      // "Mileage", where an "a" follows.
      return text.substr(pos, pair.first.size()) == pair.first && (end == text.size() || !IsWordCharacter(static_cast<std::uint8_t>(text[end])));
    });
    if (match == wording.end()) {
      out += text[pos++];
    } else {
      out += match->second;
      // Moves on by the length of the phrase found, not of its replacement, since pos counts in
      // text and not in out.
      pos += match->first.size();
    }
  }
  return out;
}

}  // namespace vantrell
