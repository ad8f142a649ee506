#include "platform/whole_file.h"

#include <algorithm>

#include "platform/io_result.h"

namespace vantrell {

namespace {

// The first read's room: a vehicle file of forty years fits it whole.
constexpr std::size_t kFirstRead = 65536;

// Reads until the end of the file or until more than limit bytes are there;
// overflow tells which. The bytes are read straight into their string,
// which grows by doubling: each page of it is touched once.
int ReadUpTo(FileIo& io, const std::string& path, std::size_t limit, std::string& bytes,
             bool& overflow) {
  bytes.clear();
  overflow = false;
  int fd = -1;
  if (const int result = io.OpenForReading(path, fd); result != IO_OK) return result;
  OpenFile file(io, fd);
  std::size_t filled = 0;
  for (;;) {
    if (filled == bytes.size()) {
      // Room for one byte beyond the limit, so that a larger file is noticed.
      const std::size_t most = limit + 1 - filled;
      bytes.resize(filled + std::min(most, std::max(kFirstRead, filled)));
    }
    std::size_t got = 0;
    if (const int result = io.Read(file.fd(), std::span(bytes.data() + filled, bytes.size() - filled), got);
        result != IO_OK) {
      bytes.clear();
      return result;
    }
    if (got == 0) break;
    filled += got;
    if (filled > limit) {
      filled = limit;
      overflow = true;
      break;
    }
  }
  bytes.resize(filled);
  return file.Close();
}

}  // namespace

int ReadRegularFile(FileIo& io, const std::string& path, std::size_t maxSize,
                    std::string& bytes) {
  bool overflow = false;
  int result = ReadUpTo(io, path, maxSize, bytes, overflow);
  if (result == IO_OK && overflow) result = IO_FILE_TOO_LARGE;
  if (result != IO_OK) bytes.clear();
  return result;
}

int ReadRegularFileStart(FileIo& io, const std::string& path, std::size_t count,
                         std::string& bytes) {
  bool overflow = false;
  const int result = ReadUpTo(io, path, count, bytes, overflow);
  if (result != IO_OK) bytes.clear();
  return result;
}

}  // namespace vantrell
