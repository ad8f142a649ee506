#include "system/whole_file.h"

#include <algorithm>

#include "system/io_result.h"

namespace vantrell {

namespace {

// Reads an open file until its end or until more than limit bytes are
// there; overflow tells which. The bytes are read straight into their
// string, made as large as the file was when opened (size) and one byte
// more, so that the read that finds the end needs no more room; a file that
// grows meanwhile makes the string double. Closes the file.
int ReadOpened(FileIo& io, int fd, std::int64_t openedSize, std::size_t limit, std::string& bytes,
               bool& overflow) {
  const std::uint64_t size = static_cast<std::uint64_t>(std::max<std::int64_t>(openedSize, 0));
  OpenFile file(io, fd);
  std::size_t filled = 0;
  for (;;) {
    if (filled == bytes.size()) {
      // Room for one byte beyond the limit, so that a larger file is noticed.
      const std::uint64_t most = limit + 1 - filled;
      const std::uint64_t wanted = filled == 0 ? size + 1 : filled;
      bytes.resize(filled + static_cast<std::size_t>(std::min(most, wanted)));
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

int ReadUpTo(FileIo& io, const std::string& path, std::size_t limit, std::string& bytes, bool& overflow,
             FileStamp& opened) {
  bytes.clear();
  overflow = false;
  int fd = -1;
  if (const int result = io.OpenForReading(path, fd, opened); result != IO_OK) return result;
  return ReadOpened(io, fd, opened.size, limit, bytes, overflow);
}

}  // namespace

int ReadRegularFile(FileIo& io, const std::string& path, std::size_t maxSize, std::string& bytes) {
  bool overflow = false;
  FileStamp opened;
  int result = ReadUpTo(io, path, maxSize, bytes, overflow, opened);
  if (result == IO_OK && overflow) result = IO_FILE_TOO_LARGE;
  if (result != IO_OK) bytes.clear();
  return result;
}

int ReadRegularFileStart(FileIo& io, const std::string& path, std::size_t count, std::string& bytes,
                         FileStamp& opened) {
  bool overflow = false;
  const int result = ReadUpTo(io, path, count, bytes, overflow, opened);
  if (result != IO_OK) bytes.clear();
  return result;
}

int ReadRegularEntry(FileIo& io, const std::string& path, std::size_t maxSize, std::string& bytes,
                     ExistingFile& file) {
  bytes.clear();
  bool overflow = false;
  int fd = -1;
  int result = io.OpenEntryForReading(path, fd, file);
  if (result == IO_OK) result = ReadOpened(io, fd, file.stamp.size, maxSize, bytes, overflow);
  if (result == IO_OK && overflow) result = IO_FILE_TOO_LARGE;
  if (result != IO_OK) bytes.clear();
  return result;
}

}  // namespace vantrell
