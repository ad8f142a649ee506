/*
 * Keeps unsaved changes in numbered copies beside a vehicle's file, and finds or removes them
 * later. Saving takes the first free number and never overwrites. Looking for the newest copy
 * decodes each candidate and compares its time with that of the file itself.
 */
#include "storage/recovery_copy.h"

#include <memory>
#include <vector>

#include "storage/file_lookup.h"
#include "storage/vehicle_file.h"
#include "storage/vehicle_file_format.h"
#include "storage/vehicle_file_header.h"
#include "system/io_result.h"
#include "system/whole_file.h"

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
  // For the base "van.dat", "van.dat.recovered-2" loses the base, then the suffix, then '-', and
  // "2" is all digits. A '-' with nothing after it is refused.
  if (!name.starts_with(base)) return false;
  name.remove_prefix(base.size());
  if (!name.starts_with(kSuffix)) return false;
  name.remove_prefix(kSuffix.size());
  if (name.empty()) return true;
  if (name.front() != '-' || name.size() < 2) return false;
  name.remove_prefix(1);
  return name.find_first_not_of("0123456789") == std::string_view::npos;
}

// A directory that cannot be listed counts as one without copies.
std::vector<std::string> CopiesOf(FileIo& io, const std::string& filePath) {
  const std::string directory = DirectoryPart(filePath);
  std::vector<std::string> names;
  if (io.ListNames(directory.empty() ? "." : directory, names) != IO_OK) return {};
  return RecoveryCopiesAmong(filePath, names);
}

// Read and write permission for the group and for others.
constexpr unsigned kOthersMayReadOrWrite = 0066;

// The copy at path when it is one this program wrote (see NewestRecoveryCopy).
std::optional<RecoveryCopy> ReadOwnCopy(FileIo& io, const std::string& path, VehicleData& scratch,
                                        std::int64_t& modifiedNs) {
  RecoveryCopy copy{path, {}};
  ExistingFile file;
  if (ReadRegularEntry(io, path, kMaxVehicleFileSize, copy.bytes, file) != IO_OK) return std::nullopt;
  // WriteCopy creates files with mode 0600, which shares no bit with 0066. A file of mode 0644
  // leaves 0044 and is passed over.
  if (file.owner != io.UserId() || (file.permissions & kOthersMayReadOrWrite) != 0) return std::nullopt;
  if (!HasVehicleSignature(ReadHeaderLines(copy.bytes))) return std::nullopt;
  if (!DecodeVehicleFile(copy.bytes, scratch).loaded) return std::nullopt;
  modifiedNs = file.stamp.modifiedNs;
  return copy;
}

// Returns the first error met. IO_FILE_EXISTS from CreateNew leaves before the Remove below, so a
// copy already there is not deleted.
int WriteCopy(FileIo& io, const std::string& path, const std::string& bytes) {
  int fd = -1;
  if (const int result = io.CreateNew(path, 0600, fd); result != IO_OK) return result;
  OpenFile file(io, fd);
  int result = io.Write(file.fd(), bytes);
  // Sync and Close can report a failure that Write did not, so the copy counts as made only when
  // all three succeed.
  if (result == IO_OK) result = io.Sync(file.fd());
  const int closed = file.Close();
  if (result == IO_OK) result = closed;
  // A partly written copy would hold its number and be found by a later search.
  if (result != IO_OK) io.Remove(path);
  return result;
}

}  // namespace

// The first copy has no number: 1 gives "van.dat.recovered", 2 gives "van.dat.recovered-2".
// IsCopyName must accept what is built here.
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
  // Without a loaded file, changes to it and a path of its own there is nothing to keep.
  if (!vehicle.fileLoaded || !vehicle.fileModified || vehicle.ownFilePath.empty()) return std::nullopt;
  const std::string& cp437Path = vehicle.ownFilePath;
  // The copy is named after the file as the directory spells it, since later searches compare
  // names with case. With no such file the path serves as it stands.
  const std::string filePath = FileSystemPath(FindExistingFile(directories, cp437Path).value_or(cp437Path));
  const std::string bytes = EncodeVehicleFile(vehicle);
  for (int number = 1; number <= kMaxCopies; ++number) {
    const std::string path = RecoveryCopyPath(filePath, number);
    const int result = WriteCopy(io, path, bytes);
    if (result == IO_OK) return path;
    // Only a number already taken leads on to the next; another error would most likely meet each
    // further name too.
    if (result != IO_FILE_EXISTS) return std::nullopt;
  }
  return std::nullopt;
}

std::vector<std::string> RecoveryCopiesAmong(const std::string& filePath,
                                             const std::vector<std::string>& names) {
  const std::string directory = DirectoryPart(filePath);
  const std::string base = filePath.substr(directory.size());
  std::vector<std::string> copies;
  for (const std::string& name : names) {
    if (IsCopyName(name, base)) copies.push_back(directory + name);
  }
  return copies;
}

std::optional<RecoveryCopy> NewestRecoveryCopy(FileIo& io, const std::string& filePath,
                                               const std::vector<std::string>& copyPaths) {
  ExistingFile file;
  // A file that does not exist is no failure here: file.exists is then false and a copy of any age
  // qualifies.
  if (io.Inspect(filePath, file) != IO_OK) return std::nullopt;
  std::optional<RecoveryCopy> newest;
  std::int64_t newestTime = 0;
  // Decoding needs a whole vehicle to decode into; it is large, so it lives
  // on the heap.
  const auto scratch = std::make_unique<VehicleData>();
  for (const std::string& path : copyPaths) {
    std::int64_t time = 0;
    std::optional<RecoveryCopy> copy = ReadOwnCopy(io, path, *scratch, time);
    // A copy as old as the file is skipped as well, since only a later one can hold changes the
    // file lacks.
    if (!copy || (file.exists && time <= file.stamp.modifiedNs)) continue;
    // Of two copies with the same time, the one listed first stays.
    if (!newest || time > newestTime) {
      newest = std::move(copy);
      newestTime = time;
    }
  }
  return newest;
}

void RemoveRecoveryCopies(FileIo& io, const std::string& filePath) {
  // Copies are matched by name and removed whatever their number, so no older one is left to be
  // offered after the newest is gone.
  for (const std::string& copy : CopiesOf(io, filePath)) io.Remove(copy);
}

}  // namespace vantrell
