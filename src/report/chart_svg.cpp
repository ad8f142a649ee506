/*
 * Builds an SVG document in one string, drawing the character plot of PlotChart partly as shapes
 * and partly as text. ChartSvg computes the figures, asks for a plot wide enough for every period
 * and lets each Append function add its elements to the end of the string. Bars, ticks and the
 * average line are placed from the figures and the scale, while the words are gathered from the
 * marked cells of the plot. SVG paints later elements over earlier ones, so the order of the calls
 * matters: the background comes first, the average line lies over the bars and the writing over
 * both.
 */
#include "report/chart_svg.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "figures/chart_plot.h"
#include "report/chart_report.h"
#include "system/cp437.h"
#include "vehicle/formatting.h"

namespace vantrell {

namespace {

constexpr std::string_view kBarColour = "#4f6fa8";
constexpr std::string_view kBestColour = "#2e7d32";
constexpr std::string_view kWorstColour = "#c62828";
constexpr std::string_view kInkColour = "#202020";

// Text for the picture: code page 437 as UTF-8, the characters XML reserves
// escaped.
std::string Escaped(std::string_view cp437) {
  std::string out;
  // Converts first and escapes afterwards. The escaped characters are ASCII, which never occurs
  // inside a longer UTF-8 sequence, so going byte by byte is enough.
  for (const char ch : Cp437ToUtf8(cp437)) {
    switch (ch) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += ch;
    }
  }
  return out;
}

// A length in pixels with two decimals, as exact as a picture needs.
std::string Px(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

// X and Y give the left and top edge of a cell: column 10 starts at 88 pixels, row 1 at 24. The
// far edge of a cell is the near edge of the next.
int X(int column) { return kChartSvgMargin + column * kChartSvgCellWidth; }
int Y(int row) { return kChartSvgMargin + row * kChartSvgCellHeight; }

std::string ColourOf(ChartMark mark) {
  if (mark == ChartMark::Best) return std::string(kBestColour);
  if (mark == ChartMark::Worst) return std::string(kWorstColour);
  return std::string(kInkColour);
}

// Decides which cells AppendTexts writes out; it skips all others.
bool IsWriting(ChartMark mark) {
  return mark == ChartMark::Text || mark == ChartMark::Best || mark == ChartMark::Worst;
}

std::string PeriodFigure(const ChartFigures& figures, int index) {
  const ChartPeriod& period = figures.periods[static_cast<std::size_t>(index)];
  return ChartPeriodText(figures.kind, period) + ": " + ChartValueText(figures, period.value);
}

std::string Description(const ChartFigures& figures) {
  std::string text;
  // Without an average, best and worst are not used, since PeriodFigure would take them as indexes
  // into the periods.
  if (figures.average == NO_VALUE) {
    text = "No period of the range has the data. ";
  } else {
    text = "Average " + ChartValueText(figures, figures.average) + ". ";
    text += "Best " + PeriodFigure(figures, figures.best) + ". ";
    text += "Worst " + PeriodFigure(figures, figures.worst) + ". ";
  }
  text += "By " + ChartPeriodWord(figures.kind) + ": ";
  for (std::size_t i = 0; i < figures.periods.size(); ++i) {
    if (i > 0) text += "; ";
    text += PeriodFigure(figures, static_cast<int>(i));
  }
  return text + ".";
}

// Runs of label cells on a row as one text each, so that the picture reads
// as words; the glyphs of bars, dots and axis are drawn as shapes instead.
void AppendTexts(std::string& svg, const ChartPlot& plot) {
  const ChartLayout& l = plot.layout;
  for (int row = 0; row < plot.height; ++row) {
    // The value axis's labels stand at their ticks (AppendAxes).
    int column = row >= l.firstBarRow && row <= l.baseRow ? l.axisColumn : 0;
    while (column < plot.width) {
      const ChartMark mark = plot.At(row, column).mark;
      if (!IsWriting(mark)) {
        ++column;
        continue;
      }
      const int start = column;
      // A run ends where the mark changes, so each text element has a single colour. The inner
      // loop moves column itself, and the outer one goes on from there.
      std::string run;
      while (column < plot.width && plot.At(row, column).mark == mark)
        run += static_cast<char>(plot.At(row, column++).ch);
      const std::size_t lead = run.find_first_not_of(' ');
      // Blanks alone need no element; column already stands behind them.
      if (lead == std::string::npos) continue;
      run.erase(run.find_last_not_of(' ') + 1);
      // Leading blanks become a shift of x: a run from column 10 with two blanks starts at X(12),
      // 104 pixels. The baseline lies 4 pixels above the bottom edge of the row, at 20 for row 0.
      svg += "<text x=\"" + std::to_string(X(start + static_cast<int>(lead))) + "\" y=\"" +
             std::to_string(Y(row + 1) - 4) + "\" fill=\"" + ColourOf(mark) + "\">" +
             Escaped(run.substr(lead)) + "</text>\n";
    }
  }
}

// A label of the value axis as the plot wrote it left of the axis on row.
std::string AxisLabelOn(const ChartPlot& plot, int row) {
  std::string text = plot.RowText(row).substr(0, static_cast<std::size_t>(plot.layout.axisColumn));
  // On a row of blanks the search gives npos and everything is erased; AppendAxisLabels takes the
  // empty result as a row without a tick.
  text.erase(0, text.find_first_not_of(' '));
  return text;
}

// The text ends 2 pixels left of the axis column, and its baseline lies 4 pixels below y, so that
// the letters sit about level with the tick.
void AppendAxisLabel(std::string& svg, const ChartPlot& plot, int row, double y) {
  svg += "<text x=\"" + std::to_string(X(plot.layout.axisColumn) - 2) + "\" y=\"" + Px(y + 4) +
         "\" text-anchor=\"end\" fill=\"" + std::string(kInkColour) + "\">" +
         Escaped(AxisLabelOn(plot, row)) + "</text>\n";
}

// The labels of the steps go beside their ticks, at the height of their
// figures; the plot's rows of ticks from the bottom up are the steps.
void AppendAxisLabels(std::string& svg, const ChartPlot& plot) {
  const ChartLayout& l = plot.layout;
  const int zeroY = Y(l.baseRow);
  const double barArea = l.BarRows() * kChartSvgCellHeight;
  svg += "<g font-family=\"monospace\" font-size=\"13\">\n";
  AppendAxisLabel(svg, plot, l.baseRow, zeroY);
  int step = 0;
  for (int row = l.baseRow - 1; row >= l.firstBarRow; --row) {
    // Only rows with a label count as steps, so there must be as many of them above the base row
    // as scale.steps, or the labels drift from the ticks of AppendAxes, which uses the same
    // formula.
    if (AxisLabelOn(plot, row).empty()) continue;
    ++step;
    AppendAxisLabel(svg, plot, row, zeroY - barArea * step / l.scale.steps);
  }
  svg += "</g>\n";
}

void AppendAxes(std::string& svg, const ChartLayout& l) {
  // Half a cell further puts the line in the middle of the axis column.
  const int axisX = X(l.axisColumn) + kChartSvgCellWidth / 2;
  const int zeroY = Y(l.baseRow);
  svg += "<g stroke=\"" + std::string(kInkColour) + "\" stroke-width=\"1\">\n";
  svg += "<line class=\"axis\" x1=\"" + std::to_string(axisX) + "\" y1=\"" +
         std::to_string(Y(l.firstBarRow)) + "\" x2=\"" + std::to_string(axisX) + "\" y2=\"" +
         std::to_string(zeroY) + "\"/>\n";
  svg += "<line class=\"axis\" x1=\"" + std::to_string(axisX) + "\" y1=\"" + std::to_string(zeroY) +
         "\" x2=\"" + std::to_string(X(l.width)) + "\" y2=\"" + std::to_string(zeroY) + "\"/>\n";
  const double barArea = l.BarRows() * kChartSvgCellHeight;
  // Starts at 1 because the horizontal axis already marks zero.
  for (int s = 1; s <= l.scale.steps; ++s) {
    const double y = zeroY - barArea * s / l.scale.steps;
    svg += "<line class=\"tick\" x1=\"" + std::to_string(axisX - 3) + "\" y1=\"" + Px(y) + "\" x2=\"" +
           std::to_string(axisX) + "\" y2=\"" + Px(y) + "\"/>\n";
  }
  svg += "</g>\n";
}

// The value's part of scale.top, taken of the whole bar area: 100 of 400 over 20 rows gives 80
// pixels. Working in double keeps the fraction; scale.top must not be 0.
double BarHeight(const ChartLayout& l, std::int64_t value) {
  return static_cast<double>(value) * l.BarRows() * kChartSvgCellHeight / static_cast<double>(l.scale.top);
}

void AppendBars(std::string& svg, const ChartPlot& plot, const ChartFigures& figures) {
  const ChartLayout& l = plot.layout;
  // p counts over all periods, not from the left edge of the plot, so it can be compared with best
  // and worst.
  for (int p = l.firstPeriod; p < l.firstPeriod + l.shownPeriods; ++p) {
    const std::int64_t value = figures.periods[static_cast<std::size_t>(p)].value;
    // A period without data leaves a gap in its place.
    if (value == NO_VALUE) continue;
    const double height = BarHeight(l, value);
    const bool best = p == figures.best;
    // A period that is both best and worst, as when only one has data, counts as best.
    const bool worst = p == figures.worst && !best;
    const std::string_view colour = best ? kBestColour : worst ? kWorstColour : kBarColour;
    const std::string role = best ? "bar best" : worst ? "bar worst" : "bar";
    // One pixel is left free on each side, so a bar one cell wide is 6 pixels. SVG counts y
    // downwards, hence the top edge is the base less the height.
    svg += "<rect class=\"" + role + "\" x=\"" + std::to_string(X(l.PeriodColumn(p)) + 1) + "\" y=\"" +
           Px(Y(l.baseRow) - height) + "\" width=\"" + std::to_string(l.barWidth * kChartSvgCellWidth - 2) +
           "\" height=\"" + Px(height) + "\" fill=\"" + std::string(colour) + "\"><title>" +
           Escaped(PeriodFigure(figures, p)) + "</title></rect>\n";
  }
}

void AppendAverage(std::string& svg, const ChartLayout& l, const ChartFigures& figures) {
  // An average of zero or less would not rise above the base line, so no line is drawn.
  if (figures.average == NO_VALUE || figures.average <= 0) return;
  const std::string y = Px(Y(l.baseRow) - BarHeight(l, figures.average));
  svg += "<line class=\"average\" x1=\"" + std::to_string(X(l.firstPlotColumn)) + "\" y1=\"" + y +
         "\" x2=\"" + std::to_string(X(l.width)) + "\" y2=\"" + y + "\" stroke=\"" + std::string(kInkColour) +
         "\" stroke-width=\"1.5\" stroke-dasharray=\"2 4\"/>\n";
}

}  // namespace

std::string ChartSvg(const VehicleData& vehicle, ReportRange range, ChartMeasure measure) {
  const ChartFigures figures = ChartFiguresOf(vehicle, range, measure);
  const int periods = static_cast<int>(figures.periods.size());
  // The columns beside the plot area plus one for each period. If 70 of the 80 columns hold
  // periods, 100 periods need 110, while 24 would need only 34 and max keeps the 80.
  const int width =
      std::max(kChartPrintWidth, kChartPrintWidth - ChartPlotColumns(kChartPrintWidth) + periods);
  const ChartPlot plot = PlotChart(figures, width, kChartPrintHeight, 0);
  // A margin on both sides: 80 by 23 cells make 656 by 384 pixels.
  const int pixelsWide = 2 * kChartSvgMargin + plot.width * kChartSvgCellWidth;
  const int pixelsHigh = 2 * kChartSvgMargin + plot.height * kChartSvgCellHeight;

  std::string title = ChartTitle(measure, vehicle.units);
  // A negative first month means there is no range to name.
  if (range.first >= 0) title += ", " + ShortMonthText(range.first) + " to " + ShortMonthText(range.last);
  if (!vehicle.description.empty()) title += ": " + vehicle.description;

  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + std::to_string(pixelsWide) +
         "\" height=\"" + std::to_string(pixelsHigh) + "\" viewBox=\"0 0 " + std::to_string(pixelsWide) +
         " " + std::to_string(pixelsHigh) + "\" role=\"img\" aria-labelledby=\"chart-title chart-desc\">\n";
  // The title is escaped once, as a whole; escaping its parts earlier would escape their
  // ampersands twice.
  svg += "<title id=\"chart-title\">" + Escaped(title) + "</title>\n";
  svg += "<desc id=\"chart-desc\">" + Escaped(Description(figures)) + "</desc>\n";
  svg += "<rect x=\"0\" y=\"0\" width=\"" + std::to_string(pixelsWide) + "\" height=\"" +
         std::to_string(pixelsHigh) + "\" fill=\"#ffffff\"/>\n";
  AppendAxes(svg, plot.layout);
  AppendAxisLabels(svg, plot);
  AppendBars(svg, plot, figures);
  AppendAverage(svg, plot.layout, figures);
  // The group gives its font to the texts inside it, and xml:space keeps several blanks in a row,
  // so that letters stay near their columns.
  svg += "<g font-family=\"monospace\" font-size=\"13\" xml:space=\"preserve\">\n";
  AppendTexts(svg, plot);
  svg += "</g>\n</svg>\n";
  return svg;
}

}  // namespace vantrell
