// The report command gives exactly what the printer gets from the print
// menu and the summary pages, with LF for CR LF.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/command_harness.h"
#include "figures/compute_range_totals.h"
#include "printing/print_harness.h"
#include "printing/print_job.h"
#include "support/us_unit_words.h"
#include "vehicle/recompute.h"

namespace vantrell {
namespace {

using test_support::CommandHarness;
using test_support::PrintHarness;

std::string WithLineFeeds(std::string text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out += text[i];
  }
  return out;
}

struct ReportCase {
  const char* kind;
  // The keys that print it from the print menu: Enter at the range prompt
  // (the data range), P; the depreciation summary asks for no range.
  const char* keys;
};

const ReportCase kReports[] = {
    {"fuel", "\rP"},       {"expense", "\rP"}, {"fuel-summary", "\rP"}, {"expense-summary", "\rP"},
    {"depreciation", "P"},
};

class ReportCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    printer.app.vehicle.purchasePrice = 2000000;
    printer.app.vehicle.purchaseDate = test_support::kJanuary1987;
  }
  // The printer's vehicle as a file of the command's directory, named as
  // the screens name it.
  std::string SaveVehicle() {
    commands.WriteVehicle(printer.app.vehicle.fileName + ".VTL", printer.app.vehicle);
    return "@" + printer.app.vehicle.fileName + ".VTL";
  }

  // Both sides print on the same day.
  PrintHarness printer{CommandHarness::kToday};
  CommandHarness commands;
};

// In the default units and in others: the printer and the command read
// the units from the same vehicle, the command from its file.
TEST_F(ReportCommandTest, EachReportIsThePrintersTextWithLineFeeds) {
  const VehicleUnits kUnitSets[] = {
      VehicleUnits{},
      VehicleUnits{DistanceUnit::Kilometres, FuelUnit::Litres, EconomyUnit::LitresPer100Km, "EUR"},
  };
  for (const VehicleUnits& units : kUnitSets) {
    printer.app.vehicle.units = units;
    RecomputeAll(printer.app.vehicle);  // the economy in the measure
    const std::string file = SaveVehicle();
    for (const ReportCase& c : kReports) {
      SCOPED_TRACE(UnitsWords(units));
      PrintHarness h(CommandHarness::kToday);
      h.app.vehicle.purchasePrice = printer.app.vehicle.purchasePrice;
      h.app.vehicle.purchaseDate = printer.app.vehicle.purchaseDate;
      h.app.vehicle.units = units;
      RecomputeAll(h.app.vehicle);
      h.terminal.Type(c.keys);
      PrintReport(h.app, *FindReportKind(c.kind), false);
      const std::string printed = h.Printed();
      ASSERT_FALSE(printed.empty()) << c.kind;
      const test_support::CommandRun run = commands.Run({"report", c.kind, file});
      EXPECT_EQ(run.status, 0) << c.kind << ": " << run.err;
      EXPECT_EQ(run.err, "") << c.kind;
      EXPECT_EQ(run.out, WithLineFeeds(printed)) << c.kind;
      EXPECT_EQ(run.out.find('\r'), std::string::npos) << c.kind;
      if (!units.IsDefault()) {
        EXPECT_EQ(test_support::UsUnitWords(run.out), std::vector<std::string>{}) << c.kind;
        EXPECT_NE(run.out.find(" (EUR)\n"), std::string::npos) << c.kind << ": the code in the heading";
      }
    }
  }
}

TEST_F(ReportCommandTest, ARangeGivesTheSummaryThePagesPrintForThatRange) {
  printer.app.vehicle.description.clear();  // the heading names the file instead
  const std::string file = SaveVehicle();
  VehicleData& vehicle = printer.app.vehicle;
  vehicle.summaryFirstMonth = test_support::kJanuary1987 + 1;
  vehicle.summaryLastMonth = test_support::kJanuary1987 + 3;
  ComputeRangeTotals(vehicle, vehicle.summaryFirstMonth, vehicle.summaryLastMonth, printer.app.rangeTotals);
  printer.terminal.Type("P");
  PrintReport(printer.app, ReportKindNamed("expense-summary"), true);  // F5 on the summary page
  const test_support::CommandRun run =
      commands.Run({"report", "expense-summary", file, "--from", "1987-02", "--to=1987-04"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("File: CAR"), std::string::npos);
  EXPECT_NE(run.out.find("February 1987 to April 1987"), std::string::npos);
  EXPECT_EQ(run.out, WithLineFeeds(printer.Printed()));
}

TEST_F(ReportCommandTest, OneEndOfTheRangeGivenTheOtherIsTheDataEnd) {
  const std::string file = SaveVehicle();
  EXPECT_NE(
      commands.Run({"report", "fuel-summary", file, "--from", "1987-04"}).out.find("April 1987 to May 1987"),
      std::string::npos);
  EXPECT_NE(commands.Run({"report", "fuel-summary", file, "--to", "1987-02"})
                .out.find("January 1987 to February 1987"),
            std::string::npos);
  // A range reaching past the data is printed as asked, empty months and all.
  EXPECT_NE(commands.Run({"report", "fuel-summary", file, "--from", "1986-11", "--to", "1987-01"})
                .out.find("November 1986 to January 1987"),
            std::string::npos);
}

}  // namespace
}  // namespace vantrell
