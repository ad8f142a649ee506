#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "figures/chart_figures.h"

namespace vantrell {

// What a cell of a plot shows, so that a screen can give each its look and
// a picture can draw each as what it is.
enum class ChartMark : std::uint8_t { Blank, Text, Axis, Bar, Average, Best, Worst };

// A code page 437 character and what it belongs to.
struct ChartCell {
  std::uint8_t ch = ' ';
  ChartMark mark = ChartMark::Blank;
  friend bool operator==(const ChartCell&, const ChartCell&) = default;
};

// Where the parts of a plot stand in its grid (rows and columns from 0).
struct ChartLayout {
  int width = 0;
  int height = 0;
  ChartScale scale;
  int captionRow = 0;
  int firstBarRow = 0;  // the row the scale's top reaches
  int baseRow = 0;      // the zero line, below the lowest bar row
  int periodRow = 0;    // months or quarters
  int yearRow = 0;
  int axisColumn = 0;       // the value axis; its labels stand left of it
  int firstPlotColumn = 0;  // the first period's first column
  int columnsPerPeriod = 1;
  int barWidth = 1;
  int firstPeriod = 0;  // the first period shown, when they do not all fit
  int shownPeriods = 0;
  int averageRow = -1;  // -1: no average line
  int BarRows() const { return baseRow - firstBarRow; }
  int PeriodColumn(int period) const { return firstPlotColumn + (period - firstPeriod) * columnsPerPeriod; }
  bool Shows(int period) const { return period >= firstPeriod && period < firstPeriod + shownPeriods; }
};

struct ChartPlot {
  ChartLayout layout;
  int width = 0;
  int height = 0;
  std::vector<ChartCell> cells;  // height rows of width cells
  const ChartCell& At(int row, int column) const {
    return cells[static_cast<std::size_t>(row * width + column)];
  }
  ChartCell& At(int row, int column) { return cells[static_cast<std::size_t>(row * width + column)]; }
  // Row row's characters, as code page 437 bytes.
  std::string RowText(int row) const;
};

// The smallest plot: caption, label row, a bar row for each of the most
// steps, the zero line and the two rows of the time axis.
inline constexpr int kChartMinHeight = 10;
inline constexpr int kChartMinWidth = 24;

// The periods a plot width lets stand one to a column; what
// ComputeChartFigures is given for a plot of that width.
int ChartPlotColumns(int width);

// The plot of figures in a grid of width by height cells (at least the
// minimum of each): the caption with the measure, the length of a period
// and the average; the value axis from zero to a round top with its
// labelled steps; a column of bars for each period from firstPeriod on, in
// half-cell steps of 0xDC and 0xDB; the average as a row of 0xFA where no
// bar covers it; the best and worst periods' values above their bars; the
// years under their first period and the months or quarters under each
// where there is room; arrows at the ends of the zero line when periods lie
// beyond either side. firstPeriod is brought into what the width shows.
ChartPlot PlotChart(const ChartFigures& figures, int width, int height, int firstPeriod);

// A figure of the measure as the plot labels it: "$1,234.56" for cost and
// cost per mile ("1,234.56" for a currency code, which the caption names
// instead), "1,234.5" for mpg and miles.
std::string ChartValueText(const ChartFigures& figures, std::int64_t value);

// The caption's words for the measure in the vehicle's units ("Cost per
// mile", "Litres per 100 km") and for a period.
std::string ChartMeasureTitle(ChartMeasure measure, const VehicleUnits& units);
std::string ChartPeriodWord(ChartPeriodKind kind);
// A period as the picture's text alternative names it: "Mar 2019",
// "Q1 2019", "2019".
std::string ChartPeriodText(ChartPeriodKind kind, const ChartPeriod& period);

}  // namespace vantrell
