// The business use summary's own lines, where the sample vehicles' fixtures
// have none: the tiers of a year before 1990, a year after the table of
// rates, a year without class miles, a depreciation held to its limit, a
// long list of categories, two years to a page.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "report/summary_reports.h"
#include "support/month_index.h"
#include "support/us_unit_words.h"
#include "vehicle/recompute.h"

namespace vantrell {
namespace {

using test_support::Month;

constexpr CalendarDate kToday{2027, 3, 15};

std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(bytes.substr(start, end - start));
  return lines;
}

bool Holds(const std::vector<std::string>& lines, const std::string& line) {
  for (const std::string& l : lines)
    if (l == line) return true;
  return false;
}

class BusinessUseReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitNewVehicle(*vehicle);
    vehicle->description = "Route van";
    // 1985: 16,000.0 business miles in June, all of the year's miles.
    Record(1985, 6).classMiles[1] = 160000;
    // 1986: an odometer reading of 500.0 and no class miles.
    Record(1986, 2).odometer = 5000;
    // 2020: 1,000.0 business and 1,000.0 personal miles; the $60,000 car
    // bought in May 2018 writes off 12,000.00 in its third year, over that
    // year's limit of 9,600.
    Record(2020, 4).classMiles[1] = 10000;
    Record(2020, 4).classMiles[3] = 10000;
    vehicle->purchasePrice = 6000000;
    vehicle->purchaseDate = Month(2018, 5);
    // 2027: after the table of rates.
    Record(2027, 1).classMiles[1] = 10000;
    // Categories with long names, all left out.
    vehicle->categoryNames[0].Set("Penalties");
    vehicle->categoryNames[1].Set("PENALTIES");
    vehicle->categoryNames[2].Set("penalties");
    vehicle->categoryNames[3].Set("Loan Payment");
    vehicle->categoryNames[4].Set("loan payment");
    vehicle->categoryNames[5].Set("LOAN PAYMENT");
    RecomputeAll(*vehicle);
  }

  MonthRecord& Record(int year, int month) {
    return vehicle->months[static_cast<std::size_t>(Month(year, month))];
  }

  std::vector<std::string> Report(MonthIndex first, MonthIndex last) {
    const ReportText text = BusinessUseSummary({*vehicle, {first, last}, kToday, {}});
    EXPECT_FALSE(text.stopped);
    EXPECT_TRUE(text.bytes.ends_with("\f"));
    return Lines(text.bytes);
  }

  std::unique_ptr<VehicleData> vehicle = std::make_unique<VehicleData>();
};

TEST_F(BusinessUseReportTest, TheTiersOfAYearBefore1990) {
  const auto lines = Report(Month(1985, 1), Month(1985, 12));
  EXPECT_TRUE(Holds(lines, "       15,000.0 mi at 21 cents, first 15,000, Jun        3,150.00"));
  EXPECT_TRUE(Holds(lines, "       1,000.0 mi at 11 cents, beyond 15,000, Jun          110.00"));
  EXPECT_TRUE(Holds(lines, "       Total                                             3,260.00  the larger"));
  EXPECT_TRUE(Holds(lines, "     The standard mileage method is the larger, by 3,260.00."));
}

TEST_F(BusinessUseReportTest, AYearWithoutClassMilesHasNeitherShareNorMethod) {
  const auto lines = Report(Month(1986, 1), Month(1986, 1));
  EXPECT_TRUE(Holds(lines, "       Line 32  Other personal miles                       500.0 "));
  EXPECT_TRUE(Holds(lines, "                  of them in no mileage class              500.0 "));
  EXPECT_TRUE(Holds(lines, "     No mileage class holds any of this year's miles: nothing tells the"));
  EXPECT_TRUE(Holds(lines, "     business miles from the rest, so there is no share and no method."));
  for (const std::string& line : lines) {
    EXPECT_FALSE(line.starts_with("     Business-use share")) << line;
    EXPECT_NE(line, "     Standard mileage method");
    EXPECT_NE(line, "     Actual-expense method");
  }
}

TEST_F(BusinessUseReportTest, ADepreciationHeldToItsLimitAndAYearAfterTheTable) {
  const auto lines = Report(Month(2020, 1), Month(2027, 1));
  // 2020, the third year of a 2018 car: 12,000.00 against 9,600, half of it.
  EXPECT_TRUE(
      Holds(lines, "       Business share of 9,600.00 depreciation           4,800.00  at its limit"));
  EXPECT_TRUE(Holds(lines, "       1,000.0 mi at 72.5 cents, Jan                       725.00"));
  EXPECT_TRUE(Holds(lines, "       (the rate of 2026, the last the program holds)"));
  // Eight years, two a page.
  int pages = 0;
  for (const std::string& line : lines)
    if (line.find("Business Use Summary") != std::string::npos) ++pages;
  EXPECT_EQ(pages, 4);
  EXPECT_TRUE(Holds(lines, "15-Mar-27" + std::string(59, ' ') + "P.  4 of  4"));
  EXPECT_TRUE(Holds(lines, "     Left out of the actual expenses: Penalties, PENALTIES, penalties,"));
  EXPECT_TRUE(Holds(lines, "       Loan Payment, loan payment, LOAN PAYMENT, Penalties, Loan Payment"));
  EXPECT_TRUE(Holds(lines, "     Added to the standard mileage: Parking Fees"));
  EXPECT_TRUE(Holds(lines, "     This summary compares the two methods; it is not tax advice."));
  for (const std::string& line : lines) EXPECT_LE(line.size(), 79u) << line;
}

// A vehicle not in miles and US dollars: each year's lines in its distance
// unit and its share, and in the place of the methods the sentence that
// says why there are none; the lists and the notice, which are about the
// methods, are left out.
TEST_F(BusinessUseReportTest, AVehicleInOtherUnitsHasItsLinesAndShareButNoMethod) {
  struct Case {
    const char* name;
    VehicleUnits units;
    std::vector<std::string> lines;  // each held by the report
    bool kilometres;
  };
  const std::string sentence = "The deduction methods are for US vehicles in miles and dollars.";
  const std::vector<Case> cases = {
      {"km and EUR",
       {DistanceUnit::Kilometres, FuelUnit::Litres, EconomyUnit::LitresPer100Km, "EUR"},
       {"       Line 30  Business km                              1,000.0 ",
        "       Line 32  Other personal km                        1,000.0 ",
        "       Line 33  Total km                                 2,000.0 ",
        "     No mileage class holds any of this year's km: nothing tells the",
        "     business km from the rest, so there is no share."},
       true},
      {"miles and GBP",
       {DistanceUnit::Miles, FuelUnit::ImperialGallons, EconomyUnit::MilesPerGallon, "GBP"},
       {"       Line 30  Business miles                           1,000.0 ",
        "       Line 33  Total miles                              2,000.0 ",
        "     No mileage class holds any of this year's miles: nothing tells the",
        "     business miles from the rest, so there is no share."},
       false},
  };
  for (const Case& c : cases) {
    vehicle->units = c.units;
    const auto lines = Report(Month(2019, 1), Month(2020, 12));  // 2019 has no class miles
    for (const std::string& line : c.lines) EXPECT_TRUE(Holds(lines, line)) << c.name << ": " << line;
    EXPECT_TRUE(Holds(lines, "     Business-use share                                     50.0%")) << c.name;
    int sentences = 0;
    for (const std::string& line : lines) {
      if (line == "     " + sentence) {
        ++sentences;
        continue;
      }
      EXPECT_EQ(line.find("method"), std::string::npos) << c.name << ": " << line;
      EXPECT_EQ(line.find("Left out"), std::string::npos) << c.name << ": " << line;
      EXPECT_EQ(line.find("Added to"), std::string::npos) << c.name << ": " << line;
      EXPECT_EQ(line.find("tax advice"), std::string::npos) << c.name << ": " << line;
      if (c.kilometres) {
        EXPECT_EQ(test_support::UsUnitWords(line), std::vector<std::string>{}) << c.name << ": " << line;
      }
    }
    EXPECT_EQ(sentences, 1) << c.name << ": in 2020, which has a share";
  }
}

// Miles and the code USD: the methods as for the dollar sign, the code in
// the heading; without methods no amount needs it.
TEST_F(BusinessUseReportTest, TheCodeOfTheDollarsStandsInTheHeadingOfTheMethods) {
  vehicle->units.currency = "USD";
  auto lines = Report(Month(2020, 1), Month(2020, 12));
  EXPECT_TRUE(Holds(lines, std::string(27, ' ') + "Business Use Summary (USD)"));
  EXPECT_TRUE(
      Holds(lines, "       Business share of 9,600.00 depreciation           4,800.00  at its limit"));
  vehicle->units.distance = DistanceUnit::Kilometres;
  lines = Report(Month(2020, 1), Month(2020, 12));
  EXPECT_TRUE(Holds(lines, std::string(30, ' ') + "Business Use Summary"));
}

TEST_F(BusinessUseReportTest, AStopEndsItAtTheNextYear) {
  int asked = 0;
  const ReportText text = BusinessUseSummary(
      {*vehicle, {Month(2020, 1), Month(2027, 1)}, kToday, [&asked] { return ++asked >= 1; }});
  EXPECT_TRUE(text.stopped);
  EXPECT_NE(text.bytes.find("Tax year 2020"), std::string::npos);
  EXPECT_EQ(text.bytes.find("Tax year 2021"), std::string::npos);
}

}  // namespace
}  // namespace vantrell
