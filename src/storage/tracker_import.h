#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "storage/import_units.h"
#include "storage/tracker_export.h"
#include "storage/tracker_months.h"
#include "storage/tracker_values.h"

namespace vantrell {

struct TrackerImportRequest {
  std::optional<TrackerFormat> format;  // nullopt: recognise each file
  ExportOptions options;
  std::optional<std::string> vehicleName;  // the vehicle to take from an export of several
  // The units the values go into: an existing file's, or a new file's to
  // be settled by what the export states (by default, an existing file in
  // the default units).
  ImportUnits units;
};

struct TrackerImport {
  std::vector<TrackerFormat> formats;  // of each file
  std::string vehicleName;             // of the vehicle taken, where the export names it
  SettledExport settled;
  VehicleUnits units;  // the vehicle's, which the months are in
  TrackerMonths months;
  std::vector<std::string> notes;  // what the readers skipped
};

// The formats auto knows, for a refusal: "lubelogger, fuelly, ...".
std::string TrackerFormatList();

// Reads the files of one export (all of one format), takes the records of
// one vehicle and totals them into months for a vehicle with the category
// names given, in the units of request.units. False, with fault filled, at
// the first fault.
bool ImportTrackerExport(std::span<const std::string_view> files, const TrackerImportRequest& request,
                         const CategoryNames& names, TrackerImport& result, ExportFault& fault);

}  // namespace vantrell
