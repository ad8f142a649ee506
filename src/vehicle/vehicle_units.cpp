/*
 * Picks the units of a new vehicle, and turns a vehicle's units into the four words of a file and
 * back. Writing and reading share the same word tables, so what UnitsWords writes ReadUnitsWords
 * finds again. Reading takes the words strictly in order and stops at the first that does not fit,
 * so it gives a full set of units or that word.
 */
#include "vehicle/vehicle_units.h"

#include <array>

namespace vantrell {

namespace {

// The place of a word in its table is the number of its enumerator, and the casts in both
// directions rely on that: these three must keep the order of the enums.
constexpr std::array<std::string_view, 2> kDistanceWords{"mi", "km"};
constexpr std::array<std::string_view, 3> kFuelWords{"gal", "impgal", "L"};
constexpr std::array<std::string_view, 3> kEconomyWords{"MPG", "L/100km", "km/L"};
constexpr std::string_view kDollarWord = "$";

// The index of word in words, or nullopt.
template <std::size_t N>
std::optional<std::size_t> IndexOf(const std::array<std::string_view, N>& words, std::string_view word) {
  for (std::size_t i = 0; i < N; ++i) {
    if (words[i] == word) return i;
  }
  return std::nullopt;
}

// The next blank-separated word of text from pos; pos moves past it and its
// blank. Empty when text has ended.
std::string_view NextWord(std::string_view text, std::size_t& pos) {
  if (pos >= text.size()) return {};
  const std::size_t end = std::min(text.find(' ', pos), text.size());
  const std::string_view word = text.substr(pos, end - pos);
  // After the last word this is one past the size: "km L L/100km EUR" has 16 characters and leaves
  // pos at 17. Both tests of pos therefore compare with the size by order, not for equality.
  pos = end + 1;
  return word;
}

}  // namespace

VehicleUnits NewVehicleUnits(const LocaleUnits& locale) {
  VehicleUnits units;
  if (locale.metric) {
    units.distance = DistanceUnit::Kilometres;
    units.fuel = FuelUnit::Litres;
    units.economy = EconomyUnit::LitresPer100Km;
  }
  // Chosen apart from the metric units, so a locale in miles may still bring EUR. USD is left as
  // the empty currency, the dollar sign, so that such a vehicle can still be IsDefault.
  if (IsCurrencyCode(locale.currency) && locale.currency != "USD") units.currency = locale.currency;
  return units;
}

bool EconomyFitsFuel(EconomyUnit economy, FuelUnit fuel) {
  return economy != EconomyUnit::MilesPerGallon || fuel != FuelUnit::Litres;
}

bool IsCurrencyCode(std::string_view text) {
  if (text.size() != 3) return false;
  for (char c : text) {
    if (c < 'A' || c > 'Z') return false;
  }
  return true;
}

std::string_view DistanceWord(DistanceUnit unit) { return kDistanceWords[static_cast<std::size_t>(unit)]; }
std::string_view FuelWord(FuelUnit unit) { return kFuelWords[static_cast<std::size_t>(unit)]; }
std::string_view EconomyWord(EconomyUnit unit) { return kEconomyWords[static_cast<std::size_t>(unit)]; }

std::string UnitsWords(const VehicleUnits& units) {
  std::string words;
  words += DistanceWord(units.distance);
  words += ' ';
  words += FuelWord(units.fuel);
  words += ' ';
  words += EconomyWord(units.economy);
  words += ' ';
  words += units.HasDollarSign() ? std::string(kDollarWord) : units.currency;
  return words;
}

UnitsReading ReadUnitsWords(std::string_view words) {
  UnitsReading reading;
  VehicleUnits units;
  std::size_t pos = 0;
  // Leaves reading.units empty: the units read so far are in the local variable and are handed
  // over only when all the words have passed.
  const auto fail = [&](std::string_view word) {
    reading.unknownWord = std::string(word);
    return reading;
  };

  const std::string_view distance = NextWord(words, pos);
  const auto d = IndexOf(kDistanceWords, distance);
  if (!d) return fail(distance);
  units.distance = static_cast<DistanceUnit>(*d);

  const std::string_view fuel = NextWord(words, pos);
  const auto f = IndexOf(kFuelWords, fuel);
  if (!f) return fail(fuel);
  units.fuel = static_cast<FuelUnit>(*f);

  const std::string_view economy = NextWord(words, pos);
  const auto e = IndexOf(kEconomyWords, economy);
  // "MPG" beside litres names no gallon, so it is as unknown as any word.
  if (!e || !EconomyFitsFuel(static_cast<EconomyUnit>(*e), units.fuel)) return fail(economy);
  units.economy = static_cast<EconomyUnit>(*e);

  const std::string_view currency = NextWord(words, pos);
  if (currency != kDollarWord && !IsCurrencyCode(currency)) return fail(currency);
  // The dollar word leaves the currency empty, which is what HasDollarSign tests; "USD" is kept as
  // a code and so compares as a different currency.
  if (currency != kDollarWord) units.currency = std::string(currency);

  if (pos < words.size()) return fail(NextWord(words, pos));
  reading.units = units;
  return reading;
}

}  // namespace vantrell
