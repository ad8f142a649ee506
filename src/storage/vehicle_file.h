#pragma once
#include <optional>
#include <string>

#include "storage/vehicle_file_format.h"
#include "storage/vehicle_file_header.h"
#include "system/directory_search.h"
#include "system/file_io.h"
#include "system/io_result.h"
#include "system/replace_file.h"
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
  // It names units this program does not know: the word (vehicle_file_format.h).
  std::optional<std::string> unknownUnit;
  bool Loaded() const { return ioResult == IO_OK && !damaged && !unknownUnit; }
};

// What is wrong with a file whose units are unknown, for a message: its
// program line's word quoted ("it names the unit \"furlong\", which this
// program does not know"), UTF-8.
std::string UnknownUnitText(const std::string& word);

// Reads the file at the file system path (UTF-8) over vehicle, which the
// caller has just reset with InitNewVehicle. Touches neither the file state
// nor the derived totals.
VehicleFileRead ReadVehicleFile(FileIo& io, const std::string& fileSystemPath, VehicleData& vehicle);

// The path of the vehicle's file on the file system: the existing file its
// name stands for (in any letter case, file_lookup.h), else a new NAME.VTL.
std::string VehicleFileSystemPath(const VehicleData& vehicle, DirectorySearch& directories);

// The file's stamp now, when path is the vehicle's known file: what
// another saver would have changed. nullopt when the path is not the known
// file, or no file is there any more (nothing would be overwritten).
std::optional<FileStamp> KnownFileStampNow(const VehicleData& vehicle, const std::string& path, FileIo& io);

// Makes the file at fileSystemPath (links followed) the vehicle's known file
// as it is now; a file that is not there leaves no known file.
void RememberKnownFile(VehicleData& vehicle, const std::string& fileSystemPath, FileIo& io);

}  // namespace vantrell
