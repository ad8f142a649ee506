/*
 * Joins the vehicle file format to the file system: a vehicle is encoded or decoded as one whole
 * string, which ReplaceFile writes and ReadRegularFile reads. Names are looked up in code page 437
 * and converted to UTF-8 last. RememberKnownFile keeps a resolved path and stamp in the vehicle;
 * KnownFileStampNow fetches a fresh stamp for the caller to compare.
 */
#include "storage/vehicle_file.h"

#include "storage/file_lookup.h"
#include "system/cp437.h"
#include "system/file_stamp.h"
#include "system/io_result.h"
#include "system/outside_text.h"
#include "system/replace_file.h"
#include "system/whole_file.h"

namespace vantrell {

std::string VehicleFilePath(const VehicleData& vehicle) {
  return vehicle.dataDirectory + vehicle.fileName + ".VTL";
}

std::string FileSystemPath(const std::string& cp437Path) { return Cp437ToUtf8(cp437Path); }

Replacement WriteVehicleFile(FileIo& io, const std::string& fileSystemPath, const VehicleData& vehicle) {
  return ReplaceFile(io, fileSystemPath, EncodeVehicleFile(vehicle));
}

std::string UnknownUnitText(const std::string& word) {
  if (word.empty()) return "its units stop short of the four it must name";
  return "it names the unit \"" + OutsideCp437Text(word) + "\", which this program does not know";
}

VehicleFileRead ReadVehicleFile(FileIo& io, const std::string& fileSystemPath, VehicleData& vehicle) {
  VehicleFileRead read;
  std::string bytes;
  // The file is read once, whole, and both its text header and its binary
  // part are taken from those bytes.
  read.ioResult = ReadRegularFile(io, fileSystemPath, kMaxVehicleFileSize, bytes);
  // Nothing has been decoded yet, so vehicle is unchanged after a failed read.
  if (read.ioResult != IO_OK) return read;
  VehicleDecoding decoding = DecodeVehicleFile(bytes, vehicle);
  read.unknownUnit = std::move(decoding.unknownUnit);
  // An unknown unit also leaves loaded false; a file naming "furlong" reports that word and is not
  // called damaged.
  read.damaged = !decoding.loaded && !read.unknownUnit;
  return read;
}

std::string VehicleFileSystemPath(const VehicleData& vehicle, DirectorySearch& directories) {
  const std::string path = VehicleFilePath(vehicle);
  return FileSystemPath(FindExistingFile(directories, path).value_or(path));
}

void RememberKnownFile(VehicleData& vehicle, const std::string& fileSystemPath, FileIo& io) {
  // Cleared first, so that the early return below leaves no stale known file.
  vehicle.knownFilePath.clear();
  vehicle.knownFileStamp = FileStamp{};
  std::string target;
  ExistingFile file;
  if (io.ResolveLinks(fileSystemPath, target) != IO_OK || io.Inspect(target, file) != IO_OK || !file.exists) {
    return;
  }
  vehicle.knownFilePath = target;
  vehicle.knownFileStamp = file.stamp;
}

std::optional<FileStamp> KnownFileStampNow(const VehicleData& vehicle, const std::string& path, FileIo& io) {
  std::string target;
  ExistingFile file;
  // Both sides are link-free paths, so a different link to the known file still matches.
  if (vehicle.knownFilePath.empty() || io.ResolveLinks(path, target) != IO_OK ||
      target != vehicle.knownFilePath || io.Inspect(target, file) != IO_OK || !file.exists) {
    return std::nullopt;
  }
  return file.stamp;
}

}  // namespace vantrell
