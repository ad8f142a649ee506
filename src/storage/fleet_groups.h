#pragma once
#include <cstddef>
#include <vector>

#include "storage/fleet_files.h"
#include "vehicle/vehicle_units.h"

namespace vantrell {

// The files read that share distance, fuel, economy and currency: only
// their figures may be added up.
struct FleetGroup {
  VehicleUnits units;
  std::vector<std::size_t> files;            // indexes into the files, in their order
  std::vector<const VehicleSeries*> series;  // the series of those files
};

// The files read, one group for each set of units, in the order the sets
// first appear; none when no file was read. The groups point into files.
std::vector<FleetGroup> FleetGroupsOf(const std::vector<FleetFile>& files);

// True when the files read share one set of units, or none was read: the
// comparison is then one table headed in those units (the default units
// when none was read) with one total under it, as it always was.
inline bool OneSetOfUnits(const std::vector<FleetGroup>& groups) { return groups.size() <= 1; }
inline VehicleUnits UnitsOfTheTable(const std::vector<FleetGroup>& groups) {
  return groups.empty() ? VehicleUnits{} : groups.front().units;
}

// The order the comparison is shown and printed in. With one set of units,
// a line for each file in its order (its one total is the caller's to
// place). With several, each group's heading in its units, its files and
// its total, then the files that could not be read.
enum class FleetLineKind { Heading, File, Total };
struct FleetLine {
  FleetLineKind kind = FleetLineKind::File;
  std::size_t index = 0;  // into the files for a file, else into the groups
};
std::vector<FleetLine> FleetLinesOf(const std::vector<FleetFile>& files,
                                    const std::vector<FleetGroup>& groups);

}  // namespace vantrell
