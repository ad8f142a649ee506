// The printed reports of a vehicle in other units than miles, US gallons,
// miles per gallon and the dollar: every label in the vehicle's words, the
// currency code in the heading instead of a sign at the amounts, the
// economy in its own measure.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "report/report_kinds.h"
#include "support/us_unit_words.h"
#include "vehicle/recompute.h"

namespace vantrell {
namespace {

constexpr CalendarDate kToday{2026, 12, 22};
constexpr MonthIndex kJanuary1990 = 180;

const VehicleUnits kMetric{DistanceUnit::Kilometres, FuelUnit::Litres, EconomyUnit::LitresPer100Km, "EUR"};
const VehicleUnits kBritish{DistanceUnit::Miles, FuelUnit::ImperialGallons, EconomyUnit::MilesPerGallon,
                            "GBP"};

// Three months of 1990, bought that January: 500.0, 600.0 and 400.0 of
// distance on 40, 36 and 40 of fuel (8.0, 6.0 and 10.0 litres per 100 km;
// 7.7 over the range, where distance over fuel would give 12.9).
void FillVehicle(VehicleData& v, const VehicleUnits& units) {
  v.currentMonth = kJanuary1990 + 2;
  InitNewVehicle(v);
  v.units = units;
  v.description = "Test car";
  v.purchasePrice = 700000;  // below every limit of its years
  v.purchaseDate = kJanuary1990;
  v.purchaseOdometer = 10000;
  const int driven[] = {5000, 6000, 4000};
  const int fuel[] = {40, 36, 40};
  int odometer = v.purchaseOdometer;
  for (int m = 0; m < 3; ++m) {
    MonthRecord& month = v.months[static_cast<std::size_t>(kJanuary1990 + m)];
    odometer += driven[m];
    month.odometer = odometer;
    month.classMiles = {driven[m] / 2, driven[m] / 2, NO_VALUE, NO_VALUE};
    month.gallons = fuel[m];
    month.expense[0] = 6000 + 1000 * m;
    month.expense[4] = 2500;
  }
  RecomputeAll(v);
}

std::string Report(const VehicleData& vehicle, std::string_view kindName) {
  const ReportKind& kind = *FindReportKind(kindName);
  const ReportRange range = kind.usage == ReportUsage::MonthRange
                                ? ReportRange{vehicle.firstDataMonth, vehicle.lastDataMonth}
                                : ReportRange{};
  return kind.text({vehicle, range, kToday, {}}).bytes;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

// The line that holds what, or "" when none does.
std::string LineWith(const std::string& text, std::string_view what) {
  for (const std::string& line : Lines(text))
    if (line.find(what) != std::string::npos) return line;
  return {};
}

// The line's words with single blanks between them.
std::string Words(std::string_view line) {
  std::string words;
  for (char c : line) {
    if (c == ' ' && (words.empty() || words.back() == ' ')) continue;
    words += c;
  }
  if (!words.empty() && words.back() == ' ') words.pop_back();
  return words;
}

struct KindCase {
  const char* kind;
  const char* title;
};

// The reports of one vehicle with a single set of units.
const KindCase kKinds[] = {
    {"fuel", "Fuel and Mileage Report"},          {"expense", "Expense Report"},
    {"fuel-summary", "Fuel and Mileage Summary"}, {"expense-summary", "Operating Expense Summary"},
    {"depreciation", "Depreciation Summary"},
};

TEST(ReportUnitsTest, EveryReportOfAMetricVehicleNamesNoMilesNorGallonsAndItsCurrencyOnce) {
  VehicleData vehicle;
  FillVehicle(vehicle, kMetric);
  for (const KindCase& c : kKinds) {
    SCOPED_TRACE(c.kind);
    const std::string text = Report(vehicle, c.kind);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(test_support::UsUnitWords(text), std::vector<std::string>{});
    EXPECT_EQ(text.find('$'), std::string::npos);
    EXPECT_EQ(Words(LineWith(text, c.title)), std::string(c.title) + " (EUR)") << "the heading's title";
  }
}

// The labels a report names a unit in, for both vehicles: the metric one in
// its words, the British one keeping miles and miles per gallon in its own
// gallon.
TEST(ReportUnitsTest, LabelsNameTheVehiclesUnits) {
  const struct {
    const VehicleUnits& units;
    const char* kind;
    const char* label;  // what the line starts with
    const char* line;   // its words
  } cases[] = {
      {kMetric, "fuel", "Km Driven", "Km Driven 500.0 600.0 400.0 1,500.0"},
      {kMetric, "fuel", "Cost Per Km", "Cost Per Km 0.17 0.15 0.26 0.19"},
      {kMetric, "fuel", "L/100 km", "L/100 km 8.0 6.0 10.0"},
      {kMetric, "expense", "Km Driven", "Km Driven 500.0 600.0 400.0 1,500.0"},
      {kMetric, "expense", "Cost Per Km", "Cost Per Km 0.17 0.15 0.26 0.19"},
      {kMetric, "fuel-summary", "Km for", "Km for period % of Total Monthly Average"},
      {kMetric, "fuel-summary", "Km Driven", "Km Driven 1,500.0 500.0"},
      {kMetric, "fuel-summary", "Average Cost", "Average Cost per Km is 0.19"},
      {kMetric, "fuel-summary", "Fuel consumed  ", "Fuel consumed 116 litres 38 litres"},
      {kMetric, "expense-summary", "Expense Category", "Expense Category Total (EUR) % Average (EUR)"},
      {kBritish, "fuel", "Miles Driven", "Miles Driven 500.0 600.0 400.0 1,500.0"},
      {kBritish, "fuel", "Miles Per Gallon", "Miles Per Gallon 12.5 16.6 10.0"},
      {kBritish, "fuel-summary", "Average Cost", "Average Cost per Mile is 0.19"},
      {kBritish, "fuel-summary", "Fuel consumed  ", "Fuel consumed 116 gallons 38 gallons"},
      {kBritish, "fuel-summary", "Fuel economy", "Fuel economy 12.9 MPG"},
      {kBritish, "expense-summary", "Expense Category", "Expense Category Total (GBP) % Average (GBP)"},
  };
  for (const auto& c : cases) {
    VehicleData vehicle;
    FillVehicle(vehicle, c.units);
    EXPECT_EQ(Words(LineWith(Report(vehicle, c.kind), c.label)), c.line) << c.kind;
  }
}

// The range's economy is worked out from its totals in the measure, and
// the best month is the one with the least fuel per distance where the
// measure is fuel per distance, the most distance per fuel otherwise.
TEST(ReportUnitsTest, TheFuelSummarysEconomyAndBestMonthFollowTheMeasure) {
  const struct {
    EconomyUnit economy;
    const char* overall;
    const char* best;
    const char* worst;
  } cases[] = {
      {EconomyUnit::LitresPer100Km, "Fuel economy 7.7 L/100km", "Best Month: 6.0 L/100km February 1990",
       "Worst Month: 10.0 L/100km March 1990"},
      {EconomyUnit::KmPerLitre, "Fuel economy 12.9 km/L", "Best Month: 16.6 km/L February 1990",
       "Worst Month: 10.0 km/L March 1990"},
  };
  for (const auto& c : cases) {
    VehicleUnits units = kMetric;
    units.economy = c.economy;
    VehicleData vehicle;
    FillVehicle(vehicle, units);
    const std::string text = Report(vehicle, "fuel-summary");
    EXPECT_EQ(Words(LineWith(text, "Fuel economy")), c.overall);
    EXPECT_EQ(Words(LineWith(text, "Best Month:")), c.best);
    EXPECT_EQ(Words(LineWith(text, "Worst Month:")), c.worst);
  }
}

// A currency code changes nothing but the dollar's places: the sign at the
// amounts becomes a blank, every figure stays in its column, and the code
// stands in the title and the money's column headings. A centred sentence
// closes up round the amount.
TEST(ReportUnitsTest, ACurrencyCodeOnlyTakesTheDollarSignsPlaces) {
  const VehicleUnits kKronor{DistanceUnit::Miles, FuelUnit::UsGallons, EconomyUnit::MilesPerGallon, "SEK"};
  // The vehicle as it is, and with a first category whose sum and average
  // are too wide for their cents (in whole units, with a note under the
  // totals).
  const std::int32_t kFirstCategory[] = {0, 999999999};
  for (const std::int32_t amount : kFirstCategory) {
    for (const KindCase& c : kKinds) {
      SCOPED_TRACE(std::string(c.kind) + (amount > 0 ? ", wide amounts" : ""));
      VehicleData dollar, code;
      FillVehicle(dollar, VehicleUnits{});
      FillVehicle(code, kKronor);
      for (VehicleData* vehicle : {&dollar, &code}) {
        if (amount == 0) continue;
        for (int m = 0; m < 3; ++m)
          vehicle->months[static_cast<std::size_t>(kJanuary1990 + m)].expense[0] = amount;
        RecomputeAll(*vehicle);
      }
      const std::vector<std::string> dollarLines = Lines(Report(dollar, c.kind));
      const std::vector<std::string> codeLines = Lines(Report(code, c.kind));
      ASSERT_EQ(codeLines.size(), dollarLines.size());
      EXPECT_GT(std::count_if(dollarLines.begin(), dollarLines.end(),
                              [](const std::string& line) { return line.find('$') != std::string::npos; }),
                0)
          << "the dollar's report has signs to take the place of";
      if (amount > 0 && std::string_view(c.kind) == "expense-summary") {
        EXPECT_TRUE(std::any_of(dollarLines.begin(), dollarLines.end(), [](const std::string& line) {
          return line.find("in whole dollars") != std::string::npos;
        }));
      }
      for (std::size_t i = 0; i < codeLines.size(); ++i) {
        std::string expected = dollarLines[i];
        std::replace(expected.begin(), expected.end(), '$', ' ');
        if (Words(dollarLines[i]) == c.title) {
          EXPECT_EQ(Words(codeLines[i]), std::string(c.title) + " (SEK)");
        } else if (dollarLines[i].find("Total Cost") != std::string::npos) {
          EXPECT_EQ(codeLines[i].find("Total (SEK)"), dollarLines[i].find("Total Cost"));
          EXPECT_EQ(codeLines[i].find("Average (SEK)"), dollarLines[i].find("Average Cost"));
        } else if (dollarLines[i].find("is $") != std::string::npos) {
          EXPECT_EQ(Words(codeLines[i]), Words(expected));
        } else if (dollarLines[i].find("in whole dollars") != std::string::npos) {
          EXPECT_EQ(Words(codeLines[i]), "An amount with no cents is in whole SEK.");
        } else {
          EXPECT_EQ(codeLines[i], expected) << "line " << i + 1;
        }
      }
    }
  }
}

// The depreciation limits are US dollars: a year over its limit is marked,
// and the footnote printed, only for a vehicle whose money is in dollars.
TEST(ReportUnitsTest, TheDepreciationLimitsAreWarnedOfOnlyInDollars) {
  const struct {
    VehicleUnits units;
    bool warned;
  } cases[] = {
      {VehicleUnits{}, true},
      {VehicleUnits{DistanceUnit::Miles, FuelUnit::UsGallons, EconomyUnit::MilesPerGallon, "USD"}, true},
      {kMetric, false},
      {kBritish, false},
  };
  for (const auto& c : cases) {
    VehicleData vehicle;
    FillVehicle(vehicle, c.units);
    vehicle.purchasePrice = 5000000;  // 5,000.00 in its first year, over the limit of 1990
    const std::string text = Report(vehicle, "depreciation");
    EXPECT_EQ(text.find("(*) MACRS limit is") != std::string::npos, c.warned) << UnitsWords(c.units);
    EXPECT_EQ(text.find("Modified Accelerated Cost") != std::string::npos, c.warned) << UnitsWords(c.units);
  }
}

}  // namespace
}  // namespace vantrell
