#include "platform/whole_file.h"

#include <array>

#include "platform/io_result.h"

namespace vantrell {

namespace {

// Reads until the end of the file or until more than limit bytes are there;
// overflow tells which.
int ReadUpTo(FileIo& io, const std::string& path, std::size_t limit, std::string& bytes,
             bool& overflow) {
  bytes.clear();
  overflow = false;
  int fd = -1;
  if (const int result = io.OpenForReading(path, fd); result != IO_OK) return result;
  OpenFile file(io, fd);
  // Left uninitialised: every byte used is one the read wrote, and clearing
  // 64 KB would cost more than reading a vehicle file.
  std::array<char, 65536> buffer;
  for (;;) {
    const std::size_t room = limit - bytes.size();
    // Ask for one byte beyond the limit, so a larger file is noticed.
    const std::size_t want = room < buffer.size() ? room + 1 : buffer.size();
    std::size_t got = 0;
    if (const int result = io.Read(file.fd(), std::span(buffer.data(), want), got);
        result != IO_OK) {
      bytes.clear();
      return result;
    }
    if (got == 0) break;
    if (got > room) {
      bytes.append(buffer.data(), room);
      overflow = true;
      break;
    }
    bytes.append(buffer.data(), got);
  }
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
