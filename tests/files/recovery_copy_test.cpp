/*
 * Checks how unsaved changes are written beside a vehicle's file under a spare name, which of
 * these copies is offered later, and how they are removed. The fixture gives each test a scratch
 * directory and a loaded, modified vehicle whose path points into it. The saving tests call
 * SaveRecoveryCopy and look at the names and bytes on disk. The offering tests lay out copies with
 * chosen times, pass the directory's names through RecoveryCopiesAmong and hand the result to
 * NewestRecoveryCopy. A faulty file layer takes the place of the real one where a write must fail
 * or a file must seem to belong to someone else.
 */
#include "storage/recovery_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "files/vehicle_file_harness.h"
#include "storage/vehicle_file.h"
#include "storage/vehicle_file_format.h"

namespace vantrell {
namespace {

// A file's modification time set by hand, so that which copy is newer does
// not depend on how fast the test runs.
void SetModified(const std::filesystem::path& path, std::time_t seconds) {
  // The first entry is the access time, the second the modification time. A failed assertion
  // returns from this helper alone; the calling test goes on.
  const timespec times[2] = {{seconds, 0}, {seconds, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

// A copy as this program writes one: a vehicle file that only its owner may
// read and write.
void WriteOwnCopy(const std::filesystem::path& path, const std::string& description, std::time_t seconds) {
  auto vehicle = test_support::NewVehicle();
  // The description tells the tests later which of several copies was picked.
  vehicle->description = description;
  test_support::WriteBytes(path, EncodeVehicleFile(*vehicle));
  // WriteBytes leaves the mode to the umask, which often lets others read the file, and such a
  // copy would be passed over.
  ASSERT_EQ(::chmod(path.c_str(), 0600), 0) << path;
  // Comes after the write, which stamps the file with the present time. The chmod before it does
  // not touch the modification time.
  SetModified(path, seconds);
}

// Starts each test with a vehicle that qualifies for a copy, in a directory that holds no files
// yet. Tests change the flags, the name or ownFilePath to reach the other cases.
class RecoveryCopyTest : public ::testing::Test {
 protected:
  RecoveryCopyTest() {
    vehicle->fileName = "CAR";
    vehicle->dataDirectory = scratch.DataDirectory();
    vehicle->fileLoaded = true;
    vehicle->fileModified = true;
    // The copy is placed by this path, so a test that wants a copy under another name has to
    // change it too.
    vehicle->ownFilePath = FilePath();
  }
  std::string FilePath() const { return scratch.DataDirectory() + "CAR.VTL"; }
  // The copies of the file among the names its directory holds.
  std::vector<std::string> ListedCopies(FileIo& files) const {
    std::vector<std::string> names;
    // EXPECT, not ASSERT, since ASSERT returns without a value and cannot stand in a function that
    // has one to return.
    EXPECT_EQ(files.ListNames(scratch.DataDirectory(), names), IO_OK);
    return RecoveryCopiesAmong(FilePath(), names);
  }

  test_support::ScratchDirectory scratch;
  std::unique_ptr<VehicleData> vehicle = test_support::VehicleWithMonths({12, 13});
  PosixFileIo io;
  SystemDirectorySearch directories;
};

// The first copy has no number and the second is 2, without padding. The suffix goes behind the
// extension, so the name no longer ends in ".VTL", and the letters of the file's own name keep
// their case.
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
    // A copy left from the case before would push the next one to ".recovered-2" and would also
    // spoil the check that nothing was written.
    std::filesystem::remove(scratch.path() / "CAR.VTL.recovered");
    vehicle->fileLoaded = c.loaded;
    vehicle->fileModified = c.modified;
    // These bytes are no vehicle file, so a save that wrote to the file itself would be noticed.
    test_support::WriteBytes(scratch.path() / "CAR.VTL", "as last saved");
    const auto path = SaveRecoveryCopy(*vehicle, io, directories);
    EXPECT_EQ(path.has_value(), c.written) << c.name;
    // The file itself is never touched.
    EXPECT_EQ(test_support::ReadBytes(scratch.path() / "CAR.VTL"), "as last saved") << c.name;
    if (!c.written) {
      // Compares the whole directory, so a stray temporary file fails the case as well.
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
  // The link leads to an existing file. Opening it for writing would overwrite "~CAR.VTL", which
  // the check of that file's bytes below would show.
  std::filesystem::create_symlink(scratch.path() / "~CAR.VTL", scratch.path() / "CAR.VTL.recovered-2");
  const auto path = SaveRecoveryCopy(*vehicle, io, directories);
  ASSERT_TRUE(path.has_value());
  // ".recovered" is a file and ".recovered-2" a link; both count as taken, which makes 3 the first
  // free number.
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
    // Without this the path would still be that of CAR.VTL from the fixture, and both names would
    // share one series of copies.
    vehicle->ownFilePath = VehicleFilePath(*vehicle);
    vehicle->description = name;
    ASSERT_TRUE(SaveRecoveryCopy(*vehicle, io, directories).has_value()) << name;
  }
  // Neither name carries a number, so the second vehicle did not run into the first one's copy.
  EXPECT_EQ(scratch.Names(), (std::set<std::string>{"LONGNAMA.VTL.recovered", "LONGNAMB.VTL.recovered"}));
  auto back = test_support::NewVehicle();
  ASSERT_TRUE(DecodeVehicleFile(test_support::ReadBytes(scratch.path() / "LONGNAMA.VTL.recovered"), *back).loaded);
  EXPECT_EQ(back->description, "LONGNAMA");
}

TEST_F(RecoveryCopyTest, AFailedWriteLeavesNothing) {
  test_support::FaultyFileIo faulty;
  faulty.failAt = test_support::IoStep::Write;
  faulty.error = ENOSPC;
  // The write fails after 100 bytes have reached the disk, so there is a partial copy to clear
  // away.
  faulty.bytesBeforeFailure = 100;
  EXPECT_FALSE(SaveRecoveryCopy(*vehicle, faulty, directories).has_value());
  EXPECT_TRUE(scratch.Names().empty());
  // The directory "gone" does not exist, so here the real file layer fails at creating the copy.
  vehicle->ownFilePath = scratch.DataDirectory() + "gone/CAR.VTL";
  EXPECT_FALSE(SaveRecoveryCopy(*vehicle, io, directories).has_value());
}

// The file, where there is one, is stamped 1000, and a copy has to be strictly newer: 1000 is not
// offered, 2000 is. Among 2000, 4000 and 3000 the second wins, so the time decides and not the
// number in the name. Without a file even a copy stamped 10 is offered.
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
    // Names that are no copies get valid vehicle contents and late times too, so nothing but the
    // name can rule them out.
    for (const auto& [name, time] : c.copies) WriteOwnCopy(scratch.path() / name, name, time);
    const auto offered = NewestRecoveryCopy(io, FilePath(), ListedCopies(io));
    if (std::string(c.offered).empty()) {
      EXPECT_FALSE(offered.has_value()) << c.name;
      continue;
    }
    ASSERT_TRUE(offered.has_value()) << c.name;
    EXPECT_EQ(offered->path, scratch.DataDirectory() + c.offered) << c.name;
    // The offer carries the contents along with the path, and both must belong to the same file.
    EXPECT_EQ(offered->bytes, test_support::ReadBytes(offered->path)) << c.name;
  }
}

// Anybody who may write in the directory can leave a file under a copy's
// name. Only a copy this program could have written is offered; whatever
// else stands there, however new, is passed over for the user's own older
// copy, and left as it was.
TEST_F(RecoveryCopyTest, OnlyTheUsersOwnPrivateVehicleCopiesAreOffered) {
  // The planted entry is stamped 3000 or later where its time is set, the user's own copy 2000 and
  // the file 1000. The planted one wins if accepted; if it is refused, the own copy is still newer
  // than the file and must be offered.
  const std::filesystem::path planted = scratch.path() / "CAR.VTL.recovered-2";
  const std::filesystem::path other = scratch.path() / "OTHER.VTL";
  struct Case {
    const char* name;
    std::function<void()> plant;
    // Giving a file to another user normally takes root, so the foreign owner is only reported, as
    // the user's own id plus one. Empty leaves the real owner.
    std::optional<unsigned> owner;  // reported by the file layer
    bool taken;                     // else the user's older copy is offered
  };
  const std::vector<Case> cases = {
      {"the user's own copy", [&] { WriteOwnCopy(planted, "planted", 3000); }, std::nullopt, true},
      {"a symbolic link to another vehicle",
       [&] {
         // The target is a valid private vehicle, so being a link is the one thing that speaks
         // against it.
         WriteOwnCopy(other, "planted", 3000);
         std::filesystem::create_symlink(other, planted);
       },
       std::nullopt, false},
      {"another user's file", [&] { WriteOwnCopy(planted, "planted", 3000); }, ::geteuid() + 1, false},
      {"readable by others",
       [&] {
         WriteOwnCopy(planted, "planted", 3000);
         ::chmod(planted.c_str(), 0644);
       },
       std::nullopt, false},
      {"writable by the group",
       [&] {
         WriteOwnCopy(planted, "planted", 3000);
         ::chmod(planted.c_str(), 0620);
       },
       std::nullopt, false},
      {"a text file",
       [&] {
         // Private and new, so the contents alone rule it out.
         test_support::WriteBytes(planted, "not a vehicle\r\n");
         ::chmod(planted.c_str(), 0600);
         SetModified(planted, 3000);
       },
       std::nullopt, false},
      {"a damaged vehicle file",
       [&] {
         WriteOwnCopy(planted, "planted", 3000);
         // 200 bytes end before the month count at 458, so the file cannot be decoded. Resizing
         // also stamps the present time, which leaves it the newest.
         std::filesystem::resize_file(planted, 200);
       },
       std::nullopt, false},
      {"a directory", [&] { std::filesystem::create_directory(planted); }, std::nullopt, false},
  };
  for (const Case& c : cases) {
    // remove_all, because the last case leaves a directory here. On a link it removes the link,
    // not the target.
    std::filesystem::remove_all(planted);
    std::filesystem::remove(other);
    test_support::WriteBytes(scratch.path() / "CAR.VTL", "file");
    SetModified(scratch.path() / "CAR.VTL", 1000);
    WriteOwnCopy(scratch.path() / "CAR.VTL.recovered", "own", 2000);
    c.plant();
    // No step is set to fail; this layer is used for the owner it reports.
    test_support::FaultyFileIo files;
    files.reportedOwner = c.owner;
    // Limits the false owner to the planted file. Otherwise the user's own copy would look foreign
    // as well and nothing would be offered.
    files.ownershipReportedFor = planted.string();
    const auto offered = NewestRecoveryCopy(files, FilePath(), ListedCopies(files));
    ASSERT_TRUE(offered.has_value()) << c.name;
    auto back = test_support::NewVehicle();
    ASSERT_TRUE(DecodeVehicleFile(offered->bytes, *back).loaded) << c.name;
    EXPECT_EQ(back->description, c.taken ? "planted" : "own") << c.name;
    // symlink_status looks at the link itself, so a link that had been removed would be noticed
    // even though its target is still there.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(planted)))
        << c.name << ": left alone";
  }
}

TEST_F(RecoveryCopyTest, RemovingTakesAllCopiesOfThatFileOnly) {
  for (const char* name : {"CAR.VTL", "CAR.VTL.recovered", "CAR.VTL.recovered-2", "CAR.VTL.recovered-10",
                           "CAR2.VTL.recovered", "CAR.VTL.recoveredX"}) {
    // The contents are just the names, so removal has to go by name and cannot depend on a copy
    // being a readable vehicle.
    test_support::WriteBytes(scratch.path() / name, name);
  }
  RemoveRecoveryCopies(io, FilePath());
  EXPECT_EQ(scratch.Names(), (std::set<std::string>{"CAR.VTL", "CAR2.VTL.recovered", "CAR.VTL.recoveredX"}));
}

}  // namespace
}  // namespace vantrell
