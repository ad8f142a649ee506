#include "files/vehicle_file.h"

#include "files/file_lookup.h"
#include "platform/cp437.h"
#include "platform/io_result.h"
#include "platform/replace_file.h"
#include "platform/whole_file.h"
#include "ui/message_box.h"

namespace vantrell {

std::string VehicleFilePath(const VehicleData& vehicle) {
  return vehicle.dataDirectory + vehicle.fileName + ".VTL";
}

std::string FileSystemPath(const std::string& cp437Path) { return Cp437ToUtf8(cp437Path); }

int WriteVehicleFile(FileIo& io, const std::string& fileSystemPath, const VehicleData& vehicle) {
  return ReplaceFile(io, fileSystemPath, EncodeVehicleFile(vehicle));
}

VehicleFileRead ReadVehicleFile(FileIo& io, const std::string& fileSystemPath, VehicleData& vehicle) {
  VehicleFileRead read;
  std::string bytes;
  // The file is read once, whole, and both its text header and its binary
  // part are taken from those bytes.
  read.ioResult = ReadRegularFile(io, fileSystemPath, kMaxVehicleFileSize, bytes);
  if (read.ioResult == IO_OK) read.damaged = !DecodeVehicleFile(bytes, vehicle);
  return read;
}

void SaveVehicleFile(Console& console, VehicleData& vehicle) {
  PosixFileIo io;
  SaveVehicleFile(console, vehicle, io);
}

void SaveVehicleFile(Console& console, VehicleData& vehicle, FileIo& io) {
  const std::uint8_t attr = console.scheme.attrMessage;
  MessageBox(console, "Saving File: " + vehicle.fileName, "", MessageMode::PleaseWait, attr);
  // Saving over "CAR.vtl" under the typed name CAR replaces that file rather
  // than putting a second one beside it.
  const std::string path = VehicleFilePath(vehicle);
  const int result = WriteVehicleFile(io, FileSystemPath(FindExistingFile(path).value_or(path)), vehicle);
  // The file is closed by now; only one box may be open at a time.
  MessageBox(console, "", "", MessageMode::Close, attr);
  if (result == IO_OK) {
    vehicle.fileModified = false;
  } else if (result == IO_DISK_FULL) {
    MessageBox(console, "There is not enough room to save the file on the specified disk.",
               "Please try saving this file on another drive or diskette.",
               MessageMode::Acknowledge, attr);
  } else {
    MessageBox(console, "An error occurred while accessing the disk drive.",
               "Please check the disk drive and try saving again.", MessageMode::Acknowledge,
               attr);
  }
}

void LoadVehicleFile(Console& console, VehicleData& vehicle, const std::string& path) {
  PosixFileIo io;
  LoadVehicleFile(console, vehicle, path, io);
}

void LoadVehicleFile(Console& console, VehicleData& vehicle, const std::string& path,
                     FileIo& io) {
  vehicle.fileLoaded = false;
  if (ReadVehicleFile(io, FileSystemPath(path), vehicle).Loaded()) {
    vehicle.fileLoaded = true;
    vehicle.fileModified = false;
    return;
  }
  const std::uint8_t attr = console.scheme.attrMessage;
  MessageBox(console, "", "", MessageMode::Close, attr);
  MessageBox(console, "An error occurred while loading this file", "", MessageMode::Acknowledge,
             attr);
}

}  // namespace vantrell
