// Import of another tracker's export: into a new file, over an existing one
// with --update, as a dry run, and refused without writing anything.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "cli/command_harness.h"
#include "storage/vehicle_file.h"
#include "support/month_index.h"
#include "vehicle/recompute.h"
#include "vehicle/vehicle_units.h"

namespace vantrell {
namespace {

using test_support::CommandHarness;
using test_support::CommandRun;
using test_support::Month;

std::string Example(const std::string& name) {
  std::ifstream in(std::string(VANTRELL_FIXTURES) + "/tracker-exports/" + name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

class TrackerImportCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"lubelogger-fuel.csv", "lubelogger-service.csv", "fuelly.csv", "fuelio.csv"}) {
      commands.Write(name, Example(name));
    }
  }

  std::unique_ptr<VehicleData> Load(const std::string& name) {
    auto v = test_support::NewVehicle();
    EXPECT_TRUE(ReadVehicleFile(commands.io, commands.Path(name), *v).Loaded()) << name;
    RecomputeAll(*v);
    return v;
  }

  CommandRun ImportLubeLogger(const std::string& target, bool update) {
    std::vector<std::string> args = {"import",
                                     "--format",
                                     "lubelogger",
                                     "@lubelogger-fuel.csv",
                                     "@lubelogger-service.csv",
                                     "@" + target,
                                     "--distance",
                                     "mi",
                                     "--volume",
                                     "us-gal"};
    if (update) args.push_back("--update");
    return commands.Run(args);
  }

  CommandHarness commands;
};

const MonthIndex kMarch = Month(2024, 3);
const MonthIndex kApril = Month(2024, 4);
const MonthIndex kMay = Month(2024, 5);

TEST_F(TrackerImportCommandTest, BothLubeLoggerFilesInOneRunAndTheSameImportTwiceGivesTheSameBytes) {
  const CommandRun run = ImportLubeLogger("CAR.VTL", false);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");
  auto v = Load("CAR.VTL");
  EXPECT_EQ(v->months[kMarch].odometer, 418700);
  EXPECT_EQ(v->months[kMarch].gallons, 29);
  EXPECT_EQ(v->months[kMarch].expense[0], 9997);
  EXPECT_EQ(v->months[kMarch].expense[1], 4995);    // the oil change
  EXPECT_EQ(v->months[kApril].expense[8], 120410);  // the timing belt
  EXPECT_EQ(v->months[kMay].odometer, 431500);      // the wiper blades' reading, past the last fill-up
  EXPECT_EQ(v->months[kMay].classMiles[0], NO_VALUE);
  // A new file as the create command makes it, with no vehicle name to
  // describe it.
  EXPECT_EQ(v->description, "");
  EXPECT_EQ(v->categoryNames[16].Text(), "MV Inspection");
  EXPECT_EQ(v->purchaseDate, Month(2026, 12));
  const std::string first = commands.Read("CAR.VTL");
  ASSERT_EQ(ImportLubeLogger("CAR.VTL", true).status, 0);
  EXPECT_EQ(commands.Read("CAR.VTL"), first);
}

TEST_F(TrackerImportCommandTest, UpdateReplacesOnlyWhatTheRecordsFillInTheMonthsTheyTouch) {
  auto v = test_support::NewVehicle();
  v->description = "Blue truck";
  v->categoryNames[17].Set("Tolls");
  v->months[Month(2024, 1)].odometer = 400000;
  v->months[Month(2024, 1)].expense[0] = 5000;
  v->months[kMarch].odometer = 1;
  v->months[kMarch].classMiles[1] = 3000;  // business miles: no export has them
  v->months[kMarch].gallons = 99;
  v->months[kMarch].expense[0] = 1;             // Fuel: replaced
  v->months[kMarch].expense[1] = 2;             // Oil: replaced
  v->months[kMarch].expense[17] = 750;          // Tolls: the export does not reach it
  v->months[kApril].expense[14] = 11850;        // Insurance: kept
  v->months[Month(2024, 6)].expense[1] = 4000;  // outside the export
  RecomputeAll(*v);
  commands.WriteVehicle("CAR.VTL", *v);

  ASSERT_EQ(ImportLubeLogger("CAR.VTL", false).status, 1);  // exists, and no --update
  const CommandRun run = ImportLubeLogger("CAR.VTL", true);
  ASSERT_EQ(run.status, 0) << run.err;
  auto after = Load("CAR.VTL");
  const MonthRecord& march = after->months[kMarch];
  EXPECT_EQ(march.odometer, 418700);
  EXPECT_EQ(march.gallons, 29);
  EXPECT_EQ(march.expense[0], 9997);
  EXPECT_EQ(march.expense[1], 4995);
  EXPECT_EQ(march.classMiles[1], 3000);
  EXPECT_EQ(march.expense[17], 750);
  EXPECT_EQ(after->months[kApril].expense[14], 11850);
  EXPECT_EQ(after->months[kApril].expense[6], 2500);
  EXPECT_EQ(after->months[Month(2024, 1)].odometer, 400000);
  EXPECT_EQ(after->months[Month(2024, 1)].expense[0], 5000);
  EXPECT_EQ(after->months[Month(2024, 6)].expense[1], 4000);
  EXPECT_EQ(after->description, "Blue truck");
  EXPECT_EQ(after->categoryNames[17].Text(), "Tolls");
}

TEST_F(TrackerImportCommandTest, AnExportOfTwoVehiclesIsRefusedWithTheirNamesUnlessOneIsNamed) {
  const CommandRun refused =
      commands.Run({"import", "--format", "auto", "@fuelly.csv", "@CAR.VTL", "--volume", "us-gal"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(
      refused.err.find("fuelly.csv: the export holds 2 vehicles, \"Ranger\", \"Civic\": --name picks one"),
      std::string::npos)
      << refused.err;
  EXPECT_EQ(commands.directory.Names().count("CAR.VTL"), 0u);
  const CommandRun run = commands.Run(
      {"import", "--format", "fuelly", "@fuelly.csv", "@CAR.VTL", "--volume", "us-gal", "--name", "Civic"});
  ASSERT_EQ(run.status, 0) << run.err;
  auto v = Load("CAR.VTL");
  EXPECT_EQ(v->description, "Civic");
  EXPECT_EQ(v->months[kApril].expense[0], 2947);
  EXPECT_EQ(v->months[kMarch].expense[0], NO_VALUE);  // the Ranger's months are not taken
}

TEST_F(TrackerImportCommandTest, ADryRunPrintsTheMonthsAndWhereTheRecordsWentAndWritesNothing) {
  const CommandRun run = commands.Run({"import", "--format", "auto", "@fuelio.csv", "@CAR.VTL", "--dry-run"});
  ASSERT_EQ(run.status, 0) << run.err;
  // A new file in the export's miles and litres: 109.747 L in March.
  EXPECT_NE(run.out.find("Fuelio export: " + commands.Path("fuelio.csv") +
                         "\nvehicle: Ranger\ndistance: miles\nfuel: litres\n"
                         "currency: not named by the export; the amounts taken in the file's $\n"
                         "units of the new file: mi L L/100km $\n"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find(
                "2024-03  odometer 41,870.0  litres 110  Fuel 99.98  Misc Service 49.95  Insurance 118.50  "
                "Registration 86.00\n2024-04  "),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("fill-ups: 7 records -> litres and Fuel\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\"Wash\": 1 record -> Cleaning\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("1 Fuelio cost template(s) skipped\n1 Fuelio income row(s) skipped\n"),
            std::string::npos)
      << run.out;
  EXPECT_EQ(commands.directory.Names().count("CAR.VTL"), 0u);

  commands.Write("drivvo.csv", Example("drivvo.csv"));
  commands.Write("lubelogger-fuel.csv", Example("lubelogger-fuel.csv"));
  const CommandRun found = commands.Run({"import", "--format", "auto", "@lubelogger-fuel.csv", "@CAR.VTL",
                                         "--dry-run", "--distance", "mi", "--volume", "us-gal"});
  ASSERT_EQ(found.status, 0) << found.err;
  EXPECT_NE(found.out.find("dates: month/day/year, as \"3/16/2024\" on line 3 of " +
                           commands.Path("lubelogger-fuel.csv") + " shows\n"),
            std::string::npos)
      << found.out;

  // Into an existing file in miles and US gallons the litres are converted:
  // 109.747 L are 28.99 US gallons.
  commands.WriteVehicle("CAR.VTL", *test_support::NewVehicle());
  const CommandRun into =
      commands.Run({"import", "--format", "fuelio", "@fuelio.csv", "@CAR.VTL", "--dry-run", "--update"});
  ASSERT_EQ(into.status, 0) << into.err;
  EXPECT_NE(into.out.find("distance: miles\nfuel: litres, converted into the file's US gallons\n"),
            std::string::npos)
      << into.out;
  EXPECT_NE(
      into.out.find("units of the file: mi gal MPG $\n2024-03  odometer 41,870.0  gallons 29  Fuel 99.98"),
      std::string::npos)
      << into.out;
}

// A new file is in the units its export states; an existing one keeps its
// own, the export converted into them, and refuses money in another
// currency, writing nothing.
TEST_F(TrackerImportCommandTest, ANewFileTakesTheExportsUnitsAndAnExistingOneItsOwnCurrency) {
  commands.Write("fuelings.csv", Example("spritmonitor-fuelings.csv"));
  commands.Write("costs.csv", Example("spritmonitor-costs.csv"));
  const std::vector<std::string> spritmonitor = {"import",     "--format",   "spritmonitor", "@fuelings.csv",
                                                 "@costs.csv", "--distance", "km",           "--volume",
                                                 "l"};
  std::vector<std::string> args = spritmonitor;
  args.push_back("@NEW.VTL");
  const CommandRun created = commands.Run(args);
  ASSERT_EQ(created.status, 0) << created.err;
  auto fresh = Load("NEW.VTL");
  EXPECT_EQ(UnitsWords(fresh->units), "km L L/100km EUR");
  EXPECT_EQ(fresh->months[kMarch].odometer, 673830);
  EXPECT_EQ(fresh->months[kMarch].gallons, 110);  // 109.75 L
  EXPECT_EQ(fresh->months[kMarch].expense[0], 19744);

  commands.WriteVehicle("CAR.VTL", *test_support::NewVehicle());
  const std::string before = commands.Read("CAR.VTL");
  args = spritmonitor;
  args.insert(args.end(), {"@CAR.VTL", "--update"});
  const CommandRun refused = commands.Run(args);
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("amounts in EUR, but the vehicle's are in $"), std::string::npos) << refused.err;
  EXPECT_EQ(commands.Read("CAR.VTL"), before);

  // In euros, the file takes the export in its miles and US gallons:
  // 67,383 km are 41,869.9 miles.
  auto euros = test_support::NewVehicle();
  euros->units.currency = "EUR";
  commands.WriteVehicle("CAR.VTL", *euros);
  const CommandRun converted = commands.Run(args);
  ASSERT_EQ(converted.status, 0) << converted.err;
  auto after = Load("CAR.VTL");
  EXPECT_EQ(UnitsWords(after->units), "mi gal MPG EUR");
  EXPECT_EQ(after->months[kMarch].odometer, 418699);
  EXPECT_EQ(after->months[kMarch].gallons, 29);
  EXPECT_EQ(after->months[kMarch].expense[0], 19744);
}

TEST_F(TrackerImportCommandTest, ABadFileWritesNothingAndNamesItsLineAndColumn) {
  auto v = test_support::NewVehicle();
  v->months[kMarch].expense[0] = 100;
  RecomputeAll(*v);
  commands.WriteVehicle("CAR.VTL", *v);
  const std::string before = commands.Read("CAR.VTL");
  std::string fuel = Example("lubelogger-fuel.csv");
  fuel.replace(fuel.find("35.20"), 5, "35.2O");
  commands.Write("lubelogger-fuel.csv", fuel);
  const CommandRun run = ImportLubeLogger("CAR.VTL", true);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find(commands.Path("lubelogger-fuel.csv") +
                         ": line 8, column 4 (Cost): \"35.2O\" is not a number"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(commands.Read("CAR.VTL"), before);

  commands.Write("odd.csv", "Exported by hand\nDate,Cost\n");
  const CommandRun unknown = commands.Run({"import", "--format", "auto", "@odd.csv", "@NEW.VTL"});
  EXPECT_EQ(unknown.status, 1);
  EXPECT_NE(
      unknown.err.find("odd.csv: line 1: the first line is of no format this program knows (lubelogger, "
                       "fuelly, acar, fuelio, drivvo, spritmonitor, simplyauto)"),
      std::string::npos)
      << unknown.err;
  EXPECT_EQ(commands.directory.Names().count("NEW.VTL"), 0u);
}

// One bad row of each reader through the command: the message names the
// file, the line and the column, and the vehicle file is left as it was.
TEST_F(TrackerImportCommandTest, ABadRowOfEachReaderLeavesTheVehicleFileAsItWas) {
  auto v = test_support::NewVehicle();
  v->months[kMarch].expense[0] = 100;
  RecomputeAll(*v);
  commands.WriteVehicle("CAR.VTL", *v);
  const std::string before = commands.Read("CAR.VTL");
  struct Case {
    const char* example;
    std::string from;  // replaced in the example by
    std::string to;
    std::vector<std::string> options;
    std::string where;
  };
  const Case cases[] = {
      {"lubelogger-fuel.csv",
       "4/27/2024",
       "4/31/2024",
       {"--distance", "mi", "--volume", "us-gal"},
       "line 6, column 1 (Date)"},
      {"fuelly.csv",
       "42840",
       "4284O",
       {"--volume", "us-gal", "--name", "Ranger"},
       "line 8, column 4 (odometer)"},
      {"acar.csv", "\"$41.61\"", "\"$4l.61\"", {}, "line 12, column 9 (Total Cost)"},
      {"fuelio.csv", "\"42840.0\"", "\"40840.0\"", {}, "column 2 (Odo (mi))"},
      {"drivvo.csv", "2024-04-27 17:55:00", "2080-04-27 17:55:00", {}, "line 5, column 2 (Date)"},
      {"simplyauto.csv",
       "42840.0",
       "42840.0.0",
       {"--distance", "mi", "--volume", "us-gal"},
       "line 7, column 3 (Odometer)"},
      {"spritmonitor-costs.csv",
       "12,00",
       "-12,00",
       {"--distance", "km", "--volume", "l"},
       "line 2, column 4 (Total price)"},
  };
  for (const Case& c : cases) {
    std::string text = Example(c.example);
    const std::size_t at = text.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.example;
    text.replace(at, c.from.size(), c.to);
    commands.Write(c.example, text);
    std::vector<std::string> args = {"import",   "--format", "auto", "@" + std::string(c.example),
                                     "@CAR.VTL", "--update"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const CommandRun run = commands.Run(args);
    EXPECT_EQ(run.status, 1) << c.example << ": " << run.err;
    EXPECT_NE(run.err.find(commands.Path(c.example) + ": "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(c.where), std::string::npos) << c.example << ": " << run.err;
    EXPECT_EQ(commands.Read("CAR.VTL"), before) << c.example;
  }
}

TEST_F(TrackerImportCommandTest, OptionsThatDoNotFitAreUsageErrors) {
  const std::vector<std::vector<std::string>> cases = {
      {"import", "--format", "excel", "@fuelio.csv", "@CAR.VTL"},
      {"import", "--format", "auto", "@CAR.VTL"},
      {"import", "--format", "auto", "@fuelio.csv", "@CAR.VTL", "--vehicle", "@b.csv"},
      {"import", "--format", "auto", "@fuelio.csv", "@CAR.VTL", "--distance", "miles"},
      {"import", "--format", "auto", "@fuelio.csv", "@CAR.VTL", "--volume", "gal"},
      {"import", "--format", "auto", "@fuelio.csv", "@CAR.VTL", "--dates", "dym"},
      {"import", "--format", "auto", "@fuelio.csv", "@CAR.VTL", "--currency", "euro"},
      {"import", "@fuelio.csv", "@CAR.VTL", "--currency", "EUR"},
      {"import", "@fuelio.csv", "@CAR.VTL", "--name", "Ranger"},
      {"import", "@fuelio.csv", "@CAR.VTL", "--dry-run"},
  };
  for (const auto& args : cases) {
    const CommandRun run = commands.Run(args);
    EXPECT_EQ(run.status, 2) << args[2] << " " << args.back() << ": " << run.err;
  }
  EXPECT_EQ(commands.directory.Names().count("CAR.VTL"), 0u);
}

}  // namespace
}  // namespace vantrell
