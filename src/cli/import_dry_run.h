#pragma once
#include <string>
#include <vector>

#include "storage/tracker_import.h"
#include "vehicle/vehicle_data.h"

namespace vantrell {

// What an import of another tracker's export would do, as --dry-run prints
// it: what was found of the export (formats, dates, decimal mark, units,
// currency) and the units of the file, existing or new, one line a month
// with what the month would hold, then where each kind of record went and
// what was not used. paths names the files in the order they were read.
std::string ImportDryRunText(const TrackerImport& imported, const VehicleData& vehicle, bool existing,
                             const std::vector<std::string>& paths);

}  // namespace vantrell
