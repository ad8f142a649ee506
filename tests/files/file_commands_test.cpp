// Scenarios of the load-or-create and save commands over real temporary
// directories.
#include "files/file_commands.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/file_screen_harness.h"
#include "files/vehicle_file_harness.h"
#include "screen/drawing.h"
#include "storage/recovery_copy.h"
#include "storage/vehicle_file_format.h"
#include "support/screen_text.h"
#include "vehicle/recompute.h"

namespace vantrell {
namespace {

using test_support::PressEnter;
using test_support::PressEsc;
using test_support::RowContains;
using test_support::RowText;
using test_support::ScratchDirectory;

using FileCommandsTest = test_support::FileScreenTest;

TEST_F(FileCommandsTest, CreateDescribeSaveAndLoadBack) {
  VehicleData& vehicle = app.vehicle;
  // Create: a new name, Yes, a description, then the notice.
  terminal.Type("NEWCAR\r");
  terminal.Type("y");
  terminal.Type("Blue van\r");
  terminal.Type(" ");
  LoadOrCreateCommand(app);
  const Screen* question = FrameShowing("Do you want to create \"NEWCAR\"?");
  ASSERT_NE(question, nullptr);
  const Screen* described = FrameShowing("No monthly data has been entered yet.");
  ASSERT_NE(described, nullptr);
  const Screen* notice = FrameShowing("You have just created a new datafile.  You should now");
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(RowContains(*notice, 13, "edit \"Background Information\" about this vehicle.    "));
  EXPECT_EQ(notice->At(2, 1).ch, kDesktopShade);  // the desktop behind the notice
  EXPECT_EQ(notice->At(1, 1).ch, kDesktopShade);
  EXPECT_TRUE(vehicle.fileLoaded);
  EXPECT_TRUE(vehicle.fileModified);  // the description was typed
  EXPECT_EQ(vehicle.description, "Blue van");
  EXPECT_EQ(vehicle.purchaseDate, vehicle.currentMonth);
  EXPECT_EQ(app.lastTopic, Topic::BackgroundInfo);
  EXPECT_FALSE(std::filesystem::exists(scratch.path() / "NEWCAR.VTL"));  // nothing written yet

  // Some data, then save under the same name: no file yet, so no question.
  vehicle.months[185].expense[0] = 1234;
  RecomputeAll(vehicle);
  PressEnter(terminal);
  SaveCommand(app);
  EXPECT_TRUE(std::filesystem::exists(scratch.path() / "NEWCAR.VTL"));
  EXPECT_FALSE(vehicle.fileModified);
  EXPECT_EQ(FrameShowing("already exists."), nullptr);

  // Spoil the copy in memory and load the file back from the list.
  vehicle.description = "changed";
  vehicle.months[185].expense[0] = NO_VALUE;
  terminal.frames.clear();
  terminal.PressScan(ScanCode::CtrlEnd);
  PressEnter(terminal);  // empty name: into the list
  PressEnter(terminal);  // picks NEWCAR
  LoadOrCreateCommand(app);
  ASSERT_FALSE(terminal.frames.empty());
  const Screen& list = terminal.frames.back();
  EXPECT_EQ(RowText(list, 10, 3, 8), "NEWCAR");
  EXPECT_EQ(RowText(list, 10, 14, 21), "Blue van");
  EXPECT_TRUE(vehicle.fileLoaded);
  EXPECT_FALSE(vehicle.fileModified);
  EXPECT_EQ(vehicle.description, "Blue van");
  EXPECT_EQ(vehicle.months[185].expense[0], 1234);
  EXPECT_EQ(vehicle.totals[185].totalExpense, 1234);  // recomputed after the load
  EXPECT_FALSE(app.console.messageBox.open);

  const std::string status = StatusText();
  const std::string expected = "Current file is NEWCAR - Blue van";
  const std::size_t first = (80 - expected.size()) / 2;
  EXPECT_EQ(status.substr(first, expected.size()), expected);
  EXPECT_EQ(status.substr(0, first), std::string(first, ' '));
}

TEST_F(FileCommandsTest, SaveAsksBeforeReplacingAnExistingFile) {
  struct Case {
    const char* label;
    const char* existing;  // file already in the directory, or empty
    unsigned permissions;
    const char* typed;
    const char* answer;  // empty: no question expected
    bool written;
  };
  const Case cases[] = {
      {"new name: no question", "", 0644, "FRESH", "", true},
      {"existing, answered No", "OLD.VTL", 0644, "OLD", "n", false},
      {"existing, Esc is No", "OLD.VTL", 0644, "OLD", "\x1b", false},
      {"existing, answered Yes", "OLD.VTL", 0644, "OLD", "Y", true},
      {"extension in other case", "OLD.vtl", 0644, "OLD", "n", false},
      {"extension in other case, replaced", "OLD.vtl", 0644, "OLD", "y", true},
      {"name in other case, replaced", "old.VTL", 0644, "OLD", "y", true},
      {"name in other case", "old.VTL", 0644, "OLD", "n", false},
      {"unreadable file still exists", "OLD.VTL", 0, "OLD", "n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ScratchDirectory local;
    test_support::AppHarness fresh;
    ScriptedTerminal& term = fresh.terminal;
    InitNewVehicle(fresh.app.vehicle);
    fresh.app.vehicle.fileLoaded = true;
    fresh.app.vehicle.fileModified = true;
    fresh.app.vehicle.description = "the new content";
    fresh.app.vehicle.dataDirectory = local.DataDirectory();
    const std::string oldBytes = "old bytes";
    if (*c.existing != '\0') {
      test_support::WriteFile(local.path() / c.existing, oldBytes);
      ::chmod((local.path() / c.existing).c_str(), c.permissions);
    }
    term.Type(c.typed);
    PressEnter(term);
    term.Type(c.answer);
    SaveCommand(fresh.app);
    EXPECT_TRUE(term.keys.empty()) << "keys left over";
    bool asked = false;
    for (const Screen& frame : term.frames) {
      if (test_support::ScreenContains(frame, "already exists.")) {
        asked = true;
        EXPECT_TRUE(RowContains(frame, 13, "Are you sure you want to overwrite it?"));
      }
    }
    EXPECT_EQ(asked, *c.answer != '\0');
    EXPECT_EQ(fresh.app.vehicle.fileModified, !c.written);
    if (*c.existing != '\0') {
      ::chmod((local.path() / c.existing).c_str(), 0644);
      const std::string bytes = test_support::ReadBytes(local.path() / c.existing);
      EXPECT_EQ(bytes == oldBytes, !c.written);
      EXPECT_EQ(local.Names().size(), 1u) << "no second spelling of the file";
    } else {
      EXPECT_TRUE(std::filesystem::exists(local.path() / (std::string(c.typed) + ".VTL")));
    }
  }
}

TEST_F(FileCommandsTest, SaveQuestionNamesTheFileAsTyped) {
  LoadedVehicle("OLD", "");
  test_support::WriteFile(scratch.path() / "OLD.VTL", "x");
  terminal.Type("\rn");
  SaveCommand(app);
  const Screen* question = FrameShowing("\"OLD\" already exists.");
  ASSERT_NE(question, nullptr);
  EXPECT_TRUE(RowContains(*question, 12, "\"OLD\" already exists."));
}

TEST_F(FileCommandsTest, DecliningToCreateKeepsTheVehicleButTakesTheName) {
  LoadedVehicle("FIRST", "first vehicle");
  ClearNameAndType("SECOND\r");
  terminal.Type("n");
  LoadOrCreateCommand(app);
  const VehicleData& vehicle = app.vehicle;
  EXPECT_TRUE(vehicle.fileLoaded);
  EXPECT_EQ(vehicle.fileName, "SECOND");
  EXPECT_EQ(vehicle.dataDirectory, scratch.DataDirectory());
  EXPECT_EQ(vehicle.description, "first vehicle");
  EXPECT_EQ(vehicle.months[100].expense[0], 4200);
  EXPECT_NE(StatusText().find("Current file is SECOND - first vehicle"), std::string::npos);
}

// Unsaved changes of a vehicle loaded from FIRST, then a name of another
// file chosen without anything written to it: the copy a hang-up would then
// write is FIRST's, never the other file's. A declined save also leaves the
// name as it was; a declined create takes the name, but not the copy.
TEST_F(FileCommandsTest, TheCopyStaysWithTheFileTheVehicleCameFrom) {
  struct Case {
    const char* label;
    bool save;  // else load or create
    const char* keys;
    const char* nameAfter;
  };
  const Case cases[] = {
      {"save as an existing file, declined", true, "OTHER\rn", "FIRST"},
      {"save as an existing file, Esc", true, "OTHER\r\x1b", "FIRST"},
      {"create declined", false, "SECOND\rn", "SECOND"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    for (const std::string& name : scratch.Names()) std::filesystem::remove(scratch.path() / name);
    auto other = test_support::VehicleWithMonths({3});
    other->description = "other vehicle";
    test_support::WriteFile(scratch.path() / "OTHER.VTL", EncodeVehicleFile(*other));
    auto first = test_support::VehicleWithMonths({5});
    first->description = "first vehicle";
    test_support::WriteFile(scratch.path() / "FIRST.VTL", EncodeVehicleFile(*first));
    app.vehicle.fileLoaded = false;
    ClearNameAndType("FIRST\r");
    LoadOrCreateCommand(app);
    ASSERT_TRUE(app.vehicle.fileLoaded);
    app.vehicle.description = "changed";
    app.vehicle.fileModified = true;

    if (c.save) {
      ClearNameAndType(c.keys);
      SaveCommand(app);
    } else {
      terminal.Type("y");  // abandons the changes, as far as the user knows
      ClearNameAndType(c.keys);
      LoadOrCreateCommand(app);
    }
    EXPECT_TRUE(terminal.keys.empty()) << "keys left over";
    EXPECT_EQ(app.vehicle.fileName, c.nameAfter);
    EXPECT_TRUE(app.vehicle.fileModified);
    EXPECT_NE(StatusText().find(std::string("Current file is ") + c.nameAfter + " - changed"),
              std::string::npos);
    // What a hang-up does now.
    const auto copy = SaveRecoveryCopy(app.vehicle, app.world.files, app.world.directories);
    ASSERT_TRUE(copy.has_value());
    EXPECT_EQ(*copy, scratch.DataDirectory() + "FIRST.VTL.recovered");
    EXPECT_EQ(test_support::ReadBytes(scratch.path() / "OTHER.VTL"), EncodeVehicleFile(*other));
    EXPECT_EQ(test_support::ReadBytes(scratch.path() / "FIRST.VTL"), EncodeVehicleFile(*first));
  }
}

TEST_F(FileCommandsTest, UnsavedChangesAreGuardedBeforeLoading) {
  struct Case {
    const char* label;
    bool modified;
    const char* keys;
    bool asked;
    bool selectionShown;
  };
  const Case cases[] = {
      {"unchanged file: no question", false, "\x1b", false, true},
      {"changes kept with No", true, "n", true, false},
      {"changes kept with Esc", true, "\x1b", true, false},
      {"Yes goes on to the selection", true, "y\x1b", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // A fresh screen, so no row is left from the case before.
    terminal.frames.clear();
    app.console.screen = Screen{};
    LoadedVehicle("CURRENT", "");
    app.vehicle.fileModified = c.modified;
    const int bells = terminal.bells;
    terminal.Type(c.keys);
    LoadOrCreateCommand(app);
    const Screen* question = FrameShowing("You have not saved your changes to file \"CURRENT\".");
    EXPECT_EQ(question != nullptr, c.asked);
    if (question != nullptr) {
      EXPECT_TRUE(RowContains(*question, 13,
                              "Are you sure you wish to load another file and abandon these changes?"));
      EXPECT_EQ(question->At(25, 80).ch, kDesktopShade);
      EXPECT_EQ(terminal.bells, bells + 1);
    }
    EXPECT_EQ(FrameShowing("Please specify a filename to load or create:") != nullptr, c.selectionShown);
    EXPECT_EQ(app.vehicle.fileModified, c.modified);
    EXPECT_EQ(app.vehicle.fileName, "CURRENT");
  }
}

TEST_F(FileCommandsTest, LoadingFindsANameTypedInOtherCase) {
  LoadedVehicle("TRUCK", "the truck");
  PressEnter(terminal);
  SaveCommand(app);
  std::filesystem::rename(scratch.path() / "TRUCK.VTL", scratch.path() / "truck.vtl");
  InitNewVehicle(app.vehicle);
  app.vehicle.fileLoaded = false;
  app.vehicle.description.clear();
  ClearNameAndType("Truck\r");
  LoadOrCreateCommand(app);
  EXPECT_TRUE(app.vehicle.fileLoaded);
  EXPECT_EQ(app.vehicle.description, "the truck");
  EXPECT_EQ(app.vehicle.fileName, "truck");  // the file's own spelling
  EXPECT_EQ(FrameShowing("Do you want to create"), nullptr);
}

TEST_F(FileCommandsTest, ADamagedFileLeavesNoFileLoaded) {
  test_support::WriteFile(scratch.path() / "BROKEN.VTL", test_support::VehicleHeaderBytes("looks fine"));
  LoadedVehicle("OTHER", "");
  ClearNameAndType("BROKEN\r");
  terminal.Type(" ");  // acknowledges the error
  LoadOrCreateCommand(app);
  EXPECT_FALSE(app.vehicle.fileLoaded);
  EXPECT_NE(FrameShowing("An error occurred while loading this file"), nullptr);
  EXPECT_NE(StatusText().find("Vantrell V1.1 - vehicle running costs"), std::string::npos);
}

TEST_F(FileCommandsTest, EscOnTheSelectionScreenChangesNothing) {
  LoadedVehicle("KEEP", "kept");
  ClearNameAndType("OTHER\x1b");
  SaveCommand(app);
  terminal.Type("\x1b");
  LoadOrCreateCommand(app);
  EXPECT_EQ(app.vehicle.fileName, "KEEP");
  EXPECT_TRUE(scratch.Names().empty());
}

// A vehicle file as the writer makes it, with a description to tell it by.
void WriteVehicle(const std::filesystem::path& path, const std::string& description, int expense) {
  auto vehicle = test_support::NewVehicle();
  vehicle->description = description;
  vehicle->months[100].expense[0] = expense;
  test_support::WriteFile(path, EncodeVehicleFile(*vehicle));
  // As the program writes its recovery copies: only they are offered.
  ::chmod(path.c_str(), 0600);
}

constexpr std::string_view kRecoveryQuestion = "Unsaved changes to \"CAR\" were kept in a recovery copy.";

TEST_F(FileCommandsTest, LoadingOffersTheRecoveredChanges) {
  struct Case {
    const char* label;
    const char* answer;
    const char* description;
    int expense;
    bool modified;
  };
  const Case cases[] = {
      {"Yes loads the copy, which is not saved yet", "y", "recovered", 777, true},
      {"No loads the file", "n", "as saved", 100, false},
      {"Esc loads the file", "\x1b", "as saved", 100, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    terminal.frames.clear();
    WriteVehicle(scratch.path() / "CAR.VTL", "as saved", 100);
    test_support::SetLocalModificationTime(scratch.path() / "CAR.VTL", 2020, 1, 1, 10, 0);
    WriteVehicle(scratch.path() / "CAR.VTL.recovered", "older copy", 555);
    test_support::SetLocalModificationTime(scratch.path() / "CAR.VTL.recovered", 2020, 1, 2, 10, 0);
    WriteVehicle(scratch.path() / "CAR.VTL.recovered-2", "recovered", 777);
    test_support::SetLocalModificationTime(scratch.path() / "CAR.VTL.recovered-2", 2020, 1, 3, 10, 0);
    app.vehicle.fileLoaded = false;
    ClearNameAndType("CAR\r");
    terminal.Type(c.answer);
    LoadOrCreateCommand(app);
    const Screen* question = FrameShowing(std::string(kRecoveryQuestion));
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(RowContains(*question, 12, std::string(kRecoveryQuestion)));
    EXPECT_TRUE(RowContains(*question, 13, "Do you want to load these recovered changes instead?"));
    EXPECT_TRUE(RowContains(*question, 15, "Press Y or N:"));
    const VehicleData& vehicle = app.vehicle;
    EXPECT_TRUE(vehicle.fileLoaded);
    EXPECT_EQ(vehicle.fileName, "CAR");
    EXPECT_EQ(vehicle.description, c.description);
    EXPECT_EQ(vehicle.totals[100].totalExpense, c.expense);  // recomputed
    EXPECT_EQ(vehicle.fileModified, c.modified);
    EXPECT_FALSE(app.console.messageBox.open);
    // The copies stay until a save.
    EXPECT_EQ(scratch.Names(),
              (std::set<std::string>{"CAR.VTL", "CAR.VTL.recovered", "CAR.VTL.recovered-2"}));
  }
  // The question comes again at the next load; a successful save then
  // removes every copy, and the file holds what was saved.
  app.vehicle.fileLoaded = false;
  ClearNameAndType("CAR\ry");
  LoadOrCreateCommand(app);
  EXPECT_EQ(app.vehicle.description, "recovered");
  terminal.Type("\ry");  // the name, then Yes to overwriting
  SaveCommand(app);
  EXPECT_FALSE(app.vehicle.fileModified);
  EXPECT_EQ(scratch.Names(), std::set<std::string>{"CAR.VTL"});
  auto saved = test_support::NewVehicle();
  ASSERT_TRUE(DecodeVehicleFile(test_support::ReadBytes(scratch.path() / "CAR.VTL"), *saved).loaded);
  EXPECT_EQ(saved->description, "recovered");
}

TEST_F(FileCommandsTest, ACopyOlderThanTheFileIsNotOffered) {
  WriteVehicle(scratch.path() / "CAR.VTL.recovered", "old copy", 555);
  test_support::SetLocalModificationTime(scratch.path() / "CAR.VTL.recovered", 2020, 1, 1, 10, 0);
  WriteVehicle(scratch.path() / "CAR.VTL", "saved later", 100);
  ClearNameAndType("CAR\r");
  LoadOrCreateCommand(app);
  EXPECT_EQ(FrameShowing(std::string(kRecoveryQuestion)), nullptr);
  EXPECT_EQ(app.vehicle.description, "saved later");
}

// A link under a copy's name to another vehicle, newer than the file, is no
// copy of this program's: loading goes on without a word about it, and the
// link and its vehicle stay as they were.
TEST_F(FileCommandsTest, ALinkUnderACopysNameIsNotMentioned) {
  WriteVehicle(scratch.path() / "CAR.VTL", "as saved", 100);
  test_support::SetLocalModificationTime(scratch.path() / "CAR.VTL", 2020, 1, 1, 10, 0);
  WriteVehicle(scratch.path() / "OTHER.VTL", "another vehicle", 555);
  std::filesystem::create_symlink(scratch.path() / "OTHER.VTL", scratch.path() / "CAR.VTL.recovered");
  ClearNameAndType("CAR\r");
  LoadOrCreateCommand(app);
  EXPECT_TRUE(terminal.keys.empty());
  EXPECT_EQ(FrameShowing("recovery copy"), nullptr);
  EXPECT_EQ(app.vehicle.description, "as saved");
  EXPECT_FALSE(app.vehicle.fileModified);
  EXPECT_TRUE(std::filesystem::is_symlink(scratch.path() / "CAR.VTL.recovered"));
}

// A vehicle that was never saved has only its copy: the same question comes
// before the one about creating it.
TEST_F(FileCommandsTest, ANeverSavedVehicleIsOfferedBeforeCreating) {
  struct Case {
    const char* label;
    const char* keys;
    bool createAsked;
    const char* description;
    bool modified;
  };
  const Case cases[] = {
      {"Yes loads the copy", "y", false, "recovered", true},
      {"No goes on to the create question", "nn", true, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    terminal.frames.clear();
    app.vehicle.fileLoaded = false;
    app.vehicle.fileModified = false;
    app.vehicle.description.clear();
    WriteVehicle(scratch.path() / "CAR.VTL.recovered", "recovered", 777);
    ClearNameAndType("CAR\r");
    terminal.Type(c.keys);
    LoadOrCreateCommand(app);
    const Screen* recovery = FrameShowing(std::string(kRecoveryQuestion));
    ASSERT_NE(recovery, nullptr);
    const Screen* create = FrameShowing("Do you want to create \"CAR\"?");
    EXPECT_EQ(create != nullptr, c.createAsked);
    if (create != nullptr) {
      EXPECT_LT(recovery, create) << "the recovery question comes first";
    }
    EXPECT_EQ(app.vehicle.fileLoaded, c.modified);
    EXPECT_EQ(app.vehicle.description, c.description);
    EXPECT_EQ(app.vehicle.fileModified, c.modified);
    EXPECT_TRUE(std::filesystem::exists(scratch.path() / "CAR.VTL.recovered"));
  }
}

// Someone else saved over the file between this load and this save: Y
// overwrites, N goes back with nothing written. A file that only this
// program saved since is no one else's work.
// The inode's change time, which no program can set.
std::int64_t ChangeTimeNs(const std::filesystem::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return -1;
  return static_cast<std::int64_t>(status.st_ctim.tv_sec) * 1000000000 + status.st_ctim.tv_nsec;
}

TEST_F(FileCommandsTest, SavingOverAnotherSaversWorkAsksFirst) {
  struct Case {
    const char* label;
    bool otherSaver;
    bool renamedOver;  // the other saver's file is a new one renamed in place
    bool timePutBack;  // the rewrite in place sets the modification time back
    const char* keys;
    bool asked;
    bool written;
  };
  const Case cases[] = {
      {"nobody else saved", false, false, false, "\ry", false, true},
      {"rewritten in place, answered No", true, false, false, "\ryn", true, false},
      {"renamed over, answered No", true, true, false, "\ryn", true, false},
      {"rewritten in place, answered Yes", true, false, false, "\ryy", true, true},
      // Same size, same inode, same modification time: only the inode's
      // change time tells.
      {"rewritten in place, its time put back", true, false, true, "\ryn", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    terminal.frames.clear();
    app.vehicle.fileModified = false;
    WriteVehicle(scratch.path() / "CAR.VTL", "shared", 100);
    test_support::SetLocalModificationTime(scratch.path() / "CAR.VTL", 2020, 1, 1, 10, 0);
    ClearNameAndType("CAR\r");
    LoadOrCreateCommand(app);
    ASSERT_TRUE(app.vehicle.fileLoaded);
    app.vehicle.description = "mine";
    app.vehicle.fileModified = true;
    if (c.otherSaver) {
      if (c.renamedOver) {
        WriteVehicle(scratch.path() / "theirs", "theirs", 200);
        test_support::SetLocalModificationTime(scratch.path() / "theirs", 2020, 1, 1, 10, 0);
        std::filesystem::rename(scratch.path() / "theirs", scratch.path() / "CAR.VTL");
      } else {
        const std::filesystem::path file = scratch.path() / "CAR.VTL";
        const std::int64_t loadedChange = ChangeTimeNs(file);
        const auto loadedSize = std::filesystem::file_size(file);
        // A rewrite just after the load may fall in the same tick of the
        // file system's clock; it is made again until the change time moves.
        for (;;) {
          WriteVehicle(file, "theirs", 200);
          if (c.timePutBack) test_support::SetLocalModificationTime(file, 2020, 1, 1, 10, 0);
          if (ChangeTimeNs(file) != loadedChange) break;
          ::usleep(2000);
        }
        ASSERT_EQ(std::filesystem::file_size(file), loadedSize);
      }
    }
    const std::string before = test_support::ReadBytes(scratch.path() / "CAR.VTL");
    terminal.Type(c.keys);
    SaveCommand(app);
    const Screen* question = FrameShowing("\"CAR\" has been saved by someone else since it was loaded.");
    EXPECT_EQ(question != nullptr, c.asked);
    if (question != nullptr) {
      EXPECT_TRUE(RowContains(*question, 13, "Are you sure you want to overwrite it?"));
    }
    EXPECT_EQ(app.vehicle.fileModified, !c.written);
    EXPECT_EQ(FrameShowing("Saving File: CAR") != nullptr, c.written);
    if (c.written) {
      EXPECT_EQ(test_support::ReadBytes(scratch.path() / "CAR.VTL"), EncodeVehicleFile(app.vehicle));
      // Saved here: the next save asks only the usual question.
      terminal.frames.clear();
      app.vehicle.fileModified = true;
      terminal.Type("\ry");
      SaveCommand(app);
      EXPECT_EQ(FrameShowing("has been saved by someone else"), nullptr);
      EXPECT_FALSE(app.vehicle.fileModified);
    } else {
      EXPECT_EQ(test_support::ReadBytes(scratch.path() / "CAR.VTL"), before);
    }
    EXPECT_TRUE(terminal.keys.empty());
  }
}

// The real directory calls, noting each listing read to its end (by the
// names it keeps) and counting the listings only started.
class CountingDirectorySearch final : public DirectorySearch {
 public:
  std::vector<std::string> listings;  // each one's prefix, or its ending after a '*'
  int started = 0;

  bool ListDirectory(const std::string& directory, const NameFilter& filter,
                     std::vector<DirectoryEntry>& entries) override {
    listings.push_back(std::string(filter.prefix) + (filter.ending.empty() ? "" : "*") +
                       std::string(filter.ending));
    return real_.ListDirectory(directory, filter, entries);
  }
  bool DirectoryCanBeListed(const std::string& directory) override {
    ++started;
    return real_.DirectoryCanBeListed(directory);
  }
  bool PathHasEntry(const std::string& path) override { return real_.PathHasEntry(path); }
  std::optional<FileStatus> StatFile(const std::string& path) override { return real_.StatFile(path); }

 private:
  SystemDirectorySearch real_;
};

// A name typed on the file screen is looked for with one read of its
// directory, which also finds the recovery copies kept under the file's
// own spelling; the screen's list is the only other read, and Enter only
// starts one.
TEST_F(FileCommandsTest, AChosenNameReadsItsDirectoryOnce) {
  struct Case {
    const char* label;
    const char* keys;
    std::vector<std::string> listings;
    bool offered;  // the copy of "car.vtl"
  };
  const Case cases[] = {
      {"a new name, not created", "NEWCAR\rn", {"*.VTL", "NEWCAR.VTL"}, false},
      {"a name in other case, its copy offered and declined", "CAR\rn", {"*.VTL", "CAR.VTL"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    for (const std::string& name : scratch.Names()) std::filesystem::remove(scratch.path() / name);
    WriteVehicle(scratch.path() / "car.vtl", "as saved", 100);
    test_support::SetLocalModificationTime(scratch.path() / "car.vtl", 2020, 1, 1, 10, 0);
    WriteVehicle(scratch.path() / "car.vtl.recovered", "recovered", 777);
    for (int i = 0; i < 30; ++i) test_support::WriteFile(scratch.path() / ("other" + std::to_string(i)), "x");
    CountingDirectorySearch directories;
    test_support::FaultyFileIo files;
    World counted{files, directories, world.clock, world.printer};
    App countedApp{terminal, counted};
    ApplyColourScheme(countedApp.console.colourMode, countedApp.console.scheme);
    countedApp.vehicle.dataDirectory = scratch.DataDirectory();
    terminal.frames.clear();
    terminal.Type(c.keys);
    LoadOrCreateCommand(countedApp);
    EXPECT_EQ(directories.listings, c.listings);
    EXPECT_EQ(directories.started, 1);
    EXPECT_EQ(std::count(files.steps.begin(), files.steps.end(), test_support::IoStep::ListNames), 0);
    EXPECT_EQ(FrameShowing("were kept in a recovery copy.") != nullptr, c.offered);
  }
}

// Saving under a new name looks for it once, and writes the file there.
TEST_F(FileCommandsTest, SavingUnderANewNameLooksForItOnce) {
  CountingDirectorySearch directories;
  World counted{world.files, directories, world.clock, world.printer};
  App countedApp{terminal, counted};
  ApplyColourScheme(countedApp.console.colourMode, countedApp.console.scheme);
  countedApp.vehicle.dataDirectory = scratch.DataDirectory();
  countedApp.vehicle.fileLoaded = true;
  countedApp.vehicle.fileModified = true;
  terminal.Type("NEWCAR\r");
  SaveCommand(countedApp);
  EXPECT_EQ(std::count(directories.listings.begin(), directories.listings.end(), "NEWCAR.VTL"), 1);
  EXPECT_TRUE(std::filesystem::exists(scratch.path() / "NEWCAR.VTL"));
  EXPECT_FALSE(countedApp.vehicle.fileModified);
}

}  // namespace
}  // namespace vantrell
