// The fleet summary from the command line: three vehicles whose months
// overlap, one damaged file and one of the other format version, as a
// printed report and as CSV, with the exit statuses.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "cli/command_harness.h"
#include "support/month_index.h"
#include "vehicle/recompute.h"

namespace vantrell {
namespace {

using test_support::CommandHarness;
using test_support::Month;

// months months of first..: each 100.0 miles, gallons gallons and $cost.
std::unique_ptr<VehicleData> Vehicle(MonthIndex first, int months, std::int32_t gallons, std::int32_t cents,
                                     const std::string& description) {
  auto vehicle = std::make_unique<VehicleData>();
  InitNewVehicle(*vehicle);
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
