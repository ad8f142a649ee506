/*
 * Checks reading of regular files through PosixFileIo and the translation of errno values into
 * result codes. The fixture writes real files, pipes and links into a scratch directory, and each
 * table row names one path or size with the code it must give. ReadRegularFile refuses a file over
 * its cap, ReadRegularFileStart cuts it short instead, and ReadRegularEntry also refuses links and
 * reports the owner and permissions. The last test needs no files and calls IoResultFromErrno
 * directly.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/scratch_directory.h"
#include "system/file_io.h"
#include "system/io_result.h"
#include "system/whole_file.h"

namespace vantrell {
namespace {

// GoogleTest builds a new fixture for each test, so names such as "pipe" and "link" start out
// unused; making a pipe or link fails on a name that exists.
class WholeFileTest : public ::testing::Test {
 protected:
  // The unnamed stream is closed at the end of its statement, so the bytes are in the file before
  // the path is returned. An existing file is truncated, which lets a loop reuse one name.
  std::string Make(const std::string& name, const std::string& bytes) {
    const auto path = directory / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }

  test_support::ScratchDirectory scratch;
  // Refers into scratch, so it must stay declared after it: members are initialised in the order
  // they are declared.
  const std::filesystem::path& directory = scratch.path();
  PosixFileIo io;
};

TEST_F(WholeFileTest, ReadsUpToTheCapAndRefusesLargerFiles) {
  struct Case {
    const char* name;
    std::size_t size;
    std::size_t cap;
    int result;
  };
  // The cap is inclusive: 10 bytes under a cap of 10 are read, while 11 are refused as too large.
  const std::vector<Case> cases = {
      {"empty", 0, 10, IO_OK},
      {"below the cap", 9, 10, IO_OK},
      {"at the cap", 10, 10, IO_OK},
      {"one byte over", 11, 10, IO_FILE_TOO_LARGE},
      {"larger than one read", 200000, 200000, IO_OK},
      {"a cap far above the size", 65537, 200000, IO_OK},
      {"over the cap by far", 200001, 70000, IO_FILE_TOO_LARGE},
  };
  for (const Case& c : cases) {
    std::string content(c.size, '\0');
    // Neighbouring bytes differ (3, 10, 17 and so on, cut to eight bits), so pieces joined in the
    // wrong place show, which a file of one repeated byte would hide.
    for (std::size_t i = 0; i < c.size; ++i) content[i] = static_cast<char>(i * 7 + 3);
    const std::string path = Make("f", content);
    // Starts out filled so that the second check can tell a cleared string from an untouched one:
    // a refused read must leave it empty.
    std::string bytes = "stale";
    EXPECT_EQ(ReadRegularFile(io, path, c.cap, bytes), c.result) << c.name;
    EXPECT_EQ(bytes, c.result == IO_OK ? content : "") << c.name;
  }
}

TEST_F(WholeFileTest, ReadsTheStartOfAnyLengthOfFile) {
  const std::string path = Make("f", "0123456789");
  std::string bytes;
  FileStamp opened;
  // Four of the ten bytes are wanted, and the longer file is no error here. The stamp still gives
  // the full size.
  EXPECT_EQ(ReadRegularFileStart(io, path, 4, bytes, opened), IO_OK);
  EXPECT_EQ(opened.size, 10) << "the file as it was opened, not the part read";
  EXPECT_EQ(bytes, "0123");
  // A limit above the file's length gives the whole file, and the new bytes replace the "0123" of
  // the first call.
  EXPECT_EQ(ReadRegularFileStart(io, path, 128, bytes, opened), IO_OK);
  EXPECT_EQ(bytes, "0123456789");
}

// Only regular files are read, and opening never waits (a FIFO without a
// writer would block an ordinary open for ever).
TEST_F(WholeFileTest, RefusesWhatIsNotARegularFile) {
  // Owner read and write are granted, so that a refusal comes from the kind of file and not from
  // its mode.
  ASSERT_EQ(::mkfifo((directory / "pipe").c_str(), 0600), 0);
  std::filesystem::create_directory(directory / "dir");
  // Make runs first and creates the target, which the "under a file" case also uses as if it were
  // a directory. That gives path not found, whereas a missing last name gives file not found.
  std::filesystem::create_symlink(Make("target", "linked"), directory / "link");
  struct Case {
    const char* name;
    std::string path;
    int result;
  };
  const std::vector<Case> cases = {
      {"FIFO", (directory / "pipe").string(), IO_ACCESS_DENIED},
      {"directory", (directory / "dir").string(), IO_ACCESS_DENIED},
      {"device", "/dev/null", IO_ACCESS_DENIED},
      {"missing", (directory / "none").string(), IO_FILE_NOT_FOUND},
      {"under a file", (directory / "target" / "x").string(), IO_PATH_NOT_FOUND},
      {"link to a regular file", (directory / "link").string(), IO_OK},
  };
  for (const Case& c : cases) {
    std::string bytes;
    EXPECT_EQ(ReadRegularFile(io, c.path, 1000, bytes), c.result) << c.name;
  }
}

// A file that must be the user's own is judged by what was opened: a link
// is refused rather than followed, and the owner and permissions are those
// of the file read.
TEST_F(WholeFileTest, ReadingAnEntryRefusesALinkAndTellsWhoseFileItIs) {
  const std::string target = Make("target", "own bytes");
  // chmod sets the mode exactly, whatever the umask was when the file was made; the loop expects
  // 0640 back.
  ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
  std::filesystem::create_symlink(target, directory / "link");
  // Nothing is ever made at "none". Following this link would report a missing file, so access
  // denied shows that the link itself was judged.
  std::filesystem::create_symlink(directory / "none", directory / "dangling");
  ASSERT_EQ(::mkfifo((directory / "pipe").c_str(), 0600), 0);
  struct Case {
    const char* name;
    std::string path;
    int result;
  };
  const std::vector<Case> cases = {
      {"regular file", target, IO_OK},
      {"link to it", (directory / "link").string(), IO_ACCESS_DENIED},
      {"dangling link", (directory / "dangling").string(), IO_ACCESS_DENIED},
      {"FIFO", (directory / "pipe").string(), IO_ACCESS_DENIED},
      {"missing", (directory / "none").string(), IO_FILE_NOT_FOUND},
  };
  for (const Case& c : cases) {
    std::string bytes = "stale";
    ExistingFile file;
    EXPECT_EQ(ReadRegularEntry(io, c.path, 1000, bytes, file), c.result) << c.name;
    EXPECT_EQ(bytes, c.result == IO_OK ? "own bytes" : "") << c.name;
    EXPECT_EQ(file.exists, c.result == IO_OK) << c.name;
    // Owner, permissions and size are compared only after a successful read; a refused one
    // promises just that exists is false.
    if (c.result != IO_OK) continue;
    EXPECT_EQ(file.owner, io.UserId()) << c.name;
    EXPECT_EQ(file.permissions, 0640u) << c.name;
    EXPECT_EQ(file.stamp.size, 9) << c.name;
  }
  std::string bytes;
  ExistingFile file;
  // Nine bytes against a cap of 4: the entry is refused whole, not shortened as
  // ReadRegularFileStart would do.
  EXPECT_EQ(ReadRegularEntry(io, target, 4, bytes, file), IO_FILE_TOO_LARGE);
}

TEST(IoResultFromErrno, DiskFullOnlyForANoRoomError) {
  struct Case {
    int error;
    int result;
  };
  // A full file system and a used-up quota both count as no room. ENETUNREACH and EXDEV give the
  // same device fault as EIO.
  const std::vector<Case> cases = {
      {0, IO_OK},
      {ENOSPC, IO_DISK_FULL},
      {EDQUOT, IO_DISK_FULL},
      {ENOENT, IO_FILE_NOT_FOUND},
      {EACCES, IO_ACCESS_DENIED},
      {EROFS, IO_WRITE_PROTECTED},
      {EIO, IO_DEVICE_FAULT},
      // Errno values share numbers with the result codes: 101 is a network
      // error on Linux and must not read as a full disk.
      {ENETUNREACH, IO_DEVICE_FAULT},
      {EXDEV, IO_DEVICE_FAULT},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IoResultFromErrno(c.error), c.result) << "errno " << c.error;
  }
}

}  // namespace
}  // namespace vantrell
