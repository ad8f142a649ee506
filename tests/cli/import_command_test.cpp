// Import builds a vehicle file from the two exports, or changes one month
// by month, and never leaves a file half-changed.
#include <gtest/gtest.h>

#include <string>

#include "cli/command_harness.h"
#include "printing/print_harness.h"
#include "storage/vehicle_file.h"
#include "support/us_unit_words.h"
#include "vehicle/recompute.h"
#include "vehicle/unit_conversion.h"
#include "vehicle/vehicle_units.h"

namespace vantrell {
namespace {

using test_support::CommandHarness;

// Runs the import command on a small vehicle and checks the file it writes, as raw bytes or read
// back through Load. SetUp stores CAR.VTL with a renamed category and a name used twice, and
// Export turns that file into the two CSV files that import accepts. The tests fix how an update
// merges: a month row replaces the whole month, a background column replaces only its own field,
// and one faulty row keeps the file as it was.
class ImportCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test_support::PrintHarness fixture;  // January to May 1987
    VehicleData& v = fixture.app.vehicle;
    // Money is held in cents, so this is 18999.00. The date below is a month index: two before
    // January 1987 is November 1986.
    v.purchasePrice = 1899900;
    v.purchaseDate = test_support::kJanuary1987 - 2;
    // Indexes count from 0 and the CSV headings from 1, so this is "Category 18" and the next one
    // "Category 5".
    v.categoryNames[17].Set("Tolls");
    v.categoryNames[4].Set("Fuel");  // a second "Fuel"
    v.months[test_support::kJanuary1987].expense[4] = 123;
    v.months[test_support::kJanuary1987 + 1].expense[17] = 450;
    RecomputeAll(v);
    commands.WriteVehicle("CAR.VTL", v);
  }

  std::unique_ptr<VehicleData> Load(const std::string& name) {
    auto v = test_support::NewVehicle();
    // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
    // After a failed read the caller still gets a vehicle, and its own checks run on that.
    EXPECT_TRUE(ReadVehicleFile(commands.io, commands.Path(name), *v).Loaded()) << name;
    RecomputeAll(*v);
    return v;
  }

  void Export() {
    const test_support::CommandRun months = commands.Run({"export", "@CAR.VTL"});
    const test_support::CommandRun background = commands.Run({"export", "--vehicle", "@CAR.VTL"});
    // A failed ASSERT leaves only this helper, not the test that called it. Both come before the
    // writes, so after a failure there are no CSV files and the import that follows fails too.
    ASSERT_EQ(months.status, 0) << months.err;
    ASSERT_EQ(background.status, 0) << background.err;
    commands.Write("months.csv", months.out);
    commands.Write("background.csv", background.out);
  }

  CommandHarness commands;
};

TEST_F(ImportCommandTest, BothExportsImportedGiveTheSameFileByteForByte) {
  Export();
  const test_support::CommandRun run =
      commands.Run({"import", "@months.csv", "@NEW.VTL", "--vehicle", "@background.csv"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(commands.Read("NEW.VTL"), commands.Read("CAR.VTL"));
}

TEST_F(ImportCommandTest, ANewFileWithoutBackgroundHasTheDefaultsOfACreatedOne) {
  commands.Write("m.csv", "Month,Fuel,Insurance\r\n1987-03,10.00,\r\n");
  ASSERT_EQ(commands.Run({"import", "@m.csv", "@NEW.VTL"}).status, 0);
  auto v = Load("NEW.VTL");
  EXPECT_EQ(v->categoryNames[0].Text(), "Fuel");
  EXPECT_EQ(v->categoryNames[16].Text(), "MV Inspection");
  EXPECT_EQ(v->description, "");
  EXPECT_EQ(v->purchasePrice, NO_VALUE);
  // The month of the command's date, December 2026, as the create command
  // gives it.
  EXPECT_EQ(v->purchaseDate, (2026 - kFirstYear) * 12 + 11);
  EXPECT_EQ(v->months[test_support::kJanuary1987 + 2].expense[0], 1000);
  // The single row makes March both the first and the last month with data.
  EXPECT_EQ(v->firstDataMonth, test_support::kJanuary1987 + 2);
  EXPECT_EQ(v->lastDataMonth, test_support::kJanuary1987 + 2);
  // Such a CSV names the default categories: the renamed ones are unknown.
  commands.Write("m.csv", "Month,Tolls\r\n1987-03,1.00\r\n");
  EXPECT_EQ(commands.Run({"import", "@m.csv", "@OTHER.VTL"}).status, 1);
}

TEST_F(ImportCommandTest, UpdateReplacesTheMonthsGivenAndKeepsTheRest) {
  const std::string before = commands.Read("CAR.VTL");
  // February is replaced whole (an empty field clears), March gets data,
  // January stays; the category named twice is found under "Category 5".
  commands.Write(
      "m.csv",
      "Month,Odometer,Fuel,Category 5,Tolls\r\n1987-02,11600.0,,,\r\n1987-03,11800.0,5.00,2.00,\r\n");
  const test_support::CommandRun run = commands.Run({"import", "@m.csv", "@CAR.VTL", "--update"});
  ASSERT_EQ(run.status, 0) << run.err;
  auto v = Load("CAR.VTL");
  const MonthRecord& jan = v->months[test_support::kJanuary1987];
  const MonthRecord& feb = v->months[test_support::kJanuary1987 + 1];
  const MonthRecord& mar = v->months[test_support::kJanuary1987 + 2];
  EXPECT_EQ(jan.odometer, 110000);
  EXPECT_EQ(jan.expense[4], 123);
  EXPECT_EQ(feb.odometer, 116000);
  EXPECT_EQ(feb.gallons, NO_VALUE);
  EXPECT_EQ(feb.expense[0], NO_VALUE);
  EXPECT_EQ(feb.expense[17], NO_VALUE);
  EXPECT_EQ(mar.expense[0], 500);
  EXPECT_EQ(mar.expense[4], 200);
  // The background stays without --vehicle.
  EXPECT_EQ(v->purchasePrice, 1899900);
  EXPECT_EQ(v->categoryNames[17].Text(), "Tolls");
  EXPECT_NE(commands.Read("CAR.VTL"), before);
}

TEST_F(ImportCommandTest, UpdateWithABackgroundChangesOnlyTheColumnsItGives) {
  // The months file is a required argument; a heading without rows changes no month.
  commands.Write("m.csv", "Month\r\n");
  commands.Write("b.csv", "Purchase Price,Category 18\r\n25000.00,Ferries\r\n");
  ASSERT_EQ(commands.Run({"import", "@m.csv", "@CAR.VTL", "--update", "--vehicle", "@b.csv"}).status, 0);
  auto v = Load("CAR.VTL");
  EXPECT_EQ(v->purchasePrice, 2500000);
  EXPECT_EQ(v->categoryNames[17].Text(), "Ferries");
  EXPECT_EQ(v->description, "Blue van");
  EXPECT_EQ(v->purchaseDate, test_support::kJanuary1987 - 2);
  EXPECT_EQ(v->months[test_support::kJanuary1987].odometer, 110000);
}

TEST_F(ImportCommandTest, AFaultAnywhereLeavesTheFileAsItWas) {
  const std::string before = commands.Read("CAR.VTL");
  // The fault is in the last row, after good ones.
  commands.Write("m.csv", "Month,Fuel\r\n1987-01,1.00\r\n1987-02,2.00\r\n1987-03,3.000\r\n");
  const test_support::CommandRun run = commands.Run({"import", "@m.csv", "@CAR.VTL", "--update"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("line 4, column 2 (Fuel)"), std::string::npos) << run.err;
  EXPECT_EQ(commands.Read("CAR.VTL"), before);
  // The exact set of names also shows that no temporary file stays behind.
  EXPECT_EQ(commands.directory.Names(), (std::set<std::string>{"CAR.VTL", "m.csv"}));
}

TEST_F(ImportCommandTest, UpdateSavesThroughALinkAsTheSaveCommandDoes) {
  namespace fs = std::filesystem;
  fs::create_directory(commands.Path("shared"));
  fs::rename(commands.Path("CAR.VTL"), commands.Path("shared/CAR.VTL"));
  // A relative link target is resolved from the link's own directory, so this works whatever the
  // test's working directory is.
  fs::create_symlink("shared/CAR.VTL", commands.Path("LINK.VTL"));
  commands.Write("m.csv", "Month,Fuel\r\n1987-03,9.00\r\n");
  ASSERT_EQ(commands.Run({"import", "@m.csv", "@LINK.VTL", "--update"}).status, 0);
  // A save that put a new file in place of the given path would turn the link into a plain file
  // and leave shared/CAR.VTL unchanged; the two checks rule out both.
  EXPECT_TRUE(fs::is_symlink(commands.Path("LINK.VTL")));
  EXPECT_EQ(Load("shared/CAR.VTL")->months[test_support::kJanuary1987 + 2].expense[0], 900);
}

VehicleUnits UnitsOf(std::string_view words) { return ReadUnitsWords(words).units.value_or(VehicleUnits{}); }

TEST_F(ImportCommandTest, AMetricVehiclesExportsImportedGiveTheSameFileAndNameItsUnits) {
  auto v = Load("CAR.VTL");
  ChangeVehicleUnits(*v, UnitsOf("km L L/100km EUR"), true);
  commands.WriteVehicle("METRIC.VTL", *v);
  const test_support::CommandRun months = commands.Run({"export", "@METRIC.VTL"});
  const test_support::CommandRun background = commands.Run({"export", "--vehicle", "@METRIC.VTL"});
  ASSERT_EQ(months.status, 0) << months.err;
  ASSERT_EQ(background.status, 0) << background.err;
  EXPECT_EQ(test_support::UsUnitWords(months.out.substr(0, months.out.find('\n'))),
            std::vector<std::string>{});
  EXPECT_NE(months.out.find(",Litres,Fuel (EUR),"), std::string::npos) << months.out;
  EXPECT_NE(background.out.find(",km,L,L/100km,EUR,"), std::string::npos) << background.out;
  commands.Write("months.csv", months.out);
  commands.Write("background.csv", background.out);
  const test_support::CommandRun run =
      commands.Run({"import", "@months.csv", "@NEW.VTL", "--vehicle", "@background.csv"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(commands.Read("NEW.VTL"), commands.Read("METRIC.VTL"));
}

TEST_F(ImportCommandTest, UpdatingAFileInOtherUnitsConvertsIntoItsUnits) {
  // 16093.4 km are 10000.0 miles, 100 litres 26.4 US gallons.
  commands.Write("m.csv", "Month,Odometer (km),Litres\r\n1987-03,16093.4,100\r\n");
  const test_support::CommandRun run = commands.Run({"import", "@m.csv", "@CAR.VTL", "--update"});
  ASSERT_EQ(run.status, 0) << run.err;
  auto v = Load("CAR.VTL");
  EXPECT_TRUE(v->units.IsDefault());
  EXPECT_EQ(v->months[test_support::kJanuary1987 + 2].odometer, 100000);
  EXPECT_EQ(v->months[test_support::kJanuary1987 + 2].gallons, 26);
}

TEST_F(ImportCommandTest, AmountsInAnotherCurrencyLeaveTheFileAsItWas) {
  const std::string before = commands.Read("CAR.VTL");
  commands.Write("m.csv", "Month,Odometer (km),Fuel (EUR)\r\n1987-03,16093.4,10.00\r\n");
  const test_support::CommandRun run = commands.Run({"import", "@m.csv", "@CAR.VTL", "--update"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("m.csv: line 1, column 3 (Fuel (EUR)): amounts in EUR, but the vehicle's are in $"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(commands.Read("CAR.VTL"), before);
}

TEST_F(ImportCommandTest, ANewFileIsInTheUnitsTheCsvStatesAndTheLocalesForTheRest) {
  commands.testWorld.locale = {true, "NOK"};
  commands.Write("m.csv", "Month,Fuel (EUR)\r\n1987-03,10.00\r\n");
  ASSERT_EQ(commands.Run({"import", "@m.csv", "@NEW.VTL"}).status, 0);
  EXPECT_EQ(UnitsWords(Load("NEW.VTL")->units), "km L L/100km EUR");
  // A CSV of the default units, as exports have always been, stays in them.
  Export();
  ASSERT_EQ(commands.Run({"import", "@months.csv", "@US.VTL", "--vehicle", "@background.csv"}).status, 0);
  EXPECT_EQ(commands.Read("US.VTL"), commands.Read("CAR.VTL"));
}

}  // namespace
}  // namespace vantrell
