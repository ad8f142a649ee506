#include "files/vehicle_file_boxes.h"

#include "system/cp437.h"
#include "system/io_result.h"
#include "ui/message_box.h"

namespace vantrell {

bool SaveVehicleFile(Console& console, VehicleData& vehicle, FileIo& io, const std::string& fileSystemPath) {
  const std::uint8_t attr = console.scheme.attrMessage;
  MessageBox(console, "Saving File: " + vehicle.fileName, "", MessageMode::PleaseWait, attr);
  const Replacement saved = WriteVehicleFile(io, fileSystemPath, vehicle);
  // The file is closed by now; only one box may be open at a time.
  MessageBox(console, "", "", MessageMode::Close, attr);
  if (saved.result == IO_OK) {
    vehicle.fileModified = false;
    vehicle.knownFilePath = saved.target;
    vehicle.knownFileStamp = saved.written;
    vehicle.ownFilePath = VehicleFilePath(vehicle);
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
               "Please try saving this file on another drive or diskette.", kept, MessageMode::Acknowledge,
               attr);
  } else {
    MessageBox(console, "An error occurred while accessing the disk drive.",
               "Please check the disk drive and try saving again.", kept, MessageMode::Acknowledge, attr);
  }
  return false;
}

namespace {

// Sets fileLoaded after a read; on failure closes the caller's please-wait
// box and shows the load error, which names a unit the file's units are
// unknown for.
void EndLoad(Console& console, VehicleData& vehicle, bool loaded, const std::optional<std::string>& unknownUnit) {
  vehicle.fileLoaded = loaded;
  if (loaded) {
    vehicle.fileModified = false;
    return;
  }
  const std::uint8_t attr = console.scheme.attrMessage;
  MessageBox(console, "", "", MessageMode::Close, attr);
  const std::string why = unknownUnit ? Utf8ToCp437WithStandIns(UnknownUnitText(*unknownUnit)) : "";
  MessageBox(console, "An error occurred while loading this file", why, MessageMode::Acknowledge, attr);
}

}  // namespace

void LoadVehicleFile(Console& console, VehicleData& vehicle, const std::string& path, FileIo& io) {
  vehicle.fileLoaded = false;
  const VehicleFileRead read = ReadVehicleFile(io, FileSystemPath(path), vehicle);
  EndLoad(console, vehicle, read.Loaded(), read.unknownUnit);
  if (!vehicle.fileLoaded) return;
  RememberKnownFile(vehicle, FileSystemPath(path), io);
  vehicle.ownFilePath = path;
}

void LoadRecoveredVehicle(Console& console, VehicleData& vehicle, std::string_view bytes) {
  vehicle.fileLoaded = false;
  const VehicleDecoding decoding = DecodeVehicleFile(bytes, vehicle);
  EndLoad(console, vehicle, decoding.loaded, decoding.unknownUnit);
}

}  // namespace vantrell
