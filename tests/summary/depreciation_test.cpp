#include "summary/depreciation.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/app.h"
#include "platform/scripted_terminal.h"
#include "screen/colour_scheme.h"
#include "summary/depreciation_page.h"
#include "summary/summary_pages.h"
#include "summary/summary_viewer.h"
#include "support/screen_text.h"
#include "vehicle/recompute.h"

namespace vantrell {
namespace {

using test_support::RowText;
using test_support::RowContains;
using test_support::ScreenContains;

constexpr MonthIndex Month(int year, int month) {
  return static_cast<MonthIndex>((year - kFirstYear) * 12 + month - 1);
}

struct ScheduleCase {
  const char* name;
  std::int32_t price;
  MonthIndex purchased;
  int firstYear;
  std::array<std::int32_t, 6> amounts;
  std::array<std::int32_t, 6> adjusted;
  std::array<bool, 6> flagged;
};

const ScheduleCase kScheduleCases[] = {
    {"twenty thousand in March 1990, over the limit from the third year", 2000000, Month(1990, 3),
     1990,
     {200000, 400000, 400000, 400000, 400000, 200000},
     {1800000, 1400000, 1000000, 600000, 200000, 0},
     {false, false, true, true, true, true}},
    {"truncated cents go to the sixth year", 1001, Month(1990, 3), 1990,
     {100, 200, 200, 200, 200, 101},
     {901, 701, 501, 301, 101, 0},
     {false, false, false, false, false, false}},
    {"December 1986 is before the limits", 5000000, Month(1986, 12), 1986,
     {500000, 1000000, 1000000, 1000000, 1000000, 500000},
     {4500000, 3500000, 2500000, 1500000, 500000, 0},
     {false, false, false, false, false, false}},
    {"January 1987 is under the limits", 5000000, Month(1987, 1), 1987,
     {500000, 1000000, 1000000, 1000000, 1000000, 500000},
     {4500000, 3500000, 2500000, 1500000, 500000, 0},
     {true, true, true, true, true, true}},
    {"half a year whatever the month: bought in January", 100000, Month(2000, 1), 2000,
     {10000, 20000, 20000, 20000, 20000, 10000},
     {90000, 70000, 50000, 30000, 10000, 0},
     {false, false, false, false, false, false}},
    {"an amount equal to the first-year limit is not over it", 2560000, Month(1995, 6), 1995,
     {256000, 512000, 512000, 512000, 512000, 256000},
     {2304000, 1792000, 1280000, 768000, 256000, 0},
     {false, true, true, true, true, true}},
    {"amounts equal to the later limits are not over them", 737500, Month(1995, 6), 1995,
     {73750, 147500, 147500, 147500, 147500, 73750},
     {663750, 516250, 368750, 221250, 73750, 0},
     {false, false, false, false, false, false}},
    {"a 2014 purchase runs to 2019", 1000000, Month(2014, 12), 2014,
     {100000, 200000, 200000, 200000, 200000, 100000},
     {900000, 700000, 500000, 300000, 100000, 0},
     {false, false, false, true, true, false}},
    {"the largest price does not overflow", 2147483647, Month(2000, 1), 2000,
     {214748364, 429496729, 429496729, 429496729, 429496729, 214748367},
     {1932735283, 1503238554, 1073741825, 644245096, 214748367, 0},
     {true, true, true, true, true, true}},
};

TEST(DepreciationScheduleTest, RowsByCase) {
  for (const ScheduleCase& c : kScheduleCases) {
    const DepreciationRows rows = DepreciationSchedule(c.price, c.purchased);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i].year, c.firstYear + static_cast<int>(i)) << c.name << ", year " << i + 1;
      EXPECT_EQ(rows[i].amount, c.amounts[i]) << c.name << ", year " << i + 1;
      EXPECT_EQ(rows[i].adjusted, c.adjusted[i]) << c.name << ", year " << i + 1;
      EXPECT_EQ(rows[i].overLimit, c.flagged[i]) << c.name << ", year " << i + 1;
    }
  }
}

class DepreciationPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    terminal.keepFrames = true;
    ApplyColourScheme(true, app.console.scheme);
    ReadCurrentMonth(app.vehicle, CalendarDate{1990, 4, 2});
    InitNewVehicle(app.vehicle);
    app.vehicle.description = "Blue wagon";
    app.vehicle.summaryFirstMonth = Month(1990, 1);
    app.vehicle.summaryLastMonth = Month(1990, 3);
    DrawSummaryHeader(app);
    app.lastTopic = 1;
  }

  std::uint8_t Run(const std::vector<std::uint8_t>& scans) {
    for (std::uint8_t code : scans) terminal.PressScan(code);
    const std::uint8_t key = ShowDepreciationPage(app, [this](App&) { ++prints; });
    EXPECT_TRUE(terminal.keys.empty()) << "the page ended before its keys ran out";
    return key;
  }

  std::string Text(int row, int column, int width) const {
    return RowText(app.console.screen, row, column, column + width - 1);
  }

  ScriptedTerminal terminal;
  App app{terminal};
  int prints = 0;
};

TEST_F(DepreciationPageTest, ScheduleAtItsPositions) {
  app.vehicle.purchasePrice = 2000000;
  app.vehicle.purchaseDate = Month(1990, 3);
  EXPECT_EQ(Run({scan::Esc}), scan::Esc);

  EXPECT_EQ(Text(8, 30, 10), " 20,000.00");
  EXPECT_EQ(Text(8, 47, 26), "Original value (Mar. 1990)");
  struct Line {
    int row;
    const char* year;
    const char* amount;
    const char* adjusted;
    const char* comment;
  };
  const Line lines[] = {
      {10, "1990", "  2,000.00", " 18,000.00", ""},
      {12, "1991", "  4,000.00", " 14,000.00", ""},
      {14, "1992", "  4,000.00", " 10,000.00", "MACRS limit is $2,450"},
      {16, "1993", "  4,000.00", "  6,000.00", "MACRS limit is $1,475"},
      {18, "1994", "  4,000.00", "  2,000.00", "MACRS limit is $1,475"},
      {20, "1995", "  2,000.00", "      0.00", "MACRS limit is $1,475"},
  };
  for (const Line& l : lines) {
    EXPECT_EQ(Text(l.row, 6, 4), l.year) << "row " << l.row;
    EXPECT_EQ(Text(l.row, 14, 10), l.amount) << "row " << l.row;
    EXPECT_EQ(Text(l.row, 30, 10), l.adjusted) << "row " << l.row;
    const std::string comment = Text(l.row, 47, 27);
    EXPECT_EQ(comment.substr(0, comment.find_last_not_of(' ') + 1), l.comment) << "row " << l.row;
    // Between the year rows the columns stay empty.
    EXPECT_EQ(Text(l.row + 1, 6, 4), "    ") << "row " << l.row + 1;
  }
  // The figures take the colours of the screen's cells.
  const Screen& screen = app.console.screen;
  EXPECT_EQ(screen.At(10, 6).attr, screen.At(10, 5).attr);
  EXPECT_EQ(app.lastTopic, 3);
  // Row 1 is the summary header line.
  EXPECT_EQ(RowText(screen, 1, 46, 55), "Summary of");
}

TEST_F(DepreciationPageTest, NoPriceShowsNoSchedule) {
  const std::int32_t prices[] = {NO_VALUE, 0};
  for (std::int32_t price : prices) {
    app.vehicle.purchasePrice = price;
    Run({scan::Esc});
    EXPECT_EQ(Text(8, 47, 27), "Purchase price not entered.") << price;
    EXPECT_EQ(Text(8, 30, 10), std::string(10, ' ')) << price;
    for (int row = 10; row <= 20; row += 2) {
      EXPECT_EQ(Text(row, 6, 4), "    ") << price << ", row " << row;
      EXPECT_EQ(Text(row, 14, 10), std::string(10, ' ')) << price << ", row " << row;
      EXPECT_EQ(Text(row, 30, 10), std::string(10, ' ')) << price << ", row " << row;
    }
  }
}

TEST_F(DepreciationPageTest, EndsOnEverySummaryExitKey) {
  const std::uint8_t keys[] = {scan::Esc, scan::F4, scan::F6, scan::F10, scan::PgUp, scan::PgDn};
  for (std::uint8_t key : keys) {
    // Keys of no meaning here are passed over first.
    EXPECT_EQ(Run({scan::Enter, scan::Down, scan::Tab, key}), key) << int{key};
  }
  EXPECT_EQ(prints, 0);
  EXPECT_EQ(terminal.bells, 0);
}

TEST_F(DepreciationPageTest, F5PrintsAndLeavesThePage) {
  app.vehicle.purchasePrice = 2000000;
  app.vehicle.purchaseDate = Month(1990, 3);
  Run({scan::F5, scan::F5, scan::PgDn});
  EXPECT_EQ(prints, 2);
}

TEST_F(DepreciationPageTest, F1ShowsTheScheduleHelpThenTheSummaryHelp) {
  app.vehicle.purchasePrice = 2000000;
  app.vehicle.purchaseDate = Month(1990, 3);
  Run({scan::F1, scan::PgDn, scan::Esc, scan::Esc});
  ASSERT_EQ(terminal.frames.size(), 4u);
  const std::string scheduleHelp = "About the Depreciation Summary";
  const std::string summaryHelp = "Viewing the Summary Screens";
  EXPECT_FALSE(ScreenContains(terminal.frames[0], scheduleHelp));
  EXPECT_TRUE(ScreenContains(terminal.frames[1], scheduleHelp));
  EXPECT_TRUE(RowContains(terminal.frames[1], 25, "Page  1 of  2"));
  EXPECT_TRUE(ScreenContains(terminal.frames[2], summaryHelp));
  EXPECT_TRUE(RowContains(terminal.frames[2], 25, "Page  2 of  2"));
  // After the help the page is as it was.
  for (int row = 1; row <= Screen::kRows; ++row)
    EXPECT_EQ(RowText(terminal.frames[3], row), RowText(terminal.frames[0], row)) << "row " << row;
}

}  // namespace
}  // namespace vantrell
