/*
 * Wraps POSIX file calls, turning the errno of a failed call into a result code and handing data
 * back through reference parameters. Existing files are opened first and then checked through the
 * descriptor, so the check concerns the very file the caller gets, and a descriptor handed out is
 * the caller's to close. The class keeps no state between calls: what links them is the path or
 * descriptor passed on, as when CreateTemporary makes a file beside its target that Write fills,
 * Sync flushes and Rename can put in the target's place.
 */
#include "system/file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <memory>
#include <random>

#include "system/io_result.h"

namespace vantrell {

namespace {

// Reads errno as it stands, so it has to come before any other call that may change it, close
// included.
int LastResult() { return IoResultFromErrno(errno); }

constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
// Names are both made and recognised with this length, so after a change IsTemporaryNameOf no
// longer matches files left behind under the old one.
constexpr std::size_t kTemporaryLetters = 6;

std::string RandomLetters(std::mt19937& random) {
  std::string letters;
  // Both bounds are included: 36 characters give indexes 0 to 35.
  std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
  for (std::size_t i = 0; i < kTemporaryLetters; ++i) letters += kLetters[pick(random)];
  return letters;
}

std::int64_t Nanoseconds(const timespec& time) {
  // Widened before the multiplication, so that a narrow tv_sec cannot overflow; 2 s and 5 ns give
  // 2000000005.
  return static_cast<std::int64_t>(time.tv_sec) * 1000000000 + time.tv_nsec;
}

FileStamp StampOf(const struct stat& status) {
  FileStamp stamp;
  stamp.device = static_cast<std::uint64_t>(status.st_dev);
  stamp.inode = static_cast<std::uint64_t>(status.st_ino);
  stamp.size = static_cast<std::int64_t>(status.st_size);
  stamp.modifiedNs = Nanoseconds(status.st_mtim);
  stamp.changedNs = Nanoseconds(status.st_ctim);
  return stamp;
}

// A signal can interrupt an open without anything being wrong with the file, so that case is tried
// again. Any other failure leaves errno for LastResult. mode matters only together with O_CREAT.
int OpenRetrying(const std::string& path, int flags, mode_t mode = 0) {
  int opened;
  do {
    opened = ::open(path.c_str(), flags, mode);
  } while (opened < 0 && errno == EINTR);
  return opened;
}

// Keeps the slash, so that a name can be appended directly: "a/b.VTL" gives "a/", "/b.VTL" gives
// "/", and a bare name gives an empty string.
std::string DirectoryPart(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Opens a regular file for reading; O_NONBLOCK so that a FIFO in place of a
// file cannot hang the open, which the check then refuses.
int OpenRegularForReading(const std::string& path, int extraFlags, int& fd, struct stat& status) {
  // Stays -1 unless the result is IO_OK, so a caller never holds a descriptor that was closed
  // here.
  fd = -1;
  const int opened = OpenRetrying(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | extraFlags);
  // A link refused by O_NOFOLLOW reads as a loop of links: it is no regular
  // file here.
  if (opened < 0) return errno == ELOOP && (extraFlags & O_NOFOLLOW) != 0 ? IO_ACCESS_DENIED : LastResult();
  if (::fstat(opened, &status) != 0) {
    const int result = LastResult();
    ::close(opened);
    return result;
  }
  if (!S_ISREG(status.st_mode)) {
    ::close(opened);
    return IO_ACCESS_DENIED;
  }
  // The flag was for the open alone. A failure to clear it is ignored and the file is still handed
  // out.
  const int flags = ::fcntl(opened, F_GETFL);
  if (flags >= 0) ::fcntl(opened, F_SETFL, flags & ~O_NONBLOCK);
  fd = opened;
  return IO_OK;
}

// Leaves writable alone, since the mode bits by themselves do not say whether this user may write;
// Inspect sets it.
void Describe(const struct stat& status, ExistingFile& file) {
  file.exists = true;
  // The mask drops the file type: 0100644 becomes 0644, while the set-user-ID, set-group-ID and
  // sticky bits stay.
  file.permissions = static_cast<unsigned>(status.st_mode) & 07777u;
  file.owner = static_cast<unsigned>(status.st_uid);
  file.group = static_cast<unsigned>(status.st_gid);
  file.links = static_cast<unsigned>(status.st_nlink);
  file.stamp = StampOf(status);
}

}  // namespace

// For "d/A.VTL", "k3x9qa" and ".tmp" the result is "d/.A.VTL.k3x9qa.tmp". Staying in the target's
// directory matters because rename cannot move a file to another file system.
std::string TemporaryNameFor(const std::string& target, std::string_view letters, std::string_view kind) {
  const std::string directory = DirectoryPart(target);
  const std::string base = target.substr(directory.size());
  return directory + "." + base + "." + std::string(letters) + std::string(kind);
}

// The exact length is tested first, which makes the fixed positions after it valid. With base
// "A.VTL" and kind ".tmp" it is 1 + 5 + 1 + 6 + 4 = 17, and the random letters start at position
// 7. The comparison is exact, so capitals among those letters are refused.
bool IsTemporaryNameOf(std::string_view name, std::string_view base, std::string_view kind) {
  const std::size_t length = 1 + base.size() + 1 + kTemporaryLetters + kind.size();
  if (name.size() != length || name[0] != '.' || name.substr(1, base.size()) != base ||
      name[1 + base.size()] != '.' || !name.ends_with(kind)) {
    return false;
  }
  const std::string_view letters = name.substr(2 + base.size(), kTemporaryLetters);
  return letters.find_first_not_of(kLetters) == std::string_view::npos;
}

int PosixFileIo::OpenForReading(const std::string& path, int& fd, FileStamp& stamp) {
  // Cleared first, so that a failed open does not leave the stamp of an earlier file.
  stamp = FileStamp{};
  struct stat status {};
  const int result = OpenRegularForReading(path, 0, fd, status);
  if (result == IO_OK) stamp = StampOf(status);
  return result;
}

int PosixFileIo::OpenEntryForReading(const std::string& path, int& fd, ExistingFile& file) {
  file = ExistingFile{};
  struct stat status {};
  // O_NOFOLLOW concerns the last part of the path only; links among its directories are still
  // followed.
  const int result = OpenRegularForReading(path, O_NOFOLLOW, fd, status);
  if (result == IO_OK) Describe(status, file);
  return result;
}

unsigned PosixFileIo::UserId() { return static_cast<unsigned>(::geteuid()); }

int PosixFileIo::Read(int fd, std::span<char> buffer, std::size_t& count) {
  // Zero after a failure as well, so only the result tells an error from the end of the file.
  count = 0;
  ssize_t got;
  do {
    got = ::read(fd, buffer.data(), buffer.size());
  } while (got < 0 && errno == EINTR);
  if (got < 0) return LastResult();
  count = static_cast<std::size_t>(got);
  return IO_OK;
}

// Tries random names until one is free. CreateNew tests and creates in one step, so two programs
// cannot both get the same name. path is set only on success.
int PosixFileIo::CreateTemporary(const std::string& target, std::string_view kind, unsigned permissions,
                                 std::string& path, int& fd) {
  fd = -1;
  std::random_device seed;
  std::mt19937 random(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string candidate = TemporaryNameFor(target, RandomLetters(random), kind);
    const int result = CreateNew(candidate, permissions, fd);
    if (result == IO_OK) {
      path = candidate;
      return IO_OK;
    }
    // Only a taken name is worth another try; a missing directory or a full disk would refuse the
    // next name too.
    if (result != IO_FILE_EXISTS) return result;
  }
  return IO_FILE_EXISTS;
}

int PosixFileIo::CreateNew(const std::string& path, unsigned permissions, int& fd) {
  // O_EXCL also refuses a symbolic link, dangling or not, so nothing is ever
  // created through one.
  fd = OpenRetrying(path, O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC,
                    static_cast<mode_t>(permissions));
  return fd >= 0 ? IO_OK : LastResult();
}

int PosixFileIo::OpenForWriting(const std::string& path, int& fd) {
  // Non-blocking for the open only, so that a FIFO put in the file's place
  // cannot hang it; the check below refuses anything but a regular file.
  fd = -1;
  const int opened = OpenRetrying(path, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (opened < 0) return LastResult();
  struct stat status {};
  // Set before the close below, which may change errno; both kinds of refusal then share one exit.
  int result = IO_OK;
  if (::fstat(opened, &status) != 0) {
    result = LastResult();
  } else if (!S_ISREG(status.st_mode)) {
    result = IO_ACCESS_DENIED;
  }
  if (result != IO_OK) {
    ::close(opened);
    return result;
  }
  const int flags = ::fcntl(opened, F_GETFL);
  if (flags >= 0) ::fcntl(opened, F_SETFL, flags & ~O_NONBLOCK);
  fd = opened;
  return IO_OK;
}

// Extending fills the new part with zero bytes. The descriptor's offset does not move, so a write
// after a cut goes on from the old position.
int PosixFileIo::Truncate(int fd, std::int64_t size) {
  int result;
  do {
    result = ::ftruncate(fd, static_cast<off_t>(size));
  } while (result != 0 && errno == EINTR);
  return result == 0 ? IO_OK : LastResult();
}

// Unlike the mode given at creation, these bits are not reduced by the umask.
int PosixFileIo::SetPermissions(int fd, unsigned permissions) {
  return ::fchmod(fd, static_cast<mode_t>(permissions)) == 0 ? IO_OK : LastResult();
}

// Changing the owner can clear the set-user-ID and set-group-ID bits, so permissions that include
// them have to be set afterwards.
int PosixFileIo::ChangeOwner(int fd, unsigned owner, unsigned group) {
  return ::fchown(fd, static_cast<uid_t>(owner), static_cast<gid_t>(group)) == 0 ? IO_OK : LastResult();
}

// A write may take only a part: if 4 of 10 bytes are taken, the next round offers the other 6.
// Empty input succeeds without a system call. After a failure, what was already written stays in
// the file.
int PosixFileIo::Write(int fd, std::string_view bytes) {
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

// A symbolic link at to is itself replaced, not the file it points to; the path from ResolveLinks
// avoids that.
int PosixFileIo::Rename(const std::string& from, const std::string& to) {
  return ::rename(from.c_str(), to.c_str()) == 0 ? IO_OK : LastResult();
}

int PosixFileIo::SyncDirectory(const std::string& directory) {
  // A path without a slash has an empty directory part, which means the current directory.
  const std::string path = directory.empty() ? "." : directory;
  int flags = O_RDONLY | O_CLOEXEC;
#ifdef O_DIRECTORY
  // Anything but a directory then fails with ENOTDIR, which becomes IO_PATH_NOT_FOUND.
  flags |= O_DIRECTORY;
#endif
  const int fd = ::open(path.c_str(), flags);
  if (fd < 0) return LastResult();
  const int result = Sync(fd);
  ::close(fd);
  return result;
}

// Removes the name only: a link goes while its target stays, and a file still open somewhere lives
// until it is closed.
int PosixFileIo::Remove(const std::string& path) {
  return ::unlink(path.c_str()) == 0 ? IO_OK : LastResult();
}

int PosixFileIo::Inspect(const std::string& path, ExistingFile& file) {
  file = ExistingFile{};
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) {
    // A missing file or a dangling link is an answer rather than an error; other failures are
    // still reported.
    if (errno == ENOENT) return IO_OK;
    return LastResult();
  }
  Describe(status, file);
  // Only a refusal by the file's permissions counts here; a read-only file
  // system shows up when the new file is created.
  file.writable = ::access(path.c_str(), W_OK) == 0 || errno != EACCES;
  return IO_OK;
}

int PosixFileIo::ResolveLinks(const std::string& path, std::string& target) {
  target = path;
  // As many links as the system itself follows before it gives up.
  for (int hop = 0; hop < 40; ++hop) {
    struct stat status {};
    // Nothing there ends the chain with success, leaving target as the name a dangling link points
    // to, or as path itself.
    if (::lstat(target.c_str(), &status) != 0) return errno == ENOENT ? IO_OK : LastResult();
    if (!S_ISLNK(status.st_mode)) return IO_OK;
    std::array<char, 4096> buffer{};
    const ssize_t length = ::readlink(target.c_str(), buffer.data(), buffer.size());
    if (length < 0) return LastResult();
    // readlink cuts long text without saying so, so a completely filled buffer counts as too long;
    // 4095 bytes still pass.
    if (static_cast<std::size_t>(length) >= buffer.size()) return IoResultFromErrno(ENAMETOOLONG);
    // readlink adds no terminating zero, so length marks the end. "../x" read from "a/b/link"
    // makes the next target "a/b/../x".
    const std::string next(buffer.data(), static_cast<std::size_t>(length));
    // A relative link is relative to the directory the link sits in.
    target = next.starts_with('/') ? next : DirectoryPart(target) + next;
  }
  return IoResultFromErrno(ELOOP);
}

int PosixFileIo::ListNames(const std::string& directory, std::vector<std::string>& names) {
  names.clear();
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(directory.empty() ? "." : directory.c_str()),
                                                ::closedir);
  if (!dir) return LastResult();
  for (;;) {
    // readdir returns null both at the end and on failure, and only errno tells them apart. After
    // a failure names keeps what was read so far.
    errno = 0;
    const dirent* entry = ::readdir(dir.get());
    if (entry == nullptr) return errno == 0 ? IO_OK : LastResult();
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
}

// Works from the top down: "/a/b" makes "/a", then "/a/b". Searching from position 1 passes over a
// leading slash, and a trailing slash ends the loop without another mkdir.
int PosixFileIo::MakeDirectories(const std::string& path) {
  std::size_t from = 1;
  for (;;) {
    const std::size_t slash = path.find('/', from);
    const std::string part = path.substr(0, slash);
    if (!part.empty() && ::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return LastResult();
    if (slash == std::string::npos || slash + 1 >= path.size()) break;
    from = slash + 1;
  }
  // EEXIST does not tell what is there, so a file in the last directory's place is found only by
  // this look.
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return LastResult();
  return S_ISDIR(status.st_mode) ? IO_OK : IO_PATH_NOT_FOUND;
}

}  // namespace vantrell
