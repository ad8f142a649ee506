// A file read whole arrives whole, and a file over the cap is refused,
// whatever size it had when it was opened: it may have grown or shrunk
// since.
#include <gtest/gtest.h>

#include <string>

#include "files/vehicle_file_harness.h"
#include "support/scratch_directory.h"
#include "system/io_result.h"
#include "system/whole_file.h"

namespace vantrell {
namespace {

using test_support::FaultyFileIo;
using test_support::WriteBytes;

TEST(WholeFileReadTest, TheSizeAtOpeningIsOnlyAHint) {
  struct Case {
    const char* name;
    std::size_t size;   // the file's real size
    std::int64_t told;  // the size the opening reports
    std::size_t cap;
    int result;
  };
  const Case cases[] = {
      {"told its size", 70000, 70000, 200000, IO_OK},
      {"grown since: told nothing", 70000, 0, 200000, IO_OK},
      {"grown since: told one byte less", 70000, 69999, 200000, IO_OK},
      {"shrunk since: told more", 100, 70000, 200000, IO_OK},
      {"shrunk to nothing", 0, 4096, 200000, IO_OK},
      {"over the cap though told less", 70001, 10, 70000, IO_FILE_TOO_LARGE},
      {"at the cap though told more", 70000, 1000000, 70000, IO_OK},
  };
  const test_support::ScratchDirectory directory;
  for (const Case& c : cases) {
    std::string content(c.size, '\0');
    for (std::size_t i = 0; i < c.size; ++i) content[i] = static_cast<char>(i * 13 + 5);
    const std::string path = directory.File("f");
    WriteBytes(path, content);
    FaultyFileIo io;
    io.reportedSize = c.told;
    std::string bytes = "stale";
    EXPECT_EQ(ReadRegularFile(io, path, c.cap, bytes), c.result) << c.name;
    EXPECT_TRUE(bytes == (c.result == IO_OK ? content : std::string())) << c.name;
  }
}

}  // namespace
}  // namespace vantrell
