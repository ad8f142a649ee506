#pragma once
#include <string>
#include <vector>

namespace vantrell {

// A file's modification time in local time, as the calendar gives it.
struct LocalTimeStamp {
  int year = 1980;
  int month = 1;    // 1..12
  int day = 1;      // 1..31
  int hour = 0;     // 0..23
  int minute = 0;   // 0..59
  int weekday = 2;  // 0 = Sunday .. 6 = Saturday
};

// One entry of a directory. The name is in code page 437; a name the file
// system holds in bytes that are not UTF-8 of code page 437 glyphs is never
// reported, since the program could not show it or open it again.
struct DirectoryEntry {
  std::string name;
  bool regularFile = false;  // a regular file, or a link to one
  LocalTimeStamp modified;
};

// Lists the entries of a directory (a code page 437 path; "." and ".." are
// left out), in no particular order. Returns false when the directory cannot
// be opened or read; entries then holds what was read before the failure.
bool ListDirectory(const std::string& directory, std::vector<DirectoryEntry>& entries);

// True when the directory can be opened and listed.
bool DirectoryCanBeListed(const std::string& directory);

// True when the path names an entry of any kind (a file that cannot be read,
// a dangling link or a device still count), looked up without opening it.
bool PathHasEntry(const std::string& path);

}  // namespace vantrell
