#pragma once
// Shared pieces of the vehicle file tests: a scratch directory, vehicles
// with data in chosen months, and a file layer whose steps can be made to
// fail.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "screen/screen.h"
#include "support/scratch_directory.h"
#include "system/file_io.h"
#include "system/io_result.h"
#include "vehicle/recompute.h"
#include "vehicle/vehicle_data.h"

namespace vantrell::test_support {

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Where the fields of a vehicle file stand, written out here rather than
// taken from the writer, so the files are checked against the format itself.
inline constexpr std::size_t kPurchasePriceOffset = 128;
inline constexpr std::size_t kPurchaseDateOffset = 132;
inline constexpr std::size_t kPurchaseOdometerOffset = 134;
inline constexpr std::size_t kCategoryOffset = 138;
inline constexpr std::size_t kMonthCountOffset = 458;
inline constexpr std::size_t kRunCountOffset = 460;
inline constexpr std::size_t kFirstRunOffset = 462;

// Little-endian numbers at an offset of a file's bytes.
inline int Int16At(const std::string& bytes, std::size_t offset) {
  const auto low = static_cast<std::uint8_t>(bytes.at(offset));
  const auto high = static_cast<std::uint8_t>(bytes.at(offset + 1));
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
}

inline std::int32_t Int32At(const std::string& bytes, std::size_t offset) {
  std::uint32_t bits = 0;
  for (std::size_t i = 4; i-- > 0;) bits = (bits << 8) | static_cast<std::uint8_t>(bytes.at(offset + i));
  return static_cast<std::int32_t>(bits);
}

inline void SetInt16At(std::string& bytes, std::size_t offset, int value) {
  const auto bits = static_cast<std::uint16_t>(value);
  bytes.at(offset) = static_cast<char>(bits & 0xFF);
  bytes.at(offset + 1) = static_cast<char>(bits >> 8);
}

// A vehicle just reset for a new file. VehicleData is large, so it lives on
// the heap.
inline std::unique_ptr<VehicleData> NewVehicle() {
  auto vehicle = std::make_unique<VehicleData>();
  vehicle->currentMonth = 200;
  InitNewVehicle(*vehicle);
  return vehicle;
}

// Gives month m data whose every value tells the month and the position
// apart (odometer 1000 m + 0, gallons 1000 m + 5, ...), so a month stored in
// the wrong place or with its values shifted is seen.
inline void FillMonth(VehicleData& vehicle, int m) {
  MonthRecord& record = vehicle.months[static_cast<std::size_t>(m)];
  for (int p = 0; p < MonthRecord::kValueCount; ++p) record.Value(p) = 1000 * m + p + 1;
}

inline std::unique_ptr<VehicleData> VehicleWithMonths(const std::vector<int>& months) {
  auto vehicle = NewVehicle();
  for (int m : months) FillMonth(*vehicle, m);
  vehicle->purchasePrice = 1234567;
  vehicle->purchaseDate = 11;
  vehicle->purchaseOdometer = 52;
  vehicle->description = "Red wagon";
  vehicle->categoryNames[19].Set("Ferry tolls");
  return vehicle;
}

// The steps of the file layer that FaultyFileIo can make fail.
enum class IoStep {
  None,
  OpenForReading,
  Read,
  CreateTemporary,
  SetPermissions,
  Write,
  Sync,
  Close,
  Rename,
  SyncDirectory,
  Inspect,
  CreateNew,
  OpenForWriting,
  Truncate,
  ChangeOwner,
  ResolveLinks,
  ListNames,
  MakeDirectories,
};

// The real file layer, except that one chosen step fails with an errno
// value (a Write first puts bytesBeforeFailure bytes), from its
// failAtOccurrence-th run on (failing only that once when failOnce). It notes
// the steps in the order they ran and can keep a copy of the screen as it
// was when the first file was created. It can also report another owner and
// group for every file it inspects or opens without following links, and
// answer ChangeOwner as a system that allows it (noting the call) or refuses
// it, so that files of other users can be played through under any user id.
class FaultyFileIo final : public FileIo {
 public:
  IoStep failAt = IoStep::None;
  int error = EIO;
  std::size_t bytesBeforeFailure = 0;
  int failAtOccurrence = 1;
  bool failOnce = false;
  std::vector<IoStep> steps;
  // When set, every file opened for reading reports this size, as a file
  // that has grown or shrunk since would.
  std::optional<std::int64_t> reportedSize;
  std::optional<unsigned> reportedOwner;
  std::optional<unsigned> reportedGroup;
  // When set, only the file at this path is reported so.
  std::string ownershipReportedFor;
  // When set, ChangeOwner does not reach the system: 0 allows it, an errno
  // value refuses it.
  std::optional<int> changeOwnerAnswer;
  struct OwnerChange {
    unsigned owner;
    unsigned group;
  };
  std::vector<OwnerChange> ownerChanges;
  // A directory (ending in '/') that takes no new file, as a read-only one
  // does for anyone but root: creating in it is refused with EACCES.
  std::string refuseCreatingIn;
  // Every file created, in order.
  std::vector<std::string> created;
  const Screen* watchedScreen = nullptr;
  std::optional<Screen> screenWhileWriting;

  int OpenForReading(const std::string& path, int& fd, FileStamp& stamp) override {
    if (Fails(IoStep::OpenForReading)) return Failure();
    const int result = real_.OpenForReading(path, fd, stamp);
    if (reportedSize) stamp.size = *reportedSize;
    return result;
  }
  int Read(int fd, std::span<char> buffer, std::size_t& count) override {
    if (Fails(IoStep::Read)) return Failure();
    return real_.Read(fd, buffer, count);
  }
  int OpenEntryForReading(const std::string& path, int& fd, ExistingFile& file) override {
    if (Fails(IoStep::OpenForReading)) return Failure();
    const int result = real_.OpenEntryForReading(path, fd, file);
    ReportOwnership(path, file);
    return result;
  }
  unsigned UserId() override { return real_.UserId(); }
  int CreateTemporary(const std::string& target, std::string_view kind, unsigned permissions,
                      std::string& path, int& fd) override {
    if (watchedScreen != nullptr && !screenWhileWriting) screenWhileWriting = *watchedScreen;
    if (Fails(IoStep::CreateTemporary)) return Failure();
    if (Refused(target)) return IoResultFromErrno(EACCES);
    const int result = real_.CreateTemporary(target, kind, permissions, path, fd);
    if (result == IO_OK) created.push_back(path);
    return result;
  }
  int CreateNew(const std::string& path, unsigned permissions, int& fd) override {
    if (Fails(IoStep::CreateNew)) return Failure();
    if (Refused(path)) return IoResultFromErrno(EACCES);
    const int result = real_.CreateNew(path, permissions, fd);
    if (result == IO_OK) created.push_back(path);
    return result;
  }
  int OpenForWriting(const std::string& path, int& fd) override {
    if (Fails(IoStep::OpenForWriting)) return Failure();
    return real_.OpenForWriting(path, fd);
  }
  int Truncate(int fd, std::int64_t size) override {
    if (Fails(IoStep::Truncate)) return Failure();
    return real_.Truncate(fd, size);
  }
  int ChangeOwner(int fd, unsigned owner, unsigned group) override {
    if (Fails(IoStep::ChangeOwner)) return Failure();
    if (!changeOwnerAnswer) return real_.ChangeOwner(fd, owner, group);
    if (*changeOwnerAnswer != 0) return IoResultFromErrno(*changeOwnerAnswer);
    ownerChanges.push_back({owner, group});
    return IO_OK;
  }
  int ResolveLinks(const std::string& path, std::string& target) override {
    if (Fails(IoStep::ResolveLinks)) return Failure();
    return real_.ResolveLinks(path, target);
  }
  int ListNames(const std::string& directory, std::vector<std::string>& names) override {
    if (Fails(IoStep::ListNames)) return Failure();
    return real_.ListNames(directory, names);
  }
  int MakeDirectories(const std::string& path) override {
    if (Fails(IoStep::MakeDirectories)) return Failure();
    return real_.MakeDirectories(path);
  }
  int SetPermissions(int fd, unsigned permissions) override {
    if (Fails(IoStep::SetPermissions)) return Failure();
    return real_.SetPermissions(fd, permissions);
  }
  int Write(int fd, std::string_view bytes) override {
    if (Fails(IoStep::Write)) {
      real_.Write(fd, bytes.substr(0, bytesBeforeFailure));
      return Failure();
    }
    return real_.Write(fd, bytes);
  }
  int Sync(int fd) override {
    if (Fails(IoStep::Sync)) return Failure();
    return real_.Sync(fd);
  }
  int Close(int fd) override {
    // The descriptor goes in any case, as with the real call.
    const int result = real_.Close(fd);
    if (Fails(IoStep::Close)) return Failure();
    return result;
  }
  int Rename(const std::string& from, const std::string& to) override {
    if (Fails(IoStep::Rename)) return Failure();
    return real_.Rename(from, to);
  }
  int SyncDirectory(const std::string& directory) override {
    if (Fails(IoStep::SyncDirectory)) return Failure();
    return real_.SyncDirectory(directory);
  }
  int Remove(const std::string& path) override { return real_.Remove(path); }
  int Inspect(const std::string& path, ExistingFile& file) override {
    if (Fails(IoStep::Inspect)) return Failure();
    const int result = real_.Inspect(path, file);
    ReportOwnership(path, file);
    return result;
  }

 private:
  bool Fails(IoStep step) {
    steps.push_back(step);
    if (step != failAt) return false;
    const auto runs = std::count(steps.begin(), steps.end(), step);
    return failOnce ? runs == failAtOccurrence : runs >= failAtOccurrence;
  }
  int Failure() const { return IoResultFromErrno(error); }
  void ReportOwnership(const std::string& path, ExistingFile& file) const {
    if (!ownershipReportedFor.empty() && path != ownershipReportedFor) return;
    if (file.exists && reportedOwner) file.owner = *reportedOwner;
    if (file.exists && reportedGroup) file.group = *reportedGroup;
  }
  bool Refused(const std::string& path) const {
    return !refuseCreatingIn.empty() && path.starts_with(refuseCreatingIn) &&
           path.find('/', refuseCreatingIn.size()) == std::string::npos;
  }

  PosixFileIo real_;
};

}  // namespace vantrell::test_support
