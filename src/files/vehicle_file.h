#pragma once
#include <optional>
#include <string>

#include "files/vehicle_file_format.h"
#include "files/vehicle_file_header.h"
#include "platform/directory_search.h"
#include "platform/file_io.h"
#include "platform/io_result.h"
#include "platform/replace_file.h"
#include "ui/console.h"
#include "vehicle/vehicle_data.h"

namespace vantrell {

// dataDirectory + fileName + ".VTL", in code page 437 as the names are held.
std::string VehicleFilePath(const VehicleData& vehicle);

// The UTF-8 path the file system is given for a code page 437 path.
std::string FileSystemPath(const std::string& cp437Path);

// The whole of saving, without a screen, which the save command and the
// import command share: vehicle's file written to the file system path
// (UTF-8) by ReplaceFile's rules, so that the old file is never left
// half-written and stays what it was (its links, owner and group).
Replacement WriteVehicleFile(FileIo& io, const std::string& fileSystemPath, const VehicleData& vehicle);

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

// The path of the vehicle's file on the file system: the existing file its
// name stands for (in any letter case, file_lookup.h), else a new NAME.VTL.
std::string VehicleFileSystemPath(const VehicleData& vehicle, DirectorySearch& directories);

// Writes the vehicle to its file (VehicleFileSystemPath) under a
// please-wait box, keeping what the file is (replace_file.h). True on
// success: fileModified becomes false and the file is the known file. On
// failure the old file is left as it was, fileModified keeps its value and
// an error box (disk full, or any other disk error; naming the kept backup
// where the old bytes could not be put back) waits for a key.
bool SaveVehicleFile(Console& console, VehicleData& vehicle, FileIo& io, DirectorySearch& directories);

// The file's stamp now, when path is the vehicle's known file: what
// another saver would have changed. nullopt when the path is not the known
// file, or no file is there any more (nothing would be overwritten).
std::optional<FileStamp> KnownFileStampNow(const VehicleData& vehicle, const std::string& path,
                                           FileIo& io);

// Loads the file at path (code page 437, as VehicleFilePath gives it) over
// vehicle, which the caller has just reset with InitNewVehicle. Sets
// fileLoaded; on success also clears fileModified. On failure it closes the
// please-wait box the caller opened and shows "An error occurred while
// loading this file"; what was read stays in vehicle. The caller recomputes
// the totals after a successful load. The file loaded becomes the known
// file.
void LoadVehicleFile(Console& console, VehicleData& vehicle, const std::string& path,
                     FileIo& io);

// The same for a path already in the file system's form (a recovery copy).
// The copy does not become the known file: what it stands in for does, by
// RememberKnownFile.
void LoadVehicleFileAt(Console& console, VehicleData& vehicle, const std::string& fileSystemPath,
                       FileIo& io);

// Makes the file at fileSystemPath (links followed) the vehicle's known file
// as it is now; a file that is not there leaves no known file.
void RememberKnownFile(VehicleData& vehicle, const std::string& fileSystemPath, FileIo& io);

}  // namespace vantrell
