#pragma once
#include <string>

#include "files/vehicle_file_format.h"
#include "files/vehicle_file_header.h"
#include "platform/file_io.h"
#include "ui/console.h"
#include "vehicle/vehicle_data.h"

namespace vantrell {

// dataDirectory + fileName + ".VTL", in code page 437 as the names are held.
std::string VehicleFilePath(const VehicleData& vehicle);

// The UTF-8 path the file system is given for a code page 437 path.
std::string FileSystemPath(const std::string& cp437Path);

// Writes the vehicle to VehicleFilePath under a please-wait box. On success
// fileModified becomes false; on failure the old file is left as it was,
// fileModified keeps its value and an error box (disk full, or any other
// disk error) waits for a key.
void SaveVehicleFile(Console& console, VehicleData& vehicle);
void SaveVehicleFile(Console& console, VehicleData& vehicle, FileIo& io);

// Loads the file at path (code page 437, as VehicleFilePath gives it) over
// vehicle, which the caller has just reset with InitNewVehicle. Sets
// fileLoaded; on success also clears fileModified. On failure it closes the
// please-wait box the caller opened and shows "An error occurred while
// loading this file"; what was read stays in vehicle. The caller recomputes
// the totals after a successful load.
void LoadVehicleFile(Console& console, VehicleData& vehicle, const std::string& path);
void LoadVehicleFile(Console& console, VehicleData& vehicle, const std::string& path,
                     FileIo& io);

}  // namespace vantrell
