/*
 * Prints the fuel and expense reports of the fixture vehicle to a file and compares the result
 * with pages spelled out by hand. PrintWithDataRange queues the keys and runs the report, while
 * Page, Row, Heading and MonthHeader build the expected text in print order, down to trailing
 * blanks. The two long tests compare the whole output byte for byte, so a single shifted column
 * fails them. The last test instead counts markers in the output as months are removed, to tie
 * page breaks, the TOTALS column and the fuel rows to the range.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "printing/print_harness.h"
#include "printing/print_job.h"

namespace vantrell {
namespace {

using test_support::PrintHarness;

// Expected report text, put together line by line from the layout rules.
class Page {
 public:
  void Line(const std::string& text) { text_ += text + "\r\n"; }
  void Empty(int count = 1) {
    for (int i = 0; i < count; ++i) Line("");
  }
  void Rule() { Line(std::string(79, '=')); }
  // A form feed has no line end of its own, so the next page's first empty line follows it
  // directly.
  void FormFeed() { text_ += "\f"; }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// The count must not be negative: the cast would turn it into a huge length and the string
// constructor would throw.
std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// A row: one blank, the label in 16, four month cells of 12, then the total.
std::string Row(const std::string& label, const std::array<std::string, 4>& cells,
                const std::string& total = "") {
  // "Miles Per Gallon" fills the 16 columns exactly and gets no padding; a longer label would make
  // the count negative.
  std::string line = " " + label + Blanks(16 - static_cast<int>(label.size()));
  for (const std::string& cell : cells) {
    // Guards the expected text itself: a mistyped cell would shift the columns after it. The check
    // is not fatal, so the row is still built.
    EXPECT_EQ(cell.size(), 12u) << label << ": '" << cell << "'";
    line += cell;
  }
  return line + total;
}

const std::string kNone = Blanks(12);

// The heading of the fixture's pages: "Blue van" centred, January to May,
// printed on the test clock's day, 22 December 2026.
void Heading(Page& page, int number, int pages, const std::string& title) {
  // The page count is fixed in the strings below, so other counts are refused. A failed ASSERT
  // returns from this helper only, not from the calling test.
  ASSERT_EQ(pages, 2);
  page.Empty(2);
  page.Line(number == 1 ? "22-Dec-26" + Blanks(59) + "P.  1 of  2"
                        : "22-Dec-26" + Blanks(59) + "P.  2 of  2");
  page.Empty(4);
  // Centres in 80 columns and drops an odd half: the 23 characters of "Fuel and Mileage Report"
  // give 57 / 2, so 28 blanks.
  page.Line(Blanks((80 - static_cast<int>(title.size())) / 2) + title);
  page.Empty();
  page.Line(Blanks(36) + "Blue van");
  page.Line(Blanks(28) + "January 1987 to May 1987");
  page.Empty(2);
}

void MonthHeader(Page& page, const std::string& title, bool firstPage) {
  page.Rule();
  // 17 columns match the leading blank and 16-wide label of Row, which puts the month names above
  // their cells.
  std::string line = title + Blanks(17 - static_cast<int>(title.size()));
  if (firstPage) {
    line += "   Jan. 1987   Feb. 1987   Mar. 1987   Apr. 1987";
  } else {
    // Only May is left for the second page; the 36 blanks hold the three unused month columns so
    // that TOTALS keeps its place.
    line += "   May. 1987" + Blanks(36) + "     TOTALS";
  }
  page.Line(line);
  page.Rule();
}

// Presses Enter on the range prompt (the data range) and P.
void PrintWithDataRange(PrintHarness& h, std::string_view kind) {
  // Both keys must be queued before the call, which reads them while it runs; the check for no
  // keys left shows that both prompts were answered.
  h.terminal.Type("\rP");
  PrintReport(h.app, ReportKindNamed(kind), false);
  EXPECT_TRUE(h.terminal.keys.empty());
}

TEST(MonthlyReportTest, FuelAndMileageReportOverTwoPages) {
  PrintHarness h;
  PrintWithDataRange(h, "fuel");

  const std::string title = "Fuel and Mileage Report";
  Page page;
  Heading(page, 1, 2, title);
  MonthHeader(page, "", true);
  page.Empty();
  page.Line(Row("Odometer @ EOM", {"   11,000.0 ", "   11,500.0 ", kNone, kNone}));
  page.Empty(2);
  // Readings are in tenths: January is 11,000.0 less the 10,000.0 at purchase, February 11,500.0
  // less 11,000.0.
  page.Line(Row("Miles Driven", {"    1,000.0 ", "      500.0 ", kNone, kNone}));
  page.Empty();
  page.Line(Row("   Commute", {"      600.0 ", kNone, kNone, kNone}));
  page.Line(Row("   Business", {kNone, "      500.0 ", kNone, kNone}));
  page.Line(Row("   Medical", {kNone, kNone, kNone, kNone}));
  page.Line(Row("   Personal", {"      400.0 ", kNone, kNone, kNone}));
  page.Empty();
  page.Rule();
  page.Empty();
  page.Line(Row("Total Expenses", {"      $70.00", "      $30.00", kNone, "     $600.00"}));
  // $70.00 over 1,000.0 miles is 7 cents and $30.00 over 500.0 is 6. April has expenses but no
  // miles, so its cell stays blank.
  page.Line(Row("Cost Per Mile", {"       $0.07", "       $0.06", kNone, kNone}));
  page.Empty(2);
  page.Line(Row("Fuel Consumed", {"       40   ", "       20   ", kNone, kNone}));
  page.Line(Row("Miles Per Gallon", {"       25.0 ", "       25.0 ", kNone, kNone}));
  page.Empty();
  page.Rule();
  page.FormFeed();

  Heading(page, 2, 2, title);
  MonthHeader(page, "", false);
  page.Empty();
  page.Line(Row("Odometer @ EOM", {"   12,000.0 ", kNone, kNone, kNone}));
  page.Empty(2);
  // May counts from February's 11,500.0, since March and April have no reading.
  page.Line(Row("Miles Driven", {"      500.0 ", kNone, kNone, kNone}, "     2,000.0 "));
  page.Empty();
  page.Line(Row("   Commute", {kNone, kNone, kNone, kNone}, "       600.0 "));
  page.Line(Row("   Business", {kNone, kNone, kNone, kNone}, "       500.0 "));
  page.Line(Row("   Medical", {"      500.0 ", kNone, kNone, kNone}, "       500.0 "));
  page.Line(Row("   Personal", {kNone, kNone, kNone, kNone}, "       400.0 "));
  page.Empty();
  page.Rule();
  page.Empty();
  // The cost per mile total is the monthly figures' average over all five
  // months: (7 + 6) / 5 cents.
  page.Line(Row("Total Expenses", {kNone, kNone, kNone, kNone}, "      $700.00"));
  // 13 / 5 is 2.6 cents, printed as $0.02 with the fraction dropped. Dividing the $700.00 by the
  // 2,000.0 miles would give 35 cents instead.
  page.Line(Row("Cost Per Mile", {kNone, kNone, kNone, kNone}, "        $0.02"));
  page.Empty(2);
  page.Line(Row("Fuel Consumed", {kNone, kNone, kNone, kNone}, "        60   "));
  page.Line(Row("Miles Per Gallon", {kNone, kNone, kNone, kNone}));
  page.Empty();
  page.Rule();
  page.FormFeed();

  EXPECT_EQ(h.Printed(), page.text());
  // The range chosen for the report is the summary range afterwards.
  EXPECT_EQ(h.app.vehicle.summaryFirstMonth, test_support::kJanuary1987);
  EXPECT_EQ(h.app.vehicle.summaryLastMonth, test_support::kMay1987);
}

TEST(MonthlyReportTest, ExpenseReportOverTwoPages) {
  PrintHarness h;
  PrintWithDataRange(h, "expense");

  // clang-format off
  const std::array<std::string, 20> names = {
      "Fuel",      "Oil",          "Filter",        "Tune-Up",      "Cleaning",
      "Chassis Lube", "Wheel/Tire", "Towing",       "Misc Service", "Misc Parts",
      "Penalties", "Parking Fees", "Garage Rental", "Loan Payment", "Insurance",
      "Registration", "MV Inspection", "", "", ""};
  // clang-format on
  const std::string title = "Expense Report";
  Page page;
  for (int number = 1; number <= 2; ++number) {
    const bool first = number == 1;
    Heading(page, number, 2, title);
    MonthHeader(page, " Expense Category", first);
    page.Empty();
    // All 20 categories take a line, even the last three, whose names are empty.
    for (int k = 1; k <= 20; ++k) {
      const std::string& name = names[static_cast<std::size_t>(k - 1)];
      std::array<std::string, 4> cells = {kNone, kNone, kNone, kNone};
      // On the last page a category without expenses still prints its total column as 13 blanks,
      // unlike the rows below the rule, which end after the month cells.
      std::string total = Blanks(13);
      if (k == 1) {
        if (first) cells = {"      $50.00", "      $30.00", kNone, kNone};
        total = "       $80.00";
      } else if (k == 2) {
        // Among the categories only the first row carries dollar signs; the others print bare
        // amounts in the same width.
        if (first) cells[0] = "       20.00";
        total = "        20.00";
      } else if (k == 15) {
        if (first) cells[3] = "      600.00";
        total = "       600.00";
      }
      page.Line(Row(name, cells, first ? "" : total));
      // Blank lines split the categories into fives; none follows the twentieth, where the rule
      // comes next.
      if (k == 5 || k == 10 || k == 15) page.Empty();
    }
    page.Rule();
    if (first) {
      page.Line(Row("Total Expenses", {"      $70.00", "      $30.00", kNone, "     $600.00"}));
      page.Empty();
      // Divides by the days of the month and rounds: $70.00 / 31 is 2.258, printed as $2.26, and
      // $30.00 / 28 is $1.07.
      page.Line(Row("Cost Per Day", {"       $2.26", "       $1.07", kNone, "      $20.00"}));
      page.Empty();
      page.Line(Row("Miles Driven", {"    1,000.0 ", "      500.0 ", kNone, kNone}));
      page.Line(Row("Cost Per Mile", {"       $0.07", "       $0.06", kNone, kNone}));
    } else {
      page.Line(Row("Total Expenses", {kNone, kNone, kNone, kNone}, "      $700.00"));
      page.Empty();
      page.Line(Row("Cost Per Day", {kNone, kNone, kNone, kNone}));
      page.Empty();
      page.Line(Row("Miles Driven", {"      500.0 ", kNone, kNone, kNone}, "     2,000.0 "));
      page.Line(Row("Cost Per Mile", {kNone, kNone, kNone, kNone}, "        $0.02"));
    }
    page.Rule();
    page.FormFeed();
  }
  EXPECT_EQ(h.Printed(), page.text());
}

// Counts of pages, TOTALS columns and fuel rows for ranges of the fixture
// cut down by clearing months.
TEST(MonthlyReportTest, PagesTotalsAndFuelRowsFollowTheRange) {
  struct Case {
    const char* name;
    int lastMonthOffset;  // months after January 1987 that keep their data
    bool clearFuel;
    int pages;
    bool fuelRows;
  };
  // Four months fit on a page, with the totals beside them: four months need one page, five need
  // two, nine need three.
  const Case cases[] = {
      {"one month", 0, false, 1, true},
      {"four months", 3, false, 1, true},
      {"five months", 4, false, 2, true},
      {"nine months", 8, false, 3, true},
      {"no fuel in the range", 4, true, 2, false},
  };
  for (const Case& c : cases) {
    PrintHarness h;
    VehicleData& v = h.app.vehicle;
    // Starts at the first month to lose its data, so an offset of 0 clears from February on. The
    // data range offered at the prompt shrinks with it.
    for (int m = test_support::kJanuary1987 + c.lastMonthOffset + 1; m < kMonthCount; ++m) {
      v.months[static_cast<std::size_t>(m)] = MonthRecord{};
    }
    // Nine months need data in September.
    if (c.lastMonthOffset == 8) v.months[test_support::kJanuary1987 + 8].expense[3] = 100;
    if (c.clearFuel) {
      // Only the gallons go; the odometer readings still reach May, so the report keeps its two
      // pages.
      for (auto& month : v.months) month.gallons = NO_VALUE;
    }
    // The harness computed its figures from the full fixture, so they must be renewed after the
    // edits and before printing.
    RecomputeAll(v);
    PrintWithDataRange(h, "fuel");
    const std::string printed = h.Printed();
    std::size_t feeds = 0, totals = 0, fuel = 0;
    for (char ch : printed) feeds += ch == '\f';
    // Searching on from one past the last match is what moves the loop forward.
    for (std::size_t at = printed.find("TOTALS"); at != std::string::npos;
         at = printed.find("TOTALS", at + 1)) {
      ++totals;
    }
    for (std::size_t at = printed.find("Fuel Consumed"); at != std::string::npos;
         at = printed.find("Fuel Consumed", at + 1)) {
      ++fuel;
    }
    EXPECT_EQ(feeds, static_cast<std::size_t>(c.pages)) << c.name;
    // The totals stand on the last page alone, however many pages there are.
    EXPECT_EQ(totals, 1u) << c.name;
    EXPECT_EQ(fuel, c.fuelRows ? static_cast<std::size_t>(c.pages) : 0u) << c.name;
    // The page count is right-aligned in two columns, hence the extra blank below 10: three pages
    // end the line with " of  3".
    EXPECT_NE(printed.find(" of " + std::string(c.pages < 10 ? " " : "") + std::to_string(c.pages) + "\r\n"),
              std::string::npos)
        << c.name;
    EXPECT_EQ(printed.find("Miles Per Gallon") != std::string::npos, c.fuelRows) << c.name;
  }
}

}  // namespace
}  // namespace vantrell
