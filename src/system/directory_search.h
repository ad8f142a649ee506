#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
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

// What the directory itself says an entry is. Many file systems say it for
// free; where one does not, or the entry is a link, only a look at the entry
// (StatFile) can tell.
enum class EntryKind { RegularFile, NotAFile, Unknown };

// Which entries a listing keeps: those whose names start with prefix and
// end in ending, ASCII letter case ignored; an empty prefix or ending keeps
// every name.
struct NameFilter {
  std::string_view prefix;
  std::string_view ending;
};

// One entry of a directory. The name is in code page 437; a name the file
// system holds in bytes that are not UTF-8 of code page 437 glyphs is never
// reported, since the program could not show it or open it again.
struct DirectoryEntry {
  std::string name;
  EntryKind kind = EntryKind::Unknown;
};

// A modification time (nanoseconds since the epoch, as FileStamp holds it)
// in local time.
LocalTimeStamp LocalTimeOf(std::int64_t modifiedNs);

// What a look at a file (following links, never opening it) tells. A file's
// time comes with opening it (FileStamp), which a listed file needs anyway.
struct FileStatus {
  bool regularFile = false;
};

// The directory calls of the operating system. Everything above the
// platform reaches them through this interface, made once by main.
class DirectorySearch {
 public:
  virtual ~DirectorySearch() = default;

  // Lists the entries of a directory (a code page 437 path; "." and ".." are
  // left out) that the filter keeps, in no particular order. The directory is
  // read once and no entry is looked at or opened, so a directory of many
  // other files costs no more than reading it. Returns false when the
  // directory cannot be opened or read; entries then holds what was read
  // before the failure.
  virtual bool ListDirectory(const std::string& directory, const NameFilter& filter,
                             std::vector<DirectoryEntry>& entries) = 0;

  // True when the directory can be opened and its listing started: the first
  // block of entries is read, not the whole directory.
  virtual bool DirectoryCanBeListed(const std::string& directory) = 0;

  // True when the path names an entry of any kind (a file that cannot be read,
  // a dangling link or a device still count), looked up without opening it.
  virtual bool PathHasEntry(const std::string& path) = 0;

  // Looks at the entry a code page 437 path names; nullopt when there is none
  // or it cannot be looked at.
  virtual std::optional<FileStatus> StatFile(const std::string& path) = 0;
};

// The real calls (POSIX).
class SystemDirectorySearch final : public DirectorySearch {
 public:
  bool ListDirectory(const std::string& directory, const NameFilter& filter,
                     std::vector<DirectoryEntry>& entries) override;
  bool DirectoryCanBeListed(const std::string& directory) override;
  bool PathHasEntry(const std::string& path) override;
  std::optional<FileStatus> StatFile(const std::string& path) override;
};

}  // namespace vantrell
