/*
 * Turns code page 437 paths into UTF-8 for the POSIX calls and converts the names found back. Both
 * directory walks read to the end through a handle that closes itself on every return.
 */
#include "platform/directory_search.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <ctime>
#include <memory>

#include "platform/cp437.h"

namespace vantrell {

namespace {

struct DirCloser {
  void operator()(DIR* dir) const { closedir(dir); }
};
using DirHandle = std::unique_ptr<DIR, DirCloser>;

DirHandle OpenDirectory(const std::string& directory) {
  return DirHandle(opendir(Cp437ToUtf8(directory).c_str()));
}

LocalTimeStamp ToLocalTime(std::time_t time) {
  std::tm local{};
  if (localtime_r(&time, &local) == nullptr) return LocalTimeStamp{};
  // tm_year counts from 1900 and tm_mon from 0, so 80 and 0 become 1980 and 1.
  return LocalTimeStamp{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                        local.tm_hour,        local.tm_min,     local.tm_wday};
}

bool IsDotEntry(const char* name) {
  return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

}  // namespace

bool ListDirectory(const std::string& directory, std::vector<DirectoryEntry>& entries) {
  const DirHandle dir = OpenDirectory(directory);
  if (!dir) return false;
  const int fd = dirfd(dir.get());
  for (;;) {
    // readdir gives null both at the end and on failure; without this reset, a stale errno would
    // make a complete listing look failed.
    errno = 0;
    const dirent* found = readdir(dir.get());
    if (found == nullptr) return errno == 0;
    if (IsDotEntry(found->d_name)) continue;
    std::optional<std::string> name = Utf8ToCp437(found->d_name);
    if (!name) continue;
    DirectoryEntry entry;
    entry.name = std::move(*name);
    // stat, not lstat: a link to a vehicle file is a vehicle file. Looking
    // at an entry never opens it, so a FIFO or a device cannot block here.
    struct stat status {};
    // When this fails, as for a dangling link, the entry is still listed, with regularFile false
    // and the default stamp.
    if (fstatat(fd, found->d_name, &status, 0) == 0) {
      entry.regularFile = S_ISREG(status.st_mode);
      entry.modified = ToLocalTime(status.st_mtime);
    }
    entries.push_back(std::move(entry));
  }
}

bool DirectoryCanBeListed(const std::string& directory) {
  const DirHandle dir = OpenDirectory(directory);
  if (!dir) return false;
  // A directory may open and still fail while being read, so every entry is walked.
  for (;;) {
    errno = 0;
    if (readdir(dir.get()) == nullptr) return errno == 0;
  }
}

bool PathHasEntry(const std::string& path) {
  struct stat status {};
  return lstat(Cp437ToUtf8(path).c_str(), &status) == 0;
}

}  // namespace vantrell
