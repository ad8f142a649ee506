#include "files/recovery_copy.h"

#include <gtest/gtest.h>

#include "files/vehicle_file_format.h"
#include "files/vehicle_file_testing.h"

namespace vantrell {
namespace {

TEST(RecoveryCopy, NameFitsTheNameField) {
  EXPECT_EQ(RecoveryFileName("CAR"), "~CAR");
  EXPECT_EQ(RecoveryFileName("LONGNAME"), "~LONGNAM");
  EXPECT_EQ(RecoveryFileName("A"), "~A");
}

TEST(RecoveryCopy, OnlyUnsavedChangesAreKept) {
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
    test_support::ScratchDirectory scratch;
    auto vehicle = test_support::VehicleWithMonths({12, 13});
    vehicle->fileName = "CAR";
    vehicle->dataDirectory = scratch.DataDirectory();
    vehicle->fileLoaded = c.loaded;
    vehicle->fileModified = c.modified;
    test_support::WriteBytes(scratch.path() / "CAR.VTL", "as last saved");
    PosixFileIo io;
    const auto path = SaveRecoveryCopy(*vehicle, io);
    EXPECT_EQ(path.has_value(), c.written) << c.name;
    // The file itself is never touched.
    EXPECT_EQ(test_support::ReadBytes(scratch.path() / "CAR.VTL"), "as last saved") << c.name;
    if (!c.written) {
      EXPECT_EQ(scratch.Names(), std::set<std::string>{"CAR.VTL"}) << c.name;
      continue;
    }
    EXPECT_EQ(*path, scratch.DataDirectory() + "~CAR.VTL") << c.name;
    EXPECT_EQ(test_support::ReadBytes(scratch.path() / "~CAR.VTL"), EncodeVehicleFile(*vehicle)) << c.name;
  }
}

TEST(RecoveryCopy, AFailedWriteIsReportedAsNoCopy) {
  test_support::ScratchDirectory scratch;
  auto vehicle = test_support::VehicleWithMonths({12});
  vehicle->fileName = "CAR";
  vehicle->dataDirectory = scratch.DataDirectory() + "gone/";
  vehicle->fileLoaded = true;
  vehicle->fileModified = true;
  PosixFileIo io;
  EXPECT_FALSE(SaveRecoveryCopy(*vehicle, io).has_value());
  EXPECT_TRUE(scratch.Names().empty());
}

}  // namespace
}  // namespace vantrell
