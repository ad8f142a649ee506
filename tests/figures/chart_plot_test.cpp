#include "figures/chart_plot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/month_index.h"
#include "system/cp437.h"

namespace vantrell {
namespace {

using test_support::Month;

std::vector<std::string> Rows(const ChartPlot& plot) {
  std::vector<std::string> rows;
  for (int row = 0; row < plot.height; ++row) rows.push_back(Cp437ToUtf8(plot.RowText(row)));
  return rows;
}

ChartFigures MonthsOf(ChartMeasure measure, MonthIndex first, const std::vector<std::int64_t>& values) {
  ChartFigures figures;
  figures.measure = measure;
  figures.kind = ChartPeriodKind::Month;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const auto m = static_cast<MonthIndex>(first + static_cast<int>(i));
    figures.periods.push_back(ChartPeriod{m, m, values[i]});
  }
  return figures;
}

// Four months of miles, one of them without data, on a plot of 50 by 10:
// five bar rows under a top of 50.0 (a half cell is 5.0 miles), bars four
// cells wide in columns of five, wide enough for the months' names. 40.0 is four full cells, 15.0 one and a
// half, 27.5 rounds up to three; the average 27.5 dots its row where no bar
// stands, and the labels of the best (most) and worst (fewest) stand over
// their bars, the best a row higher than its bar's top, since right after
// the step's tick "50┤40.0" would read as one number.
TEST(ChartPlotTest, GlyphsOfASmallChartCellForCell) {
  ChartFigures figures = MonthsOf(ChartMeasure::Miles, Month(2010, 1), {400, NO_VALUE, 150, 275});
  figures.average = 275;
  figures.best = 0;
  figures.worst = 2;
  const ChartPlot plot = PlotChart(figures, 50, 10, 0);
  // clang-format off
  const std::vector<std::string> expected = {
      "          Miles driven by month   ··· Average 27.5",
      "          40.0                                    ",
      "       50┤                                        ",
      "       40┤████                                    ",
      "       30┤████······15.0·████·····················",
      "       20┤████      ▄▄▄▄ ████                     ",
      "       10┤████      ████ ████                     ",
      "        0└────────────────────────────────────────",
      "          Jan  Feb  Mar  Apr                      ",
      "          2010                                    ",
  };
  // clang-format on
  EXPECT_EQ(Rows(plot), expected);

  // What each part is, for the screen's looks and the picture.
  EXPECT_EQ(plot.At(4, 14).mark, ChartMark::Average);
  EXPECT_EQ(plot.At(4, 20).mark, ChartMark::Worst);
  EXPECT_EQ(plot.At(1, 10).mark, ChartMark::Best);
  EXPECT_EQ(plot.At(5, 20).mark, ChartMark::Bar);
  EXPECT_EQ(plot.At(7, 9).mark, ChartMark::Axis);
  EXPECT_EQ(plot.At(1, 20).mark, ChartMark::Blank);
  EXPECT_EQ(plot.layout.averageRow, 4);
  EXPECT_EQ(plot.layout.scale, (ChartScale{500, 5}));
}

// Money on the axis: cents a mile with a step below a dollar keep their
// decimals; a figure far above zero still shows as half a cell, and one of
// zero shows nothing but is labelled (here as the best, the lowest).
TEST(ChartPlotTest, MoneyLabelsAndTheSmallestBars) {
  ChartFigures figures = MonthsOf(ChartMeasure::CostPerMile, Month(2010, 11), {0, 1, 19});
  figures.average = 7;
  figures.best = 0;
  figures.worst = 2;
  const ChartPlot plot = PlotChart(figures, 40, 10, 0);
  // clang-format off
  const std::vector<std::string> expected = {
      "          Cost per mil ··· Average $0.07",
      "                    $0.19               ",
      "    $0.20┤          ████                ",
      "    $0.15┤          ████                ",
      "    $0.10┤          ████                ",
      "    $0.05┤··········████················",
      "         │$0.00▄▄▄▄ ████                ",
      "    $0.00└──────────────────────────────",
      "          Nov  Dec  Jan                 ",
      "          2010      2011                ",
  };
  // clang-format on
  EXPECT_EQ(Rows(plot), expected);
}

// The caption and the figures name the vehicle's units: the measure in
// its words, the currency code after a money caption, and money without a
// sign unless it is the dollar.
TEST(ChartPlotTest, CaptionAndLabelsInTheVehiclesUnits) {
  const VehicleUnits metric{DistanceUnit::Kilometres, FuelUnit::Litres, EconomyUnit::LitresPer100Km, "EUR"};
  const VehicleUnits kmPerLitre{DistanceUnit::Kilometres, FuelUnit::Litres, EconomyUnit::KmPerLitre, "SEK"};
  const VehicleUnits british{DistanceUnit::Miles, FuelUnit::ImperialGallons, EconomyUnit::MilesPerGallon,
                             "GBP"};
  const VehicleUnits dollars;
  struct Case {
    ChartMeasure measure;
    VehicleUnits units;
    const char* caption;
    const char* axisTop;  // the top step's label, of 200 cents or tenths
    const char* average;
  };
  // clang-format off
  const Case cases[] = {
      {ChartMeasure::Cost,           metric,     "Total cost by month (EUR)",  "2.00",   "Average 1.50"},
      {ChartMeasure::CostPerMile,    metric,     "Cost per km by month (EUR)", "2.00",   "Average 1.50"},
      {ChartMeasure::MilesPerGallon, metric,     "Litres per 100 km by month", "20",     "Average 15.0"},
      {ChartMeasure::MilesPerGallon, kmPerLitre, "Km per litre by month",      "20",     "Average 15.0"},
      {ChartMeasure::Miles,          metric,     "Kilometres driven by month", "20",     "Average 15.0"},
      {ChartMeasure::CostPerMile,    british,    "Cost per mile by month (GBP)", "2.00", "Average 1.50"},
      {ChartMeasure::MilesPerGallon, british,    "Miles per gallon by month",  "20",     "Average 15.0"},
      {ChartMeasure::CostPerMile,    dollars,    "Cost per mile by month",     "$2.00",  "Average $1.50"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    ChartFigures figures = MonthsOf(c.measure, Month(2010, 1), {100, 200});
    figures.units = c.units;
    figures.average = 150;
    figures.best = 0;
    figures.worst = 1;
    const std::vector<std::string> rows = Rows(PlotChart(figures, 60, 10, 0));
    EXPECT_EQ(rows[0].substr(10, std::string(c.caption).size()), c.caption);
    EXPECT_TRUE(rows[0].ends_with(c.average)) << rows[0];
    EXPECT_EQ(rows[2].substr(0, 9), std::string(9 - std::string(c.axisTop).size(), ' ') + c.axisTop);
  }
}

// Sixty years on thirty columns: one column a year, the first period shown
// brought back so that the last thirty show, an arrow where more lie to the
// left, and a year label only where the one before has room.
TEST(ChartPlotTest, YearsBeyondTheWidthScroll) {
  ChartFigures figures;
  figures.measure = ChartMeasure::Cost;
  figures.kind = ChartPeriodKind::Year;
  for (int y = 0; y < 60; ++y) {
    figures.periods.push_back(ChartPeriod{static_cast<MonthIndex>(y * 12),
                                          static_cast<MonthIndex>(y * 12 + 11), 100000 + y * 1000});
  }
  figures.average = 120000;
  figures.best = 0;
  figures.worst = 59;
  const ChartPlot plot = PlotChart(figures, 40, 12, 100);
  EXPECT_EQ(plot.layout.firstPeriod, 30);
  EXPECT_EQ(plot.layout.shownPeriods, 30);
  const std::vector<std::string> rows = Rows(plot);
  // The worst (highest cost) is shown, at the right edge; the best, the
  // first year, is out of view and unlabelled.
  EXPECT_EQ(rows[2], "   $2,000┤                     $1,590.00");
  EXPECT_EQ(rows[9], "       $0└◄─────────────────────────────");
  EXPECT_EQ(rows[10], std::string(40, ' '));
  EXPECT_EQ(rows[11], "          2005 2010 2015 2020 2025 2030 ");
  // Brought back from the other side too; the arrow then points right.
  const ChartPlot start = PlotChart(figures, 40, 12, -5);
  EXPECT_EQ(start.layout.firstPeriod, 0);
  EXPECT_EQ(Cp437ToUtf8(start.RowText(9)), "       $0└─────────────────────────────►");
  EXPECT_EQ(start.At(4, 10).mark, ChartMark::Best);  // over $1,000, half the top
}

}  // namespace
}  // namespace vantrell
