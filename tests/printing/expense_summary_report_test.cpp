// The printed expenses-by-category summary, line by line, over small
// vehicles printed to a file.
#include <gtest/gtest.h>

#include <functional>
#include <map>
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

constexpr char kTitle[] = "Operating Expense Summary";
constexpr char kColumnHeadings[] = "Expense Category       Total Cost     %          Average Cost";
constexpr char kColumnRule[] = "-------------------    ----------------------     --------------";

// A category's printed total, share and average; empty where blank.
struct CategoryCells {
  std::string total, share, average;
};

struct Case {
  const char* name;
  std::function<void(VehicleData&)> fill;
  MonthIndex first, last;
  std::string range;
  std::map<int, CategoryCells> categories;  // the others print blank
  std::string monthlyTotal, monthlyAverage, perDay;
  std::string best, bestMonth, worst, worstMonth;
};

constexpr MonthIndex kJan1990 = 180;

class ExpenseSummaryReportTest : public test_support::SummaryReportTest {
 protected:
  void Prepare(const Case& c) {
    c.fill(app.vehicle);
    RecomputeAll(app.vehicle);
    app.vehicle.summaryFirstMonth = c.first;
    app.vehicle.summaryLastMonth = c.last;
    ComputeRangeTotals(app.vehicle, c.first, c.last, app.rangeTotals);
  }

  // The whole report as the layout puts it: names from column 11, totals
  // ending at column 43, shares at 51, averages at 70.
  std::vector<std::string> Expected(const Case& c) const {
    std::vector<std::string> lines = test_support::OnePageHeading(kTitle, "Family wagon", c.range);
    lines.push_back("");
    lines.push_back(Laid({{11, kColumnHeadings}}));
    lines.push_back(Laid({{9, kColumnRule}}));
    for (int k = 1; k <= kCategoryCount; ++k) {
      std::vector<test_support::Piece> pieces = {{11, app.vehicle.categoryNames[k - 1].Text()}};
      if (auto it = c.categories.find(k); it != c.categories.end()) {
        pieces.push_back(EndingAt(43, it->second.total));
        pieces.push_back(EndingAt(51, it->second.share));
        pieces.push_back(EndingAt(70, it->second.average));
      }
      lines.push_back(Laid(70, pieces));
      if (k == 5 || k == 10 || k == 15) lines.push_back("");
    }
    lines.push_back(Laid({{9, kColumnRule}}));
    lines.push_back(
        Laid(72, {{11, "Total Monthly Cost"}, EndingAt(45, c.monthlyTotal), EndingAt(72, c.monthlyAverage)}));
    // A figure in whole dollars has a dollar sign and no cents; the line
    // after the totals says so.
    const auto whole = [](const std::string& text) {
      return text.find('$') != std::string::npos && text.find('.') == std::string::npos;
    };
    bool anyWhole = whole(c.monthlyTotal) || whole(c.monthlyAverage) || whole(c.perDay);
    for (const auto& [k, cells] : c.categories)
      anyWhole = anyWhole || whole(cells.total) || whole(cells.average);
    lines.push_back(anyWhole ? "          An amount with \"$\" and no cents is in whole dollars." : "");
    lines.push_back("");
    lines.push_back(Laid(45, {{13, "Average Cost per Day:"}, EndingAt(45, c.perDay)}));
    lines.push_back("");
    lines.push_back(Laid(48, {{23, "Best Month:"}, EndingAt(45, c.best), {49, c.bestMonth}}));
    lines.push_back(Laid(48, {{22, "Worst Month:"}, EndingAt(45, c.worst), {49, c.worstMonth}}));
    lines.push_back(test_support::kFormFeed);
    return lines;
  }
};

// Three months: January and February hold expenses, March only a zero.
void ThreeMonths(VehicleData& v) {
  v.months[kJan1990].expense[0] = 4000;  // Fuel
  v.months[kJan1990].expense[1] = 2550;  // Oil
  v.months[kJan1990 + 1].expense[0] = 6000;
  v.months[kJan1990 + 1].expense[14] = 30000;  // Insurance
  v.months[kJan1990 + 2].expense[2] = 0;       // Filter: entered, but no cost
}

// clang-format off
const Case kCases[] = {
    {"expenses in two of three months", ThreeMonths, kJan1990, kJan1990 + 2, "January 1990 to March 1990",
     {{1, {"$100.00", "23.5", "$33.33"}}, {2, {"25.50", "5.9", "8.50"}}, {15, {"300.00", "70.5", "100.00"}}},
     "$425.50", "$141.83", "$4.72",  // 42550 cents over 90 days
     "$65.50", "January 1990", "$360.00", "February 1990"},
    {"no expense in the range",
     [](VehicleData& v) {
       v.months[kJan1990].classMiles[0] = 1000;
       v.months[kJan1990 + 1].expense[0] = 0;
     },
     kJan1990, kJan1990 + 1, "January 1990 to February 1990", {}, "", "", "$0.00", "", "", "", ""},
    {"shares whose products pass 32 bits",
     [](VehicleData& v) {
       v.months[kJan1990].expense[0] = 3000000;
       v.months[kJan1990].expense[1] = 1000000;
     },
     kJan1990, kJan1990, "January 1990 to January 1990",
     {{1, {"$30,000.00", "75.0", "$30,000.00"}}, {2, {"10,000.00", "25.0", "10,000.00"}}},
     "$40,000.00", "$40,000.00", "$1,290.32",
     "$40,000.00", "January 1990", "$40,000.00", "January 1990"},
    // Forty years with every category filled: the total passes what its
    // mask holds and is in whole dollars, in the same width.
    {"a forty-year vehicle with every category filled",
     [](VehicleData& v) {
       for (MonthRecord& month : v.months) {
         if (&month - v.months.data() >= 480) break;
         for (std::int32_t& expense : month.expense) expense = 19941;
       }
     },
     0, 479, "January 1975 to December 2014",
     {{1, {"$95,716.80", "5.0", "$199.41"}}, {2, {"95,716.80", "5.0", "199.41"}}, {3, {"95,716.80", "5.0", "199.41"}}, {4, {"95,716.80", "5.0", "199.41"}}, {5, {"95,716.80", "5.0", "199.41"}}, {6, {"95,716.80", "5.0", "199.41"}}, {7, {"95,716.80", "5.0", "199.41"}}, {8, {"95,716.80", "5.0", "199.41"}}, {9, {"95,716.80", "5.0", "199.41"}}, {10, {"95,716.80", "5.0", "199.41"}}, {11, {"95,716.80", "5.0", "199.41"}}, {12, {"95,716.80", "5.0", "199.41"}}, {13, {"95,716.80", "5.0", "199.41"}}, {14, {"95,716.80", "5.0", "199.41"}}, {15, {"95,716.80", "5.0", "199.41"}}, {16, {"95,716.80", "5.0", "199.41"}}, {17, {"95,716.80", "5.0", "199.41"}}, {18, {"95,716.80", "5.0", "199.41"}}, {19, {"95,716.80", "5.0", "199.41"}}, {20, {"95,716.80", "5.0", "199.41"}}},
     "$1,914,336", "$3,988.20", "$131.02",  // 191433600 cents over 14610 days
     "$3,988.20", "January 1975", "$3,988.20", "January 1975"},
    // The sums and averages too wide for the mask are in whole dollars, a
    // month's cost keeps the overflow text.
    {"amounts too wide for the mask, a share that truncates to nothing",
     [](VehicleData& v) {
       v.months[kJan1990].expense[0] = 2000000000;
       v.months[kJan1990].expense[1] = 100;
     },
     kJan1990, kJan1990 + 1, "January 1990 to February 1990",
     {{1, {"$20,000,000", "99.9", "$10,000,000"}}, {2, {"1.00", "0.0", "0.50"}}},
     "$20,000,001", "$10,000,001", "$338,983.06",  // 2000000100 cents over 59 days
     "$Overflow ", "January 1990", "$Overflow ", "January 1990"},
};
// clang-format on

TEST_F(ExpenseSummaryReportTest, PrintsTheRangeTotalsLineByLine) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(PrinterFile());
    InitNewVehicle(app.vehicle);
    Prepare(c);
    terminal.Type("P");
    PrintReport(app, ReportKindNamed("expense-summary"), true);
    test_support::ExpectLines(Expected(c), Printed(), c.name);
    EXPECT_TRUE(terminal.keys.empty()) << c.name;
  }
}

// From the print menu the report asks for its range, starting from the
// months with data, and prints the totals of the range chosen.
TEST_F(ExpenseSummaryReportTest, FromTheMenuAsksForTheRangeAndComputesIt) {
  const Case& c = kCases[0];
  c.fill(app.vehicle);
  RecomputeAll(app.vehicle);  // data in January and February only
  app.vehicle.summaryFirstMonth = app.vehicle.summaryLastMonth = 0;
  terminal.PressScan(ScanCode::Right);  // the "From" year part
  terminal.PressScan(ScanCode::Right);  // the "to" month part
  terminal.PressScan(ScanCode::Up);     // February becomes March
  terminal.Type("\rP");
  PrintReport(app, ReportKindNamed("expense-summary"), false);
  EXPECT_EQ(app.vehicle.summaryFirstMonth, kJan1990);
  EXPECT_EQ(app.vehicle.summaryLastMonth, kJan1990 + 2);
  test_support::ExpectLines(Expected(c), Printed(), c.name);
}

// Esc while printing stops at the next check: what went out stays, no form
// feed follows. Every other key waiting at a check is dropped.
TEST_F(ExpenseSummaryReportTest, EscStopsAtTheNextCheck) {
  const std::size_t heading = 13;
  // clang-format off
  const StopCase cases[] = {
      {"at the column headings", 0, heading + 3},
      {"after category 2", 1, heading + 3 + 2},
      {"after category 5 and its gap", 4, heading + 3 + 6},
      {"after category 20", 19, heading + 3 + 23},
      {"after the cost per day", 20, heading + 3 + 23 + 6},
  };
  // clang-format on
  Prepare(kCases[0]);
  const std::vector<std::string> whole = Expected(kCases[0]);
  for (const StopCase& stop : cases) {
    SCOPED_TRACE(stop.name);
    ExpectStoppedAt("expense-summary", stop, whole);
  }
}

TEST_F(ExpenseSummaryReportTest, EscAtTheReadyPromptPrintsNothing) {
  Prepare(kCases[0]);
  const Screen before = app.console.screen;
  terminal.Type("x");  // ignored
  terminal.Press(27, ScanCode::Esc);
  PrintReport(app, ReportKindNamed("expense-summary"), true);
  EXPECT_FALSE(PrinterFileExists() && !Printed().empty());
  EXPECT_TRUE(terminal.keys.empty());
  EXPECT_EQ(app.console.screen.At(25, 1), before.At(25, 1));
}

// A printer that cannot be opened prints nothing and says so.
TEST_F(ExpenseSummaryReportTest, APrinterThatCannotBeOpenedIsReported) {
  Prepare(kCases[0]);
  app.printerFile = scratch.path().string();  // a directory
  terminal.keepFrames = true;
  terminal.Type("P  ");  // the blanks acknowledge the error and the other ways to print
  PrintReport(app, ReportKindNamed("expense-summary"), true);
  EXPECT_TRUE(terminal.keys.empty());
  bool shown = false;
  for (const Screen& frame : terminal.frames)
    shown = shown ||
            test_support::ScreenContains(frame, "An error occurred while trying to access your printer.");
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace vantrell
