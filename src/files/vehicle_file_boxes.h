#pragma once
#include <string>
#include <string_view>

#include "storage/vehicle_file.h"
#include "system/file_io.h"
#include "ui/console.h"
#include "vehicle/vehicle_data.h"

namespace vantrell {

// Writes the vehicle to the file at fileSystemPath (the one its name stands
// for: VehicleFileSystemPath) under a please-wait box, keeping what the file
// is (replace_file.h). True on success: fileModified becomes false and the
// file is the known file and the vehicle's own (ownFilePath). On
// failure the old file is left as it was, fileModified keeps its value and
// an error box (disk full, or any other disk error; naming the kept backup
// where the old bytes could not be put back) waits for a key.
bool SaveVehicleFile(Console& console, VehicleData& vehicle, FileIo& io, const std::string& fileSystemPath);

// Loads the file at path (code page 437, as VehicleFilePath gives it) over
// vehicle, which the caller has just reset with InitNewVehicle. Sets
// fileLoaded; on success also clears fileModified. On failure it closes the
// please-wait box the caller opened and shows "An error occurred while
// loading this file"; what was read stays in vehicle. The caller recomputes
// the totals after a successful load. The file loaded becomes the known
// file and the vehicle's own.
void LoadVehicleFile(Console& console, VehicleData& vehicle, const std::string& path, FileIo& io);

// The same for the bytes of a recovery copy, already read. The copy does not
// become the known file: what it stands in for does, by RememberKnownFile.
void LoadRecoveredVehicle(Console& console, VehicleData& vehicle, std::string_view bytes);

}  // namespace vantrell
