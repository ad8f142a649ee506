#pragma once
#include <string>

#include "files/vehicle_file_format.h"
#include "files/vehicle_file_header.h"
#include "platform/file_io.h"
#include "platform/io_result.h"
#include "ui/console.h"
#include "vehicle/vehicle_data.h"

namespace vantrell {

// dataDirectory + fileName + ".VTL", in code page 437 as the names are held.
std::string VehicleFilePath(const VehicleData& vehicle);

// The UTF-8 path the file system is given for a code page 437 path.
std::string FileSystemPath(const std::string& cp437Path);

// The whole of saving, without a screen: vehicle's file written to the file
// system path (UTF-8) under the program's rules for replacing a file, so
// that the old file is never left half-written. The result of the first
// step that failed, or IO_OK.
int WriteVehicleFile(FileIo& io, const std::string& fileSystemPath, const VehicleData& vehicle);

// How reading a vehicle file without a screen ended.
struct VehicleFileRead {
  int ioResult = IO_OK;  // the file could not be read
  bool damaged = false;  // it was read, but its contents do not hold together
  bool Loaded() const { return ioResult == IO_OK && !damaged; }
};

// Reads the file at the file system path (UTF-8) over vehicle, which the
// caller has just reset with InitNewVehicle. Touches neither the file state
// nor the derived totals.
VehicleFileRead ReadVehicleFile(FileIo& io, const std::string& fileSystemPath, VehicleData& vehicle);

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
