#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "figures/fleet_summary.h"
#include "system/directory_search.h"
#include "system/file_io.h"
#include "vehicle/vehicle_data.h"

namespace vantrell {

// One vehicle file of a comparison of vehicles. A file that could not be
// read keeps its name and says why; its series is then empty.
struct FleetFile {
  std::string name;         // code page 437, without directory and extension
  std::string description;  // code page 437
  std::string problem;      // empty when the file was read
  VehicleSeries series;
  bool Read() const { return problem.empty(); }
};

// Every vehicle file of a directory (code page 437, ending in '/'), as the
// file list finds them but without its limit on their number, sorted by
// name. Files without the vehicle file signature are left out, as the list
// leaves them out. False when the directory cannot be listed.
bool ReadFleetDirectory(const std::string& directory, FileIo& io, DirectorySearch& directories,
                        std::vector<FleetFile>& files);

// The vehicle file at a file system path (UTF-8) named name, read into
// scratch, whose contents are then undefined.
FleetFile ReadFleetFile(FileIo& io, const std::string& fileSystemPath, const std::string& name,
                        VehicleData& scratch);

}  // namespace vantrell
