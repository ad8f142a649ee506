// A vehicle's units chosen on the background information screen, through
// the whole program: a new file in the locale's units, a loaded one changed
// and saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/start_up.h"
#include "screen/screen_library.h"
#include "storage/vehicle_file.h"
#include "support/app_harness.h"
#include "support/key_script.h"
#include "support/scratch_directory.h"
#include "support/screen_text.h"
#include "vehicle/unit_conversion.h"

namespace vantrell {
namespace {

using test_support::Keys;
using test_support::KeyScript;
using test_support::RowText;
using test_support::Scan;
using test_support::Text;

KeyScript Enter() { return Text("\r"); }
// From the main menu to the background information screen.
KeyScript BackgroundTopic() {
  return Keys({Text("E"), Enter(), Scan(ScanCode::Home), Scan(ScanCode::Down, 2), Enter()});
}
// Shift-Tab goes round backwards from the price: currency, economy, fuel,
// distance.
KeyScript FromPriceToDistance() { return Scan(ScanCode::ShiftTab, 4); }

// Opened as binary so that the CR LF line ends, which ProgramLine searches for, come through
// unchanged.
std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The second line of a vehicle file's header: the program line.
std::string ProgramLine(const std::string& bytes) {
  // Two past the first CR LF, where the second line begins; bytes must hold at least that first
  // line end.
  const std::size_t start = bytes.find("\r\n") + 2;
  return bytes.substr(start, bytes.find("\r\n", start) - start);
}

// The four units as the form shows them, in the order distance, fuel, economy, currency. The row
// and columns are those of the form's layout and must move with it.
std::vector<std::string> UnitCells(const Screen& screen) {
  // The names stand centred in their cells.
  const auto trimmed = [](std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    // A blank cell is empty by now and the search finds nothing; the smaller of that result and
    // the size is 0, which gives an empty text instead of an exception.
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
  };
  return {trimmed(RowText(screen, 13, 12, 21)), trimmed(RowText(screen, 13, 29, 44)),
          trimmed(RowText(screen, 13, 52, 59)), trimmed(RowText(screen, 13, 67, 69))};
}

// The earliest frame is wanted because it shows the form before later keys could change it. The
// pointer leads into frames, so it holds only while that vector stays as it is; it is null if the
// screen was never shown.
const Screen* FirstFrameOver(const std::vector<Screen>& frames, ScreenId id) {
  for (const Screen& frame : frames)
    if (frame.fullScreen == static_cast<int>(id)) return &frame;
  return nullptr;
}

// Plays a whole session of the program on a scripted keyboard. GoogleTest builds the fixture anew
// for each test, so each has its own scratch directory, though the cases looped over inside one
// test share it.
class ChoosingUnits : public ::testing::Test {
 protected:
  void Run(test_support::AppHarness& harness, const std::vector<std::string>& parameters,
           const KeyScript& keys) {
    const StartSwitches switches = StartUp(harness.app, parameters, true);
    // Set after StartUp, so this directory is the one that counts when the program runs: a file
    // name typed alone, such as NEWCAR, then ends up in the scratch directory.
    harness.app.vehicle.dataDirectory = scratch.DataDirectory();
    for (const Key& key : keys) harness.terminal.Press(key);
    RunApplication(harness.app, switches.vehicleFile);
    // Keys left over mean that the script and the screens fell out of step, so the checks that
    // follow would be looking at another session than the one intended.
    EXPECT_TRUE(harness.terminal.keys.empty()) << "the program left before its last keys";
  }
  test_support::ScratchDirectory scratch;
};

// The units are never touched here: the form is opened, left with F10, and the file saved, so both
// the cells and the program line show what the locale alone brought.
TEST_F(ChoosingUnits, ANewFileStartsInTheLocalesUnitsAndIsSavedInThem) {
  test_support::AppHarness harness;
  harness.app.world.locale = LocaleUnits{true, "EUR"};
  Run(harness, {"nt"},
      Keys({Text("L"), Enter(), Text("NEWCAR"), Enter(), Text("y"), Text("Blue estate"), Enter(), Text(" "),
            BackgroundTopic(), Scan(ScanCode::F10), Text("S"), Enter(), Enter(), Text("R"), Enter()}));
  const Screen* form = FirstFrameOver(harness.terminal.frames, ScreenId::BackgroundInfo);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(UnitCells(*form), (std::vector<std::string>{"Kilometres", "Litres", "L/100 km", "EUR"}));
  // The file's own words, not the names on the form: "L/100km" has no blank here, while the cell
  // above reads "L/100 km".
  EXPECT_EQ(ProgramLine(FileBytes(scratch.path() / "NEWCAR.VTL")), "Vantrell V1.1 km L L/100km EUR");
}

// Leaves the harness's locale as it was made. Nothing is saved in this script, so only the form is
// checked.
TEST_F(ChoosingUnits, ALocaleThatSaysNothingStartsInMilesGallonsAndDollars) {
  test_support::AppHarness harness;
  Run(harness, {"nt"},
      Keys({Text("L"), Enter(), Text("NEWCAR"), Enter(), Text("y"), Enter(), Text(" "), BackgroundTopic(),
            Scan(ScanCode::F10), Text("R"), Enter()}));
  const Screen* form = FirstFrameOver(harness.terminal.frames, ScreenId::BackgroundInfo);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(UnitCells(*form), (std::vector<std::string>{"Miles", "US gallons", "MPG", "$"}));
}

// One answer to the question asked on leaving changed units: the key pressed, and whether the
// stored distances and fuel must then come out converted.
struct SavedCase {
  const char* name;
  const char* answer;
  bool converted;
};

// Reads the fixture directly as the state before, changes the units through the screens, and reads
// the saved file as the state after. The expected numbers come from the program's own conversion
// functions, so this checks which values are converted, not the factors used.
TEST_F(ChoosingUnits, ChangedUnitsAreWrittenWithTheFile) {
  const SavedCase cases[] = {{"converted", "c", true}, {"the numbers kept", "k", false}};
  for (const SavedCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path path = scratch.path() / "CAR.VTL";
    // The second case finds the file saved by the first, already in kilometres; without
    // overwriting, the copy would throw instead of starting afresh.
    std::filesystem::copy_file(VANTRELL_FIXTURES "/vehicle/three_months.vtl", path,
                               std::filesystem::copy_options::overwrite_existing);
    test_support::AppHarness before;
    PosixFileIo io;
    ASSERT_TRUE(ReadVehicleFile(io, path.string(), before.app.vehicle).Loaded());
    ASSERT_TRUE(HasUnitValues(before.app.vehicle));

    test_support::AppHarness harness;
    // To kilometres and litres; F10 leaves the units and asks; then the
    // save over the file, which is there, so it asks too.
    Run(harness, {"nt", scratch.DataDirectory() + "CAR.VTL"},
        Keys({BackgroundTopic(), FromPriceToDistance(), Scan(ScanCode::Right), Text("\t"),
              Scan(ScanCode::Right, 2), Scan(ScanCode::F10), Text(c.answer), Text("S"), Enter(), Enter(),
              Text("y"), Text("R"), Enter()}));

    const std::string bytes = FileBytes(path);
    // The same for both answers, since keeping the numbers still changes the units; the currency
    // was not touched and stays the dollar sign.
    EXPECT_EQ(ProgramLine(bytes), "Vantrell V1.1 km L L/100km $");
    test_support::AppHarness after;
    ASSERT_TRUE(ReadVehicleFile(io, path.string(), after.app.vehicle).Loaded());
    const VehicleData& was = before.app.vehicle;
    const VehicleData& now = after.app.vehicle;
    const VehicleUnits metric{DistanceUnit::Kilometres, FuelUnit::Litres, EconomyUnit::LitresPer100Km, ""};
    EXPECT_EQ(now.units, metric);
    // Also applied to months without an entry, so NO_VALUE is compared like any other number.
    const auto distance = [&](std::int32_t v) {
      return c.converted ? ConvertDistance(v, DistanceUnit::Miles, DistanceUnit::Kilometres) : v;
    };
    const auto fuel = [&](std::int32_t v) {
      return c.converted ? ConvertFuel(v, FuelUnit::UsGallons, FuelUnit::Litres) : v;
    };
    // A distance kept outside the month table, which the loop below would miss.
    EXPECT_EQ(now.purchaseOdometer, distance(was.purchaseOdometer));
    int compared = 0;
    for (int m = 0; m < kMonthCount; ++m) {
      const MonthRecord& a = was.months[static_cast<std::size_t>(m)];
      const MonthRecord& b = now.months[static_cast<std::size_t>(m)];
      // Counts the months with a real reading or fuel amount; NO_VALUE and 0 do not count. The
      // check after the loop then keeps the test from passing on a table with nothing in it.
      if (a.odometer > 0 || a.gallons > 0) ++compared;
      EXPECT_EQ(b.odometer, distance(a.odometer)) << m;
      EXPECT_EQ(b.gallons, fuel(a.gallons)) << m;
      for (std::size_t k = 0; k < a.classMiles.size(); ++k)
        EXPECT_EQ(b.classMiles[k], distance(a.classMiles[k]));
      EXPECT_EQ(b.expense, a.expense) << m;  // money is never converted
    }
    EXPECT_GT(compared, 0);
    EXPECT_EQ(now.description, was.description);
  }
}

}  // namespace
}  // namespace vantrell
