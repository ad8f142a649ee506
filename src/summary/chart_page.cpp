#include "summary/chart_page.h"

#include <algorithm>
#include <array>

#include "context/status_line.h"
#include "context/topic.h"
#include "figures/chart_figures.h"
#include "figures/chart_plot.h"
#include "screen/drawing.h"
#include "screen/screen_library.h"
#include "summary/summary_pages.h"
#include "ui/library_screen.h"

namespace vantrell {

namespace {

constexpr int kPlotTopRow = 2;

constexpr std::array<HelpPage, 2> kChartHelp{HelpPage{ScreenId::HelpCharts, 0, 0, 1}, kSummaryHelp[0]};

// The rows between the header and the key line: all of them on 25 lines;
// on 24 the screen goes without its spare row (the one above the key line)
// and the plot stops above it.
int PlotHeight(const App& app) {
  const int rows = app.console.terminal.Lines() >= Screen::kRows ? Screen::kRows : Screen::kRows - 1;
  return rows - kPlotTopRow;
}

Topic TopicOf(ChartMeasure measure) {
  return measure == ChartMeasure::Cost || measure == ChartMeasure::CostPerMile ? Topic::MonthlyExpenses
                                                                               : Topic::FuelAndMileage;
}

ChartMeasure Stepped(ChartMeasure measure, int step) {
  const int next = (static_cast<int>(measure) + step + kChartMeasureCount) % kChartMeasureCount;
  return static_cast<ChartMeasure>(next);
}

class ChartPage {
 public:
  explicit ChartPage(App& app) : app_(app) {}

  void Draw() {
    ScreenImage image;
    DecodeScreen(app_.console, ScreenId::Charts, image);
    CopyStatusRow(app_.statusRow, image);
    DrawImage(app_.console.screen, 1, 1, image);
    const VehicleData& vehicle = app_.vehicle;
    figures_ = ComputeChartFigures(vehicle, vehicle.summaryFirstMonth, vehicle.summaryLastMonth,
                                   app_.chartMeasure, ChartPlotColumns(Screen::kColumns));
    DrawPlot();
    app_.lastTopic = TopicOf(app_.chartMeasure);
  }

  void OnKey(ScanCode scanCode) {
    if (scanCode == ScanCode::Tab || scanCode == ScanCode::ShiftTab) {
      app_.chartMeasure = Stepped(app_.chartMeasure, scanCode == ScanCode::Tab ? 1 : -1);
      Draw();
    } else if (scanCode == ScanCode::Left || scanCode == ScanCode::Right) {
      // PlotChart brings the first period back within what can show, so a
      // key past either end changes nothing.
      app_.chartFirstPeriod = std::max(0, app_.chartFirstPeriod + (scanCode == ScanCode::Right ? 1 : -1));
      DrawPlot();
    }
  }

 private:
  void DrawPlot() {
    Screen& screen = app_.console.screen;
    const ChartPlot plot = PlotChart(figures_, Screen::kColumns, PlotHeight(app_), app_.chartFirstPeriod);
    app_.chartFirstPeriod = plot.layout.firstPeriod;
    for (int row = 0; row < plot.height; ++row) {
      for (int column = 0; column < plot.width; ++column)
        screen.At(kPlotTopRow + row, column + 1).ch = plot.At(row, column).ch;
    }
  }

  App& app_;
  ChartFigures figures_;
};

}  // namespace

ScanCode ShowChartPage(App& app, const SummaryPrint& print) {
  ChartPage page(app);
  page.Draw();
  return ReadSummaryPageKeys(app, kChartHelp, print, [&page](ScanCode scanCode) { page.OnKey(scanCode); });
}

}  // namespace vantrell
