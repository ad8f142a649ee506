#include "figures/chart_plot.h"

#include <algorithm>
#include <string_view>

#include "system/ascii_case.h"
#include "vehicle/formatting.h"
#include "vehicle/unit_names.h"

namespace vantrell {

namespace {

constexpr std::uint8_t kFullBlock = 0xDB;
constexpr std::uint8_t kLowerHalf = 0xDC;
constexpr std::uint8_t kDot = 0xFA;
constexpr std::uint8_t kVertical = 0xB3;
constexpr std::uint8_t kTick = 0xB4;  // the axis with a tick towards its label
constexpr std::uint8_t kCorner = 0xC0;
constexpr std::uint8_t kHorizontal = 0xC4;
constexpr std::uint8_t kLeftArrow = 0x11;
constexpr std::uint8_t kRightArrow = 0x10;

// Room for the widest label the axis writes ("$500,000"), then the axis.
constexpr int kValueLabelWidth = 9;
// Wider columns than this leave a plot of few periods with gaps too wide to
// read as one series.
constexpr int kMostColumnsPerPeriod = 5;

int Divisor(ChartMeasure measure) { return ChartMeasureIsMoney(measure) ? 100 : 10; }

// The '$' that money figures carry; a currency code stands in the caption.
std::string SignOf(const ChartFigures& figures) {
  return ChartMeasureIsMoney(figures.measure) && figures.units.HasDollarSign() ? "$" : "";
}

// "Miles per Gallon" as a caption has it: "Miles per gallon".
std::string SentenceCase(std::string_view words) {
  if (words.empty()) return {};
  return std::string(words.substr(0, 1)) + LowerAscii(words.substr(1));
}

// Digits of a whole number with commas between thousands.
std::string Grouped(std::int64_t whole) {
  std::string digits = std::to_string(whole);
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
    digits.insert(static_cast<std::size_t>(at), ",");
  return digits;
}

// value / divisor with the given number of decimals (0 or the divisor's).
std::string Decimal(std::int64_t value, int divisor, bool decimals) {
  std::string text = Grouped(value / divisor);
  if (decimals) {
    const std::int64_t fraction = value % divisor;
    const std::string digits = std::to_string(fraction);
    const std::size_t width = divisor == 100 ? 2 : 1;
    text += "." + std::string(width - digits.size(), '0') + digits;
  }
  return text;
}

// A label of the value axis: decimals only where the step needs them, and
// thousands or millions named when the figure would not fit its room.
std::string AxisLabel(const ChartFigures& figures, std::int64_t value, std::int64_t step) {
  const int divisor = Divisor(figures.measure);
  const std::string sign = SignOf(figures);
  std::string text = sign + Decimal(value, divisor, step % divisor != 0);
  std::int64_t whole = value / divisor;
  for (const char suffix : {'k', 'M', 'G', 'T', 'P'}) {
    if (static_cast<int>(text.size()) <= kValueLabelWidth) break;
    whole /= 1000;
    text = sign + Grouped(whole) + suffix;
  }
  return text;
}

void Put(ChartPlot& plot, int row, int column, std::uint8_t ch, ChartMark mark) {
  if (row < 0 || row >= plot.height || column < 0 || column >= plot.width) return;
  plot.At(row, column) = ChartCell{ch, mark};
}

void PutText(ChartPlot& plot, int row, int column, std::string_view text, ChartMark mark) {
  for (std::size_t i = 0; i < text.size(); ++i)
    Put(plot, row, column + static_cast<int>(i), static_cast<std::uint8_t>(text[i]), mark);
}

// A figure's height in half cells of rows bar rows, rounded; a figure above
// zero shows at least half a cell, so that it never reads as a gap.
int HalfCells(std::int64_t value, std::int64_t top, int rows) {
  if (value <= 0) return 0;
  const long double exact = static_cast<long double>(value) * 2 * rows / static_cast<long double>(top);
  const int half = static_cast<int>(exact + 0.5L);
  return std::clamp(half, 1, 2 * rows);
}

// The bar row (from the lowest, 0) that holds the top of a height of half
// cells above zero.
int RowOfHalfCells(int half) { return (half - 1) / 2; }

void DrawValueAxis(ChartPlot& plot, const ChartFigures& figures) {
  const ChartLayout& l = plot.layout;
  for (int row = l.firstBarRow; row < l.baseRow; ++row)
    Put(plot, row, l.axisColumn, kVertical, ChartMark::Axis);
  Put(plot, l.baseRow, l.axisColumn, kCorner, ChartMark::Axis);
  for (int column = l.axisColumn + 1; column < l.width; ++column)
    Put(plot, l.baseRow, column, kHorizontal, ChartMark::Axis);
  const std::int64_t step = l.scale.top / l.scale.steps;
  const auto label = [&](int row, std::int64_t value) {
    const std::string text = AxisLabel(figures, value, step);
    PutText(plot, row, l.axisColumn - static_cast<int>(text.size()), text, ChartMark::Text);
  };
  label(l.baseRow, 0);
  for (int s = 1; s <= l.scale.steps; ++s) {
    const std::int64_t value = step * s;
    const int row = l.baseRow - 1 - RowOfHalfCells(HalfCells(value, l.scale.top, l.BarRows()));
    Put(plot, row, l.axisColumn, kTick, ChartMark::Axis);
    label(row, value);
  }
  if (l.firstPeriod > 0) Put(plot, l.baseRow, l.firstPlotColumn, kLeftArrow, ChartMark::Axis);
  if (l.firstPeriod + l.shownPeriods < static_cast<int>(figures.periods.size()))
    Put(plot, l.baseRow, l.width - 1, kRightArrow, ChartMark::Axis);
}

void DrawBars(ChartPlot& plot, const ChartFigures& figures) {
  const ChartLayout& l = plot.layout;
  for (int p = l.firstPeriod; p < l.firstPeriod + l.shownPeriods; ++p) {
    const int half = HalfCells(figures.periods[static_cast<std::size_t>(p)].value, l.scale.top, l.BarRows());
    for (int k = 0; 2 * k < half; ++k) {
      const std::uint8_t glyph = half >= 2 * k + 2 ? kFullBlock : kLowerHalf;
      for (int c = 0; c < l.barWidth; ++c)
        Put(plot, l.baseRow - 1 - k, l.PeriodColumn(p) + c, glyph, ChartMark::Bar);
    }
  }
}

void DrawAverage(ChartPlot& plot) {
  const ChartLayout& l = plot.layout;
  if (l.averageRow < 0) return;
  for (int column = l.firstPlotColumn; column < l.width; ++column) {
    if (plot.At(l.averageRow, column).mark == ChartMark::Blank)
      Put(plot, l.averageRow, column, kDot, ChartMark::Average);
  }
}

// The row above a period's bar, where its label goes.
int LabelRow(const ChartLayout& l, std::int64_t value) {
  const int half = HalfCells(value, l.scale.top, l.BarRows());
  if (half == 0) return l.baseRow - 1;
  return l.baseRow - 2 - RowOfHalfCells(half);
}

struct Label {
  int row = 0;
  int column = 0;
  std::string text;
};

Label LabelOf(const ChartLayout& l, const ChartFigures& figures, int period) {
  Label label;
  const ChartPeriod& p = figures.periods[static_cast<std::size_t>(period)];
  label.text = ChartValueText(figures, p.value);
  label.row = LabelRow(l, p.value);
  const int size = static_cast<int>(label.text.size());
  const int centred = l.PeriodColumn(period) + l.barWidth / 2 - size / 2;
  label.column = std::clamp(centred, l.firstPlotColumn, std::max(l.firstPlotColumn, l.width - size));
  return label;
}

// Nothing but blanks and the average's dots under a label's cells, and no
// step's figure just before it: "6,000┤912.03" would read as one number.
bool LiesFree(const ChartPlot& plot, const Label& label) {
  const ChartLayout& l = plot.layout;
  if (label.column == l.firstPlotColumn && plot.At(label.row, l.axisColumn).ch == kTick) return false;
  for (std::size_t i = 0; i < label.text.size(); ++i) {
    const ChartMark mark = plot.At(label.row, label.column + static_cast<int>(i)).mark;
    if (mark != ChartMark::Blank && mark != ChartMark::Average) return false;
  }
  return true;
}

// A label moves up from over its bar, a row at a time, until it covers no
// other bar or label; the row under the caption takes it when none is free.
void PlaceLabel(ChartPlot& plot, Label& label, ChartMark mark) {
  while (label.row > plot.layout.captionRow + 1 && !LiesFree(plot, label)) --label.row;
  PutText(plot, label.row, label.column, label.text, mark);
}

void DrawBestAndWorst(ChartPlot& plot, const ChartFigures& figures) {
  const ChartLayout& l = plot.layout;
  if (figures.worst >= 0 && l.Shows(figures.worst) && figures.worst != figures.best) {
    Label worst = LabelOf(l, figures, figures.worst);
    PlaceLabel(plot, worst, ChartMark::Worst);
  }
  if (figures.best >= 0 && l.Shows(figures.best)) {
    Label best = LabelOf(l, figures, figures.best);
    PlaceLabel(plot, best, ChartMark::Best);
  }
}

void DrawTimeAxis(ChartPlot& plot, const ChartFigures& figures) {
  const ChartLayout& l = plot.layout;
  static constexpr std::string_view kInitials = "JFMAMJJASOND";
  int yearEnd = -1;  // the column after the last year written
  for (int p = l.firstPeriod; p < l.firstPeriod + l.shownPeriods; ++p) {
    const ChartPeriod& period = figures.periods[static_cast<std::size_t>(p)];
    const int column = l.PeriodColumn(p);
    const int monthOfYear = period.first % 12;
    std::string name;
    if (figures.kind == ChartPeriodKind::Month) {
      name = l.columnsPerPeriod >= 4 ? std::string(ShortMonthName(monthOfYear))
                                     : std::string(1, kInitials[static_cast<std::size_t>(monthOfYear)]);
    } else if (figures.kind == ChartPeriodKind::Quarter) {
      const char quarter = static_cast<char>('1' + monthOfYear / 3);
      name = l.columnsPerPeriod >= 3 ? std::string("Q") + quarter : std::string(1, quarter);
    }
    PutText(plot, l.periodRow, column, name, ChartMark::Text);

    const bool startsYear = monthOfYear == 0 || figures.kind == ChartPeriodKind::Year || p == l.firstPeriod;
    const std::string year = std::to_string(kFirstYear + period.first / 12);
    if (startsYear && column > yearEnd && column + static_cast<int>(year.size()) <= l.width) {
      PutText(plot, l.yearRow, column, year, ChartMark::Text);
      yearEnd = column + static_cast<int>(year.size());
    }
  }
}

// The title at the left, the average (with a piece of its dotted line) at
// the right; on a narrow plot the title gives way.
void DrawCaption(ChartPlot& plot, const ChartFigures& figures) {
  const ChartLayout& l = plot.layout;
  const bool hasAverage = figures.average != NO_VALUE;
  const std::string right = hasAverage ? "Average " + ChartValueText(figures, figures.average)
                                       : std::string("No data in the range");
  const int start = l.width - static_cast<int>(right.size());
  const int keyStart = hasAverage ? start - 4 : start;
  for (int c = keyStart; c < start - 1; ++c) Put(plot, l.captionRow, c, kDot, ChartMark::Average);
  PutText(plot, l.captionRow, start, right, ChartMark::Text);
  std::string title =
      ChartMeasureTitle(figures.measure, figures.units) + " by " + ChartPeriodWord(figures.kind);
  if (ChartMeasureIsMoney(figures.measure)) title = WithCurrency(title, figures.units);
  title.resize(static_cast<std::size_t>(
      std::clamp(keyStart - 1 - l.firstPlotColumn, 0, static_cast<int>(title.size()))));
  PutText(plot, l.captionRow, l.firstPlotColumn, title, ChartMark::Text);
}

ChartLayout LayOut(const ChartFigures& figures, int width, int height, int firstPeriod) {
  ChartLayout l;
  l.width = width;
  l.height = height;
  l.captionRow = 0;
  l.firstBarRow = 2;
  l.baseRow = height - 3;
  l.periodRow = height - 2;
  l.yearRow = height - 1;
  l.axisColumn = kValueLabelWidth;
  l.firstPlotColumn = kValueLabelWidth + 1;

  const int columns = ChartPlotColumns(width);
  const int count = static_cast<int>(figures.periods.size());
  if (count <= columns) {
    l.columnsPerPeriod = count == 0 ? 1 : std::clamp(columns / count, 1, kMostColumnsPerPeriod);
    l.shownPeriods = count;
  } else {
    l.shownPeriods = columns;
    l.firstPeriod = std::clamp(firstPeriod, 0, count - columns);
  }
  l.barWidth = l.columnsPerPeriod > 1 ? l.columnsPerPeriod - 1 : 1;

  std::int64_t maximum = 0;
  for (const ChartPeriod& p : figures.periods) maximum = std::max(maximum, p.value);
  l.scale = ChartScaleFor(maximum);
  if (figures.average > 0) {
    l.averageRow = l.baseRow - 1 - RowOfHalfCells(HalfCells(figures.average, l.scale.top, l.BarRows()));
  }
  return l;
}

}  // namespace

std::string ChartPlot::RowText(int row) const {
  std::string text;
  for (int column = 0; column < width; ++column) text += static_cast<char>(At(row, column).ch);
  return text;
}

int ChartPlotColumns(int width) { return width - kValueLabelWidth - 1; }

ChartPlot PlotChart(const ChartFigures& figures, int width, int height, int firstPeriod) {
  ChartPlot plot;
  plot.width = std::max(width, kChartMinWidth);
  plot.height = std::max(height, kChartMinHeight);
  plot.cells.assign(static_cast<std::size_t>(plot.width * plot.height), ChartCell{});
  plot.layout = LayOut(figures, plot.width, plot.height, firstPeriod);
  DrawValueAxis(plot, figures);
  DrawBars(plot, figures);
  DrawAverage(plot);
  DrawTimeAxis(plot, figures);
  DrawBestAndWorst(plot, figures);
  DrawCaption(plot, figures);
  return plot;
}

std::string ChartValueText(const ChartFigures& figures, std::int64_t value) {
  if (value == NO_VALUE) return "no data";
  return SignOf(figures) + Decimal(value, Divisor(figures.measure), true);
}

std::string ChartMeasureTitle(ChartMeasure measure, const VehicleUnits& units) {
  const UnitNames names = NamesOf(units);
  switch (measure) {
    case ChartMeasure::Cost: return "Total cost";
    case ChartMeasure::CostPerMile: return "Cost per " + LowerAscii(names.perDistance);
    case ChartMeasure::MilesPerGallon: return SentenceCase(names.economyLong);
    case ChartMeasure::Miles: return std::string(names.distance) + " driven";
  }
  return {};
}

std::string ChartPeriodWord(ChartPeriodKind kind) {
  switch (kind) {
    case ChartPeriodKind::Month: return "month";
    case ChartPeriodKind::Quarter: return "quarter";
    case ChartPeriodKind::Year: return "year";
  }
  return {};
}

std::string ChartPeriodText(ChartPeriodKind kind, const ChartPeriod& period) {
  const std::string year = std::to_string(kFirstYear + period.first / 12);
  switch (kind) {
    case ChartPeriodKind::Month: return std::string(ShortMonthName(period.first % 12)) + " " + year;
    case ChartPeriodKind::Quarter: return "Q" + std::to_string(period.first % 12 / 3 + 1) + " " + year;
    case ChartPeriodKind::Year: return year;
  }
  return year;
}

}  // namespace vantrell
