// The printed depreciation schedule, line by line.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "printing/print_job.h"
#include "printing/summary_report_harness.h"
#include "summary/depreciation_page.h"
#include "support/month_index.h"
#include "support/screen_text.h"
#include "terminal/key.h"

namespace vantrell {
namespace {

using test_support::EndingAt;
using test_support::Laid;
using test_support::RowText;

using test_support::Month;

constexpr char kTitle[] = "Depreciation Summary";

// One printed year: amount and adjusted value as printed, and the limit
// shown when the year is over it (empty otherwise).
struct YearCells {
  // The cells are kept as text, so the dollar sign on the first year's amount, the thousands
  // commas and the cents are checked exactly as they print.
  std::string year, amount, adjusted, limit;
};

// The price is in cents, so 2000000 prints as "$20,000.00". The purchase month counts from January
// 1975 as 0: 182 is 15 * 12 + 2, which gives March 1990.
struct Case {
  const char* name;
  std::int32_t price;
  MonthIndex bought;
  std::string priceText, boughtText;
  // Each case lists six years: a tenth of the price in the first, a fifth in each of the next
  // four, and the rest in the last. For 1001 cents the tenth is cut to 100 and the fifths to 200,
  // which leaves 1001 - 100 - 800 = 101 for the last year, so the adjusted value ends at exactly
  // 0.00.
  std::vector<YearCells> years;
};

// clang-format off
const Case kCases[] = {
    {"bought in 1990, four years over the limits", 2000000, 182, "$20,000.00", "March 1990",
     {{"1990", "$2,000.00", "18,000.00", ""},
      {"1991", "4,000.00", "14,000.00", ""},  // just under 4,200
      {"1992", "4,000.00", "10,000.00", "2,550"},  // the third-year limit of 1990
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
    {"bought in 2018, over the five-digit era's later limits", 6000000, Month(2018, 5), "$60,000.00",
     "May 2018",
     {{"2018", "$6,000.00", "54,000.00", ""},
      {"2019", "12,000.00", "42,000.00", ""},  // under 16,000
      {"2020", "12,000.00", "30,000.00", "9,600"},
      {"2021", "12,000.00", "18,000.00", "5,760"},
      {"2022", "12,000.00", "6,000.00", "5,760"},
      {"2023", "6,000.00", "0.00", "5,760"}}},
    {"bought in 2026, every year over, limits of five digits whole", 15000000, Month(2026, 12),
     "$150,000.00", "December 2026",
     {{"2026", "$15,000.00", "135,000.00", "12,300"},
      {"2027", "30,000.00", "105,000.00", "19,800"},
      {"2028", "30,000.00", "75,000.00", "11,900"},
      {"2029", "30,000.00", "45,000.00", "7,160"},
      {"2030", "30,000.00", "15,000.00", "7,160"},
      {"2031", "15,000.00", "0.00", "7,160"}}},
    {"bought in 2031, on the limits of the table's last year", 15000000, Month(2031, 1),
     "$150,000.00", "January 2031",
     {{"2031", "$15,000.00", "135,000.00", "12,300"},
      {"2032", "30,000.00", "105,000.00", "19,800"},
      {"2033", "30,000.00", "75,000.00", "11,900"},
      {"2034", "30,000.00", "45,000.00", "7,160"},
      {"2035", "30,000.00", "15,000.00", "7,160"},
      {"2036", "15,000.00", "0.00", "7,160"}}},
};
// clang-format on

class DepreciationReportTest : public test_support::SummaryReportTest {
 protected:
  // Years end at column 7, amounts at 26, adjusted values at 43; the limit
  // note follows at once.
  static std::vector<std::string> Expected(const Case& c) {
    // The range is passed empty because the schedule covers the years that follow from the
    // purchase date, not a range of months.
    std::vector<std::string> lines = test_support::OnePageHeading(kTitle, "Family wagon", "");
    lines.push_back("");
    lines.push_back(Laid({{4, "Year        Depreciation    Adjusted Value"}}));
    lines.push_back(Laid({{3, "------      --------------  ----------------"}}));
    lines.push_back("");
    // The price ends in the same column as the adjusted values, since it is the figure the first
    // year's amount is taken from: $20,000.00 less $2,000.00 gives the 18,000.00 below it.
    lines.push_back(Laid({EndingAt(43, c.priceText), {49, "Original purchase price."}}));
    lines.push_back(Laid({{49, c.boughtText}}));
    lines.push_back("");
    bool anyOver = false;
    for (const YearCells& y : c.years) {
      // The cells are placed by their last column, so amounts of different width, with or without
      // a dollar sign, line up on the cents. A four-digit year ending at column 7 leaves three
      // blanks before it, which PrintsTheLimitsThePageShows relies on to find a year's line.
      std::vector<test_support::Piece> pieces = {EndingAt(7, y.year), EndingAt(26, y.amount),
                                                 EndingAt(43, y.adjusted)};
      if (!y.limit.empty()) {
        // The five blanks belong to the note and fill columns 44 to 48, so "(*)" starts at column
        // 49, under "Original purchase price."
        pieces.push_back({44, "     (*) MACRS limit is $" + y.limit});
        anyOver = true;
      }
      lines.push_back(Laid(pieces));
      lines.push_back("");
    }
    // The explanation is printed once, and only if some year carried a note. The car bought in
    // December 1986 has none, so its report goes from the last year straight to the form feed. The
    // blank added here comes on top of the one after the last year, which makes two.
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
    // The last case's report is removed first, so that Printed() can only return what this case
    // wrote.
    std::filesystem::remove(PrinterFile());
    app.vehicle.purchasePrice = c.price;
    app.vehicle.purchaseDate = c.bought;
    // Keys are queued before the call because PrintReport reads them while it runs. The "P"
    // answers the printer-ready prompt, and the check for an empty queue below shows that it was
    // taken and that nothing is left over for the next case.
    terminal.Type("P");
    PrintReport(app, ReportKindNamed("depreciation"), false);
    test_support::ExpectLines(Expected(c), Printed(), c.name);
    EXPECT_TRUE(terminal.keys.empty()) << c.name;
  }
}

// Page and paper show each year's limit alike: the printed note after "(*) "
// is the page's comment on the same year.
TEST_F(DepreciationReportTest, PrintsTheLimitsThePageShows) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    app.vehicle.purchasePrice = c.price;
    app.vehicle.purchaseDate = c.bought;
    // The Esc must be waiting before the page is shown, as it is what ends the page and lets the
    // call return.
    terminal.PressScan(ScanCode::Esc);
    ShowDepreciationPage(app, {});
    std::vector<std::pair<std::string, std::string>> page;  // year, comment
    // The six years of the schedule stand on every second row, 10 to 20. They are copied out
    // before PrintReport runs, because its prompt uses the same screen.
    for (int row = 10; row <= 20; row += 2) {
      const std::string comment = RowText(app.console.screen, row, 47, 77);
      // Trailing blanks are cut off. For a comment that is all blank, find_last_not_of gives npos,
      // and npos + 1 wraps to 0, so the result is empty and matches a printed line without a note.
      page.emplace_back(RowText(app.console.screen, row, 6, 9),
                        comment.substr(0, comment.find_last_not_of(' ') + 1));
    }

    std::filesystem::remove(PrinterFile());
    terminal.Type("P");
    PrintReport(app, ReportKindNamed("depreciation"), false);
    EXPECT_TRUE(terminal.keys.empty());
    const std::vector<std::string> printed = Printed();
    for (const auto& [year, comment] : page) {
      // The blanks on both sides of the year keep the search to the start of a schedule line. A
      // year in the heading or in "March 1990" further along a line does not match.
      const auto line = std::find_if(printed.begin(), printed.end(),
                                     [&](const std::string& l) { return l.starts_with("   " + year + " "); });
      // This has to be an ASSERT: the lines below dereference the iterator, which must not happen
      // at the end of the list.
      ASSERT_NE(line, printed.end()) << year;
      const std::size_t note = line->find("(*) ");
      EXPECT_EQ(note == std::string::npos ? "" : line->substr(note + 4), comment) << year;
    }
  }
}

// The schedule needs no range: from the print menu as from its page it
// asks only whether the printer is ready, and leaves the range alone.
TEST_F(DepreciationReportTest, AsksForNoRange) {
  app.vehicle.purchasePrice = kCases[0].price;
  app.vehicle.purchaseDate = kCases[0].bought;
  // Months 10 and 20 are November 1975 and September 1976, far from the purchase in 1990, so a
  // range set from the schedule's own years would show up as a change.
  app.vehicle.summaryFirstMonth = 10;
  app.vehicle.summaryLastMonth = 20;
  // Every frame is kept because a range dialog would be gone from the final screen by the time
  // PrintReport returns.
  terminal.keepFrames = true;
  terminal.Type("P");
  PrintReport(app, ReportKindNamed("depreciation"), false);
  EXPECT_TRUE(terminal.keys.empty());
  EXPECT_EQ(app.vehicle.summaryFirstMonth, 10);
  EXPECT_EQ(app.vehicle.summaryLastMonth, 20);
  for (const Screen& frame : terminal.frames)
    EXPECT_FALSE(test_support::ScreenContains(frame, "Specify a range"));
}

TEST_F(DepreciationReportTest, WithoutAPriceItSaysSoAndPrintsNothing) {
  // A price never entered and a price of zero must be refused alike.
  for (const std::int32_t price : {NO_VALUE, 0}) {
    SCOPED_TRACE(price);
    app.vehicle.purchasePrice = price;
    terminal.keepFrames = true;
    // The frames and the bell count carry over from one price to the next. Clearing the first and
    // remembering the second ties the checks below to this pass alone.
    terminal.frames.clear();
    const int bells = terminal.bells;
    terminal.Type(" ");  // acknowledges the message
    PrintReport(app, ReportKindNamed("depreciation"), false);
    EXPECT_TRUE(terminal.keys.empty());
    EXPECT_EQ(terminal.bells, bells + 1);
    ASSERT_FALSE(terminal.frames.empty());
    const Screen& box = terminal.frames.back();
    EXPECT_TRUE(test_support::ScreenContains(
        box, "You must first enter a purchase price on the \"Original Values\""));
    EXPECT_TRUE(
        test_support::ScreenContains(box, "edit screen, before you can print a Depreciation Summary."));
    // The last frame kept shows the message box, while the screen itself must be free of it once
    // the key has acknowledged it.
    EXPECT_FALSE(test_support::ScreenContains(app.console.screen, "You must first enter"));
    EXPECT_FALSE(PrinterFileExists());
  }
}

// With no check points of its own, the schedule's failed writes are
// reported when the job ends.
TEST_F(DepreciationReportTest, AWriteErrorIsReportedAtTheEnd) {
  // On Linux /dev/full opens normally and fails each write for lack of space, so this reaches the
  // write error and not the message for a printer that cannot be opened. Other systems may lack
  // the device.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  app.vehicle.purchasePrice = kCases[0].price;
  app.vehicle.purchaseDate = kCases[0].bought;
  app.printerFile = "/dev/full";
  terminal.keepFrames = true;
  terminal.Type("P  ");  // the blanks acknowledge the error and the other ways to print
  PrintReport(app, ReportKindNamed("depreciation"), false);
  EXPECT_TRUE(terminal.keys.empty());
  // All frames are searched, since the box with the other ways to print comes after the error and
  // the last frame need not show it.
  bool shown = false;
  for (const Screen& frame : terminal.frames)
    shown = shown || test_support::ScreenContains(frame, "An error has occurred while attempting to print.");
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace vantrell
