// F5 on the fleet page prints the Fleet Summary of what the page shows.
#include <gtest/gtest.h>

#include <string>

#include "files/file_commands.h"
#include "files/file_screen_harness.h"
#include "files/vehicle_file_harness.h"
#include "printing/print_fleet.h"
#include "report/fleet_summary_report.h"
#include "storage/fleet_files.h"
#include "storage/vehicle_file_format.h"
#include "support/month_index.h"
#include "system/cp437.h"

namespace vantrell {
namespace {

class FleetPrintTest : public test_support::FileScreenTest {
 protected:
  void SetUp() override {
    auto vehicle = std::make_unique<VehicleData>();
    InitNewVehicle(*vehicle);
    vehicle->description = "Only car";
    vehicle->months[static_cast<std::size_t>(test_support::Month(2021, 5))].expense[0] = 2500;
    RecomputeAll(*vehicle);
    test_support::WriteFile(scratch.path() / "ONLY.VTL", EncodeVehicleFile(*vehicle));
    app.printerFile = scratch.File("printed.txt");
  }
  void Run() {
    LoadOrCreateCommand(app, [this](const FleetView& view) { PrintFleetSummary(app, view); });
  }
};

TEST_F(FleetPrintTest, PrintsThePagesComparisonToThePrinter) {
  terminal.PressScan(ScanCode::F6);
  terminal.PressScan(ScanCode::F5);
  terminal.Type("P");
  terminal.PressScan(ScanCode::Esc);  // the page
  terminal.PressScan(ScanCode::Esc);  // the file screen
  Run();
  const std::string printed = test_support::ReadBytes(scratch.File("printed.txt"));
  // What the command writes for the same files and range, with the
  // printer's line ends.
  std::vector<FleetFile> files;
  ASSERT_TRUE(ReadFleetDirectory(scratch.DataDirectory(), app.world.files, app.world.directories, files));
  const ReportText expected =
      FleetSummaryReport({files,
                          {test_support::Month(2021, 5), test_support::Month(2021, 5)},
                          FleetSubject(scratch.DataDirectory()),
                          app.world.clock.Today(),
                          {}});
  EXPECT_EQ(printed, expected.bytes);
  EXPECT_NE(printed.find("Only car\r\n"), std::string::npos);
  EXPECT_NE(printed.find("$25.00"), std::string::npos);
}

TEST_F(FleetPrintTest, EscAtTheReadyPromptPrintsNothing) {
  terminal.PressScan(ScanCode::F6);
  terminal.PressScan(ScanCode::F5);
  test_support::PressEsc(terminal);   // the ready prompt
  terminal.PressScan(ScanCode::Esc);  // the page
  terminal.PressScan(ScanCode::Esc);  // the file screen
  Run();
  EXPECT_FALSE(std::filesystem::exists(scratch.File("printed.txt")));
}

}  // namespace
}  // namespace vantrell
