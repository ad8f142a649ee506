#pragma once
#include <optional>
#include <string>

#include "platform/file_io.h"
#include "vehicle/vehicle_data.h"

namespace vantrell {

// When the terminal goes away (a hang-up, a termination request) nobody can
// be asked whether to save, so unsaved changes are kept in a copy beside
// the file instead of being lost: "~" and the first seven characters of the
// file's name, so that the copy shows in the file list and loads like any
// vehicle file, while the file itself stays as it was last saved.
std::string RecoveryFileName(const std::string& fileName);

// Writes the copy when a loaded vehicle has unsaved changes. Returns the
// copy's path (code page 437) when one was written, nullopt otherwise.
std::optional<std::string> SaveRecoveryCopy(const VehicleData& vehicle, FileIo& io);

}  // namespace vantrell
