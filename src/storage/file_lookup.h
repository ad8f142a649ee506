#pragma once
#include <optional>
#include <string>
#include <vector>

#include "system/directory_search.h"

namespace vantrell {

// The existing file that a typed path (code page 437) stands for. Unix names
// are case-sensitive while the names typed here are short DOS-style names,
// so: the path itself when it exists; else a file of the same name whose
// extension differs only in letter case; else the one file whose whole name
// differs only in letter case, when there is exactly one. nullopt when none
// (or, for the last rule, more than one) matches.
std::optional<std::string> FindExistingFile(DirectorySearch& directories, const std::string& path);

// True when the path stands for an existing file by the rule above. A file
// that cannot be read still exists: saving would replace it.
bool FileExists(DirectorySearch& directories, const std::string& path);

// The entries of a typed path's directory whose names start with its file
// name, ASCII letter case ignored: the file it stands for in any spelling,
// and whatever is kept beside such a file under its name (its recovery
// copies), so that one read of the directory answers all that is asked
// about the name.
struct EntriesOfName {
  bool read = false;  // false when the directory could not be read
  std::vector<DirectoryEntry> entries;
};
EntriesOfName ListEntriesOfName(DirectorySearch& directories, const std::string& path);

// FindExistingFile among the entries of the path's name, read before.
std::optional<std::string> FindExistingFile(const EntriesOfName& listing, const std::string& path);

// The file name part of a path (after the last '/').
std::string BaseName(const std::string& path);

}  // namespace vantrell
