// The check that a --printer file can take reports, made before the screen
// starts: it names what is wrong and never makes or changes the file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "support/scratch_directory.h"
#include "support/unprivileged_run.h"
#include "system/printer_stream.h"

namespace vantrell {
namespace {

// A problem of nullopt means the file can take reports; otherwise it is the exact text the check
// must return.
struct PrinterFileCase {
  const char* name;
  std::string path;  // inside the scratch directory
  std::optional<std::string> problem;
};

TEST(PrinterFileProblem, NamesWhatStopsTheReportsAndMakesNothing) {
  test_support::ScratchDirectory scratch;
  const std::filesystem::path root = scratch.path();
  std::filesystem::create_directories(root / "reports");
  // Eight bytes, the size compared at the end of the test.
  std::ofstream(root / "reports" / "old.txt") << "earlier\n";
  std::ofstream(root / "read-only.txt") << "kept\n";
  ::chmod((root / "read-only.txt").c_str(), 0444);
  // Mode 0555 keeps the search right, so the loop can still ask whether closed/x.txt exists, but
  // no file can be made inside. ScratchDirectory gives the write right back before it removes the
  // tree.
  std::filesystem::create_directories(root / "closed");
  ::chmod((root / "closed").c_str(), 0555);
  std::ofstream(root / "plain-file") << "not a directory\n";
  // clang-format off
  const PrinterFileCase cases[] = {
      {"an existing file",                  "reports/old.txt",      std::nullopt},
      {"a new file in a directory",         "reports/new.txt",      std::nullopt},
      {"a directory that does not exist",   "missing/x.txt",        "No such file or directory"},
      {"two directories that do not exist", "missing/deeper/x.txt", "No such file or directory"},
      {"a directory",                       "reports",              "Is a directory"},
      {"a file that cannot be written",     "read-only.txt",        "Permission denied"},
      {"a directory that takes no file",    "closed/x.txt",         "Permission denied"},
      {"a file where a directory should be", "plain-file/x.txt",    "Not a directory"},
  };
  // clang-format on
  test_support::RunUnprivileged({root}, [&] {
    // When the tests run as root this loop runs in a child process as another user, because root
    // would get past the modes set above. RunUnprivileged hands that user the whole tree first, so
    // the owner's bits are the ones that count.
    for (const PrinterFileCase& c : cases) {
      SCOPED_TRACE(c.name);
      const std::filesystem::path path = root / c.path;
      // Noted before the call because some cases start with a file and others without; either way
      // the answer must be the same afterwards.
      const bool existed = std::filesystem::exists(path);
      EXPECT_EQ(PrinterFileProblem(path.string()), c.problem);
      EXPECT_EQ(std::filesystem::exists(path), existed) << "the check makes no file";
    }
  });
  EXPECT_EQ(std::filesystem::file_size(root / "reports" / "old.txt"), 8u) << "nor changes one";
}

}  // namespace
}  // namespace vantrell
