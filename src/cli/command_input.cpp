#include "cli/command_input.h"

#include "cli/command_failure.h"
#include "system/io_result.h"
#include "system/outside_text.h"
#include "system/whole_file.h"

namespace vantrell {

namespace {

// A CSV of every month of the calendar is well under a megabyte, and an
// export of a lifetime of fill-ups a few; anything this large is not one.
constexpr std::size_t kMaxCsvFileSize = 64u * 1024u * 1024u;

}  // namespace

std::string ReadCommandCsvFile(CommandWorld& world, const std::string& path) {
  std::string bytes;
  const int result = ReadRegularFile(world.io(), path, kMaxCsvFileSize, bytes);
  if (result != IO_OK) FailData(OutsidePath(path) + ": cannot be read: " + IoResultText(result));
  return bytes;
}

void FailInInputFile(const std::string& path, int line, int column, const std::string& columnName,
                     const std::string& what) {
  std::string where = OutsidePath(path);
  if (line > 0) {
    where += ": line " + std::to_string(line);
    if (column > 0) {
      where += ", column " + std::to_string(column);
      if (!columnName.empty()) where += " (" + OutsideText(columnName) + ")";
    }
  }
  FailData(where + ": " + what);
}

}  // namespace vantrell
