#pragma once
#include <string>
#include <string_view>

#include "figures/chart_figures.h"
#include "report/report_kinds.h"
#include "report/report_request.h"

namespace vantrell {

// The plot as the printed chart and the chart command draw it: the width
// of the printer's line and the height of the screen's plot on 25 lines.
inline constexpr int kChartPrintWidth = 80;
inline constexpr int kChartPrintHeight = 23;

// The chart of a measure over the request's range: the page heading, then
// the plot in 80 columns; periods beyond what one plot shows go on in
// further plots below it, so that the paper holds every period. Form feed
// included.
ReportText ChartReport(const ReportRequest& request, ChartMeasure measure);

// The figures a chart of the range shows, with periods as the printed plot
// lets them stand.
ChartFigures ChartFiguresOf(const VehicleData& vehicle, ReportRange range, ChartMeasure measure);

// The chart's title in the vehicle's units ("Cost per Km Chart (EUR)"):
// the kind's title in the units' words, with the currency code for money
// other than the dollar sign.
std::string ChartTitle(ChartMeasure measure, const VehicleUnits& units);

// The print job's kind for the chart of a measure: not one of the print
// menu's or the report command's kinds, but printed from the summary
// viewer's chart page as they are.
const ReportKind& ChartReportKind(ChartMeasure measure);

}  // namespace vantrell
