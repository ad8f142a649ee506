#include "system/directory_search.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <ctime>
#include <memory>

#include "system/cp437.h"

namespace vantrell {

namespace {

struct DirCloser {
  void operator()(DIR* dir) const { closedir(dir); }
};
using DirHandle = std::unique_ptr<DIR, DirCloser>;

DirHandle OpenDirectory(const std::string& directory) {
  return DirHandle(opendir(Cp437ToUtf8(directory).c_str()));
}

bool IsDotEntry(const char* name) {
  return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

constexpr char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (UpperAscii(a[i]) != UpperAscii(b[i])) return false;
  }
  return true;
}

// The code page maps ASCII to itself and every other character to bytes of
// 0x80 and above, so a prefix and an ending compared on the UTF-8 name,
// ASCII case ignored, are the same test as on the code page 437 name.
bool Kept(std::string_view name, std::string_view prefix, std::string_view ending) {
  return name.size() >= prefix.size() && name.size() >= ending.size() &&
         SameIgnoringAsciiCase(name.substr(0, prefix.size()), prefix) &&
         SameIgnoringAsciiCase(name.substr(name.size() - ending.size()), ending);
}

EntryKind KindOf(const dirent& found) {
#ifdef _DIRENT_HAVE_D_TYPE
  switch (found.d_type) {
    case DT_REG: return EntryKind::RegularFile;
    case DT_UNKNOWN:
    case DT_LNK: return EntryKind::Unknown;  // a link to a vehicle file is a vehicle file
    default: return EntryKind::NotAFile;
  }
#else
  static_cast<void>(found);
  return EntryKind::Unknown;
#endif
}

}  // namespace

LocalTimeStamp LocalTimeOf(std::int64_t modifiedNs) {
  // Floor division: a time before 1970 still falls in its own second.
  std::int64_t seconds = modifiedNs / 1'000'000'000;
  if (modifiedNs % 1'000'000'000 < 0) --seconds;
  const auto time = static_cast<std::time_t>(seconds);
  std::tm local{};
  if (localtime_r(&time, &local) == nullptr) return LocalTimeStamp{};
  return LocalTimeStamp{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                        local.tm_hour,        local.tm_min,     local.tm_wday};
}

bool SystemDirectorySearch::ListDirectory(const std::string& directory, const NameFilter& filter,
                                          std::vector<DirectoryEntry>& entries) {
  const DirHandle dir = OpenDirectory(directory);
  if (!dir) return false;
  const std::string prefix = Cp437ToUtf8(filter.prefix);
  const std::string ending = Cp437ToUtf8(filter.ending);
  for (;;) {
    errno = 0;
    const dirent* found = readdir(dir.get());
    if (found == nullptr) return errno == 0;
    if (IsDotEntry(found->d_name) || !Kept(found->d_name, prefix, ending)) continue;
    std::optional<std::string> name = Utf8ToCp437(found->d_name);
    if (!name) continue;
    entries.push_back(DirectoryEntry{std::move(*name), KindOf(*found)});
  }
}

bool SystemDirectorySearch::DirectoryCanBeListed(const std::string& directory) {
  const DirHandle dir = OpenDirectory(directory);
  if (!dir) return false;
  // The first read gives an entry, ends the listing or fails; what comes
  // after it cannot make a directory that started listing unlistable.
  errno = 0;
  return readdir(dir.get()) != nullptr || errno == 0;
}

bool SystemDirectorySearch::PathHasEntry(const std::string& path) {
  struct stat status {};
  return lstat(Cp437ToUtf8(path).c_str(), &status) == 0;
}

std::optional<FileStatus> SystemDirectorySearch::StatFile(const std::string& path) {
  // stat, not lstat: a link to a vehicle file is a vehicle file. Looking at
  // an entry never opens it, so a FIFO or a device cannot block here.
  struct stat status {};
  if (stat(Cp437ToUtf8(path).c_str(), &status) != 0) return std::nullopt;
  return FileStatus{S_ISREG(status.st_mode)};
}

}  // namespace vantrell
