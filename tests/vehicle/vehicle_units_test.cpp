// A vehicle's units: their words in the file, the economy worked out in
// them, and changing them.
#include "vehicle/vehicle_units.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "vehicle/economy.h"
#include "vehicle/recompute.h"
#include "vehicle/unit_conversion.h"
#include "vehicle/unit_names.h"

namespace vantrell {
namespace {

VehicleUnits Units(DistanceUnit d, FuelUnit f, EconomyUnit e, std::string currency = {}) {
  return VehicleUnits{d, f, e, std::move(currency)};
}

const VehicleUnits kMetric = Units(DistanceUnit::Kilometres, FuelUnit::Litres, EconomyUnit::LitresPer100Km, "EUR");

TEST(VehicleUnits, WordsReadBackAsTheUnitsTheyName) {
  const std::vector<std::pair<VehicleUnits, std::string>> cases = {
      {VehicleUnits{}, "mi gal MPG $"},
      {kMetric, "km L L/100km EUR"},
      {Units(DistanceUnit::Miles, FuelUnit::ImperialGallons, EconomyUnit::MilesPerGallon, "GBP"), "mi impgal MPG GBP"},
      {Units(DistanceUnit::Kilometres, FuelUnit::Litres, EconomyUnit::KmPerLitre), "km L km/L $"},
      {Units(DistanceUnit::Miles, FuelUnit::UsGallons, EconomyUnit::MilesPerGallon, "USD"), "mi gal MPG USD"},
  };
  // An empty currency is written as $, while "USD" keeps its code, so the two forms stay apart in
  // the text though both mean dollars.
  for (const auto& [units, words] : cases) {
    EXPECT_EQ(UnitsWords(units), words);
    const UnitsReading reading = ReadUnitsWords(words);
    // ASSERT ends the test here on failure, because the next line dereferences the units.
    ASSERT_TRUE(reading.units) << words;
    EXPECT_EQ(*reading.units, units) << words;
  }
}

TEST(VehicleUnits, TheFirstWordOutOfPlaceIsNamed) {
  // Four words in a fixed order are expected, split at single spaces and matched with their case.
  // A blank result means the word at fault is itself empty or absent: the currency left out, or
  // the gap between two spaces standing where the fuel should be. A fifth word is refused even
  // after four good ones.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"furlong L L/100km EUR", "furlong"},
      {"km litre L/100km EUR", "litre"},
      {"km L mpg EUR", "mpg"},
      {"km L MPG EUR", "MPG"},  // miles per gallon names no gallon beside litres
      {"km L L/100km eur", "eur"},
      {"km L L/100km EURO", "EURO"},
      {"L km L/100km EUR", "L"},  // the words stand in their order
      {"km L L/100km EUR kWh", "kWh"},
      {"km L L/100km", ""},
      {"km  L L/100km EUR", ""},
  };
  for (const auto& [words, unknown] : cases) {
    const UnitsReading reading = ReadUnitsWords(words);
    EXPECT_FALSE(reading.units) << words;
    EXPECT_EQ(reading.unknownWord, unknown) << words;
  }
}

TEST(Economy, InTheVehiclesOwnUnits) {
  const VehicleUnits mpg{};
  const VehicleUnits per100 = Units(DistanceUnit::Kilometres, FuelUnit::Litres, EconomyUnit::LitresPer100Km);
  const VehicleUnits kmPerLitre = Units(DistanceUnit::Kilometres, FuelUnit::Litres, EconomyUnit::KmPerLitre);
  struct Case {
    const char* name;
    // A reference, so the VehicleUnits objects above must outlive the table.
    const VehicleUnits& units;
    std::int64_t distanceTenths;
    std::int64_t fuel;
    std::int32_t economy;
  };
  // Results are in tenths and truncated. Miles per gallon and km per litre divide distance by
  // fuel, 3124 / 11 = 284, so no distance gives 0 and no fuel gives a blank. Litres per 100 km
  // turns this over, 41 * 10000 / 6125 = 66, so there no distance is blank; no fuel is blank too,
  // not a perfect 0. The most fuel over one tenth exceeds 32 bits and is clamped.
  const Case cases[] = {
      {"312.4 miles on 11 gallons", mpg, 3124, 11, 284},
      {"no distance, miles per gallon", mpg, 0, 11, 0},
      {"no fuel", mpg, 3124, 0, NO_VALUE},
      {"blank distance", mpg, NO_VALUE, 11, NO_VALUE},
      {"612.5 km on 41 L", per100, 6125, 41, 66},  // 6.69..., truncated
      {"500 km on 40 L", per100, 5000, 40, 80},
      {"no distance, litres per 100 km", per100, 0, 40, NO_VALUE},
      {"a tenth of a kilometre on 40 L", per100, 1, 40, 400000},
      {"a tenth of a kilometre on the most fuel", per100, 1, 2147483647, kClampedValue},
      {"no fuel, litres per 100 km", per100, 5000, 0, NO_VALUE},
      {"612.5 km on 41 L, km per litre", kmPerLitre, 6125, 41, 149},
      {"no distance, km per litre", kmPerLitre, 0, 41, 0},
      {"a tenth of a kilometre, km per litre", kmPerLitre, 1, 41, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(EconomyTenths(c.distanceTenths, c.fuel, c.units), c.economy) << c.name;
}

TEST(Economy, ConvertsWhereTheUnitsDiffer) {
  struct Case {
    const char* name;
    VehicleUnits units;
    std::int64_t distanceTenths;
    std::int64_t fuel;
    std::int32_t economy;
  };
  // Converted results are truncated as well: 378540 / 4828.032 is 78.4, kept as 78, and 4828.032 /
  // 37.854 is 127.5, kept as 127. The last row uses 482.9 km because 482.8 km falls just short of
  // 300 miles.
  const Case cases[] = {
      // 300 miles on 10 US gallons: 482.8032 km on 37.854 L.
      {"miles and US gallons as L/100km", Units(DistanceUnit::Miles, FuelUnit::UsGallons, EconomyUnit::LitresPer100Km),
       3000, 10, 78},
      {"miles and US gallons as km/L", Units(DistanceUnit::Miles, FuelUnit::UsGallons, EconomyUnit::KmPerLitre), 3000,
       10, 127},
      // 300 miles on 10 imperial gallons: 45.46 L.
      {"miles and imperial gallons as L/100km",
       Units(DistanceUnit::Miles, FuelUnit::ImperialGallons, EconomyUnit::LitresPer100Km), 3000, 10, 94},
      // 482.8032 km is 300 miles: 30.0 miles per imperial gallon.
      {"kilometres and imperial gallons as MPG",
       Units(DistanceUnit::Kilometres, FuelUnit::ImperialGallons, EconomyUnit::MilesPerGallon), 4829, 10, 300},
  };
  for (const Case& c : cases) EXPECT_EQ(EconomyTenths(c.distanceTenths, c.fuel, c.units), c.economy) << c.name;
}

TEST(Economy, TheLeastFuelPerDistanceIsBest) {
  EXPECT_TRUE(EconomyIsBetter(300, 250, EconomyUnit::MilesPerGallon));
  EXPECT_TRUE(EconomyIsBetter(150, 120, EconomyUnit::KmPerLitre));
  // With litres per 100 km the smaller number wins, the reverse of the two units above. A tie, as
  // in the next line, is not better.
  EXPECT_TRUE(EconomyIsBetter(55, 80, EconomyUnit::LitresPer100Km));
  EXPECT_FALSE(EconomyIsBetter(80, 80, EconomyUnit::LitresPer100Km));
}

// Two months in miles and US gallons, bought at 12,000.0 miles.
std::unique_ptr<VehicleData> TwoMonths() {
  auto vehicle = std::make_unique<VehicleData>();
  InitNewVehicle(*vehicle);
  vehicle->purchaseOdometer = 120000;
  vehicle->purchasePrice = 1500000;
  // Month 100 covers 300.0 miles, 123000 - 120000, and its classes of 100.0 and 200.0 add up to
  // exactly that. Month 101 covers 200.0 miles with no fuel entered.
  vehicle->months[100].odometer = 123000;
  vehicle->months[100].classMiles = {1000, 2000, NO_VALUE, 0};
  vehicle->months[100].gallons = 10;
  vehicle->months[100].expense[0] = 4599;
  vehicle->months[101].odometer = 125000;
  RecomputeAll(*vehicle);
  return vehicle;
}

TEST(ChangeVehicleUnits, ConvertsEveryDistanceAndFuelButNoMoney) {
  auto vehicle = TwoMonths();
  // Values are rounded to the nearest unit, not truncated: 120000 * 1.609344 is 193121.28, kept as
  // 193121, and 2000 tenths become 3218.7, kept as 3219. Blanks stay blank and zero stays zero.
  // The call also recomputes the totals, so the caller does not have to.
  ChangeVehicleUnits(*vehicle, kMetric, true);
  EXPECT_EQ(vehicle->units, kMetric);
  EXPECT_EQ(vehicle->purchaseOdometer, 193121);  // 19,312.128 km
  EXPECT_EQ(vehicle->months[100].odometer, 197949);
  EXPECT_EQ(vehicle->months[100].classMiles, (std::array<std::int32_t, 4>{1609, 3219, NO_VALUE, 0}));
  EXPECT_EQ(vehicle->months[100].gallons, 38);  // 37.85 L
  EXPECT_EQ(vehicle->months[101].odometer, 201168);
  EXPECT_EQ(vehicle->months[101].gallons, NO_VALUE);
  EXPECT_EQ(vehicle->months[100].expense[0], 4599);
  EXPECT_EQ(vehicle->purchasePrice, 1500000);
  EXPECT_TRUE(vehicle->fileModified);
  // The totals follow: 482.8 km on 38 L.
  EXPECT_EQ(vehicle->totals[100].milesDriven, 4828);
  EXPECT_EQ(vehicle->totals[100].milesPerGallon, 78);

  // And back: what a round trip can lose is the rounding of each value.
  ChangeVehicleUnits(*vehicle, VehicleUnits{}, true);
  // 197949 / 1.609344 is 122999.8, which rounds back to 123000; truncating would lose a tenth.
  EXPECT_EQ(vehicle->months[100].odometer, 123000);
  EXPECT_EQ(vehicle->months[100].classMiles, (std::array<std::int32_t, 4>{1000, 2000, NO_VALUE, 0}));
  EXPECT_EQ(vehicle->months[100].gallons, 10);
  EXPECT_EQ(vehicle->purchaseOdometer, 120000);
}

// 300.0 miles become 482.8 km, but 1.4 and 298.6 miles become 2.3 and
// 480.6 km, a tenth over; classes that did not add up are left as they are.
TEST(ChangeVehicleUnits, ClassesThatAddedUpToTheDistanceStillDo) {
  auto vehicle = TwoMonths();
  vehicle->months[100].classMiles = {14, 2986, NO_VALUE, NO_VALUE};
  vehicle->months[101].classMiles = {14, 1000, NO_VALUE, NO_VALUE};  // 200.0 miles driven
  RecomputeAll(*vehicle);
  ChangeVehicleUnits(*vehicle, kMetric, true);
  EXPECT_EQ(vehicle->totals[100].milesDriven, 4828);
  // On its own 2986 would round to 4806 and, with 23, make 4829. The larger class gives up the
  // extra tenth, so the classes match the 4828 driven.
  EXPECT_EQ(vehicle->months[100].classMiles, (std::array<std::int32_t, 4>{23, 4805, NO_VALUE, NO_VALUE}));
  // The 1014 tenths entered differ from the 2000 driven, so both classes keep their plain rounded
  // values: 22.5 becomes 23 and 1609.3 becomes 1609.
  EXPECT_EQ(vehicle->months[101].classMiles, (std::array<std::int32_t, 4>{23, 1609, NO_VALUE, NO_VALUE}));
}

TEST(ChangeVehicleUnits, KeepingTheNumbersChangesOnlyTheirMeaning) {
  auto vehicle = TwoMonths();
  // With false as the last argument the numbers stand, but the totals are still recomputed, since
  // the same figures now mean another economy: 10 * 10000 / 3000 = 33, where miles per gallon gave
  // 300.
  ChangeVehicleUnits(*vehicle, kMetric, false);
  EXPECT_EQ(vehicle->units, kMetric);
  EXPECT_EQ(vehicle->months[100].odometer, 123000);
  EXPECT_EQ(vehicle->months[100].gallons, 10);
  EXPECT_EQ(vehicle->purchaseOdometer, 120000);
  // 300.0 km on 10 L.
  EXPECT_EQ(vehicle->totals[100].milesPerGallon, 33);
}

TEST(ChangeVehicleUnits, OnlyDistancesAndFuelCountAsValuesToConvert) {
  auto vehicle = std::make_unique<VehicleData>();
  InitNewVehicle(*vehicle);
  // A new vehicle's purchase odometer is 0, not blank, and still does not count as a value to
  // convert.
  EXPECT_FALSE(HasUnitValues(*vehicle));
  vehicle->months[5].expense[3] = 100;
  vehicle->purchasePrice = 100;
  EXPECT_FALSE(HasUnitValues(*vehicle));
  // A zero entered for fuel does count, because it is not blank.
  vehicle->months[5].gallons = 0;
  EXPECT_TRUE(HasUnitValues(*vehicle));
}

}  // namespace
}  // namespace vantrell

namespace vantrell {
namespace {

TEST(NewVehicleUnits, FollowTheLocaleWhereItSaysMetricOrACurrency) {
  struct Case {
    LocaleUnits locale;
    VehicleUnits units;
  };
  // Made by a call, not as nested braces, which GCC 12's optimiser takes
  // for an uninitialised string and fails the Release build on.
  const auto Locale = [](bool metric, std::string currency) { return LocaleUnits{metric, std::move(currency)}; };
  // Metric picks kilometres, litres and litres per 100 km; otherwise it is miles, US gallons and
  // miles per gallon, even with GBP. "USD" becomes the empty currency, so dollars show as a sign,
  // and "eu", which is no three-letter code, also falls back to dollars.
  const Case cases[] = {
      {Locale(false, ""), VehicleUnits{}},
      {Locale(false, "USD"), VehicleUnits{}},
      {Locale(true, "EUR"), kMetric},
      {Locale(true, ""), Units(DistanceUnit::Kilometres, FuelUnit::Litres, EconomyUnit::LitresPer100Km)},
      {Locale(false, "GBP"), Units(DistanceUnit::Miles, FuelUnit::UsGallons, EconomyUnit::MilesPerGallon, "GBP")},
      {Locale(false, "eu"), VehicleUnits{}},
  };
  for (const Case& c : cases) EXPECT_EQ(NewVehicleUnits(c.locale), c.units) << c.locale.currency;
}

}  // namespace
}  // namespace vantrell

namespace vantrell {
namespace {

TEST(UnitNames, MoneyShowsTheDollarSignAtTheAmountAndACodeInTheHeading) {
  const VehicleUnits dollars{};
  // The sign takes the place of the last space before the amount, so the text stays eight
  // characters wide and columns keep their alignment.
  EXPECT_EQ(WithCurrencySign("   12.50", dollars), "  $12.50");
  EXPECT_EQ(WithCurrencySign("   12.50", kMetric), "   12.50");
  EXPECT_EQ(WithCurrency("Total Expenses", dollars), "Total Expenses");
  EXPECT_EQ(WithCurrency("Total Expenses", kMetric), "Total Expenses (EUR)");
}

TEST(UnitNames, ReportTextsAreRewordedAsWholeWords) {
  const Wording wording = UnitWording(kMetric);
  // A phrase is replaced ahead of the single words in it: "Miles/Gallon" becomes "L/100 km" as a
  // whole, where word by word it would start with "Km". Capitals carry over, so "Miles" gives "Km"
  // and, below, "miles" gives "km".
  EXPECT_EQ(Reworded("Miles Driven, Gallons Used, Miles/Gallon, Cost Per Mile", wording),
            "Km Driven, Litres Used, L/100 km, Cost Per Km");
  EXPECT_EQ(Reworded("Best MPG in the miles of Smiles", wording), "Best L/100km in the km of Smiles");
  // The texts are written in miles, gallons and dollars, so the default units need no
  // replacements.
  EXPECT_TRUE(UnitWording(VehicleUnits{}).empty());
  EXPECT_EQ(Reworded("shows in whole dollars, \"$\".", wording), "shows in whole units of EUR.");
  // In kilometres and imperial gallons, miles per gallon stays whole.
  const VehicleUnits kmImperial{DistanceUnit::Kilometres, FuelUnit::ImperialGallons, EconomyUnit::MilesPerGallon, ""};
  EXPECT_EQ(Reworded("Miles per Gallon: 40 miles", UnitWording(kmImperial)), "Miles per Gallon: 40 km");
  // whose miles per gallon counts the distance in miles.
  EXPECT_EQ(Reworded("the Miles Driven per gallon used", UnitWording(kmImperial)), "the miles driven per gallon used");
  // Litres per 100 km puts fuel over distance, so the phrase is turned round, not just translated
  // word by word.
  EXPECT_EQ(Reworded("the Miles Driven per gallon used", UnitWording(kMetric)), "the litres used per 100 km driven");
}

// How a period's economy is worked out is said in the economy's own words,
// whatever the distance and fuel it is converted from.
TEST(UnitNames, APeriodsEconomyIsSaidInTheEconomysOwnWords) {
  // The fourth row pairs miles and US gallons with litres per 100 km, and the fifth pairs
  // kilometres with miles per gallon. Swapping "miles" for the vehicle's distance unit would
  // misstate both, so the sentence follows the economy unit instead.
  struct Case {
    VehicleUnits units;
    const char* said;
  };
  // clang-format off
  const Case cases[] = {
      {VehicleUnits{},                                                                     "MPG is the period's miles over its gallons."},
      {kMetric,                                                                            "L/100km is the period's litres per 100 km."},
      {Units(DistanceUnit::Kilometres, FuelUnit::Litres, EconomyUnit::KmPerLitre),          "km/L is the period's km over its litres."},
      {Units(DistanceUnit::Miles, FuelUnit::UsGallons, EconomyUnit::LitresPer100Km),        "L/100km is the period's litres per 100 km."},
      {Units(DistanceUnit::Kilometres, FuelUnit::ImperialGallons, EconomyUnit::MilesPerGallon), "MPG is the period's miles over its gallons."},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(Reworded("MPG is the period's miles over its gallons.", UnitWording(c.units)), c.said)
        << UnitsWords(c.units);
  }
}

}  // namespace
}  // namespace vantrell
