#pragma once
#include <array>
#include <chrono>
#include <optional>
#include <string>

#include "context/topic.h"
#include "figures/chart_figures.h"
#include "figures/range_totals.h"
#include "screen/cell.h"
#include "system/world.h"
#include "ui/console.h"
#include "vehicle/vehicle_data.h"

namespace vantrell {

// Screen row 1 naming the current file, pasted into every full screen.
using StatusRow = std::array<Cell, 80>;

// The program's whole state. main owns one; a test builds as many as it
// likes. Routines take the narrowest part they need.
struct App {
  App(Terminal& terminal, const World& w) : console(terminal), world(w) { console.units = &vehicle.units; }
  // The console points into the vehicle.
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  Console console;
  // The files, directories, clock and printer, reached only through here.
  World world;
  VehicleData vehicle;
  bool standAlone = true;
  bool snowCheck = false;
  // The topic edited or viewed last: where the submenu bar and the summary
  // viewer start.
  Topic lastTopic = Topic::FuelAndMileage;
  StatusRow statusRow{};
  // News for the status row, such as a save that worked: shown over it the
  // next time the row is drawn, until the next key.
  std::string statusNotice;
  // The figures of the summary range, shared by the summary pages and the
  // printed summaries; each computation replaces the last.
  RangeTotals rangeTotals;
  // The summary page shown last: 1 fuel and mileage, 2 expenses,
  // 3 depreciation, 4 business use by tax year, 5 charts.
  int summaryPage = 1;
  // The charts page's measure and the first period it shows when the
  // periods do not all fit, kept between visits.
  ChartMeasure chartMeasure = ChartMeasure::Cost;
  int chartFirstPeriod = 0;
  // Where printed reports go: a file given on the command line, or the
  // print spooler when empty.
  std::optional<std::string> printerFile;
  // How long the print spooler may take to end after it has the whole
  // report, before the report counts as failed.
  std::chrono::milliseconds spoolerAnswerTime{30'000};
  // How long a report being made for the printer goes between looks at the
  // keyboard for Esc: long beside the making of a few lines, short beside a
  // person's reaction to a report they want stopped.
  std::chrono::milliseconds keyLookInterval{20};
  // The print menu's current line, kept between visits.
  int printMenuItem = 1;
};

}  // namespace vantrell
