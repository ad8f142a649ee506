#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "report/report_request.h"
#include "storage/fleet_files.h"
#include "system/clock.h"

namespace vantrell {

inline constexpr std::string_view kFleetSummaryTitle = "Fleet Summary";

// How many vehicles a page of the Fleet Summary holds; the total follows
// the last of them.
inline constexpr int kFleetVehiclesPerPage = 20;

// What the Fleet Summary is made from: the vehicle files compared, the range
// of months, and what names them under each page's title (their directory,
// code page 437).
struct FleetReportRequest {
  const std::vector<FleetFile>& files;
  ReportRange range;
  std::string_view subject;
  CalendarDate today;
  std::function<bool()> stopRequested;
};

// The Fleet Summary: a line of figures for every vehicle with its
// description (or why it could not be read) under it, twenty vehicles a
// page, then the total of those read.
ReportText FleetSummaryReport(const FleetReportRequest& request);

// The line under the title that names where the vehicles are, cut from the
// left to what a line holds.
std::string FleetSubject(std::string_view directory);

}  // namespace vantrell
