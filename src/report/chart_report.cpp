/*
 * Prints a chart of characters as one page heading with as many plots below it as the periods
 * need, and gives each chart measure a ReportKind. The function in a kind leads through
 * ChartReportOf to ChartReport with the measure fixed, and ChartReport takes its title from that
 * same kind by way of ChartTitle.
 */
#include "report/chart_report.h"

#include <array>
#include <string>

#include "figures/chart_plot.h"
#include "report/report_writer.h"
#include "vehicle/unit_names.h"

namespace vantrell {

namespace {

// For a text of blanks alone the search gives npos, and npos + 1 is 0, so the whole text is erased
// and an empty line remains.
std::string WithoutTrailingBlanks(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// A kind's function receives the request and nothing else, so the measure is bound as a template
// argument.
template <ChartMeasure measure>
ReportText ChartReportOf(const ReportRequest& request) {
  return ChartReport(request, measure);
}

// clang-format off
constexpr std::array<ReportKind, kChartMeasureCount> kChartKinds{{
    {"chart-cost",          "Total Cost Chart",       ReportUsage::MonthRange, ChartReportOf<ChartMeasure::Cost>},
    {"chart-cost-per-mile", "Cost per Mile Chart",    ReportUsage::MonthRange, ChartReportOf<ChartMeasure::CostPerMile>},
    {"chart-mpg",           "Miles per Gallon Chart", ReportUsage::MonthRange, ChartReportOf<ChartMeasure::MilesPerGallon>},
    {"chart-miles",         "Miles Driven Chart",     ReportUsage::MonthRange, ChartReportOf<ChartMeasure::Miles>},
}};
// clang-format on

}  // namespace

ChartFigures ChartFiguresOf(const VehicleData& vehicle, ReportRange range, ChartMeasure measure) {
  return ComputeChartFigures(vehicle, range.first, range.last, measure, ChartPlotColumns(kChartPrintWidth));
}

// The measure's value is the index, so the rows of kChartKinds must stand in the order of
// ChartMeasure.
const ReportKind& ChartReportKind(ChartMeasure measure) {
  return kChartKinds[static_cast<std::size_t>(measure)];
}

std::string ChartTitle(ChartMeasure measure, const VehicleUnits& units) {
  const std::string title = ReportTitle(ChartReportKind(measure), units);
  return ChartMeasureIsMoney(measure) ? WithCurrency(title, units) : title;
}

ReportText ChartReport(const ReportRequest& request, ChartMeasure measure) {
  ReportWriter out(request);
  PrintPageHeading(out, 1, 1, ChartTitle(measure, request.vehicle.units), request.range.first,
                   request.range.last);
  const ChartFigures figures = ChartFiguresOf(request.vehicle, request.range, measure);
  const int perPlot = ChartPlotColumns(kChartPrintWidth);
  const int periods = static_cast<int>(figures.periods.size());
  // The test for 0 lets the first plot through even without periods. With room for 60, say, 100
  // periods make plots starting at 0 and 60.
  for (int first = 0; first == 0 || first < periods; first += perPlot) {
    if (first > 0) PrintEmptyLine(out);
    const ChartPlot plot = PlotChart(figures, kChartPrintWidth, kChartPrintHeight, first);
    for (int row = 0; row < plot.height; ++row) PrintLine(out, WithoutTrailingBlanks(plot.RowText(row)));
    if (ReportAborted(out)) return std::move(out).Text();
  }
  PrintFormFeed(out);
  return std::move(out).Text();
}

}  // namespace vantrell
