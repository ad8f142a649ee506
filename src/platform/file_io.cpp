#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <random>

#include "platform/io_result.h"

namespace vantrell {

namespace {

// Must run straight after the failing call, because a later one such as close may overwrite errno.
int LastResult() { return IoResultFromErrno(errno); }

// ".NAME.VTL.k3x9qa.tmp": hidden, and not ending in the vehicle extension,
// so a file left by a crash is never listed as a vehicle file.
std::string TemporaryName(const std::string& target, std::mt19937& random) {
  static constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
  const auto slash = target.rfind('/');
  const std::string directory = slash == std::string::npos ? "" : target.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  std::string suffix;
  std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
  for (int i = 0; i < 6; ++i) suffix += kLetters[pick(random)];
  return directory + "." + base + "." + suffix + ".tmp";
}

}  // namespace

int PosixFileIo::OpenForReading(const std::string& path, int& fd) {
  fd = -1;
  // O_NONBLOCK so that a FIFO in place of a file cannot hang the open; the
  // check below then refuses it.
  int opened;
  do {
    opened = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  } while (opened < 0 && errno == EINTR);
  if (opened < 0) return LastResult();
  struct stat status {};
  // The open descriptor is examined, not the path, so the file checked is the one that will be
  // read even if the name is replaced meanwhile.
  if (::fstat(opened, &status) != 0) {
    const int result = LastResult();
    ::close(opened);
    return result;
  }
  if (!S_ISREG(status.st_mode)) {
    ::close(opened);
    return IO_ACCESS_DENIED;
  }
  const int flags = ::fcntl(opened, F_GETFL);
  if (flags >= 0) ::fcntl(opened, F_SETFL, flags & ~O_NONBLOCK);
  // Assigned only after the checks pass, so a failed call leaves -1 and nothing for the caller to
  // close.
  fd = opened;
  return IO_OK;
}

// May return fewer bytes than asked for without being at the end, so a caller wanting the whole
// file repeats it until count is 0.
int PosixFileIo::Read(int fd, std::span<char> buffer, std::size_t& count) {
  count = 0;
  ssize_t got;
  do {
    got = ::read(fd, buffer.data(), buffer.size());
  } while (got < 0 && errno == EINTR);
  if (got < 0) return LastResult();
  count = static_cast<std::size_t>(got);
  return IO_OK;
}

int PosixFileIo::CreateTemporary(const std::string& target, unsigned permissions,
                                 std::string& path, int& fd) {
  fd = -1;
  std::random_device seed;
  std::mt19937 random(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string candidate = TemporaryName(target, random);
    int opened;
    do {
      opened = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC,
                      static_cast<mode_t>(permissions));
    } while (opened < 0 && errno == EINTR);
    if (opened >= 0) {
      path = candidate;
      fd = opened;
      return IO_OK;
    }
    if (errno != EEXIST) return LastResult();
  }
  return IoResultFromErrno(EEXIST);
}

// Sets the bits exactly as given; the umask applies only when a file is created.
int PosixFileIo::SetPermissions(int fd, unsigned permissions) {
  return ::fchmod(fd, static_cast<mode_t>(permissions)) == 0 ? IO_OK : LastResult();
}

int PosixFileIo::Write(int fd, std::string_view bytes) {
  // The system may take only part: if 4 of 10 bytes go out, the remaining 6 are offered next.
  // After a failure, the part already written stays in the file.
  while (!bytes.empty()) {
    const ssize_t put = ::write(fd, bytes.data(), bytes.size());
    if (put < 0) {
      if (errno == EINTR) continue;
      return LastResult();
    }
    // A write that takes nothing and reports nothing means no room is left.
    if (put == 0) return IO_DISK_FULL;
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
  return IO_OK;
}

int PosixFileIo::Sync(int fd) {
  int result;
  do {
    result = ::fsync(fd);
  } while (result != 0 && errno == EINTR);
  return result == 0 ? IO_OK : LastResult();
}

int PosixFileIo::Close(int fd) {
  // Not retried on EINTR: the descriptor is gone either way.
  return ::close(fd) == 0 || errno == EINTR ? IO_OK : LastResult();
}

// For the new contents to survive a crash, Sync the file before this and SyncDirectory after it.
int PosixFileIo::Rename(const std::string& from, const std::string& to) {
  return ::rename(from.c_str(), to.c_str()) == 0 ? IO_OK : LastResult();
}

int PosixFileIo::SyncDirectory(const std::string& directory) {
  // An empty directory is what DirectoryPart gives for a bare file name, and means the current
  // one.
  const std::string path = directory.empty() ? "." : directory;
  int flags = O_RDONLY | O_CLOEXEC;
#ifdef O_DIRECTORY
  flags |= O_DIRECTORY;
#endif
  const int fd = ::open(path.c_str(), flags);
  if (fd < 0) return LastResult();
  const int result = Sync(fd);
  ::close(fd);
  return result;
}

// Removes the name itself, so a symbolic link goes and its target stays.
int PosixFileIo::Remove(const std::string& path) {
  return ::unlink(path.c_str()) == 0 ? IO_OK : LastResult();
}

int PosixFileIo::Inspect(const std::string& path, ExistingFile& file) {
  file = ExistingFile{};
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) {
    if (errno == ENOENT) return IO_OK;
    return LastResult();
  }
  file.exists = true;
  file.permissions = static_cast<unsigned>(status.st_mode) & 07777u;
  // Only a refusal by the file's permissions counts here; a read-only file
  // system shows up when the new file is created.
  file.writable = ::access(path.c_str(), W_OK) == 0 || errno != EACCES;
  return IO_OK;
}

}  // namespace vantrell
