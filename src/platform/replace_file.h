#pragma once
#include <string>
#include <string_view>

#include "platform/file_io.h"

namespace vantrell {

// Puts bytes into the file at path without ever destroying what was there:
// the bytes go to a temporary file in the same directory, which is flushed to
// the disk and then renamed over the old file. On any failure the old file is
// left as it was and the temporary file is removed; the result is the code of
// the first step that failed. A replaced file keeps its permission bits; a
// file the user may not write is refused (IO_ACCESS_DENIED) as writing it in
// place would be.
int ReplaceFile(FileIo& io, const std::string& path, std::string_view bytes);

}  // namespace vantrell
