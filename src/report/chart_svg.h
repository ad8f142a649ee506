#pragma once
#include <string>

#include "figures/chart_figures.h"
#include "report/report_request.h"

namespace vantrell {

// A cell of the plot in the picture, in pixels.
inline constexpr int kChartSvgCellWidth = 8;
inline constexpr int kChartSvgCellHeight = 16;
inline constexpr int kChartSvgMargin = 8;

// The chart of a measure over the range as an SVG picture: the printed
// plot's periods, axes, labels, average line and best and worst marks,
// with each bar as tall as its figure on the value axis (not rounded to
// half cells), every period side by side (the picture grows wider rather
// than scroll). Self-contained: no script, no style sheet, font or link
// from outside; the title and description name the measure, the range, the
// average, best and worst and every period's figure for those who cannot
// see it.
std::string ChartSvg(const VehicleData& vehicle, ReportRange range, ChartMeasure measure);

}  // namespace vantrell
