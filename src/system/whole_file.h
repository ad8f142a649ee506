#pragma once
#include <cstddef>
#include <string>

#include "system/file_io.h"

namespace vantrell {

// Reads a whole regular file into bytes. A file larger than maxSize is
// refused with IO_FILE_TOO_LARGE, so no file can make the program run out of
// memory. On failure bytes is empty.
int ReadRegularFile(FileIo& io, const std::string& path, std::size_t maxSize, std::string& bytes);

// Reads at most count bytes from the start of a regular file (fewer when the
// file is shorter); a larger file is not an error. opened is the file as it
// was opened.
int ReadRegularFileStart(FileIo& io, const std::string& path, std::size_t count, std::string& bytes,
                         FileStamp& opened);

// Reads a whole regular file as ReadRegularFile does, but refuses a
// symbolic link that path ends in instead of following it; file describes
// the very file that was read (its owner and permissions).
int ReadRegularEntry(FileIo& io, const std::string& path, std::size_t maxSize, std::string& bytes,
                     ExistingFile& file);

}  // namespace vantrell
