#pragma once
#include <optional>
#include <string>
#include <vector>

#include "system/directory_search.h"
#include "system/file_io.h"
#include "vehicle/vehicle_data.h"

namespace vantrell {

// When the terminal goes away (a hang-up, a termination request) nobody can
// be asked whether to save, so unsaved changes are kept in a recovery copy
// beside the file instead of being lost, and the file itself stays as it was
// last saved. The copy of "CAR1.VTL" is "CAR1.VTL.recovered", then
// "CAR1.VTL.recovered-2" and so on: names the file screen never lists and
// nobody can type there, so no copy can ever stand for another vehicle.
// Paths here are as the file system has them (UTF-8).

// The copy's path for a vehicle file's path: number 1 is ".recovered", any
// other ".recovered-N".
std::string RecoveryCopyPath(const std::string& filePath, int number);

// Writes a new copy of the vehicle's own file (ownFilePath, not whatever
// name it shows) when a loaded vehicle has unsaved changes, also for a
// vehicle never saved yet. A copy is created afresh and never replaces any
// file. Returns the copy's path when one was written.
std::optional<std::string> SaveRecoveryCopy(const VehicleData& vehicle, FileIo& io,
                                            DirectorySearch& directories);

// A recovery copy as it was read and judged to be this program's own.
struct RecoveryCopy {
  std::string path;
  std::string bytes;  // a whole vehicle file
};

// The paths of the recovery copies of the file at filePath among names of
// its directory (as the file system spells them); other names are passed
// over.
std::vector<std::string> RecoveryCopiesAmong(const std::string& filePath,
                                             const std::vector<std::string>& names);

// The newest of the file's recovery copies (copyPaths, as
// RecoveryCopiesAmong finds them), when it is newer than the file at
// filePath (any copy when there is no file). Anybody who may write in the
// directory can put a file there under a copy's name, so only what this
// program itself could have written counts as a copy: a regular file (not
// reached through a symbolic link) of the user's own, that nobody else may
// read or write, holding a vehicle file. Anything else under such a name is
// passed over without a word. The bytes are those of the very file judged,
// so that nothing can be swapped in between the look and the load.
std::optional<RecoveryCopy> NewestRecoveryCopy(FileIo& io, const std::string& filePath,
                                               const std::vector<std::string>& copyPaths);

// Removes every recovery copy of the file; done once a save of it succeeded.
void RemoveRecoveryCopies(FileIo& io, const std::string& filePath);

}  // namespace vantrell
