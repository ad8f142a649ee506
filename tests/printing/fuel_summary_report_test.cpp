// The printed mileage and fuel economy summary, line by line, over small
// vehicles printed to a file.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "figures/compute_range_totals.h"
#include "printing/print_job.h"
#include "printing/summary_report_harness.h"
#include "support/screen_text.h"

namespace vantrell {
namespace {

using test_support::EndingAt;
using test_support::Laid;

constexpr char kTitle[] = "Fuel and Mileage Summary";
constexpr MonthIndex kJan1990 = 180;

// A mileage line's printed total, share and average; empty where blank.
struct MileageCells {
  std::string total, share, average;
};
struct FuelCells {
  std::string total, average;
};
struct EconomyCells {
  std::string mpg, best, bestMonth, worst, worstMonth;
};

struct Case {
  const char* name;
  std::function<void(VehicleData&)> fill;
  MileageCells driven;
  std::array<MileageCells, 4> classes;  // commute, business, medical, personal
  std::string costPerMile;              // empty: no cost line
  std::optional<FuelCells> fuel;        // no fuel block without fuel
  std::optional<EconomyCells> economy;  // no economy lines without miles and fuel
};

// January to March 1990, starting from 10,000.0 miles at purchase.
void Mileage(VehicleData& v) {
  v.purchaseOdometer = 100000;
  v.months[kJan1990].odometer = 103000;
  v.months[kJan1990 + 1].odometer = 105500;
  v.months[kJan1990 + 2].odometer = 108500;
}

void MilesFuelAndCost(VehicleData& v) {
  Mileage(v);
  v.months[kJan1990].classMiles[0] = 1500;
  v.months[kJan1990].classMiles[3] = 1000;
  v.months[kJan1990 + 1].classMiles[0] = 2000;
  v.months[kJan1990 + 1].classMiles[1] = 0;  // entered, but no miles
  v.months[kJan1990].gallons = 10;           // 30.0 MPG
  v.months[kJan1990 + 1].gallons = 10;       // 25.0 MPG
  v.months[kJan1990 + 2].gallons = 12;       // 25.0 MPG again: the earlier is worst
  v.months[kJan1990].expense[0] = 25000;
  v.months[kJan1990 + 1].expense[0] = 17500;
}

const MileageCells kBlank{};

// clang-format off
const Case kCases[] = {
    {"miles, classes, fuel and costs", MilesFuelAndCost, {"850.0", "", "283.3"},
     {MileageCells{"350.0", "41.1", "116.6"}, kBlank, kBlank, MileageCells{"100.0", "11.7", "33.3"}},
     "$0.50",  // 425.00 over 850.0 miles
     FuelCells{"32", "10"},
     EconomyCells{"26.5", "30.0", "January 1990", "25.0", "February 1990"}},
    {"miles but neither fuel nor expenses", Mileage, {"850.0", "", "283.3"}, {kBlank, kBlank, kBlank, kBlank},
     "", std::nullopt, std::nullopt},
    {"fuel but no miles driven",
     [](VehicleData& v) {
       v.months[kJan1990].gallons = 9;
       v.months[kJan1990].classMiles[2] = 500;
       v.months[kJan1990 + 2].expense[3] = 1000;
     },
     kBlank, {kBlank, kBlank, MileageCells{"50.0", "", "16.6"}, kBlank}, "", FuelCells{"9", "3"}, std::nullopt},
    {"class miles beyond the miles driven",
     [](VehicleData& v) {
       Mileage(v);
       v.months[kJan1990].classMiles[0] = 17000;      // twice the miles driven
       v.months[kJan1990 + 1].classMiles[1] = 85000;  // ten times: too wide for the share
     },
     {"850.0", "", "283.3"},
     {MileageCells{"1,700.0", "200.0", "566.6"}, MileageCells{"8,500.0", "Over", "2,833.3"}, kBlank, kBlank},
     "", std::nullopt, std::nullopt},
};
// clang-format on

class FuelSummaryReportTest : public test_support::SummaryReportTest {
 protected:
  void Prepare(const Case& c) {
    InitNewVehicle(app.vehicle);
    c.fill(app.vehicle);
    RecomputeAll(app.vehicle);
    app.vehicle.summaryFirstMonth = kJan1990;
    app.vehicle.summaryLastMonth = kJan1990 + 2;
    ComputeRangeTotals(app.vehicle, kJan1990, kJan1990 + 2, app.rangeTotals);
  }

  // Labels from column 6, totals ending at column 32 (the mask's last
  // character is a blank), shares at 48, averages at 67.
  static std::string MileageLine(int labelColumn, const std::string& label, const MileageCells& cells) {
    return Laid(68, {{labelColumn, label},
                     EndingAt(32, cells.total),
                     EndingAt(48, cells.share),
                     EndingAt(67, cells.average)});
  }

  static std::vector<std::string> Expected(const Case& c) {
    std::vector<std::string> lines =
        test_support::OnePageHeading(kTitle, "Family wagon", "January 1990 to March 1990");
    lines.push_back("");
    lines.push_back(Laid({{21, "Miles for period    % of Total       Monthly Average"}}));
    lines.push_back(Laid({{20, "------------------  ------------     -----------------"}}));
    lines.push_back("");
    lines.push_back(MileageLine(6, "Miles Driven", c.driven));
    lines.push_back("");
    const char* classNames[] = {"Commute", "Business", "Medical", "Personal"};
    for (int i = 0; i < 4; ++i) lines.push_back(MileageLine(9, classNames[i], c.classes[i]));
    lines.push_back("");
    if (!c.costPerMile.empty()) {
      lines.push_back(test_support::Centred("Average Cost per Mile is " + c.costPerMile));
      lines.push_back("");
    }
    lines.insert(lines.end(), {"", ""});
    if (c.fuel) {
      lines.push_back(Laid({{24, "Fuel consumed during period       Monthly Average"}}));
      lines.push_back(Laid({{23, "-----------------------------     -----------------"}}));
      lines.push_back("");
      lines.push_back(Laid({{6, "Fuel consumed"},
                            EndingAt(34, c.fuel->total),
                            {35, " gallons"},
                            EndingAt(61, c.fuel->average),
                            {62, " gallons"}}));
    }
    if (c.economy) {
      lines.push_back(Laid({{6, "Fuel economy"}, EndingAt(36, c.economy->mpg), {37, " MPG"}}));
      lines.push_back("");
      lines.push_back(
          Laid({{21, "Best Month:"}, EndingAt(38, c.economy->best), {39, "  MPG  " + c.economy->bestMonth}}));
      lines.push_back(Laid(
          {{20, "Worst Month:"}, EndingAt(38, c.economy->worst), {39, "  MPG  " + c.economy->worstMonth}}));
    }
    lines.push_back(test_support::kFormFeed);
    return lines;
  }
};

TEST_F(FuelSummaryReportTest, PrintsTheRangeTotalsLineByLine) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(PrinterFile());
    Prepare(c);
    terminal.Type("P");
    PrintReport(app, ReportKindNamed("fuel-summary"), true);
    test_support::ExpectLines(Expected(c), Printed(), c.name);
    EXPECT_TRUE(terminal.keys.empty()) << c.name;
  }
}

// Esc while printing stops at the next check without a form feed.
TEST_F(FuelSummaryReportTest, EscStopsAtTheNextCheck) {
  const std::size_t heading = 13;
  const StopCase cases[] = {
      {"after the miles driven", 0, heading + 6},
      {"after the cost per mile", 1, heading + 6 + 7},
      {"after the fuel block", 2, heading + 6 + 7 + 2 + 4},
  };
  const Case& c = kCases[0];
  const std::vector<std::string> whole = Expected(c);
  for (const StopCase& stop : cases) {
    SCOPED_TRACE(stop.name);
    Prepare(c);
    ExpectStoppedAt("fuel-summary", stop, whole);
  }
}

// A printer that fails on writing gets the printing error when the report
// goes out to it, and the bottom line comes back.
TEST_F(FuelSummaryReportTest, AWriteErrorStopsTheReport) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  Prepare(kCases[0]);
  app.printerFile = "/dev/full";
  const Screen before = app.console.screen;
  terminal.keepFrames = true;
  terminal.Type("P  ");  // the blanks acknowledge the error and the other ways to print
  PrintReport(app, ReportKindNamed("fuel-summary"), true);
  EXPECT_TRUE(terminal.keys.empty());
  bool shown = false;
  for (const Screen& frame : terminal.frames)
    shown =
        shown ||
        (test_support::ScreenContains(frame, "An error has occurred while attempting to print.") &&
         test_support::ScreenContains(frame, "Current report will be aborted; check printer and try again."));
  EXPECT_TRUE(shown);
  EXPECT_EQ(test_support::RowText(app.console.screen, 25), test_support::RowText(before, 25));
}

}  // namespace
}  // namespace vantrell
