// What each command answers to a bad command line or bad data: the exit
// status, and the one line on standard error that names the file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/command_harness.h"
#include "printing/print_harness.h"

namespace vantrell {
namespace {

using test_support::CommandHarness;

// Runs the commands in process against a scratch directory of good, empty, damaged and odd files
// and checks status, standard output and standard error together. GoogleTest builds a new fixture
// for each test, so SetUp fills the directory again before each one and a file made by one test is
// not met by the next. Two tests walk tables of cases whose '@' names refer to the files SetUp
// wrote, so those names and contents must change together with the tables.
class CommandStatusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The print fixture is needed only until its vehicle is written; the tests read CAR.VTL from
    // then on.
    test_support::PrintHarness fixture;  // January to May 1987, no purchase price
    commands.WriteVehicle("CAR.VTL", fixture.app.vehicle);
    auto empty = test_support::NewVehicle();
    commands.WriteVehicle("EMPTY.VTL", *empty);
    // The first 500 bytes of CAR.VTL make a file that begins like a real one and stops early.
    // CAR.VTL has to be written before this line, and has to be longer than 500 bytes for the cut
    // to damage anything.
    commands.Write("DAMAGED.VTL", commands.Read("CAR.VTL").substr(0, 500));
    // The same file in units this program does not know.
    std::string furlongs = commands.Read("CAR.VTL");
    // If the file no longer held this text, find would give npos and replace would throw
    // std::out_of_range, so a changed header stops the setup instead of leaving a plain copy of
    // CAR.VTL.
    const std::string line = "Vantrell V1.0";
    furlongs.replace(furlongs.find(line), line.size(), "Vantrell V1.1 furlong L L/100km");
    commands.Write("FURLONG.VTL", furlongs);
    commands.Write("bad.csv", "Month,Odometer\r\n1987-01,-1\r\n");
    commands.Write("good.csv", "Month,Odometer\r\n1987-01,1\r\n");
  }
  CommandHarness commands;
};

// Each case must end in status 2 with nothing on standard output, and with its message followed by
// the usage on standard error.
TEST_F(CommandStatusTest, UsageErrorsGiveStatusTwoWithTheUsage) {
  struct Case {
    std::vector<std::string> arguments;
    std::string message;
  };
  // clang-format off
  const Case cases[] = {
      {{"report"}, "report needs a report kind and a vehicle file"},
      {{"report", "fuel"}, "report needs a report kind and a vehicle file"},
      {{"report", "fuel", "@CAR.VTL", "@EMPTY.VTL"}, "report needs a report kind and a vehicle file"},
      {{"report", "mileage", "@CAR.VTL"}, "unknown report 'mileage'"},
      {{"report", "fuel", "@CAR.VTL", "--from", "1987"}, "option '--from': \"1987\" is not a month written YYYY-MM"},
      {{"report", "fuel", "@CAR.VTL", "--to", "1960-01"}, "option '--to': month 1960-01 is outside the calendar"},
      {{"report", "fuel", "@CAR.VTL", "--from"}, "option '--from' needs a value"},
      {{"report", "fuel", "@CAR.VTL", "--from", "1987-01", "--from", "1987-02"}, "option '--from' is given twice"},
      {{"report", "fuel", "@CAR.VTL", "--printer", "x"}, "unknown option '--printer'"},
      {{"report", "depreciation", "@CAR.VTL", "--from", "1987-01"}, "the depreciation report covers no range"},
      {{"chart"}, "chart needs a measure and a vehicle file"},
      {{"chart", "cost"}, "chart needs a measure and a vehicle file"},
      {{"chart", "speed", "@CAR.VTL"}, "unknown measure 'speed': cost, cost-per-mile, mpg or miles"},
      {{"chart", "mpg", "@CAR.VTL", "--svg=yes"}, "option '--svg' takes no value"},
      {{"chart", "mpg", "@CAR.VTL", "--to", "2026"}, "option '--to': \"2026\" is not a month written YYYY-MM"},
      {{"export"}, "export needs one vehicle file"},
      {{"export", "--vehicle", "@CAR.VTL", "--to", "1987-02"}, "the background (--vehicle) covers no range"},
      {{"export", "@CAR.VTL", "--vehicle=yes"}, "option '--vehicle' takes no value"},
      {{"import", "@good.csv"}, "import needs a CSV file and a vehicle file"},
      {{"import", "@good.csv", "@NEW.VTL", "--update=yes"}, "option '--update' takes no value"},
      {{"import", "@good.csv", "@NEW.VTL", "--vehicle"}, "option '--vehicle' needs a value"},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Run takes the arguments by value and replaces the '@' names in its own copy, so the case
    // keeps its short names.
    const test_support::CommandRun run = commands.Run(c.arguments);
    const std::string where = c.arguments.front() + " " + c.message;
    EXPECT_EQ(run.status, 2) << where;
    EXPECT_EQ(run.out, "") << where;
    EXPECT_TRUE(run.err.starts_with("vantrell: " + c.message)) << where << "\n" << run.err;
    // The leading line feed requires the usage to start on a line of its own, below the message.
    EXPECT_NE(run.err.find("\nUsage: vantrell report KIND FILE.VTL"), std::string::npos) << where;
  }
  // Several import cases name NEW.VTL as their target; a rejected command line must not have
  // created it.
  EXPECT_FALSE(std::filesystem::exists(commands.Path("NEW.VTL")));
}

// The command lines here are well formed, so the answer is status 1 without the usage. After the
// last case the directory must hold exactly the six files of SetUp, which shows that a failed
// import leaves neither a target nor a stray file behind.
TEST_F(CommandStatusTest, DataProblemsGiveStatusOneAndOneLineNamingTheFile) {
  struct Case {
    std::vector<std::string> arguments;
    std::string file;
    std::string message;  // after "vantrell: " and the file
  };
  // clang-format off
  const Case cases[] = {
      {{"report", "fuel", "@MISSING.VTL"}, "MISSING.VTL", ": cannot be read: no such file"},
      {{"export", "@MISSING.VTL"}, "MISSING.VTL", ": cannot be read: no such file"},
      {{"report", "expense", "@DAMAGED.VTL"}, "DAMAGED.VTL", ": not a vehicle file, or a damaged one"},
      {{"report", "expense", "@"}, "", ": cannot be read: permission denied, or not a regular file"},
      {{"report", "fuel", "@EMPTY.VTL"}, "EMPTY.VTL", ": no month holds data"},
      {{"export", "@EMPTY.VTL"}, "EMPTY.VTL", ": no month holds data"},
      {{"chart", "cost", "@MISSING.VTL", "--svg"}, "MISSING.VTL", ": cannot be read: no such file"},
      {{"chart", "mpg", "@DAMAGED.VTL"}, "DAMAGED.VTL", ": not a vehicle file, or a damaged one"},
      {{"report", "fuel", "@FURLONG.VTL"}, "FURLONG.VTL",
       ": it names the unit \"furlong\", which this program does not know"},
      {{"chart", "miles", "@EMPTY.VTL"}, "EMPTY.VTL", ": no month holds data"},
      {{"chart", "cost-per-mile", "@CAR.VTL", "--from", "1990-01"}, "CAR.VTL", ": no month from 1990-01 on holds data"},
      {{"report", "fuel", "@CAR.VTL", "--from", "1987-03", "--to", "1987-03"}, "CAR.VTL",
       ": no month from 1987-03 to 1987-03 holds data"},
      {{"export", "@CAR.VTL", "--from", "1990-01"}, "CAR.VTL", ": no month from 1990-01 on holds data"},
      {{"report", "fuel-summary", "@CAR.VTL", "--to", "1986-12"}, "CAR.VTL", ": no month up to 1986-12 holds data"},
      {{"report", "depreciation", "@CAR.VTL"}, "CAR.VTL", ": no purchase price; the depreciation report starts from it"},
      {{"import", "@bad.csv", "@NEW.VTL"}, "bad.csv", ": line 2, column 2 (Odometer): \"-1\" is negative"},
      {{"import", "@missing.csv", "@NEW.VTL"}, "missing.csv", ": cannot be read: no such file"},
      {{"import", "@good.csv", "@NEW.VTL", "--vehicle", "@bad.csv"}, "bad.csv", ": line 1, column 1: unknown column \"Month\""},
      {{"import", "@good.csv", "@CAR.VTL"}, "CAR.VTL", ": exists already; --update changes it"},
      {{"import", "@good.csv", "@DAMAGED.VTL", "--update"}, "DAMAGED.VTL", ": not a vehicle file, or a damaged one"},
      {{"import", "@good.csv", "@nowhere/NEW.VTL"}, "nowhere/NEW.VTL", ": cannot be written: no such"},
  };
  // clang-format on
  for (const Case& c : cases) {
    const test_support::CommandRun run = commands.Run(c.arguments);
    // For the case with a bare '@' the file is empty, and both Run and Path ask the directory for
    // the empty name, so the expected path is the one the command was given.
    const std::string line = "vantrell: " + commands.Path(c.file) + c.message;
    EXPECT_EQ(run.status, 1) << line;
    EXPECT_EQ(run.out, "") << line;
    // Only the start is compared, as some expected messages are cut short: ": cannot be written:
    // no such" leaves the rest of the reason open.
    EXPECT_TRUE(run.err.starts_with(line)) << line << "\n" << run.err;
    // The first line feed being the last character means exactly one line. With empty output both
    // sides would be npos and agree; the check above is what rules that out.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
  }
  // Nothing was made on the way.
  EXPECT_EQ(commands.directory.Names(),
            (std::set<std::string>{"CAR.VTL", "EMPTY.VTL", "DAMAGED.VTL", "FURLONG.VTL", "bad.csv", "good.csv"}));
}

// Each month is valid by itself and only their order is wrong, which counts as status 1. The
// message names no file, and comparing it in full shows that no usage follows.
TEST_F(CommandStatusTest, FromAfterToIsADataProblem) {
  const test_support::CommandRun run =
      commands.Run({"report", "fuel", "@CAR.VTL", "--from", "1987-05", "--to", "1987-01"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "vantrell: --from 1987-05 is after --to 1987-01\n");
}

TEST_F(CommandStatusTest, HelpAndSuccessGiveStatusZero) {
  // Import without its two files is a usage error, yet --help turns the same line into status 0
  // with the usage on standard output.
  const test_support::CommandRun help = commands.Run({"import", "--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.starts_with("Usage: vantrell report KIND FILE.VTL")) << help.out;
  EXPECT_EQ(help.err, "");
  const test_support::CommandRun report = commands.Run({"report", "expense", "@CAR.VTL"});
  EXPECT_EQ(report.status, 0);
  EXPECT_EQ(report.err, "");
  // NEW.VTL does not exist yet in this test's directory, so the import needs no --update. A
  // successful import prints nothing on either stream.
  const test_support::CommandRun import = commands.Run({"import", "@good.csv", "@NEW.VTL"});
  EXPECT_EQ(import.status, 0);
  EXPECT_EQ(import.out + import.err, "");
}

}  // namespace
}  // namespace vantrell
