#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "files/vehicle_file_boxes.h"
#include "files/vehicle_file_harness.h"
#include "support/screen_text.h"
#include "support/unprivileged_run.h"
#include "system/directory_search.h"
#include "terminal/scripted_terminal.h"

namespace vantrell {
namespace {

using test_support::IoStep;

constexpr std::string_view kDiskFull = "There is not enough room to save the file on the specified disk.";
constexpr std::string_view kDiskFullAdvice = "Please try saving this file on another drive or diskette.";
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
  SystemDirectorySearch directories;
  PosixFileIo real;
};

TEST_F(SaveVehicleFileTest, WritesTheFileUnderAPleaseWaitBox) {
  SaveVehicleFile(console, *vehicle, io, VehicleFileSystemPath(*vehicle, directories));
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
// the directory after that: whatever else the save does, its last write comes
// before the sync, the sync before the rename, the rename before the
// directory's sync.
TEST_F(SaveVehicleFileTest, FlushesBeforeRenaming) {
  SaveVehicleFile(console, *vehicle, io, VehicleFileSystemPath(*vehicle, directories));
  const auto first = [&](IoStep step) { return std::find(io.steps.begin(), io.steps.end(), step); };
  const auto sync = first(IoStep::Sync);
  const auto rename = first(IoStep::Rename);
  const auto syncDirectory = first(IoStep::SyncDirectory);
  ASSERT_NE(sync, io.steps.end());
  ASSERT_NE(rename, io.steps.end());
  ASSERT_NE(syncDirectory, io.steps.end());
  EXPECT_NE(first(IoStep::Write), io.steps.end());
  EXPECT_EQ(std::find(sync, io.steps.end(), IoStep::Write), io.steps.end()) << "a write after the sync";
  EXPECT_LT(sync, rename);
  EXPECT_LT(rename, syncDirectory);
}

TEST_F(SaveVehicleFileTest, ReplacesAnOldFileAndKeepsItsPermissions) {
  test_support::WriteBytes(File(), "old contents");
  ::chmod(File().c_str(), 0640);
  SaveVehicleFile(console, *vehicle, io, VehicleFileSystemPath(*vehicle, directories));
  EXPECT_EQ(test_support::ReadBytes(File()), EncodeVehicleFile(*vehicle));
  struct stat status {};
  ASSERT_EQ(::stat(File().c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  EXPECT_EQ(scratch.Names(), std::set<std::string>{"CAR.VTL"});
}

TEST_F(SaveVehicleFileTest, NewFileGetsTheUsualPermissions) {
  const mode_t mask = ::umask(022);
  SaveVehicleFile(console, *vehicle, io, VehicleFileSystemPath(*vehicle, directories));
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
    SaveVehicleFile(console, *vehicle, io, VehicleFileSystemPath(*vehicle, directories));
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
    SaveVehicleFile(console, *vehicle, io, VehicleFileSystemPath(*vehicle, directories));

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
    EXPECT_TRUE(
        test_support::RowContains(shown, 13, std::string(c.diskFull ? kDiskFullAdvice : kDiskErrorAdvice)))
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
  terminal.Type(" ");
  SaveVehicleFile(console, *vehicle, real, VehicleFileSystemPath(*vehicle, directories));
  ASSERT_EQ(terminal.frames.size(), 2u);
  EXPECT_TRUE(test_support::RowContains(terminal.frames.back(), 12, std::string(kDiskError)));
  EXPECT_TRUE(vehicle->fileModified);
  EXPECT_TRUE(scratch.Names().empty());
}

// Saving in place would be refused for a file the user may not write, and a
// directory the user may not write takes no new file: either way the old
// file stays as it was and the disk-drive box shows. (A writable file in such
// a directory is rewritten in place: SavingInPlace below.)
TEST_F(SaveVehicleFileTest, ReadOnlyFileOrDirectoryIsADiskError) {
  struct Case {
    const char* name;
    bool oldFile;
    mode_t filePermissions;
    mode_t directoryPermissions;
  };
  const Case cases[] = {
      {"read-only file", true, 0444, 0755},
      {"new file in a read-only directory", false, 0, 0555},
  };
  test_support::RunUnprivileged({scratch.path()}, [&] {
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
      SaveVehicleFile(console, *vehicle, io, VehicleFileSystemPath(*vehicle, directories));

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
  });
}

// Saved and loaded again through the real file system, with a name outside
// ASCII (held in code page 437, UTF-8 on disk).
TEST_F(SaveVehicleFileTest, SavedFileLoadsBack) {
  vehicle->fileName = "CAF\x90";
  SaveVehicleFile(console, *vehicle, real, VehicleFileSystemPath(*vehicle, directories));
  ASSERT_TRUE(std::filesystem::exists(scratch.path() / "CAFÉ.VTL"));
  auto loaded = test_support::NewVehicle();
  LoadVehicleFile(console, *loaded, VehicleFilePath(*vehicle), real);
  EXPECT_TRUE(loaded->fileLoaded);
  EXPECT_EQ(EncodeVehicleFile(*loaded), EncodeVehicleFile(*vehicle));
}

// How a file is set up before a save, and what the save must leave.
struct FileShape {
  const char* name;
  std::optional<unsigned> owner;  // reported by the file layer
  std::optional<unsigned> group;
  std::optional<int> changeOwnerAnswer;  // what the system says to giving the new file away
  bool secondLink = false;               // a hard link beside the file
  bool directoryRefusesNewFiles = false;
  bool inPlace;  // rewritten in place (the file keeps its identity)
};

// The ways a file can be more than its bytes: each keeps what it is, either
// by a new file that is given the old owner and group, or else by rewriting
// in place behind a backup that is gone afterwards.
TEST_F(SaveVehicleFileTest, KeepsTheOwnerTheGroupAndTheLinks) {
  const unsigned me = ::geteuid();
  const unsigned myGroup = ::getegid();
  const FileShape cases[] = {
      {"own file", std::nullopt, std::nullopt, 0, false, false, false},
      {"another owner, allowed to keep", 4242u, std::nullopt, 0, false, false, false},
      {"another owner, not allowed", 4242u, std::nullopt, EPERM, false, false, true},
      {"another group, allowed to keep", std::nullopt, 4343u, 0, false, false, false},
      {"another group, not allowed", std::nullopt, 4343u, EPERM, false, false, true},
      {"two links", std::nullopt, std::nullopt, 0, true, false, true},
      {"directory takes no new file", std::nullopt, std::nullopt, 0, false, true, true},
  };
  for (const FileShape& c : cases) {
    SCOPED_TRACE(c.name);
    for (const std::string& name : scratch.Names()) std::filesystem::remove(scratch.path() / name);
    test_support::WriteBytes(File(), "old contents");
    ::chmod(File().c_str(), 0660);
    if (c.secondLink) std::filesystem::create_hard_link(File(), scratch.path() / "OTHER");
    struct stat before {};
    ASSERT_EQ(::stat(File().c_str(), &before), 0);
    test_support::FaultyFileIo faulty;
    faulty.reportedOwner = c.owner;
    faulty.reportedGroup = c.group;
    faulty.changeOwnerAnswer = c.changeOwnerAnswer;
    if (c.directoryRefusesNewFiles) faulty.refuseCreatingIn = scratch.DataDirectory();
    ::setenv("XDG_STATE_HOME", (scratch.path() / "state").c_str(), 1);
    vehicle->fileModified = true;
    terminal.frames.clear();

    EXPECT_TRUE(SaveVehicleFile(console, *vehicle, faulty, VehicleFileSystemPath(*vehicle, directories)));
    EXPECT_FALSE(vehicle->fileModified);
    EXPECT_EQ(test_support::ReadBytes(File()), EncodeVehicleFile(*vehicle));
    struct stat after {};
    ASSERT_EQ(::stat(File().c_str(), &after), 0);
    EXPECT_EQ(after.st_ino == before.st_ino, c.inPlace);
    EXPECT_EQ(after.st_mode & 07777, 0660u);
    if (c.secondLink) {
      EXPECT_EQ(test_support::ReadBytes(scratch.path() / "OTHER"), EncodeVehicleFile(*vehicle));
    }
    if (!c.inPlace && (c.owner || c.group)) {
      // The new file was given the old owner and group before it took the
      // old one's place.
      ASSERT_EQ(faulty.ownerChanges.size(), 1u);
      EXPECT_EQ(faulty.ownerChanges[0].owner, c.owner.value_or(me));
      EXPECT_EQ(faulty.ownerChanges[0].group, c.group.value_or(myGroup));
    }
    // The backup of an in-place save was made, and is gone again.
    const bool backedUp = std::any_of(faulty.created.begin(), faulty.created.end(),
                                      [](const std::string& p) { return p.ends_with(".backup"); });
    EXPECT_EQ(backedUp, c.inPlace);
    std::set<std::string> expected = {"CAR.VTL"};
    if (c.secondLink) expected.insert("OTHER");
    if (c.directoryRefusesNewFiles) expected.insert("state");
    EXPECT_EQ(scratch.Names(), expected);
    if (c.directoryRefusesNewFiles) {
      // Nothing could be made beside the file, so the backup went to the
      // state directory.
      ASSERT_TRUE(backedUp);
      EXPECT_TRUE(faulty.created.front().starts_with((scratch.path() / "state" / "vantrell").string()));
      EXPECT_TRUE(std::filesystem::is_empty(scratch.path() / "state" / "vantrell"));
    }
    for (const Screen& frame : terminal.frames)
      EXPECT_FALSE(test_support::ScreenContains(frame, "Press any key"));
  }
  ::unsetenv("XDG_STATE_HOME");
}

// A vehicle file that is a symbolic link (into a synced folder, say) stays
// a link, and the file it points to gets the new bytes; the new file is made
// beside that target, since a rename works only within one directory.
TEST_F(SaveVehicleFileTest, SavesThroughASymbolicLinkToItsTarget) {
  const struct {
    const char* name;
    std::string targetDirectory;
    bool relative;
  } cases[] = {
      {"target beside the link", "", false},
      {"target in another directory", "shared", false},
      {"relative link into another directory", "shared", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(scratch.path() / "shared");
    for (const std::string& name : scratch.Names()) std::filesystem::remove(scratch.path() / name);
    const std::filesystem::path directory = scratch.path() / c.targetDirectory;
    std::filesystem::create_directories(directory);
    const std::filesystem::path target = directory / "real.vtl";
    test_support::WriteBytes(target, "old contents");
    ::chmod(target.c_str(), 0640);
    const std::filesystem::path linkText =
        c.relative ? std::filesystem::path(c.targetDirectory) / "real.vtl" : target;
    std::filesystem::create_symlink(linkText, File());
    vehicle->fileModified = true;

    EXPECT_TRUE(SaveVehicleFile(console, *vehicle, io, VehicleFileSystemPath(*vehicle, directories)));
    EXPECT_TRUE(std::filesystem::is_symlink(File()));
    EXPECT_EQ(std::filesystem::read_symlink(File()), linkText);
    EXPECT_EQ(test_support::ReadBytes(target), EncodeVehicleFile(*vehicle));
    struct stat status {};
    ASSERT_EQ(::stat(target.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    // Nothing left beside the link or the target.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
      names.insert(entry.path().filename().string());
    }
    if (c.targetDirectory.empty()) {
      EXPECT_EQ(names, (std::set<std::string>{"CAR.VTL", "real.vtl"}));
    } else {
      EXPECT_EQ(names, std::set<std::string>{"real.vtl"});
      EXPECT_EQ(scratch.Names(), (std::set<std::string>{"CAR.VTL", "shared"}));
    }
    EXPECT_FALSE(vehicle->fileModified);
  }
}

// A rewrite in place that fails puts the backup back, so the old file is
// whole, and the box is the one for the error; only when even that fails
// does the box name the backup, which then stays.
TEST_F(SaveVehicleFileTest, AFailedRewriteInPlacePutsTheOldFileBack) {
  struct Case {
    const char* name;
    IoStep step;
    int error;
    std::size_t bytesBeforeFailure;
    bool failOnce;  // false: putting the backup back fails too
    bool diskFull;
  };
  const Case cases[] = {
      {"opening between the backup and the rewrite", IoStep::OpenForWriting, EIO, 0, true, false},
      {"disk full part way through the rewrite", IoStep::Write, ENOSPC, 20, true, true},
      {"cutting to length", IoStep::Truncate, EIO, 0, true, false},
      {"flushing the rewrite", IoStep::Sync, EIO, 0, true, false},
      {"rewrite and putting back both fail", IoStep::Write, EIO, 20, false, false},
  };
  const std::string old = "the previous file, which must survive whole";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const std::string& name : scratch.Names()) std::filesystem::remove(scratch.path() / name);
    test_support::WriteBytes(File(), old);
    std::filesystem::create_hard_link(File(), scratch.path() / "OTHER");  // makes it in place
    test_support::FaultyFileIo faulty;
    faulty.failAt = c.step;
    faulty.error = c.error;
    faulty.bytesBeforeFailure = c.bytesBeforeFailure;
    // The backup's own write and flush come first and go through.
    faulty.failAtOccurrence = 2;
    faulty.failOnce = c.failOnce;
    if (c.step == IoStep::OpenForWriting || c.step == IoStep::Truncate) faulty.failAtOccurrence = 1;
    vehicle->fileModified = true;
    terminal.frames.clear();
    terminal.bells = 0;
    terminal.Type(" ");

    EXPECT_FALSE(SaveVehicleFile(console, *vehicle, faulty, VehicleFileSystemPath(*vehicle, directories)));
    EXPECT_TRUE(vehicle->fileModified);
    const Screen& shown = terminal.frames.back();
    EXPECT_TRUE(test_support::RowContains(shown, 12, std::string(c.diskFull ? kDiskFull : kDiskError)));
    EXPECT_EQ(terminal.bells, 1);
    const auto backup = std::find_if(faulty.created.begin(), faulty.created.end(),
                                     [](const std::string& p) { return p.ends_with(".backup"); });
    ASSERT_NE(backup, faulty.created.end());
    if (c.failOnce) {
      EXPECT_EQ(test_support::ReadBytes(File()), old);
      EXPECT_EQ(scratch.Names(), (std::set<std::string>{"CAR.VTL", "OTHER"}));
      EXPECT_FALSE(test_support::ScreenContains(shown, "The old file is kept in"));
    } else {
      EXPECT_EQ(test_support::ReadBytes(*backup), old);
      const std::string kept = std::filesystem::path(*backup).filename().string();
      EXPECT_TRUE(test_support::RowContains(shown, 14, "The old file is kept in ")) << kept;
      EXPECT_TRUE(test_support::RowContains(shown, 14, kept));
      EXPECT_TRUE(test_support::RowContains(shown, 16, "Press any key to continue"));
    }
  }
}

// The full disk box tells the truth: a backup that fails in the state
// directory (another disk) after the file's own directory refused it is the
// directory's error, not the state disk's lack of room.
TEST_F(SaveVehicleFileTest, DiskFullOnlyForTheFilesOwnDisk) {
  test_support::WriteBytes(File(), "old contents");
  test_support::FaultyFileIo faulty;
  faulty.refuseCreatingIn = scratch.DataDirectory();
  faulty.failAt = IoStep::Write;
  faulty.error = ENOSPC;  // the state directory's disk is full
  ::setenv("XDG_STATE_HOME", (scratch.path() / "state").c_str(), 1);
  vehicle->fileModified = true;
  terminal.Type(" ");
  EXPECT_FALSE(SaveVehicleFile(console, *vehicle, faulty, VehicleFileSystemPath(*vehicle, directories)));
  ::unsetenv("XDG_STATE_HOME");
  EXPECT_TRUE(test_support::RowContains(terminal.frames.back(), 12, std::string(kDiskError)));
  EXPECT_EQ(test_support::ReadBytes(File()), "old contents");
  EXPECT_TRUE(vehicle->fileModified);
}

// A save killed part way leaves its hidden temporary file; the next
// successful save of that name removes those more than a minute old, and
// nothing else.
TEST_F(SaveVehicleFileTest, RemovesLeftoverTemporariesOfTheSameName) {
  const std::time_t now = std::time(nullptr);
  // clang-format off
  const struct {
    const char* name;
    std::time_t age;
    bool removed;
  } files[] = {
      {".CAR.VTL.k3x9qa.tmp", 3600, true},
      {".CAR.VTL.b7c1de.backup", 120, true},
      {".CAR.VTL.zz12ab.tmp", 5, false},      // perhaps a save running now
      {".OTHER.VTL.k3x9qa.tmp", 3600, false},  // another vehicle's
      {".CAR.VTL.k3x9qa.tmpx", 3600, false},  // not a name the program makes
      {"CAR.VTL.k3x9qa.tmp", 3600, false},
  };
  // clang-format on
  for (const auto& f : files) {
    test_support::WriteBytes(scratch.path() / f.name, "left over");
    const timespec times[2] = {{now - f.age, 0}, {now - f.age, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, (scratch.path() / f.name).c_str(), times, 0), 0);
  }
  EXPECT_TRUE(SaveVehicleFile(console, *vehicle, io, VehicleFileSystemPath(*vehicle, directories)));
  for (const auto& f : files) {
    EXPECT_EQ(std::filesystem::exists(scratch.path() / f.name), !f.removed) << f.name;
  }
}

// The one case on the real system: root saving a file that belongs to an
// unprivileged user and group gives the new file to them.
TEST_F(SaveVehicleFileTest, RootKeepsAnotherUsersOwnership) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
  constexpr unsigned kNobody = 65534;
  test_support::WriteBytes(File(), "theirs");
  ASSERT_EQ(::chown(File().c_str(), kNobody, kNobody), 0);
  ::chmod(File().c_str(), 0664);
  struct stat before {};
  ASSERT_EQ(::stat(File().c_str(), &before), 0);
  EXPECT_TRUE(SaveVehicleFile(console, *vehicle, real, VehicleFileSystemPath(*vehicle, directories)));
  struct stat after {};
  ASSERT_EQ(::stat(File().c_str(), &after), 0);
  EXPECT_EQ(after.st_uid, kNobody);
  EXPECT_EQ(after.st_gid, kNobody);
  EXPECT_EQ(after.st_mode & 07777, 0664u);
  EXPECT_NE(after.st_ino, before.st_ino) << "saved by a new file renamed over the old";
  EXPECT_EQ(test_support::ReadBytes(File()), EncodeVehicleFile(*vehicle));
}

// A writable file in a directory that takes no new file, on the real system
// (root is not stopped by the directory's permissions).
TEST_F(SaveVehicleFileTest, AWritableFileInAReadOnlyDirectoryIsRewrittenInPlace) {
  test_support::ScratchDirectory state;
  test_support::WriteBytes(File(), "old contents");
  test_support::RunUnprivileged({scratch.path(), state.path()}, [&] {
    ::chmod(scratch.path().c_str(), 0555);
    ::setenv("XDG_STATE_HOME", state.path().c_str(), 1);
    EXPECT_TRUE(SaveVehicleFile(console, *vehicle, real, VehicleFileSystemPath(*vehicle, directories)));
    ::unsetenv("XDG_STATE_HOME");
    ::chmod(scratch.path().c_str(), 0755);
    EXPECT_EQ(test_support::ReadBytes(File()), EncodeVehicleFile(*vehicle));
    EXPECT_EQ(scratch.Names(), std::set<std::string>{"CAR.VTL"});
  });
}

}  // namespace
}  // namespace vantrell
