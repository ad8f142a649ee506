/*
 * Steps a vehicle's distance, fuel, economy and currency units through ordered lists and gives the
 * name to show for each. StepUnit picks the list for the chosen unit and hands it to one shared
 * search, which writes the unit only when it lands on an offered entry. Currencies come from the
 * caller's list, normally built by OfferedCurrencies; the other three lists are fixed here, and
 * their order is the stepping order.
 */
#include "edit/unit_choices.h"

#include <algorithm>
#include <array>

#include "vehicle/unit_names.h"

namespace vantrell {

namespace {

constexpr std::array<std::string_view, 11> kCommonCurrencies = {"USD", "EUR", "GBP", "CAD", "AUD", "NZD",
                                                                "CHF", "SEK", "NOK", "DKK", "JPY"};
constexpr std::array<DistanceUnit, 2> kDistances = {DistanceUnit::Miles, DistanceUnit::Kilometres};
constexpr std::array<FuelUnit, 3> kFuels = {FuelUnit::UsGallons, FuelUnit::ImperialGallons, FuelUnit::Litres};
constexpr std::array<EconomyUnit, 3> kEconomies = {EconomyUnit::MilesPerGallon, EconomyUnit::LitresPer100Km,
                                                   EconomyUnit::KmPerLitre};

// The offered value `step` places on from value, or nothing past the ends.
template <typename T, typename Offered>
bool StepWithin(T& value, int step, const std::vector<T>& list, Offered offered) {
  auto at = std::find(list.begin(), list.end(), value);
  // A value missing from the list starts at -1, so step 1 lands on entry 0 and step -1 goes to -2
  // and returns false.
  std::ptrdiff_t index = at == list.end() ? -1 : at - list.begin();
  for (;;) {
    index += step;
    if (index < 0 || index >= static_cast<std::ptrdiff_t>(list.size())) return false;
    // Entries not offered are passed over in the same direction. With litres and L/100 km (index
    // 1), step -1 skips miles per gallon at 0, reaches -1 and fails with value untouched.
    if (offered(list[static_cast<std::size_t>(index)])) break;
  }
  value = list[static_cast<std::size_t>(index)];
  return true;
}

template <typename T, std::size_t N>
std::vector<T> ListOf(const std::array<T, N>& array) {
  return std::vector<T>(array.begin(), array.end());
}

}  // namespace

std::vector<std::string> OfferedCurrencies(std::string_view localeCode, std::string_view ownCode) {
  std::vector<std::string> currencies = {""};
  for (std::string_view code : kCommonCurrencies) currencies.emplace_back(code);
  // The search runs again for each code, so a locale and own code both "PLN" add one entry, 13 in
  // all.
  for (std::string_view code : {localeCode, ownCode}) {
    if (IsCurrencyCode(code) && std::find(currencies.begin(), currencies.end(), code) == currencies.end()) {
      currencies.emplace_back(code);
    }
  }
  return currencies;
}

bool StepUnit(VehicleUnits& units, UnitChoice choice, int step, const std::vector<std::string>& currencies) {
  const auto any = [](const auto&) { return true; };
  switch (choice) {
    case UnitChoice::Distance: return StepWithin(units.distance, step, ListOf(kDistances), any);
    case UnitChoice::Fuel:
      if (!StepWithin(units.fuel, step, ListOf(kFuels), any)) return false;
      // Tested after the step, because the economy must fit the new fuel, not the old one.
      if (!EconomyFitsFuel(units.economy, units.fuel)) units.economy = EconomyUnit::LitresPer100Km;
      return true;
    case UnitChoice::Economy:
      return StepWithin(units.economy, step, ListOf(kEconomies),
                        [&](EconomyUnit economy) { return EconomyFitsFuel(economy, units.fuel); });
    case UnitChoice::Currency: break;
  }
  return StepWithin(units.currency, step, currencies, any);
}

std::string ChoiceName(const VehicleUnits& units, UnitChoice choice) {
  switch (choice) {
    case UnitChoice::Distance: return std::string(DistanceChoiceName(units.distance));
    case UnitChoice::Fuel: return std::string(FuelChoiceName(units.fuel));
    case UnitChoice::Economy: return std::string(EconomyChoiceName(units.economy));
    case UnitChoice::Currency: break;
  }
  return CurrencyLabel(units);
}

}  // namespace vantrell
