/*
 * Feeds damaged, shortened and unsuitable vehicle files to the decoder and to the load routine and
 * checks that they are refused in an orderly way. The first tests alter the bytes of one good file
 * in memory and call DecodeVehicleFile directly. The fixture's tests go through LoadVehicleFile
 * with a path, a scripted terminal and an open please-wait box. There Load prepares the box and a
 * key for the error box, and ExpectFailure checks the outcome and then clears the recorded frames,
 * keys and bells, so the pair can be repeated in a loop.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "files/vehicle_file_boxes.h"
#include "files/vehicle_file_harness.h"
#include "support/screen_text.h"
#include "support/unprivileged_run.h"
#include "terminal/scripted_terminal.h"
#include "ui/message_box.h"

namespace vantrell {
namespace {

using test_support::kFirstRunOffset;
using test_support::kMonthCountOffset;
using test_support::kPurchaseDateOffset;
using test_support::kRunCountOffset;
using test_support::NewVehicle;
using test_support::SetInt16At;
using test_support::VehicleWithMonths;

// A run is its month count and its first month, two bytes each, followed by 104 bytes a month. The
// first run holds two months, so the second starts at 674; with its single month it ends at 782.
constexpr std::size_t kSecondRunOffset = 462 + 4 + 2 * 104;

// Months 12, 13 and 15: two runs, 782 bytes.
std::string GoodFile() { return EncodeVehicleFile(*VehicleWithMonths({12, 13, 15})); }

// The good file states three months in two runs: two from month 12 and one from month 15. The
// month count must equal the sum of the runs, so 2 and 4 both fail. The last month is 479: the
// one-month run may start there, while the two-month run would need month 480 and is refused.
TEST(DamagedVehicleFile, CountsRunsAndDatesThatDoNotAgree) {
  struct Case {
    const char* name;
    std::function<void(std::string&)> damage;
    bool loads;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"untouched", [](std::string&) {}, true},
      {"month count one less", [](std::string& f) { SetInt16At(f, kMonthCountOffset, 2); }, false},
      {"month count one more", [](std::string& f) { SetInt16At(f, kMonthCountOffset, 4); }, false},
      {"month count negative", [](std::string& f) { SetInt16At(f, kMonthCountOffset, -3); }, false},
      {"run count one more", [](std::string& f) { SetInt16At(f, kRunCountOffset, 3); }, false},
      {"run count one less", [](std::string& f) { SetInt16At(f, kRunCountOffset, 1); }, false},
      {"run count huge", [](std::string& f) { SetInt16At(f, kRunCountOffset, 32767); }, false},
      {"run count negative", [](std::string& f) { SetInt16At(f, kRunCountOffset, -1); }, false},
      {"no runs and no months, the runs ignored",
       [](std::string& f) {
         // With no months to read, the decoder does not go into the runs; their bytes are left
         // over, as bytes after the last run may be.
         SetInt16At(f, kMonthCountOffset, 0);
         SetInt16At(f, kRunCountOffset, 0);
       },
       true},
      {"negative run count and no months",
       [](std::string& f) {
         SetInt16At(f, kMonthCountOffset, 0);
         SetInt16At(f, kRunCountOffset, -5);
       },
       true},
      {"a run's count negative", [](std::string& f) { SetInt16At(f, kFirstRunOffset, -2); },
       false},
      {"run of 32767 months",
       [](std::string& f) {
         // The month count is raised along with the run, so the two agree. Starting at month 12,
         // the run would reach far past month 479.
         SetInt16At(f, kMonthCountOffset, 32767);
         SetInt16At(f, kFirstRunOffset, 32767);
       },
       false},
      {"run before the first month", [](std::string& f) { SetInt16At(f, kFirstRunOffset + 2, -1); },
       false},
      {"run starting after the last month",
       [](std::string& f) { SetInt16At(f, kSecondRunOffset + 2, 480); }, false},
      {"run starting at the last month", [](std::string& f) { SetInt16At(f, kSecondRunOffset + 2, 479); },
       true},
      {"run running past the last month",
       [](std::string& f) { SetInt16At(f, kFirstRunOffset + 2, 479); }, false},
      {"run of no months",
       [](std::string& f) {
         // The second run no longer adds a month, so the total has to fall from 3 to 2. Its 104
         // data bytes stay behind as extra bytes at the end.
         SetInt16At(f, kMonthCountOffset, 2);
         SetInt16At(f, kSecondRunOffset, 0);
       },
       true},
      {"purchase date 479", [](std::string& f) { SetInt16At(f, kPurchaseDateOffset, 479); }, true},
      {"purchase date 480", [](std::string& f) { SetInt16At(f, kPurchaseDateOffset, 480); }, false},
      {"purchase date -1", [](std::string& f) { SetInt16At(f, kPurchaseDateOffset, -1); }, false},
      {"bytes after the last run", [](std::string& f) { f += "extra"; }, true},
      {"one byte missing", [](std::string& f) { f.pop_back(); }, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    std::string file = GoodFile();
    c.damage(file);
    auto vehicle = NewVehicle();
    EXPECT_EQ(DecodeVehicleFile(file, *vehicle).loaded, c.loads) << c.name;
    // Holds for refused files too: a date of 480 or -1 in the file must not reach the vehicle.
    EXPECT_GE(vehicle->purchaseDate, 0) << c.name;
    EXPECT_LT(vehicle->purchaseDate, kMonthCount) << c.name;
  }
}

// Cut anywhere, a file fails to load; what was read before the cut stays.
TEST(DamagedVehicleFile, TruncatedAtEveryByte) {
  const std::string file = GoodFile();
  // Pins the layout that the offsets and the cut positions below rely on.
  ASSERT_EQ(file.size(), 782u);
  for (std::size_t length = 0; length < file.size(); ++length) {
    auto vehicle = NewVehicle();
    ASSERT_FALSE(DecodeVehicleFile(std::string_view(file).substr(0, length), *vehicle).loaded)
        << "cut at " << length;
    // The price takes the four bytes from 128 to 131, so it is complete once 132 bytes are there.
    // The description lies wholly before 128.
    if (length >= 132) {
      ASSERT_EQ(vehicle->purchasePrice, 1234567) << "cut at " << length;
    }
    if (length >= 128) {
      ASSERT_EQ(vehicle->description, "Red wagon") << "cut at " << length;
    }
  }
}

class LoadVehicleFileTest : public ::testing::Test {
 protected:
  // Keeps the frames shown, so the error box can be examined after it has closed.
  LoadVehicleFileTest() { terminal.keepFrames = true; }

  std::string PathOf(const std::string& name) const { return scratch.DataDirectory() + name; }

  // Loads the way the load command does: under a please-wait box, over a
  // vehicle just reset.
  void Load(const std::string& path) {
    vehicle = NewVehicle();
    // Set by hand, so that a successful load can be seen to clear it.
    vehicle->fileModified = true;
    MessageBox(console, "Loading File: CAR", "", MessageMode::PleaseWait, console.scheme.attrMessage);
    // The key that answers the error box has to be waiting before the load starts, since the call
    // returns only after the box is closed. A load that succeeds leaves it unread.
    terminal.Type(" ");
    PosixFileIo real;
    LoadVehicleFile(console, *vehicle, path, real);
  }

  // The load failed, showed the one error box, closed the please-wait box
  // first and left the screen as it was before.
  void ExpectFailure(const std::string& name) {
    EXPECT_FALSE(vehicle->fileLoaded) << name;
    // Stops here if nothing was shown, because back() needs at least one frame.
    ASSERT_FALSE(terminal.frames.empty()) << name;
    const Screen& shown = terminal.frames.back();
    EXPECT_TRUE(test_support::RowContains(shown, 12, "An error occurred while loading this file")) << name;
    EXPECT_FALSE(test_support::ScreenContains(shown, "Please Wait")) << name;
    EXPECT_FALSE(console.messageBox.open) << name;
    // The console starts out blank, so a screen put back properly equals a new one.
    EXPECT_EQ(console.screen.cells, Screen{}.cells) << name;
    EXPECT_EQ(terminal.bells, 1) << name;
    // Ends the use of the frame referred to above and resets the terminal, so that the next load
    // in a loop again counts one bell from zero.
    terminal.frames.clear();
    terminal.keys.clear();
    terminal.bells = 0;
  }

  test_support::ScratchDirectory scratch;
  ScriptedTerminal terminal;
  Console console{terminal};
  std::unique_ptr<VehicleData> vehicle;
};

TEST_F(LoadVehicleFileTest, LoadsAFileAndClearsTheModifiedFlag) {
  test_support::WriteBytes(scratch.path() / "CAR.VTL", GoodFile());
  Load(PathOf("CAR.VTL"));
  EXPECT_TRUE(vehicle->fileLoaded);
  EXPECT_FALSE(vehicle->fileModified);
  EXPECT_EQ(vehicle->description, "Red wagon");
  // FillMonth stores 1000 * month + position + 1, which gives 15001 for position 0 of month 15.
  // That month is alone in the second run, so both runs were read.
  EXPECT_EQ(vehicle->months[15].odometer, 15001);
  // No box of its own: the caller closes the please-wait box, and the key
  // typed for an error box is still unread.
  EXPECT_TRUE(console.messageBox.open);
  EXPECT_EQ(terminal.keys.size(), 1u);
}

TEST_F(LoadVehicleFileTest, EveryTruncationOfAFileOnDiskIsAnError) {
  const std::string file = GoodFile();
  for (std::size_t length = 0; length < file.size(); ++length) {
    test_support::WriteBytes(scratch.path() / "CUT.VTL", file.substr(0, length));
    Load(PathOf("CUT.VTL"));
    ExpectFailure("cut at " + std::to_string(length));
    // Stops at the first bad length instead of repeating the same failure for hundreds of others.
    if (HasFailure()) return;
  }
}

TEST_F(LoadVehicleFileTest, AFileInUnknownUnitsIsAnErrorThatNamesTheWord) {
  std::string file = GoodFile();
  const std::string line = "Vantrell V1.0";
  // The new line adds four unit words, and the box must name the last of them.
  file.replace(file.find(line), line.size(), "Vantrell V1.1 km L L/100km euro");
  test_support::WriteBytes(scratch.path() / "EURO.VTL", file);
  Load(PathOf("EURO.VTL"));
  // Looked at before ExpectFailure, which clears the frames.
  ASSERT_FALSE(terminal.frames.empty());
  EXPECT_TRUE(test_support::RowContains(terminal.frames.back(), 13,
                                        "it names the unit \"euro\", which this program does not know"));
  ExpectFailure("unknown currency word");
}

TEST_F(LoadVehicleFileTest, WhatIsNotARegularFileIsAnErrorAndNeverWaits) {
  // A plain open of a FIFO for reading waits until someone opens it for writing, and nobody does
  // here. "/dev/zero" opens at once but never reaches an end. A loader that did not check the kind
  // of file would hang on either.
  ASSERT_EQ(::mkfifo((scratch.path() / "PIPE.VTL").c_str(), 0600), 0);
  std::filesystem::create_directory(scratch.path() / "DIR.VTL");
  struct Case {
    const char* name;
    std::string path;
  };
  const std::vector<Case> cases = {
      {"missing file", PathOf("NONE.VTL")},
      {"FIFO", PathOf("PIPE.VTL")},
      {"directory", PathOf("DIR.VTL")},
      {"character device", "/dev/zero"},
      {"inside a missing directory", PathOf("NOWHERE/CAR.VTL")},
  };
  for (const Case& c : cases) {
    Load(c.path);
    ExpectFailure(c.name);
  }
}

TEST_F(LoadVehicleFileTest, UnreadableFileIsAnError) {
  test_support::WriteBytes(scratch.path() / "LOCKED.VTL", GoodFile());
  std::filesystem::permissions(scratch.path() / "LOCKED.VTL", std::filesystem::perms::none);
  // Root may read a file whatever its mode bits say, so the load must run without that privilege
  // for the refusal to occur.
  test_support::RunUnprivileged({scratch.path()}, [&] {
    Load(PathOf("LOCKED.VTL"));
    ExpectFailure("unreadable");
  });
}

TEST_F(LoadVehicleFileTest, ReadFailureIsAnError) {
  test_support::WriteBytes(scratch.path() / "CAR.VTL", GoodFile());
  test_support::FaultyFileIo io;
  // The file opens normally and the first read fails. The steps of Load are repeated here because
  // Load uses the real file layer.
  io.failAt = test_support::IoStep::Read;
  vehicle = NewVehicle();
  MessageBox(console, "Loading File: CAR", "", MessageMode::PleaseWait, console.scheme.attrMessage);
  terminal.Type(" ");
  LoadVehicleFile(console, *vehicle, PathOf("CAR.VTL"), io);
  ExpectFailure("read failure");
}

// The path is held in code page 437 and given to the file system as UTF-8.
TEST_F(LoadVehicleFileTest, NamesOutsideAsciiAreUtf8OnDisk) {
  test_support::WriteBytes(scratch.path() / "CAFÉ.VTL", GoodFile());
  // In code page 437 the byte 0x90 is É, which UTF-8 writes as two bytes. The file is found only
  // if the name is converted on the way.
  Load(PathOf("CAF\x90.VTL"));
  EXPECT_TRUE(vehicle->fileLoaded);
}

}  // namespace
}  // namespace vantrell
