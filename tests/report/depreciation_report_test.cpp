// The printed depreciation schedule, line by line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/summary_reports.h"
#include "report/summary_report_testing.h"
#include "support/screen_text.h"

namespace vantrell {
namespace {

using test_support::EndingAt;
using test_support::Laid;

constexpr char kTitle[] = "Depreciation Summary";

// One printed year: amount and adjusted value as printed, and the limit
// shown when the year is over it (empty otherwise).
struct YearCells {
  // All four are text as it appears on paper, so the dollar sign that the first year's amount
  // carries is part of the cell. The limit is the bare number, such as 2,450, since Expected
  // supplies the words and the sign before it.
  std::string year, amount, adjusted, limit;
};

// The price is in cents and the month counts from January 1975 as 0, so 182 is 15 years and 2
// months on, March 1990. The two texts repeat both values as the schedule's first lines print
// them.
struct Case {
  const char* name;
  std::int32_t price;
  MonthIndex bought;
  std::string priceText, boughtText;
  std::vector<YearCells> years;
};

// Each schedule takes a tenth of the price in the year of purchase, a fifth in each of the next
// four and the remainder in the sixth. For 1001 cents that is 100, four times 200 and then 201,
// which brings the adjusted value to exactly 0.00. The month of purchase does not change the first
// year's share: December gets the same tenth as January.
const Case kCases[] = {
    {"bought in 1990, four years over the limits", 2000000, 182, "$20,000.00", "March 1990",
     {{"1990", "$2,000.00", "18,000.00", ""},
      {"1991", "4,000.00", "14,000.00", ""},  // just under 4,100
      {"1992", "4,000.00", "10,000.00", "2,450"},
      {"1993", "4,000.00", "6,000.00", "1,475"},
      {"1994", "4,000.00", "2,000.00", "1,475"},
      {"1995", "2,000.00", "0.00", "1,475"}}},
    {"bought in December 1986, before the limits", 2000000, 143, "$20,000.00", "December 1986",
     {{"1986", "$2,000.00", "18,000.00", ""},
      {"1987", "4,000.00", "14,000.00", ""},
      {"1988", "4,000.00", "10,000.00", ""},
      {"1989", "4,000.00", "6,000.00", ""},
      {"1990", "4,000.00", "2,000.00", ""},
      {"1991", "2,000.00", "0.00", ""}}},
    {"an amount equal to its limit is not over it", 2050000, 144, "$20,500.00", "January 1987",
     {{"1987", "$2,050.00", "18,450.00", ""},
      {"1988", "4,100.00", "14,350.00", ""},
      {"1989", "4,100.00", "10,250.00", "2,450"},
      {"1990", "4,100.00", "6,150.00", "1,475"},
      {"1991", "4,100.00", "2,050.00", "1,475"},
      {"1992", "2,050.00", "0.00", "1,475"}}},
    {"cents left over go to the last year, years past 2014", 1001, 479, "$10.01", "December 2014",
     {{"2014", "$1.00", "9.01", ""},
      {"2015", "2.00", "7.01", ""},
      {"2016", "2.00", "5.01", ""},
      {"2017", "2.00", "3.01", ""},
      {"2018", "2.00", "1.01", ""},
      {"2019", "1.01", "0.00", ""}}},
};

class DepreciationReportTest : public test_support::SummaryReportTest {
 protected:
  // Years end at column 7, amounts at 26, adjusted values at 43; the limit
  // note follows at once.
  static std::vector<std::string> Expected(const Case& c) {
    std::vector<std::string> lines = test_support::OnePageHeading(kTitle, "Family wagon", "");
    lines.push_back("");
    lines.push_back(Laid({{4, "Year        Depreciation    Adjusted Value"}}));
    lines.push_back(Laid({{3, "------      --------------  ----------------"}}));
    lines.push_back("");
    // The price ends in the column of the adjusted values, 43, because it is the value the first
    // year's amount is taken from.
    lines.push_back(Laid({EndingAt(43, c.priceText), {49, "Original purchase price."}}));
    lines.push_back(Laid({{49, c.boughtText}}));
    lines.push_back("");
    bool anyOver = false;
    for (const YearCells& y : c.years) {
      std::vector<test_support::Piece> pieces = {EndingAt(7, y.year), EndingAt(26, y.amount), EndingAt(43, y.adjusted)};
      if (!y.limit.empty()) {
        // The five leading blanks bring the mark to column 49, in line with the purchase notes
        // above.
        pieces.push_back({44, "     (*) MACRS limit is $" + y.limit});
        anyOver = true;
      }
      lines.push_back(Laid(pieces));
      lines.push_back("");
    }
    // The footnote explains the mark, so it is expected once, and only when some year carries one.
    // Its blank line comes on top of the one after the last year.
    if (anyOver) {
      lines.push_back("");
      lines.push_back(" (*) For cars placed in service after 1986, the Modified Accelerated Cost");
      lines.push_back("     Recovery System (MACRS) limits on maximum depreciation allowed may apply.");
      lines.push_back("     See the help on the depreciation summary screen (F1 there)");
      lines.push_back("     for more information.");
    }
    lines.push_back(test_support::kFormFeed);
    return lines;
  }
};

TEST_F(DepreciationReportTest, PrintsTheScheduleLineByLine) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // Reports are appended to the printer file, so the schedule of the previous case has to go
    // before this one is compared from its first line.
    std::filesystem::remove(PrinterFile());
    app.vehicle.purchasePrice = c.price;
    app.vehicle.purchaseDate = c.bought;
    // A single P answers the ready prompt. Were a range asked for first, that prompt would meet
    // the P instead.
    terminal.Type("P");
    PrintDepreciationSummary(app);
    test_support::ExpectLines(Expected(c), Printed(), c.name);
    EXPECT_TRUE(terminal.keys.empty()) << c.name;
  }
}

// The schedule needs no range: from the print menu as from its page it
// asks only whether the printer is ready, and leaves the range alone.
TEST_F(DepreciationReportTest, AsksForNoRange) {
  app.vehicle.purchasePrice = kCases[0].price;
  app.vehicle.purchaseDate = kCases[0].bought;
  // Two different values, neither of them the month bought, so that a change to either end of the
  // range shows.
  app.vehicle.summaryFirstMonth = 10;
  app.vehicle.summaryLastMonth = 20;
  terminal.keepFrames = true;
  terminal.Type("P");
  PrintDepreciationSummary(app);
  EXPECT_TRUE(terminal.keys.empty());
  EXPECT_EQ(app.vehicle.summaryFirstMonth, 10);
  EXPECT_EQ(app.vehicle.summaryLastMonth, 20);
  // A prompt is taken down again once answered, so the kept frames are searched and not just the
  // final screen.
  for (const Screen& frame : terminal.frames) EXPECT_FALSE(test_support::ScreenContains(frame, "Specify a range"));
}

TEST_F(DepreciationReportTest, WithoutAPriceItSaysSoAndPrintsNothing) {
  // A price never entered and a price of zero are refused alike.
  for (const std::int32_t price : {NO_VALUE, 0}) {
    SCOPED_TRACE(price);
    app.vehicle.purchasePrice = price;
    terminal.keepFrames = true;
    // The terminal lives through both passes; without this the frames of the first could stand in
    // for a missing box in the second. The bells are compared with a count taken beforehand for
    // the same reason.
    terminal.frames.clear();
    const int bells = terminal.bells;
    terminal.Type(" ");  // acknowledges the message
    PrintDepreciationSummary(app);
    EXPECT_TRUE(terminal.keys.empty());
    EXPECT_EQ(terminal.bells, bells + 1);
    ASSERT_FALSE(terminal.frames.empty());
    // The last kept frame still has the box up, waiting for its key, while the live screen checked
    // below must have lost it again.
    const Screen& box = terminal.frames.back();
    EXPECT_TRUE(test_support::ScreenContains(box, "You must first enter a purchase price on the \"Original Values\""));
    EXPECT_TRUE(test_support::ScreenContains(box, "edit screen, before you can print a Depreciation Summary."));
    EXPECT_FALSE(test_support::ScreenContains(app.console.screen, "You must first enter"));
    EXPECT_FALSE(PrinterFileExists());
  }
}

// With no check points of its own, the schedule's failed writes are
// reported when the job ends.
TEST_F(DepreciationReportTest, AWriteErrorIsReportedAtTheEnd) {
  // On Linux this device opens normally and fails writes as if the disk were full, so the job gets
  // past opening and fails later.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  app.vehicle.purchasePrice = kCases[0].price;
  app.vehicle.purchaseDate = kCases[0].bought;
  app.printerFile = "/dev/full";
  terminal.keepFrames = true;
  terminal.Type("P ");  // the blank acknowledges the error
  PrintDepreciationSummary(app);
  EXPECT_TRUE(terminal.keys.empty());
  bool shown = false;
  for (const Screen& frame : terminal.frames)
    shown = shown || test_support::ScreenContains(frame, "An error has occurred while attempting to print.");
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace vantrell
