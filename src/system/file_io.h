#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "system/file_stamp.h"

namespace vantrell {

// What the file layer needs to know about a file it is about to replace.
struct ExistingFile {
  bool exists = false;
  bool writable = false;     // the user may write it (its own permissions)
  unsigned permissions = 0;  // the mode's permission bits
  unsigned owner = 0;        // user and group ids
  unsigned group = 0;
  unsigned links = 1;  // hard links to the file
  FileStamp stamp;
};

// The operating system's file calls, each giving an I/O result code
// (io_result.h). Paths are UTF-8. Everything above the platform goes through
// this interface, so tests can make any single step fail.
class FileIo {
 public:
  virtual ~FileIo() = default;

  // Opens an existing regular file for reading. A directory, a FIFO or a
  // device is refused with IO_ACCESS_DENIED, and opening never waits.
  // stamp is the file as it was opened; its size is room to read it into,
  // though the file may still grow or shrink.
  virtual int OpenForReading(const std::string& path, int& fd, FileStamp& stamp) = 0;
  // Reads up to buffer.size() bytes; count 0 means the end of the file.
  virtual int Read(int fd, std::span<char> buffer, std::size_t& count) = 0;
  // The same without following a symbolic link that the path ends in (one
  // is refused with IO_ACCESS_DENIED), telling the owner and permissions of
  // the file opened as well as its stamp: for a file that must be this
  // user's own, judged by what was opened rather than by a look beforehand.
  virtual int OpenEntryForReading(const std::string& path, int& fd, ExistingFile& file) = 0;
  // The user the program runs as (its effective user id), who owns the
  // files it creates.
  virtual unsigned UserId() = 0;

  // Creates a new, hidden file next to target (same directory) with the
  // given permission bits (less the umask) and opens it for writing.
  // kind ends the name (".tmp", ".backup"); see TemporaryNameFor.
  virtual int CreateTemporary(const std::string& target, std::string_view kind, unsigned permissions,
                              std::string& path, int& fd) = 0;
  // Creates the file at exactly path, failing with IO_FILE_EXISTS when
  // anything is there already (a dangling link included).
  virtual int CreateNew(const std::string& path, unsigned permissions, int& fd) = 0;
  // Opens an existing regular file for rewriting in place (not truncated).
  virtual int OpenForWriting(const std::string& path, int& fd) = 0;
  // Cuts or extends the file to size bytes.
  virtual int Truncate(int fd, std::int64_t size) = 0;
  virtual int SetPermissions(int fd, unsigned permissions) = 0;
  // Gives the file to an owner and group; refused unless the system allows it.
  virtual int ChangeOwner(int fd, unsigned owner, unsigned group) = 0;
  // Writes all of bytes or fails.
  virtual int Write(int fd, std::string_view bytes) = 0;
  // Flushes the file's data to the disk.
  virtual int Sync(int fd) = 0;
  virtual int Close(int fd) = 0;
  // Replaces to with from in one step.
  virtual int Rename(const std::string& from, const std::string& to) = 0;
  // Flushes a directory's entries (a rename) to the disk where the system
  // allows it.
  virtual int SyncDirectory(const std::string& directory) = 0;
  virtual int Remove(const std::string& path) = 0;
  // exists false (and IO_OK) when nothing is there. Follows symbolic links.
  virtual int Inspect(const std::string& path, ExistingFile& file) = 0;
  // The path that a chain of symbolic links ends in (the path itself when it
  // is no link); a dangling link gives the path it points to.
  virtual int ResolveLinks(const std::string& path, std::string& target) = 0;
  // The names in a directory ("." and ".." left out), as the file system
  // holds them.
  virtual int ListNames(const std::string& directory, std::vector<std::string>& names) = 0;
  // Creates a directory and any missing parents (permissions 0700).
  virtual int MakeDirectories(const std::string& path) = 0;
};

// ".NAME.VTL.k3x9qa.tmp" beside target: hidden, and not ending in the vehicle
// extension, so that a file left by a crash is never listed as a vehicle
// file. kind is the last part (".tmp"); six letters or digits go before it.
std::string TemporaryNameFor(const std::string& target, std::string_view letters, std::string_view kind);
// True when name (no directory) is a temporary name of that form for the
// file named base.
bool IsTemporaryNameOf(std::string_view name, std::string_view base, std::string_view kind);

// The real calls (POSIX).
class PosixFileIo final : public FileIo {
 public:
  int OpenForReading(const std::string& path, int& fd, FileStamp& stamp) override;
  int Read(int fd, std::span<char> buffer, std::size_t& count) override;
  int OpenEntryForReading(const std::string& path, int& fd, ExistingFile& file) override;
  unsigned UserId() override;
  int CreateTemporary(const std::string& target, std::string_view kind, unsigned permissions,
                      std::string& path, int& fd) override;
  int CreateNew(const std::string& path, unsigned permissions, int& fd) override;
  int OpenForWriting(const std::string& path, int& fd) override;
  int Truncate(int fd, std::int64_t size) override;
  int SetPermissions(int fd, unsigned permissions) override;
  int ChangeOwner(int fd, unsigned owner, unsigned group) override;
  int Write(int fd, std::string_view bytes) override;
  int Sync(int fd) override;
  int Close(int fd) override;
  int Rename(const std::string& from, const std::string& to) override;
  int SyncDirectory(const std::string& directory) override;
  int Remove(const std::string& path) override;
  int Inspect(const std::string& path, ExistingFile& file) override;
  int ResolveLinks(const std::string& path, std::string& target) override;
  int ListNames(const std::string& directory, std::vector<std::string>& names) override;
  int MakeDirectories(const std::string& path) override;
};

// An open file that is closed when it goes out of scope, unless Close was
// called to learn the result.
class OpenFile {
 public:
  OpenFile(FileIo& io, int fd) : io_(io), fd_(fd) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (fd_ >= 0) io_.Close(fd_);
  }
  int fd() const { return fd_; }
  int Close() {
    const int fd = fd_;
    fd_ = -1;
    return io_.Close(fd);
  }

 private:
  FileIo& io_;
  int fd_;
};

}  // namespace vantrell
