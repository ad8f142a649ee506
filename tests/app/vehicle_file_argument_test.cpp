// A vehicle file named on the command line is opened at start as though it
// had been chosen on the file screen.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "app/start_up.h"
#include "files/file_screen_harness.h"
#include "storage/vehicle_file_format.h"
#include "support/screen_text.h"

namespace vantrell {
namespace {

using test_support::ScreenContains;

// Takes the program from its command line to the end of the main menu on scripted keys, once for
// each kind of file argument. Every case gets a fresh directory holding CAR, which has no recovery
// copy, and KEPT, which has a newer one. The vehicles differ in their description, which
// afterwards tells whether the saved file or the recovery copy was opened. StartUp hands the
// argument back and RunApplication acts on it, so both are needed, in that order.
void WriteVehicle(const std::filesystem::path& path, const std::string& description) {
  VehicleData vehicle;
  InitNewVehicle(vehicle);
  vehicle.description = description;
  vehicle.months[100].expense[0] = 4200;
  test_support::WriteFile(path, EncodeVehicleFile(vehicle));
  // As the program writes its recovery copies: only they are offered.
  ::chmod(path.c_str(), 0600);
}

// The description and the modified flag are compared just where a vehicle is loaded; in the other
// rows they are fillers. The keys before "R" answer what the argument brings up, and the row that
// ends with a modified vehicle needs one more key after it.
struct ArgumentCase {
  const char* name;
  std::string argument;  // after the scratch directory's path and a '/'
  std::string keys;      // after the start, up to leaving the main menu
  const char* shown;     // a text some frame shows
  bool loaded;
  const char* description;
  bool modified;
};

TEST(VehicleFileArgument, OpensAsIfChosenOnTheFileScreen) {
  // clang-format off
  const ArgumentCase cases[] = {
      {"an existing file",                 "CAR.VTL",      "R\r",          "Loading File: CAR",     true,  "as saved",  false},
      {"the extension in small letters",   "CAR.vtl",      "R\r",          "Loading File: CAR",     true,  "as saved",  false},
      {"the name in other letter case",    "car.Vtl",      "R\r",          "Current file is CAR",   true,  "as saved",  false},
      {"a new name, created",              "NEW.VTL",      "y\r R\r",      "Do you want to create \"NEW\"?", true, "", false},
      {"a new name, declined",             "NEW.VTL",      "nR\r",         "Do you want to create \"NEW\"?", false, "", false},
      {"a recovery copy, taken",           "KEPT.VTL",     "yR\ry",        "were kept in a recovery copy.", true, "recovered", true},
      {"a recovery copy, declined",        "KEPT.VTL",     "nR\r",         "were kept in a recovery copy.", true, "as saved", false},
      {"a name too long for the screen",   "LONGERNAME.VTL", " R\r",       "\"LONGERNAME.VTL\" cannot be a vehicle file's name:", false, "", false},
      {"a name with a blank",              "MY CAR.VTL",   " R\r",         "cannot be a vehicle file's name:", false, "", false},
      {"a directory that does not exist",  "none/CAR.VTL", " R\r",         "does not exist, so its vehicle file cannot be opened.", false, "", false},
  };
  // clang-format on
  for (const ArgumentCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Made anew for each row: the row that declines to create NEW.VTL needs it absent, though the
    // row before has created it.
    test_support::ScratchDirectory scratch;
    WriteVehicle(scratch.path() / "CAR.VTL", "as saved");
    WriteVehicle(scratch.path() / "KEPT.VTL", "as saved");
    // Set after writing, which would itself renew the time. The file is dated a day before its
    // recovery copy, instead of leaving their order to how fast the two are written.
    test_support::SetLocalModificationTime(scratch.path() / "KEPT.VTL", 2020, 1, 1, 10, 0);
    WriteVehicle(scratch.path() / "KEPT.VTL.recovered", "recovered");
    test_support::SetLocalModificationTime(scratch.path() / "KEPT.VTL.recovered", 2020, 1, 2, 10, 0);
    test_support::AppHarness harness;
    App& app = harness.app;
    const std::string argument = scratch.DataDirectory() + c.argument;
    const StartSwitches switches = StartUp(app, {"nt", argument}, true);
    ASSERT_EQ(switches.vehicleFile, argument);
    // The whole script is queued first, as RunApplication returns only when the main menu is left.
    harness.terminal.Type(c.keys);
    RunApplication(app, switches.vehicleFile);
    // A key left over means that an expected question did not come up.
    EXPECT_TRUE(harness.terminal.keys.empty());
    // The text may be gone from the final screen, so every frame drawn is searched.
    bool shown = false;
    for (const Screen& frame : harness.terminal.frames) shown = shown || ScreenContains(frame, c.shown);
    EXPECT_TRUE(shown) << c.shown;
    EXPECT_EQ(app.vehicle.fileLoaded, c.loaded);
    if (c.loaded) {
      EXPECT_EQ(app.vehicle.description, c.description);
      EXPECT_EQ(app.vehicle.fileModified, c.modified);
      // The argument's directory has become the data directory, without the file's name.
      EXPECT_EQ(app.vehicle.dataDirectory, scratch.DataDirectory());
    }
  }
}

}  // namespace
}  // namespace vantrell
