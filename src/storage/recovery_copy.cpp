#include "storage/recovery_copy.h"

#include <vector>

#include "storage/file_lookup.h"
#include "storage/vehicle_file.h"
#include "storage/vehicle_file_format.h"
#include "system/io_result.h"

namespace vantrell {

namespace {

constexpr std::string_view kSuffix = ".recovered";
// Far more copies than any run of hang-ups makes; the bound only keeps a
// directory full of them from costing a long search.
constexpr int kMaxCopies = 999;

std::string DirectoryPart(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// True when name is "BASE.recovered" or "BASE.recovered-N".
bool IsCopyName(std::string_view name, std::string_view base) {
  if (!name.starts_with(base)) return false;
  name.remove_prefix(base.size());
  if (!name.starts_with(kSuffix)) return false;
  name.remove_prefix(kSuffix.size());
  if (name.empty()) return true;
  if (name.front() != '-' || name.size() < 2) return false;
  name.remove_prefix(1);
  return name.find_first_not_of("0123456789") == std::string_view::npos;
}

std::vector<std::string> CopiesOf(FileIo& io, const std::string& filePath) {
  const std::string directory = DirectoryPart(filePath);
  const std::string base = filePath.substr(directory.size());
  std::vector<std::string> names;
  std::vector<std::string> copies;
  if (io.ListNames(directory.empty() ? "." : directory, names) != IO_OK) return copies;
  for (const std::string& name : names) {
    if (IsCopyName(name, base)) copies.push_back(directory + name);
  }
  return copies;
}

int WriteCopy(FileIo& io, const std::string& path, const std::string& bytes) {
  int fd = -1;
  if (const int result = io.CreateNew(path, 0600, fd); result != IO_OK) return result;
  OpenFile file(io, fd);
  int result = io.Write(file.fd(), bytes);
  if (result == IO_OK) result = io.Sync(file.fd());
  const int closed = file.Close();
  if (result == IO_OK) result = closed;
  if (result != IO_OK) io.Remove(path);
  return result;
}

}  // namespace

std::string RecoveryCopyPath(const std::string& filePath, int number) {
  std::string path = filePath;
  path.append(kSuffix);
  if (number != 1) {
    path.push_back('-');
    path.append(std::to_string(number));
  }
  return path;
}

std::optional<std::string> SaveRecoveryCopy(const VehicleData& vehicle, FileIo& io,
                                            DirectorySearch& directories) {
  if (!vehicle.fileLoaded || !vehicle.fileModified || vehicle.fileName.empty()) return std::nullopt;
  const std::string cp437Path = VehicleFilePath(vehicle);
  const std::string filePath = FileSystemPath(FindExistingFile(directories, cp437Path).value_or(cp437Path));
  const std::string bytes = EncodeVehicleFile(vehicle);
  for (int number = 1; number <= kMaxCopies; ++number) {
    const std::string path = RecoveryCopyPath(filePath, number);
    const int result = WriteCopy(io, path, bytes);
    if (result == IO_OK) return path;
    if (result != IO_FILE_EXISTS) return std::nullopt;
  }
  return std::nullopt;
}

std::optional<std::string> NewestRecoveryCopy(FileIo& io, const std::string& filePath) {
  ExistingFile file;
  if (io.Inspect(filePath, file) != IO_OK) return std::nullopt;
  std::optional<std::string> newest;
  std::int64_t newestTime = 0;
  for (const std::string& copy : CopiesOf(io, filePath)) {
    ExistingFile found;
    if (io.Inspect(copy, found) != IO_OK || !found.exists) continue;
    const std::int64_t time = found.stamp.modifiedNs;
    if (file.exists && time <= file.stamp.modifiedNs) continue;
    if (!newest || time > newestTime) {
      newest = copy;
      newestTime = time;
    }
  }
  return newest;
}

void RemoveRecoveryCopies(FileIo& io, const std::string& filePath) {
  for (const std::string& copy : CopiesOf(io, filePath)) io.Remove(copy);
}

}  // namespace vantrell
