// The fleet summary from the command line: three vehicles whose months
// overlap, one damaged file and one of the other format version, as a
// printed report and as CSV, with the exit statuses.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "cli/command_harness.h"
#include "support/month_index.h"
#include "support/us_unit_words.h"
#include "vehicle/recompute.h"

namespace vantrell {
namespace {

using test_support::CommandHarness;
using test_support::Month;

// months months of first..: each 100.0 miles, gallons gallons and $cost.
std::unique_ptr<VehicleData> Vehicle(MonthIndex first, int months, std::int32_t gallons, std::int32_t cents,
                                     const std::string& description, const VehicleUnits& units = {}) {
  auto vehicle = std::make_unique<VehicleData>();
  InitNewVehicle(*vehicle);
  vehicle->units = units;
  vehicle->purchaseDate = first;
  vehicle->description = description;
  for (int i = 0; i < months; ++i) {
    MonthRecord& record = vehicle->months[static_cast<std::size_t>(first + i)];
    record.odometer = (i + 1) * 1000;
    record.gallons = gallons;
    record.expense[0] = cents;
  }
  RecomputeAll(*vehicle);
  return vehicle;
}

class FleetCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A: January to June 2014 (a V1.0 file), 5 gallons and $50.00 a month.
    harness.WriteVehicle("A.VTL", *Vehicle(Month(2014, 1), 6, 5, 5000, "Car A"));
    // B: April 2014 to March 2015 (a V1.1 file), 4 gallons and $40.00.
    harness.WriteVehicle("B.VTL", *Vehicle(Month(2014, 4), 12, 4, 4000, "Car B"));
    // C: March 2015 alone, 10 gallons, $123.45.
    harness.WriteVehicle("C.VTL", *Vehicle(Month(2015, 3), 1, 10, 12345, "Car C"));
  }
  // Two vehicles in kilometres, litres, L/100 km and euros beside the three
  // in the default units.
  // M1: January to March 2014, 100.0 km, 8 L and 20.00 EUR a month.
  // M2: February to May 2014, 100.0 km, 5 L and 12.50 EUR a month.
  void AddMetric() {
    const VehicleUnits metric{DistanceUnit::Kilometres, FuelUnit::Litres, EconomyUnit::LitresPer100Km, "EUR"};
    harness.WriteVehicle("M1.VTL", *Vehicle(Month(2014, 1), 3, 8, 2000, "Metro one", metric));
    harness.WriteVehicle("M2.VTL", *Vehicle(Month(2014, 2), 4, 5, 1250, "Metro two", metric));
  }
  void AddDamaged() {
    harness.Write("D.VTL",
                  "PLW (c)Tresselby, Inc.\r\nVantrell V1.1\r\nCar D\r\n\x1a" + std::string(100, '\0'));
  }
  CommandHarness harness;
};

TEST_F(FleetCommandTest, TheCsvHoldsEachVehicleAndTheTotalWorkedByHand) {
  const auto run = harness.Run({"export", "--fleet", harness.directory.DataDirectory()});
  EXPECT_EQ(run.status, 0) << run.err;
  // The range is January 2014 to March 2015: 365 + 31 + 28 + 31 = 455 days.
  // A: 600.0 miles, 30 gallons, $300.00: $0.50 a mile, $0.65 a day, 20.0 MPG.
  // B: 1,200.0 miles, 48 gallons, $480.00: $0.40, $1.05, 25.0.
  // C: 100.0 miles, 10 gallons, $123.45: $1.23, $0.27, 10.0.
  // Total: 1,900.0 miles, 88 gallons, $903.45 over the 15 months in which
  // some vehicle has data: $0.47 a mile, $1.98 a day, 21.5 MPG.
  EXPECT_EQ(run.out,
            "File,Description,Months With Data,Miles Driven,Gallons,Total Cost,Cost Per Mile,Cost Per Day,"
            "Miles Per Gallon,Problem\r\n"
            "A,Car A,6,600.0,30,300.00,0.50,0.65,20.0,\r\n"
            "B,Car B,12,1200.0,48,480.00,0.40,1.05,25.0,\r\n"
            "C,Car C,1,100.0,10,123.45,1.23,0.27,10.0,\r\n"
            "Total,,15,1900.0,88,903.45,0.47,1.98,21.5,\r\n");
}

TEST_F(FleetCommandTest, TheCsvOfVehiclesInTwoSetsOfUnitsNamesEachRowsUnitsAndTotalsEachSet) {
  AddMetric();
  const auto run = harness.Run({"export", "--fleet", harness.directory.DataDirectory()});
  EXPECT_EQ(run.status, 0) << run.err;
  // Over the same 455 days as above:
  // M1: 300.0 km, 24 L, 60.00: 0.20 a km, 0.13 a day, 24 x 10,000 / 3,000 = 8.0 L/100 km.
  // M2: 400.0 km, 20 L, 50.00: 0.12, 0.10, 5.0.
  // Their total, over the five months either has data: 700.0 km, 44 L, 110.00: 0.15, 0.24
  // and 44 x 10,000 / 7,000 = 6.2. The vehicles in miles keep their total.
  EXPECT_EQ(
      run.out,
      "File,Description,Months With Data,Distance,Fuel,Total Cost,Cost Per Distance,Cost Per Day,Economy,"
      "Distance Unit,Fuel Unit,Economy Unit,Currency,Problem\r\n"
      "A,Car A,6,600.0,30,300.00,0.50,0.65,20.0,mi,gal,MPG,$,\r\n"
      "B,Car B,12,1200.0,48,480.00,0.40,1.05,25.0,mi,gal,MPG,$,\r\n"
      "C,Car C,1,100.0,10,123.45,1.23,0.27,10.0,mi,gal,MPG,$,\r\n"
      "M1,Metro one,3,300.0,24,60.00,0.20,0.13,8.0,km,L,L/100km,EUR,\r\n"
      "M2,Metro two,4,400.0,20,50.00,0.12,0.10,5.0,km,L,L/100km,EUR,\r\n"
      "Total,,15,1900.0,88,903.45,0.47,1.98,21.5,mi,gal,MPG,$,\r\n"
      "Total,,5,700.0,44,110.00,0.15,0.24,6.2,km,L,L/100km,EUR,\r\n");
  // Metric vehicles alone still name their units on each row.
  const auto metric = harness.Run({"export", "--fleet", "@M1.VTL", "@M2.VTL"});
  EXPECT_EQ(metric.status, 0) << metric.err;
  EXPECT_TRUE(test_support::UsUnitWords(metric.out).empty()) << metric.out;
  EXPECT_NE(metric.out.find("\r\nTotal,,5,700.0,44,110.00,"), std::string::npos) << metric.out;
}

TEST_F(FleetCommandTest, TheReportOfVehiclesInTwoSetsOfUnitsHasATableAndATotalForEach) {
  AddMetric();
  AddDamaged();
  const auto run = harness.Run({"report", "fleet", harness.directory.DataDirectory()});
  EXPECT_EQ(run.status, 1) << run.err;
  const std::string us =
      "File     Months       Miles     Gallons      Total Cost $/Mile   $/Day   MPG\n"
      "----------------------------------------------------------------------------\n"
      "A             6         600          30         $300.00   0.50    0.65  20.0\n"
      "         Car A\n";
  const std::string usTotal =
      "----------------------------------------------------------------------------\n"
      "Total        15       1,900          88         $903.45   0.47    1.98  21.5\n";
  const std::string metric =
      "File     Months  Kilometres      Litres      Cost (EUR)    /Km  /Day L/100km\n"
      "----------------------------------------------------------------------------\n"
      "M1            3         300          24           60.00   0.20    0.13   8.0\n"
      "         Metro one\n"
      "M2            4         400          20           50.00   0.12    0.10   5.0\n"
      "         Metro two\n"
      "----------------------------------------------------------------------------\n"
      "Total         5         700          44          110.00   0.15    0.24   6.2\n";
  const std::size_t usAt = run.out.find(us);
  const std::size_t usTotalAt = run.out.find(usTotal);
  const std::size_t metricAt = run.out.find(metric);
  ASSERT_NE(usAt, std::string::npos) << run.out;
  ASSERT_NE(usTotalAt, std::string::npos) << run.out;
  ASSERT_NE(metricAt, std::string::npos) << run.out;
  EXPECT_LT(usAt, usTotalAt);
  EXPECT_LT(usTotalAt, metricAt);
  // The damaged file, in no set of units, after the tables.
  EXPECT_GT(run.out.find("D         not read: not a vehicle file, or a damaged one\n"), metricAt) << run.out;
  EXPECT_TRUE(test_support::UsUnitWords(metric).empty());
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\f'), 1);
}

TEST_F(FleetCommandTest, ARangeCutsEachVehicleAndTheTotal) {
  const auto run =
      harness.Run({"export", "--fleet", "--from", "2014-06", "--to", "2014-07", "@A.VTL", "@B.VTL"});
  EXPECT_EQ(run.status, 0) << run.err;
  // June and July 2014, 61 days: A has June, B both.
  EXPECT_EQ(run.out.substr(run.out.find("\r\n") + 2),
            "A,Car A,1,100.0,5,50.00,0.50,0.81,20.0,\r\n"
            "B,Car B,2,200.0,8,80.00,0.40,1.31,25.0,\r\n"
            "Total,,2,300.0,13,130.00,0.43,2.13,23.0,\r\n");
}

TEST_F(FleetCommandTest, ADamagedFileIsListedLeftOutOfTheTotalAndEndsInStatusOne) {
  AddDamaged();
  const auto csv = harness.Run({"export", "--fleet", harness.directory.DataDirectory()});
  EXPECT_EQ(csv.status, 1);
  EXPECT_NE(csv.out.find("D,Car D,,,,,,,,\"not a vehicle file, or a damaged one\"\r\n"), std::string::npos)
      << csv.out;
  EXPECT_NE(csv.out.find("Total,,15,1900.0,88,903.45,0.47,1.98,21.5,\r\n"), std::string::npos) << csv.out;
  EXPECT_EQ(csv.err, "vantrell: 1 file could not be read: D: not a vehicle file, or a damaged one\n");

  const auto report = harness.Run({"report", "fleet", harness.directory.DataDirectory()});
  EXPECT_EQ(report.status, 1);
  EXPECT_NE(report.out.find("D         not read: not a vehicle file, or a damaged one\n"), std::string::npos)
      << report.out;
}

TEST_F(FleetCommandTest, TheReportHasItsHeadingColumnsAndTotal) {
  const auto run = harness.Run({"report", "fleet", "@A.VTL", "@B.VTL", "@C.VTL"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("                                 Fleet Summary\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("January 2014 to March 2015\n"), std::string::npos);
  EXPECT_NE(run.out.find("File     Months       Miles     Gallons      Total Cost $/Mile   $/Day   MPG\n"),
            std::string::npos);
  EXPECT_NE(run.out.find("A             6         600          30         $300.00   0.50    0.65  20.0\n"
                         "         Car A\n"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("Total        15       1,900          88         $903.45   0.47    1.98  21.5\n\f"),
            std::string::npos)
      << run.out;
}

TEST_F(FleetCommandTest, ManyVehiclesRunOverPagesWithTheTotalOnTheLast) {
  for (int i = 0; i < 25; ++i)
    harness.WriteVehicle("X" + std::to_string(i) + ".VTL", *Vehicle(Month(2020, 1), 1, 1, 100, ""));
  const auto run = harness.Run({"report", "fleet", harness.directory.DataDirectory()});
  EXPECT_EQ(run.status, 0) << run.err;
  // 28 vehicles, twenty a page.
  EXPECT_NE(run.out.find("P.  1 of  2"), std::string::npos);
  EXPECT_NE(run.out.find("P.  2 of  2"), std::string::npos);
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\f'), 2);
  EXPECT_GT(run.out.find("\nTotal "), run.out.find("P.  2 of  2"));
}

TEST_F(FleetCommandTest, TablesOfSeveralUnitsRunOverPagesHeadedAgainWhereTheyGoOn) {
  const VehicleUnits metric{DistanceUnit::Kilometres, FuelUnit::Litres, EconomyUnit::KmPerLitre, "SEK"};
  for (int i = 0; i < 30; ++i) {
    harness.WriteVehicle("K" + std::to_string(10 + i) + ".VTL",
                         *Vehicle(Month(2020, 1), 1, 1, 100, "Metric " + std::to_string(i), metric));
    harness.WriteVehicle("X" + std::to_string(10 + i) + ".VTL",
                         *Vehicle(Month(2020, 1), 1, 1, 100, "Default " + std::to_string(i)));
  }
  const auto run = harness.Run(
      {"report", "fleet", "--from", "2020-01", "--to", "2020-01", harness.directory.DataDirectory()});
  EXPECT_EQ(run.status, 0) << run.err;
  std::vector<std::string> pages;
  for (std::size_t from = 0, end; (end = run.out.find('\f', from)) != std::string::npos; from = end + 1)
    pages.push_back(run.out.substr(from, end - from));
  ASSERT_GE(pages.size(), 2u);
  int totals = 0;
  for (std::size_t p = 0; p < pages.size(); ++p) {
    const std::string& page = pages[p];
    // Every page says how many there are and fits one sheet.
    EXPECT_NE(page.find("P. " + std::string(p + 1 < 10 ? " " : "") + std::to_string(p + 1) + " of  " +
                        std::to_string(pages.size())),
              std::string::npos)
        << page;
    EXPECT_LE(std::count(page.begin(), page.end(), '\n'), 66) << page;
    // A vehicle line stands under the headings of its own units.
    std::string headings;
    std::size_t lineStart = 0;
    while (lineStart < page.size()) {
      const std::size_t lineEnd = page.find('\n', lineStart);
      const std::string line = page.substr(lineStart, lineEnd - lineStart);
      lineStart = lineEnd == std::string::npos ? page.size() : lineEnd + 1;
      if (line.rfind("File ", 0) == 0) headings = line;
      if (line.rfind("Total ", 0) == 0) ++totals;
      if (line.rfind("K", 0) == 0) {
        EXPECT_NE(headings.find("Cost (SEK)"), std::string::npos) << page;
      }
      if (line.rfind("X", 0) == 0) {
        EXPECT_NE(headings.find("$/Mile"), std::string::npos) << page;
      }
    }
  }
  EXPECT_EQ(totals, 2);
  EXPECT_NE(run.out.find("Total         1       3,000          30          $30.00"), std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("Total         1       3,000          30           30.00"), std::string::npos)
      << run.out;
}

TEST_F(FleetCommandTest, StatusesOfWhatCannotBeDone) {
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string message;
  };
  const Case cases[] = {
      {{"report", "fleet"}, 2, "fleet needs a directory or vehicle files"},
      {{"export", "--fleet", "--vehicle", "@A.VTL"}, 2, "different exports"},
      {{"report", "fleet", "--from", "2015-01", "--to", "2014-01", "@A.VTL"}, 1, "is after --to"},
      {{"report", "fleet", harness.directory.DataDirectory() + "none/"}, 1, "cannot be read"},
      {{"report", "fleet", "--from", "2020-01", "--to", "2020-02", "@A.VTL"}, 0, ""},
  };
  for (const Case& c : cases) {
    const auto run = harness.Run(c.arguments);
    EXPECT_EQ(run.status, c.status) << c.arguments.back() << ": " << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace vantrell
