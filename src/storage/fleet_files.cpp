/*
 * Reads vehicle files into the short form a comparison needs: name, description and series, or the
 * reason there is none. A directory scan supplies the entries, and a single large VehicleData is
 * reused to decode them one after another.
 */
#include "storage/fleet_files.h"

#include <limits>
#include <memory>
#include <utility>

#include "storage/vehicle_file.h"
#include "storage/vehicle_file_scan.h"
#include "system/io_result.h"
#include "vehicle/recompute.h"

namespace vantrell {

FleetFile ReadFleetFile(FileIo& io, const std::string& fileSystemPath, const std::string& name,
                        VehicleData& scratch) {
  FleetFile file;
  file.name = name;
  VehicleData* vehicle = &scratch;
  // Scratch still holds the file read before, so it is reset first, or that vehicle's values could
  // show up in this one.
  InitNewVehicle(*vehicle);
  vehicle->description.clear();
  const VehicleFileRead read = ReadVehicleFile(io, fileSystemPath, *vehicle);
  if (read.ioResult != IO_OK) {
    file.problem = std::string("cannot be read: ") + IoResultText(read.ioResult);
    return file;
  }
  if (read.unknownUnit) {
    file.problem = UnknownUnitText(*read.unknownUnit);
    return file;
  }
  if (read.damaged) {
    file.problem = "not a vehicle file, or a damaged one";
    return file;
  }
  RecomputeAll(*vehicle);
  file.description = vehicle->description;
  file.series = SeriesOf(*vehicle);
  return file;
}

bool ReadFleetDirectory(const std::string& directory, FileIo& io, DirectorySearch& directories,
                        std::vector<FleetFile>& files) {
  files.clear();
  std::vector<FileEntry> entries;
  // The largest size_t as limit lifts the cap on the number of files. When the scan fails, files
  // stays empty.
  if (!ScanVehicleFiles(directory, io, directories, entries, std::numeric_limits<std::size_t>::max())) {
    return false;
  }
  files.reserve(entries.size());
  // A vehicle holds every month of the calendar: one serves all the files.
  const auto scratch = std::make_unique<VehicleData>();
  for (const FileEntry& entry : entries) {
    FleetFile file = ReadFleetFile(io, FileSystemPath(directory + entry.entryName), entry.name, *scratch);
    // A file that failed returned before its description was set, so the one the scan found is
    // shown instead.
    if (!file.Read()) file.description = entry.description;
    files.push_back(std::move(file));
  }
  return true;
}

}  // namespace vantrell
