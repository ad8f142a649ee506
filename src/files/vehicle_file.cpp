/*
 * Saves and loads vehicle files, and keeps track of which file on disk the vehicle in memory
 * belongs to. A save finds the file's real spelling, replaces its contents and takes the new stamp
 * from that result; a load reads and decodes the bytes, then looks the file up to remember it. The
 * remembered path and stamp live in VehicleData, where a later check can compare them with the
 * disk. Progress and failures are shown in message boxes.
 */
#include "files/vehicle_file.h"

#include "files/file_lookup.h"
#include "platform/cp437.h"
#include "platform/io_result.h"
#include "platform/file_stamp.h"
#include "platform/replace_file.h"
#include "platform/whole_file.h"
#include "ui/message_box.h"

namespace vantrell {

// Nothing is put between directory and name, so a dataDirectory that is not empty must end with
// its separator. The result is in code page 437 and needs FileSystemPath before it goes to FileIo.
std::string VehicleFilePath(const VehicleData& vehicle) {
  return vehicle.dataDirectory + vehicle.fileName + ".VTL";
}

std::string FileSystemPath(const std::string& cp437Path) { return Cp437ToUtf8(cp437Path); }

Replacement WriteVehicleFile(FileIo& io, const std::string& fileSystemPath, const VehicleData& vehicle) {
  return ReplaceFile(io, fileSystemPath, EncodeVehicleFile(vehicle));
}

VehicleFileRead ReadVehicleFile(FileIo& io, const std::string& fileSystemPath, VehicleData& vehicle) {
  VehicleFileRead read;
  std::string bytes;
  // The file is read once, whole, and both its text header and its binary
  // part are taken from those bytes.
  read.ioResult = ReadRegularFile(io, fileSystemPath, kMaxVehicleFileSize, bytes);
  // Damage is judged only when the bytes were read, so an I/O error is not also reported as a
  // damaged file.
  if (read.ioResult == IO_OK) read.damaged = !DecodeVehicleFile(bytes, vehicle);
  return read;
}

std::string VehicleFileSystemPath(const VehicleData& vehicle, DirectorySearch& directories) {
  const std::string path = VehicleFilePath(vehicle);
  // When no existing file matches, the typed spelling is used and names the new file.
  return FileSystemPath(FindExistingFile(directories, path).value_or(path));
}

void RememberKnownFile(VehicleData& vehicle, const std::string& fileSystemPath, FileIo& io) {
  // Cleared first, so that a failure below leaves no known file instead of the previous one's path
  // and stamp.
  vehicle.knownFilePath.clear();
  vehicle.knownFileStamp = FileStamp{};
  std::string target;
  ExistingFile file;
  if (io.ResolveLinks(fileSystemPath, target) != IO_OK || io.Inspect(target, file) != IO_OK ||
      !file.exists) {
    return;
  }
  // The path is kept with its links resolved, so KnownFileStampNow recognizes the same file when
  // it is reached through a link.
  vehicle.knownFilePath = target;
  vehicle.knownFileStamp = file.stamp;
}

std::optional<FileStamp> KnownFileStampNow(const VehicleData& vehicle, const std::string& path,
                                           FileIo& io) {
  std::string target;
  ExistingFile file;
  // The tests run in order: Inspect needs the target that ResolveLinks fills in. No stamp is
  // returned for a different file or a missing one; comparing the stamp with knownFileStamp is
  // left to the caller.
  if (vehicle.knownFilePath.empty() || io.ResolveLinks(path, target) != IO_OK ||
      target != vehicle.knownFilePath || io.Inspect(target, file) != IO_OK || !file.exists) {
    return std::nullopt;
  }
  return file.stamp;
}

bool SaveVehicleFile(Console& console, VehicleData& vehicle, FileIo& io, DirectorySearch& directories) {
  const std::uint8_t attr = console.scheme.attrMessage;
  MessageBox(console, "Saving File: " + vehicle.fileName, "", MessageMode::PleaseWait, attr);
  // Saving over "CAR.vtl" under the typed name CAR replaces that file rather
  // than putting a second one beside it.
  const Replacement saved = WriteVehicleFile(io, VehicleFileSystemPath(vehicle, directories), vehicle);
  // The file is closed by now; only one box may be open at a time.
  MessageBox(console, "", "", MessageMode::Close, attr);
  // The flag is cleared only on success. After a failure the vehicle still counts as modified, so
  // SaveRecoveryCopy would still keep its changes.
  if (saved.result == IO_OK) {
    vehicle.fileModified = false;
    vehicle.knownFilePath = saved.target;
    vehicle.knownFileStamp = saved.written;
    return true;
  }
  // Only when even the old bytes could not be put back: then the user must
  // learn where they are.
  const std::string kept =
      saved.keptBackup.empty()
          ? std::string()
          : "The old file is kept in " + Utf8ToCp437(saved.keptBackup).value_or(saved.keptBackup);
  if (saved.result == IO_DISK_FULL) {
    MessageBox(console, "There is not enough room to save the file on the specified disk.",
               "Please try saving this file on another drive or diskette.", kept,
               MessageMode::Acknowledge, attr);
  } else {
    MessageBox(console, "An error occurred while accessing the disk drive.",
               "Please check the disk drive and try saving again.", kept, MessageMode::Acknowledge,
               attr);
  }
  return false;
}

void LoadVehicleFile(Console& console, VehicleData& vehicle, const std::string& path,
                     FileIo& io) {
  LoadVehicleFileAt(console, vehicle, FileSystemPath(path), io);
  // Remembered only after a successful load; a failed one leaves the known file fields as they
  // were.
  if (vehicle.fileLoaded) RememberKnownFile(vehicle, FileSystemPath(path), io);
}

void LoadVehicleFileAt(Console& console, VehicleData& vehicle, const std::string& fileSystemPath,
                       FileIo& io) {
  // Cleared before reading, so a failed load leaves the vehicle marked as not loaded. The known
  // file fields are not touched here; LoadVehicleFile sets them.
  vehicle.fileLoaded = false;
  if (ReadVehicleFile(io, fileSystemPath, vehicle).Loaded()) {
    vehicle.fileLoaded = true;
    vehicle.fileModified = false;
    return;
  }
  const std::uint8_t attr = console.scheme.attrMessage;
  // Closes a box that may still be open before the error is shown, since only one may be open at a
  // time.
  MessageBox(console, "", "", MessageMode::Close, attr);
  MessageBox(console, "An error occurred while loading this file", "", MessageMode::Acknowledge,
             attr);
}

}  // namespace vantrell
