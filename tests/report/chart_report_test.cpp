// The printed chart: the page heading, then the plot of the range in the
// printer's 80 columns, as many plots as the periods need.
#include "report/chart_report.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "figures/chart_plot.h"
#include "report/chart_svg.h"
#include "support/metric_chart_vehicle.h"
#include "support/us_unit_words.h"
#include "system/cp437.h"
#include "vehicle/recompute.h"

namespace vantrell {
namespace {

constexpr CalendarDate kToday{2026, 12, 22};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  lines.push_back(text.substr(start));
  return lines;
}

std::string Trimmed(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// Every month of the table driven, a little more each year.
std::unique_ptr<VehicleData> HundredYearVehicle() {
  auto vehicle = std::make_unique<VehicleData>();
  InitNewVehicle(*vehicle);
  vehicle->description = "Century";
  std::int32_t odometer = 0;
  for (int m = 0; m < kMonthCount; ++m) {
    MonthRecord& record = vehicle->months[static_cast<std::size_t>(m)];
    odometer += 1000 + m;
    record.odometer = odometer;
    record.gallons = 30;
    record.expense[0] = 5000 + 7 * m;
  }
  RecomputeAll(*vehicle);
  return vehicle;
}

TEST(ChartReportTest, HeadingThenEveryPeriodInPlotsOfEightyColumns) {
  const auto vehicle = HundredYearVehicle();
  const ReportRange range{0, kLastMonth};
  const ReportText text = ChartReport({*vehicle, range, kToday, {}}, ChartMeasure::MilesPerGallon);
  ASSERT_FALSE(text.stopped);
  ASSERT_TRUE(text.bytes.ends_with("\f"));
  const std::vector<std::string> lines = Lines(text.bytes.substr(0, text.bytes.size() - 1));

  // The heading's title and range.
  EXPECT_EQ(Trimmed(lines[7]), std::string(29, ' ') + "Miles per Gallon Chart");
  EXPECT_NE(lines[10].find("January 1975 to December 2074"), std::string::npos);

  // A hundred years on seventy columns: the first seventy, then a blank
  // line and the thirty left, each the plot the screens draw.
  const ChartFigures figures = ChartFiguresOf(*vehicle, range, ChartMeasure::MilesPerGallon);
  ASSERT_EQ(figures.periods.size(), 100u);
  std::vector<std::string> expected;
  for (const int first : {0, 70}) {
    if (first > 0) expected.push_back("");
    const ChartPlot plot = PlotChart(figures, kChartPrintWidth, kChartPrintHeight, first);
    for (int row = 0; row < plot.height; ++row) expected.push_back(Trimmed(Cp437ToUtf8(plot.RowText(row))));
  }
  const std::vector<std::string> printed(lines.begin() + 13, lines.end() - 1);
  EXPECT_EQ(printed, expected);
  EXPECT_NE(printed[23 + 1 + 22].find("2045"), std::string::npos);  // the second plot's years
  for (const std::string& line : lines) EXPECT_LE(Utf8ToCp437(line).value_or("").size(), 80u) << line;
}

TEST(ChartReportTest, ARequestToStopEndsThePlotsThere) {
  const auto vehicle = HundredYearVehicle();
  const ReportText text =
      ChartReport({*vehicle, {0, kLastMonth}, kToday, [] { return true; }}, ChartMeasure::Cost);
  EXPECT_TRUE(text.stopped);
  EXPECT_FALSE(text.bytes.ends_with("\f"));
}

// The picture of a range wider than a plot grows to hold every period.
TEST(ChartSvgTest, AWideRangeShowsEveryPeriodSideBySide) {
  const auto vehicle = HundredYearVehicle();
  const std::string svg = ChartSvg(*vehicle, {0, kLastMonth}, ChartMeasure::Miles);
  std::size_t bars = 0;
  for (std::size_t at = 0; (at = svg.find("<rect class=\"bar", at)) != std::string::npos; ++at) ++bars;
  EXPECT_EQ(bars, 100u);
  EXPECT_NE(svg.find("width=\"" + std::to_string(2 * kChartSvgMargin + 110 * kChartSvgCellWidth) + "\""),
            std::string::npos);
  EXPECT_NE(svg.find("<title id=\"chart-title\">Miles Driven Chart, Jan. 1975 to Dec. 2074: Century</title>"),
            std::string::npos);
}

// The title of the bar of a class ("bar best") in a picture.
std::string BarTitle(const std::string& svg, const std::string& role) {
  const std::size_t bar = svg.find("<rect class=\"" + role + "\"");
  if (bar == std::string::npos) return "no such bar";
  const std::size_t from = svg.find("<title>", bar) + 7;
  return svg.substr(from, svg.find("</title>", from) - from);
}

// A vehicle in km, litres, L/100 km and euros, printed and pictured: not a
// word of miles or gallons, no dollar sign, the currency code in the money
// charts' titles, and the least fuel per distance labelled as the best.
TEST(ChartReportTest, AMetricVehiclesChartsNameItsUnits) {
  VehicleData vehicle;
  test_support::FillMetricChartVehicle(vehicle);
  const ReportRange range{test_support::kMetricChartFirst, test_support::kMetricChartLast};
  struct Case {
    ChartMeasure measure;
    std::string title;
    std::string caption;
    std::string best;  // the best month's label and its bar's title
    std::string bestBar;
    std::string worst;
    std::string worstBar;
  };
  // clang-format off
  const Case cases[] = {
      {ChartMeasure::Cost,           "Total Cost Chart (EUR)",  "Total cost by month (EUR)",
       "20.00", "Apr 2010: 20.00", "90.00", "Feb 2010: 90.00"},
      {ChartMeasure::CostPerMile,    "Cost per Km Chart (EUR)", "Cost per km by month (EUR)",
       "0.07",  "Mar 2010: 0.07",  "0.20",  "Apr 2010: 0.20"},
      {ChartMeasure::MilesPerGallon, "Litres per 100 km Chart", "Litres per 100 km by month",
       "5.0",   "Feb 2010: 5.0",   "9.0",   "Mar 2010: 9.0"},
      {ChartMeasure::Miles,          "Km Driven Chart",         "Kilometres driven by month",
       "600.0", "Feb 2010: 600.0", "100.0", "Apr 2010: 100.0"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    const std::string text = ChartReport({vehicle, range, kToday, {}}, c.measure).bytes;
    const std::vector<std::string> lines = Lines(text);
    EXPECT_EQ(Trimmed(lines[7]), std::string((80 - c.title.size()) / 2, ' ') + c.title);
    EXPECT_EQ(lines[13].substr(10, c.caption.size()), c.caption);
    EXPECT_EQ(test_support::UsUnitWords(text), std::vector<std::string>{});
    EXPECT_EQ(text.find('$'), std::string::npos);

    // The labels the plot marks as best and worst.
    const ChartPlot plot =
        PlotChart(ChartFiguresOf(vehicle, range, c.measure), kChartPrintWidth, kChartPrintHeight, 0);
    const auto marked = [&plot](ChartMark mark) {
      std::string label;
      for (const ChartCell& cell : plot.cells) {
        if (cell.mark == mark) label += static_cast<char>(cell.ch);
      }
      return label;
    };
    EXPECT_EQ(marked(ChartMark::Best), c.best);
    EXPECT_EQ(marked(ChartMark::Worst), c.worst);

    const std::string svg = ChartSvg(vehicle, range, c.measure);
    EXPECT_EQ(test_support::UsUnitWords(svg), std::vector<std::string>{});
    EXPECT_EQ(svg.find('$'), std::string::npos);
    EXPECT_NE(svg.find("<title id=\"chart-title\">" + c.title + ", Jan. 2010 to Apr. 2010: Estate</title>"),
              std::string::npos);
    EXPECT_EQ(BarTitle(svg, "bar best"), c.bestBar);
    EXPECT_EQ(BarTitle(svg, "bar worst"), c.worstBar);
  }
}

}  // namespace
}  // namespace vantrell
