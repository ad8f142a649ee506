// Which files of a directory the file list shows, and in what order.
#include "storage/vehicle_file_scan.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>

#include "files/file_screen_harness.h"
#include "files/time_stamp_text.h"
#include "files/vehicle_file_harness.h"

namespace vantrell {
namespace {

using test_support::ScratchDirectory;
using test_support::WriteVehicleHeader;

// Keeps the order of the scan, so comparing the result with a literal list checks the sorting as
// well as the selection.
std::vector<std::string> Names(const std::vector<FileEntry>& entries) {
  std::vector<std::string> names;
  for (const FileEntry& entry : entries) names.push_back(entry.name);
  return names;
}

// The part before the dot must be one to eight bytes: 12345678 passes, 123456789 and the empty
// name fail. The name ~$!#-@_{} fails on length alone, being nine characters; without its opening
// brace it has eight and passes. Bytes above 0x7F pass, while a blank, a semicolon or a second dot
// does not.
TEST(VehicleFileScanTest, ListableNames) {
  struct Case {
    const char* name;
    bool listable;
  };
  // clang-format off
  const Case cases[] = {
      {"CAR.VTL", true},       {"car.vtl", true},          {"A.Vtl", true},
      {"12345678.VTL", true},  {"~$!#-@_{}.VTL", false},   {"~$!#-@_}.VTL", true},
      {"123456789.VTL", false}, {".VTL", false},           {"VTL", false},
      {"my car.VTL", false},   {"a.b.VTL", false},         {"CAR.VTLX", false},
      {"CAR.TXT", false},      {"semi;colon.VTL", false},  {"\x82t\x82.VTL", true},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(IsListableVehicleFileName(c.name), c.listable) << c.name;
}

TEST(VehicleFileScanTest, SignatureDecidesAndOtherEntriesAreLeftAlone) {
  ScratchDirectory scratch;
  WriteVehicleHeader(scratch.path() / "GOOD.VTL", "listed");
  test_support::WriteFile(scratch.path() / "OTHER.VTL", "PLW (c)Tresselby, Inc.\r\nAnother program\r\n\r\n");
  test_support::WriteFile(scratch.path() / "FIRST.VTL", "PLW (c)Tresselby, Inc. \r\nVantrell V1.0\r\n\r\n");
  test_support::WriteFile(scratch.path() / "SHORT.VTL", "PLW (c)Tresselby, Inc.\r\nVantrell V1.0");
  // Listed whatever its units; loading it says what is wrong.
  test_support::WriteFile(scratch.path() / "UNITS.VTL", "PLW (c)Tresselby, Inc.\r\nVantrell V1.1 furlong\r\nodd\r\n");
  // Opening a FIFO for reading normally blocks until a writer appears, so a scan that opened this
  // entry to look for a signature could hang the test instead of failing it.
  ASSERT_EQ(::mkfifo((scratch.path() / "FIFO.VTL").c_str(), 0600), 0);
  std::filesystem::create_directory(scratch.path() / "FOLDER.VTL");
  // LINK is expected under its own name, not its target's. DANGLE has no target and TOFIFO leads
  // to the FIFO, so what a link points to decides whether it is listed.
  std::filesystem::create_symlink(scratch.path() / "GOOD.VTL", scratch.path() / "LINK.VTL");
  std::filesystem::create_symlink(scratch.path() / "GONE.VTL", scratch.path() / "DANGLE.VTL");
  std::filesystem::create_symlink(scratch.path() / "FIFO.VTL", scratch.path() / "TOFIFO.VTL");
  PosixFileIo io;
  SystemDirectorySearch directories;
  std::vector<FileEntry> entries;
  ASSERT_TRUE(ScanVehicleFiles(scratch.DataDirectory(), io, directories, entries));
  // A file that ends after the second line still has an (empty) third.
  EXPECT_EQ(Names(entries), (std::vector<std::string>{"GOOD", "LINK", "SHORT", "UNITS"}));
  // The list is sorted by name, so index 0 is GOOD and index 2 is SHORT.
  EXPECT_EQ(entries.at(0).description, "listed");
  EXPECT_EQ(entries.at(2).description, "");
}

TEST(VehicleFileScanTest, ExtensionInAnyLetterCaseAmongOtherFiles) {
  ScratchDirectory scratch;
  for (const char* name : {"UPPER.VTL", "lower.vtl", "Mixed.vTl"}) WriteVehicleHeader(scratch.path() / name);
  // These get a valid header too, so only their names can keep them out of the list.
  for (const char* name : {"CAR.VTL.BAK", "CARVTL", "CAR.VTLX", "CAR.TXT", "VTL", "NOTE.vt"}) {
    WriteVehicleHeader(scratch.path() / name);
  }
  PosixFileIo io;
  SystemDirectorySearch directories;
  std::vector<FileEntry> entries;
  ASSERT_TRUE(ScanVehicleFiles(scratch.DataDirectory(), io, directories, entries));
  // Sorting ignores letter case while the names keep theirs; plain byte order would give Mixed,
  // UPPER, lower.
  EXPECT_EQ(Names(entries), (std::vector<std::string>{"lower", "Mixed", "UPPER"}));
}

TEST(VehicleFileScanTest, AtMost128AreListedAndTheyAreTheFirstByName) {
  ScratchDirectory scratch;
  // Makes 130 files, from N129 down to N000. The limit has to apply after sorting: a scan that
  // stopped at the first 128 entries it met could keep N128 or N129 and lose a lower number.
  for (int n = 129; n >= 0; --n) {
    char name[16];
    std::snprintf(name, sizeof name, "N%03d.VTL", n);
    WriteVehicleHeader(scratch.path() / name);
  }
  PosixFileIo io;
  SystemDirectorySearch directories;
  std::vector<FileEntry> entries;
  ASSERT_TRUE(ScanVehicleFiles(scratch.DataDirectory(), io, directories, entries));
  ASSERT_EQ(entries.size(), 128u);
  EXPECT_EQ(entries.front().name, "N000");
  EXPECT_EQ(entries.back().name, "N127");
}

TEST(VehicleFileScanTest, MissingDirectoryFails) {
  ScratchDirectory scratch;
  PosixFileIo io;
  SystemDirectorySearch directories;
  std::vector<FileEntry> entries;
  // Failure is reported by the return value, which tells a missing directory from one with no
  // vehicle files; the list is empty either way.
  EXPECT_FALSE(ScanVehicleFiles(scratch.DataDirectory() + "gone/", io, directories, entries));
  EXPECT_TRUE(entries.empty());
}

// Midnight shows as 12:00A and 15:04 as 03:04P. The year keeps its last two digits, so 2100
// appears as 00.
TEST(VehicleFileScanTest, TimeStampIsTheLocalModificationTimeWithTheCalendarsWeekday) {
  struct Case {
    int year, month, day, hour, minute;
    const char* text;
  };
  // 2100 is not a leap year; a weekday reckoned from years divisible by
  // four would be a day off after February.
  const Case cases[] = {
      {1980, 1, 1, 0, 0, "Tue 01-Jan-80 12:00A"},
      {2100, 3, 1, 10, 15, "Mon 01-Mar-00 10:15A"},
      {2026, 12, 22, 15, 4, "Tue 22-Dec-26 03:04P"},
  };
  for (const Case& c : cases) {
    ScratchDirectory scratch;
    WriteVehicleHeader(scratch.path() / "CAR.VTL");
    // Set after the write, because writing gives the file the current time.
    test_support::SetLocalModificationTime(scratch.path() / "CAR.VTL", c.year, c.month, c.day, c.hour,
                                           c.minute);
    PosixFileIo io;
    SystemDirectorySearch directories;
    std::vector<FileEntry> entries;
    ASSERT_TRUE(ScanVehicleFiles(scratch.DataDirectory(), io, directories, entries));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(TimeStampText(entries[0].modified), c.text) << c.text;
  }
}

}  // namespace
}  // namespace vantrell
