#pragma once
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace vantrell {

// What the file layer needs to know about a file it is about to replace.
struct ExistingFile {
  bool exists = false;
  bool writable = false;     // the user may write it (its own permissions)
  unsigned permissions = 0;  // the mode's permission bits
};

// The operating system's file calls, each giving an I/O result code
// (io_result.h). Paths are UTF-8. Everything above the platform goes through
// this interface, so tests can make any single step fail.
class FileIo {
 public:
  virtual ~FileIo() = default;

  // Opens an existing regular file for reading. A directory, a FIFO or a
  // device is refused with IO_ACCESS_DENIED, and opening never waits.
  virtual int OpenForReading(const std::string& path, int& fd) = 0;
  // Reads up to buffer.size() bytes; count 0 means the end of the file.
  virtual int Read(int fd, std::span<char> buffer, std::size_t& count) = 0;

  // Creates a new, hidden file next to target (same directory) with the
  // given permission bits (less the umask) and opens it for writing.
  virtual int CreateTemporary(const std::string& target, unsigned permissions,
                              std::string& path, int& fd) = 0;
  virtual int SetPermissions(int fd, unsigned permissions) = 0;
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
  // exists false (and IO_OK) when nothing is there.
  virtual int Inspect(const std::string& path, ExistingFile& file) = 0;
};

// The real calls (POSIX).
class PosixFileIo final : public FileIo {
 public:
  int OpenForReading(const std::string& path, int& fd) override;
  int Read(int fd, std::span<char> buffer, std::size_t& count) override;
  int CreateTemporary(const std::string& target, unsigned permissions, std::string& path,
                      int& fd) override;
  int SetPermissions(int fd, unsigned permissions) override;
  int Write(int fd, std::string_view bytes) override;
  int Sync(int fd) override;
  int Close(int fd) override;
  int Rename(const std::string& from, const std::string& to) override;
  int SyncDirectory(const std::string& directory) override;
  int Remove(const std::string& path) override;
  int Inspect(const std::string& path, ExistingFile& file) override;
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
