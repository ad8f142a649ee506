#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "system/directory_search.h"
#include "system/file_io.h"

namespace vantrell {

inline constexpr std::size_t kMaxListedFiles = 128;

// One vehicle file of the file list.
struct FileEntry {
  std::string name;         // without its extension, at most 8 characters
  std::string description;  // the file's third header line
  LocalTimeStamp modified;
  std::string entryName;  // the directory entry's own name, extension included
};

// Collects the vehicle files of a directory (code page 437, ending in '/'),
// sorted by name with letter case ignored: regular files whose extension is
// ".VTL" in any letter case, whose name the file name field could hold and
// type, and whose first two lines are the vehicle file signature. At most
// limit are kept, the first ones in that order. False when the directory
// cannot be listed; entries is then empty.
bool ScanVehicleFiles(const std::string& directory, FileIo& io, DirectorySearch& directories,
                      std::vector<FileEntry>& entries, std::size_t limit = kMaxListedFiles);

// True when a directory entry's name could be a listed vehicle file: a
// name of 1 to 8 characters the name field takes, then ".VTL" in any case.
bool IsListableVehicleFileName(const std::string& fileName);

}  // namespace vantrell
