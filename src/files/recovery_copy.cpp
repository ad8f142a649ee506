/*
 * Builds a recovery path from the vehicle's directory and shortened name, then has ReplaceFile
 * write the encoded vehicle there.
 */
#include "files/recovery_copy.h"

#include "files/vehicle_file.h"
#include "files/vehicle_file_format.h"
#include "platform/io_result.h"
#include "platform/replace_file.h"

namespace vantrell {

std::string RecoveryFileName(const std::string& fileName) {
  std::string name(1, '~');
  // Names alike in their first seven characters share one copy: ROADSTER1 and ROADSTER2 both give
  // ~ROADSTE.
  name.append(fileName, 0, 7);
  return name;
}

std::optional<std::string> SaveRecoveryCopy(const VehicleData& vehicle, FileIo& io) {
  if (!vehicle.fileLoaded || !vehicle.fileModified || vehicle.fileName.empty()) return std::nullopt;
  const std::string path = vehicle.dataDirectory + RecoveryFileName(vehicle.fileName) + ".VTL";
  if (ReplaceFile(io, FileSystemPath(path), EncodeVehicleFile(vehicle)) != IO_OK) return std::nullopt;
  return path;
}

}  // namespace vantrell
