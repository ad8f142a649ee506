#include "storage/recovery_copy.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "files/vehicle_file_testing.h"
#include "storage/vehicle_file_format.h"

namespace vantrell {
namespace {

// A file's modification time set by hand, so that which copy is newer does
// not depend on how fast the test runs.
void SetModified(const std::filesystem::path& path, std::time_t seconds) {
  const timespec times[2] = {{seconds, 0}, {seconds, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

class RecoveryCopyTest : public ::testing::Test {
 protected:
  RecoveryCopyTest() {
    vehicle->fileName = "CAR";
    vehicle->dataDirectory = scratch.DataDirectory();
    vehicle->fileLoaded = true;
    vehicle->fileModified = true;
  }
  std::string FilePath() const { return scratch.DataDirectory() + "CAR.VTL"; }

  test_support::ScratchDirectory scratch;
  std::unique_ptr<VehicleData> vehicle = test_support::VehicleWithMonths({12, 13});
  PosixFileIo io;
  SystemDirectorySearch directories;
};

TEST_F(RecoveryCopyTest, NamesTheFileScreenNeverListsNorTakes) {
  EXPECT_EQ(RecoveryCopyPath("/d/CAR1.VTL", 1), "/d/CAR1.VTL.recovered");
  EXPECT_EQ(RecoveryCopyPath("/d/CAR1.VTL", 2), "/d/CAR1.VTL.recovered-2");
  EXPECT_EQ(RecoveryCopyPath("/d/car1.vtl", 12), "/d/car1.vtl.recovered-12");
}

TEST_F(RecoveryCopyTest, OnlyUnsavedChangesAreKept) {
  const struct {
    const char* name;
    bool loaded;
    bool modified;
    bool written;
  } cases[] = {
      {"unsaved changes", true, true, true},
      {"saved vehicle", true, false, false},
      {"no vehicle", false, false, false},
  };
  for (const auto& c : cases) {
    std::filesystem::remove(scratch.path() / "CAR.VTL.recovered");
    vehicle->fileLoaded = c.loaded;
    vehicle->fileModified = c.modified;
    test_support::WriteBytes(scratch.path() / "CAR.VTL", "as last saved");
    const auto path = SaveRecoveryCopy(*vehicle, io, directories);
    EXPECT_EQ(path.has_value(), c.written) << c.name;
    // The file itself is never touched.
    EXPECT_EQ(test_support::ReadBytes(scratch.path() / "CAR.VTL"), "as last saved") << c.name;
    if (!c.written) {
      EXPECT_EQ(scratch.Names(), std::set<std::string>{"CAR.VTL"}) << c.name;
      continue;
    }
    EXPECT_EQ(*path, FilePath() + ".recovered") << c.name;
    EXPECT_EQ(test_support::ReadBytes(*path), EncodeVehicleFile(*vehicle)) << c.name;
  }
}

// A vehicle saved as "~CAR" (a name anyone may type) and the copies already
// there stay as they are; the new copy takes the next free name, and a link
// in the way is not written through.
TEST_F(RecoveryCopyTest, NeverReplacesAnyFile) {
  test_support::WriteBytes(scratch.path() / "~CAR.VTL", "another vehicle");
  test_support::WriteBytes(scratch.path() / "CAR.VTL.recovered", "first copy");
  std::filesystem::create_symlink(scratch.path() / "~CAR.VTL", scratch.path() / "CAR.VTL.recovered-2");
  const auto path = SaveRecoveryCopy(*vehicle, io, directories);
  ASSERT_TRUE(path.has_value());
  EXPECT_EQ(*path, FilePath() + ".recovered-3");
  EXPECT_EQ(test_support::ReadBytes(*path), EncodeVehicleFile(*vehicle));
  EXPECT_EQ(test_support::ReadBytes(scratch.path() / "~CAR.VTL"), "another vehicle");
  EXPECT_EQ(test_support::ReadBytes(scratch.path() / "CAR.VTL.recovered"), "first copy");
}

// Names that share their first seven letters, and a vehicle never saved,
// each get copies of their own.
TEST_F(RecoveryCopyTest, EachNameHasItsOwnCopies) {
  for (const char* name : {"LONGNAMA", "LONGNAMB"}) {
    vehicle->fileName = name;
    vehicle->description = name;
    ASSERT_TRUE(SaveRecoveryCopy(*vehicle, io, directories).has_value()) << name;
  }
  EXPECT_EQ(scratch.Names(), (std::set<std::string>{"LONGNAMA.VTL.recovered", "LONGNAMB.VTL.recovered"}));
  auto back = test_support::NewVehicle();
  ASSERT_TRUE(DecodeVehicleFile(test_support::ReadBytes(scratch.path() / "LONGNAMA.VTL.recovered"), *back));
  EXPECT_EQ(back->description, "LONGNAMA");
}

TEST_F(RecoveryCopyTest, AFailedWriteLeavesNothing) {
  test_support::FaultyFileIo faulty;
  faulty.failAt = test_support::IoStep::Write;
  faulty.error = ENOSPC;
  faulty.bytesBeforeFailure = 100;
  EXPECT_FALSE(SaveRecoveryCopy(*vehicle, faulty, directories).has_value());
  EXPECT_TRUE(scratch.Names().empty());
  vehicle->dataDirectory = scratch.DataDirectory() + "gone/";
  EXPECT_FALSE(SaveRecoveryCopy(*vehicle, io, directories).has_value());
}

TEST_F(RecoveryCopyTest, OffersTheNewestCopyNewerThanTheFile) {
  struct Case {
    const char* name;
    bool file;
    std::vector<std::pair<std::string, std::time_t>> copies;
    const char* offered;  // empty: none
  };
  const std::vector<Case> cases = {
      {"no copies", true, {}, ""},
      {"copy older than the file", true, {{"CAR.VTL.recovered", 500}}, ""},
      {"copy as old as the file", true, {{"CAR.VTL.recovered", 1000}}, ""},
      {"one newer copy", true, {{"CAR.VTL.recovered", 2000}}, "CAR.VTL.recovered"},
      {"the newest of several",
       true,
       {{"CAR.VTL.recovered", 2000}, {"CAR.VTL.recovered-2", 4000}, {"CAR.VTL.recovered-3", 3000}},
       "CAR.VTL.recovered-2"},
      {"no file: any copy", false, {{"CAR.VTL.recovered-7", 10}}, "CAR.VTL.recovered-7"},
      {"names that are no copies",
       false,
       {{"CAR.VTL.recoveredX", 9000}, {"CAR.VTL.recovered-", 9000}, {"XCAR.VTL.recovered", 9000}},
       ""},
  };
  for (const Case& c : cases) {
    for (const std::string& name : scratch.Names()) std::filesystem::remove(scratch.path() / name);
    if (c.file) {
      test_support::WriteBytes(scratch.path() / "CAR.VTL", "file");
      SetModified(scratch.path() / "CAR.VTL", 1000);
    }
    for (const auto& [name, time] : c.copies) {
      test_support::WriteBytes(scratch.path() / name, name);
      SetModified(scratch.path() / name, time);
    }
    const auto offered = NewestRecoveryCopy(io, FilePath());
    if (std::string(c.offered).empty()) {
      EXPECT_FALSE(offered.has_value()) << c.name;
    } else {
      EXPECT_EQ(offered.value_or(""), scratch.DataDirectory() + c.offered) << c.name;
    }
  }
}

TEST_F(RecoveryCopyTest, RemovingTakesAllCopiesOfThatFileOnly) {
  for (const char* name : {"CAR.VTL", "CAR.VTL.recovered", "CAR.VTL.recovered-2", "CAR.VTL.recovered-10",
                           "CAR2.VTL.recovered", "CAR.VTL.recoveredX"}) {
    test_support::WriteBytes(scratch.path() / name, name);
  }
  RemoveRecoveryCopies(io, FilePath());
  EXPECT_EQ(scratch.Names(), (std::set<std::string>{"CAR.VTL", "CAR2.VTL.recovered", "CAR.VTL.recoveredX"}));
}

}  // namespace
}  // namespace vantrell
