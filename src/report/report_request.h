#pragma once
#include <functional>
#include <string>

#include "system/clock.h"
#include "vehicle/vehicle_data.h"

namespace vantrell {

// The months a report covers, first..last; both NO_MONTH for a report that
// covers no range.
struct ReportRange {
  MonthIndex first = NO_MONTH;
  MonthIndex last = NO_MONTH;
};

// What a report of one vehicle is made from. Nothing else reaches it: the
// text is the same whoever asks for it, the print job or a command.
struct ReportRequest {
  const VehicleData& vehicle;
  ReportRange range;
  CalendarDate today;  // the date of the page headings
  // Asked at the report's fixed points; true stops the report there. Empty:
  // the report runs to its end.
  std::function<bool()> stopRequested;
};

// A report's text as the printer gets it: code page 437 as UTF-8, every line
// ended by CR LF, every page by a form feed.
struct ReportText {
  std::string bytes;
  // The request stopped the report; bytes hold what came before the stop.
  bool stopped = false;
};

}  // namespace vantrell
