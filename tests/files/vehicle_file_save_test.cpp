#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/vehicle_file.h"
#include "files/vehicle_file_testing.h"
#include "platform/scripted_terminal.h"
#include "support/screen_text.h"

namespace vantrell {
namespace {

using test_support::IoStep;

constexpr std::string_view kDiskFull =
    "There is not enough room to save the file on the specified disk.";
constexpr std::string_view kDiskFullAdvice =
    "Please try saving this file on another drive or diskette.";
constexpr std::string_view kDiskError = "An error occurred while accessing the disk drive.";
constexpr std::string_view kDiskErrorAdvice = "Please check the disk drive and try saving again.";

class SaveVehicleFileTest : public ::testing::Test {
 protected:
  SaveVehicleFileTest() {
    terminal.keepFrames = true;
    vehicle = test_support::VehicleWithMonths({12, 13, 15});
    vehicle->dataDirectory = scratch.DataDirectory();
    vehicle->fileName = "CAR";
    vehicle->fileLoaded = true;
    vehicle->fileModified = true;
    io.watchedScreen = &console.screen;
  }

  std::filesystem::path File() const { return scratch.path() / "CAR.VTL"; }

  test_support::ScratchDirectory scratch;
  ScriptedTerminal terminal;
  Console console{terminal};
  std::unique_ptr<VehicleData> vehicle;
  test_support::FaultyFileIo io;
};

TEST_F(SaveVehicleFileTest, WritesTheFileUnderAPleaseWaitBox) {
  SaveVehicleFile(console, *vehicle, io);
  EXPECT_EQ(test_support::ReadBytes(File()), EncodeVehicleFile(*vehicle));
  EXPECT_FALSE(vehicle->fileModified);
  EXPECT_EQ(scratch.Names(), std::set<std::string>{"CAR.VTL"});
  ASSERT_TRUE(io.screenWhileWriting.has_value());
  EXPECT_TRUE(test_support::ScreenContains(*io.screenWhileWriting, "Saving File: CAR"));
  EXPECT_TRUE(test_support::ScreenContains(*io.screenWhileWriting, "Please Wait. . ."));
  // The box is closed again and nothing waited for a key.
  EXPECT_FALSE(console.messageBox.open);
  EXPECT_EQ(console.screen.cells, Screen{}.cells);
  // The please-wait box was shown at once, not at the next key.
  ASSERT_EQ(terminal.frames.size(), 1u);
  EXPECT_TRUE(test_support::ScreenContains(terminal.frames[0], "Saving File: CAR"));
  EXPECT_EQ(terminal.bells, 0);
}

// The new file reaches the disk before it takes the old one's place, and
// the directory after that.
TEST_F(SaveVehicleFileTest, FlushesBeforeRenaming) {
  SaveVehicleFile(console, *vehicle, io);
  const std::vector<IoStep> expected = {
      IoStep::ResolveLinks, IoStep::Inspect, IoStep::CreateTemporary, IoStep::Write,
      IoStep::Sync,         IoStep::Close,   IoStep::Rename,          IoStep::SyncDirectory,
      // then the saved file is looked at, and its directory for leftovers
      IoStep::Inspect,      IoStep::ListNames};
  EXPECT_EQ(io.steps, expected);
}

TEST_F(SaveVehicleFileTest, ReplacesAnOldFileAndKeepsItsPermissions) {
  test_support::WriteBytes(File(), "old contents");
  ::chmod(File().c_str(), 0640);
  SaveVehicleFile(console, *vehicle, io);
  EXPECT_EQ(test_support::ReadBytes(File()), EncodeVehicleFile(*vehicle));
  struct stat status {};
  ASSERT_EQ(::stat(File().c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  EXPECT_EQ(scratch.Names(), std::set<std::string>{"CAR.VTL"});
}

TEST_F(SaveVehicleFileTest, NewFileGetsTheUsualPermissions) {
  const mode_t mask = ::umask(022);
  SaveVehicleFile(console, *vehicle, io);
  ::umask(mask);
  struct stat status {};
  ASSERT_EQ(::stat(File().c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0644u);
}

// Steps whose failure loses nothing do not fail the save.
TEST_F(SaveVehicleFileTest, CopyingPermissionsAndFlushingTheDirectoryAreBestEffort) {
  for (IoStep step : {IoStep::SetPermissions, IoStep::SyncDirectory}) {
    test_support::WriteBytes(File(), "old contents");
    vehicle->fileModified = true;
    io.failAt = step;
    SaveVehicleFile(console, *vehicle, io);
    EXPECT_EQ(test_support::ReadBytes(File()), EncodeVehicleFile(*vehicle));
    EXPECT_FALSE(vehicle->fileModified);
    for (const Screen& frame : terminal.frames)
      EXPECT_FALSE(test_support::ScreenContains(frame, "Press any key")) << "no error box";
  }
}

// A failure at any step: the right box, after the please-wait box has
// gone; the old file byte for byte; no temporary file; the flag kept.
TEST_F(SaveVehicleFileTest, FailureAtAnyStepKeepsTheOldFile) {
  struct Case {
    const char* name;
    IoStep step;
    int error;
    std::size_t bytesBeforeFailure;
    bool diskFull;
  };
  const std::vector<Case> cases = {
      {"looking at the old file", IoStep::Inspect, EIO, 0, false},
      {"creating, disk full", IoStep::CreateTemporary, ENOSPC, 0, true},
      {"creating, no permission", IoStep::CreateTemporary, EACCES, 0, false},
      {"creating, read-only file system", IoStep::CreateTemporary, EROFS, 0, false},
      {"writing, disk full at once", IoStep::Write, ENOSPC, 0, true},
      {"writing, disk full part way", IoStep::Write, ENOSPC, 300, true},
      {"writing, quota exceeded", IoStep::Write, EDQUOT, 128, true},
      {"writing, device error", IoStep::Write, EIO, 500, false},
      // errno 101 is a network error on Linux, not a full disk.
      {"writing, errno numbered like the disk-full code", IoStep::Write, ENETUNREACH, 0, false},
      {"flushing, device error", IoStep::Sync, EIO, 0, false},
      {"flushing, disk full", IoStep::Sync, ENOSPC, 0, true},
      {"closing", IoStep::Close, EIO, 0, false},
      {"renaming", IoStep::Rename, EXDEV, 0, false},
  };
  const std::string old = "the previous file, which must survive";
  for (const Case& c : cases) {
    test_support::WriteBytes(File(), old);
    vehicle->fileModified = true;
    io.failAt = c.step;
    io.error = c.error;
    io.bytesBeforeFailure = c.bytesBeforeFailure;
    terminal.frames.clear();
    terminal.bells = 0;
    terminal.Type(" ");
    SaveVehicleFile(console, *vehicle, io);

    EXPECT_EQ(test_support::ReadBytes(File()), old) << c.name;
    EXPECT_EQ(scratch.Names(), std::set<std::string>{"CAR.VTL"}) << c.name;
    EXPECT_TRUE(vehicle->fileModified) << c.name;
    // The please-wait box, then the error box waiting for its key.
    ASSERT_EQ(terminal.frames.size(), 2u) << c.name;
    EXPECT_TRUE(test_support::ScreenContains(terminal.frames.front(), "Saving File: CAR")) << c.name;
    EXPECT_FALSE(test_support::ScreenContains(terminal.frames.back(), "Saving File: CAR")) << c.name;
    const Screen& shown = terminal.frames.back();
    EXPECT_TRUE(test_support::RowContains(shown, 12, std::string(c.diskFull ? kDiskFull : kDiskError)))
        << c.name;
    EXPECT_TRUE(test_support::RowContains(shown, 13,
                                     std::string(c.diskFull ? kDiskFullAdvice : kDiskErrorAdvice)))
        << c.name;
    EXPECT_EQ(terminal.bells, 1) << c.name;
    // Both boxes are gone and the screen is as it was: the please-wait box
    // was closed before the error box opened.
    EXPECT_FALSE(console.messageBox.open) << c.name;
    EXPECT_EQ(console.screen.cells, Screen{}.cells) << c.name;
    EXPECT_TRUE(terminal.keys.empty()) << c.name;
  }
}

TEST_F(SaveVehicleFileTest, MissingDirectoryIsADiskError) {
  vehicle->dataDirectory = scratch.DataDirectory() + "gone/";
  PosixFileIo real;
  terminal.Type(" ");
  SaveVehicleFile(console, *vehicle, real);
  ASSERT_EQ(terminal.frames.size(), 2u);
  EXPECT_TRUE(test_support::RowContains(terminal.frames.back(), 12, std::string(kDiskError)));
  EXPECT_TRUE(vehicle->fileModified);
  EXPECT_TRUE(scratch.Names().empty());
}

// Saving in place would be refused for a file the user may not write, and a
// directory the user may not write takes no new file: either way the old
// file stays as it was and the disk-drive box shows.
TEST_F(SaveVehicleFileTest, ReadOnlyFileOrDirectoryIsADiskError) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
  struct Case {
    const char* name;
    bool oldFile;
    mode_t filePermissions;
    mode_t directoryPermissions;
  };
  const Case cases[] = {
      {"read-only file", true, 0444, 0755},
      {"writable file in a read-only directory", true, 0644, 0555},
      {"new file in a read-only directory", false, 0, 0555},
  };
  for (const Case& c : cases) {
    ::chmod(scratch.path().c_str(), 0755);
    std::filesystem::remove(File());
    if (c.oldFile) {
      test_support::WriteBytes(File(), "read-only");
      ::chmod(File().c_str(), c.filePermissions);
    }
    ::chmod(scratch.path().c_str(), c.directoryPermissions);
    vehicle->fileModified = true;
    terminal.frames.clear();
    terminal.bells = 0;
    terminal.Type(" ");
    SaveVehicleFile(console, *vehicle, io);

    EXPECT_TRUE(vehicle->fileModified) << c.name;
    if (c.oldFile) {
      EXPECT_EQ(test_support::ReadBytes(File()), "read-only") << c.name;
      EXPECT_EQ(scratch.Names(), std::set<std::string>{"CAR.VTL"}) << c.name;
    } else {
      EXPECT_TRUE(scratch.Names().empty()) << c.name;
    }
    // The please-wait box, then the error box in its place.
    ASSERT_EQ(terminal.frames.size(), 2u) << c.name;
    EXPECT_FALSE(test_support::ScreenContains(terminal.frames.back(), "Saving File: CAR")) << c.name;
    EXPECT_TRUE(test_support::RowContains(terminal.frames.back(), 12, std::string(kDiskError))) << c.name;
    EXPECT_EQ(terminal.bells, 1) << c.name;
    EXPECT_TRUE(terminal.keys.empty()) << c.name;
  }
  ::chmod(scratch.path().c_str(), 0755);
}

// Saved and loaded again through the real file system, with a name outside
// ASCII (held in code page 437, UTF-8 on disk).
TEST_F(SaveVehicleFileTest, SavedFileLoadsBack) {
  vehicle->fileName = "CAF\x90";
  SaveVehicleFile(console, *vehicle);
  ASSERT_TRUE(std::filesystem::exists(scratch.path() / "CAFÉ.VTL"));
  auto loaded = test_support::NewVehicle();
  LoadVehicleFile(console, *loaded, VehicleFilePath(*vehicle));
  EXPECT_TRUE(loaded->fileLoaded);
  EXPECT_EQ(EncodeVehicleFile(*loaded), EncodeVehicleFile(*vehicle));
}

}  // namespace
}  // namespace vantrell
