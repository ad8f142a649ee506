#include "summary/chart_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "summary/summary_viewer.h"
#include "support/app_harness.h"
#include "support/metric_chart_vehicle.h"
#include "support/screen_text.h"
#include "support/us_unit_words.h"
#include "vehicle/recompute.h"

namespace vantrell {
namespace {

using test_support::RowText;

// A hundred years of fuel and expenses: a hundred yearly periods, more
// than the plot's seventy columns.
class ChartPageTest : public test_support::AppTest {
 protected:
  void SetUp() override {
    InitNewVehicle(app.vehicle);
    std::int32_t odometer = 0;
    for (int m = 0; m < kMonthCount; ++m) {
      MonthRecord& record = app.vehicle.months[static_cast<std::size_t>(m)];
      odometer += 1000;
      record.odometer = odometer;
      record.gallons = 40;
      record.expense[0] = 5000;
    }
    RecomputeAll(app.vehicle);
    app.vehicle.summaryFirstMonth = 0;
    app.vehicle.summaryLastMonth = kLastMonth;
    DrawSummaryHeader(app);
  }

  ScanCode Run(const std::vector<ScanCode>& scans) {
    // Tab comes with its character; the scan code alone is Shift-Tab's.
    for (ScanCode code : scans) {
      if (code == ScanCode::Tab) {
        terminal.Press('\t', code);
      } else {
        terminal.PressScan(code == ScanCode::ShiftTab ? ScanCode::Tab : code);
      }
    }
    return ShowChartPage(app, [this](App&) { ++prints; });
  }

  int prints = 0;
};

TEST_F(ChartPageTest, LeftAndRightScrollThePeriodsWithinTheirEnds) {
  // Left at the start changes nothing; three Rights then a Left leave the
  // third year first.
  EXPECT_EQ(
      Run({ScanCode::Left, ScanCode::Right, ScanCode::Right, ScanCode::Right, ScanCode::Left, ScanCode::Esc}),
      ScanCode::Esc);
  EXPECT_EQ(app.chartFirstPeriod, 2);
  // The years under the plot, on its last row (row 24 on 25 lines).
  EXPECT_EQ(RowText(app.console.screen, 24, 11, 14), "1977");
  EXPECT_EQ(RowText(app.console.screen, 23, 11, 11), " ");       // years have no period row
  EXPECT_EQ(RowText(app.console.screen, 22, 11, 11), "\u25c4");  // more to the left

  // Past the end it stops at the last seventy.
  std::vector<ScanCode> keys(40, ScanCode::Right);
  keys.push_back(ScanCode::Esc);
  Run(keys);
  EXPECT_EQ(app.chartFirstPeriod, 30);
}

TEST_F(ChartPageTest, TabChangesTheMeasureAndTheGridF6Opens) {
  struct Case {
    std::vector<ScanCode> keys;
    ChartMeasure measure;
    Topic topic;
    const char* caption;
  };
  const Case cases[] = {
      {{ScanCode::F6}, ChartMeasure::Cost, Topic::MonthlyExpenses, "Total cost by year"},
      {{ScanCode::Tab, ScanCode::F6},
       ChartMeasure::CostPerMile,
       Topic::MonthlyExpenses,
       "Cost per mile by year"},
      {{ScanCode::Tab, ScanCode::F6},
       ChartMeasure::MilesPerGallon,
       Topic::FuelAndMileage,
       "Miles per gallon by year"},
      {{ScanCode::Tab, ScanCode::F6}, ChartMeasure::Miles, Topic::FuelAndMileage, "Miles driven by year"},
      {{ScanCode::Tab, ScanCode::F6}, ChartMeasure::Cost, Topic::MonthlyExpenses, "Total cost by year"},
      {{ScanCode::ShiftTab, ScanCode::F6},
       ChartMeasure::Miles,
       Topic::FuelAndMileage,
       "Miles driven by year"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.keys), ScanCode::F6) << c.caption;
    EXPECT_EQ(app.chartMeasure, c.measure) << c.caption;
    EXPECT_EQ(app.lastTopic, c.topic) << c.caption;
    EXPECT_EQ(RowText(app.console.screen, 2, 11, 10 + static_cast<int>(std::string(c.caption).size())),
              c.caption);
  }
  Run({ScanCode::F5, ScanCode::F5, ScanCode::Esc});
  EXPECT_EQ(prints, 2);
}

// On 24 lines the plot ends a row higher, above the row the terminal goes
// without.
TEST_F(ChartPageTest, OnTwentyFourLinesThePlotStopsAboveTheSpareRow) {
  terminal.lines = 24;
  Run({ScanCode::Esc});
  EXPECT_EQ(RowText(app.console.screen, 23, 11, 14), "1975");
  EXPECT_EQ(RowText(app.console.screen, 24, 1, 80), std::string(80, ' '));
}

// The page of a vehicle in km, litres, L/100 km and euros, each measure in
// turn: no word of miles or gallons on the whole screen, no dollar sign,
// the currency code in the money captions, and February, the month of the
// least fuel per distance, labelled with its 5.0 as the best.
TEST_F(ChartPageTest, AMetricVehiclesPageNamesItsUnits) {
  test_support::FillMetricChartVehicle(app.vehicle);
  DrawSummaryHeader(app);
  const char* captions[] = {"Total cost by month (EUR)", "Cost per km by month (EUR)",
                            "Litres per 100 km by month", "Kilometres driven by month"};
  for (int step = 0; step < kChartMeasureCount; ++step) {
    Run(step == 0 ? std::vector<ScanCode>{ScanCode::Esc}
                  : std::vector<ScanCode>{ScanCode::Tab, ScanCode::Esc});
    const std::string caption = captions[step];
    EXPECT_EQ(RowText(app.console.screen, 2, 11, 10 + static_cast<int>(caption.size())), caption);
    for (int row = 1; row <= Screen::kRows; ++row) {
      const std::string text = RowText(app.console.screen, row);
      EXPECT_EQ(test_support::UsUnitWords(text), std::vector<std::string>{}) << caption << " row " << row;
      EXPECT_EQ(text.find('$'), std::string::npos) << caption << " row " << row << ": " << text;
    }
  }
  // Economy: bars of four in columns of five from column 11; February's
  // 5.0, half the top of 10.0, stands nine of the eighteen bar rows high
  // over the zero line on row 22, its label on the row above it.
  ASSERT_EQ(app.chartMeasure, ChartMeasure::Miles);
  Run({ScanCode::ShiftTab, ScanCode::Esc});
  EXPECT_EQ(RowText(app.console.screen, 13, 16, 19), "\u2588\u2588\u2588\u2588");
  EXPECT_EQ(RowText(app.console.screen, 12, 16, 19), " 5.0");
}

}  // namespace
}  // namespace vantrell
