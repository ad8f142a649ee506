// The fleet summary page, reached with F6 from the file screen.
#include "files/fleet_page.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "files/file_commands.h"
#include "files/file_screen_harness.h"
#include "storage/vehicle_file.h"
#include "support/key_script.h"
#include "support/month_index.h"
#include "support/screen_text.h"
#include "support/us_unit_words.h"
#include "system/cp437.h"

namespace vantrell {
namespace {

using test_support::Month;
using test_support::RowText;
using test_support::ScreenContains;

class FleetPageTest : public test_support::FileScreenTest {
 protected:
  // A vehicle with $100.00 of fuel and 100.0 miles in each month of
  // first..last, saved as name.VTL.
  void SaveVehicle(const std::string& name, MonthIndex first, MonthIndex last, const std::string& description,
                   const VehicleUnits& units = {}) {
    auto vehicle = std::make_unique<VehicleData>();
    InitNewVehicle(*vehicle);
    vehicle->units = units;
    vehicle->purchaseDate = first;
    vehicle->description = description;
    for (int m = first; m <= last; ++m) {
      MonthRecord& record = vehicle->months[static_cast<std::size_t>(m)];
      record.odometer = (m - first + 1) * 1000;
      record.gallons = 4;
      record.expense[0] = 10000;
    }
    RecomputeAll(*vehicle);
    ASSERT_EQ(WriteVehicleFile(app.world.files, scratch.File(name + ".VTL"), *vehicle).result, IO_OK);
  }
  void SetUp() override {
    SaveVehicle("ALPHA", Month(2020, 1), Month(2020, 6), "First car");
    SaveVehicle("BRAVO", Month(2020, 4), Month(2020, 9), "Second car");
    test_support::WriteFile(scratch.path() / "DAMAGED.VTL",
                            test_support::VehicleHeaderBytes("Damaged car") + "not months");
  }
  // The frame of the page the n-th key after F6 was pressed on.
  const Screen* PageFrame() const {
    for (auto it = terminal.keyFrames.rbegin(); it != terminal.keyFrames.rend(); ++it)
      if (ScreenContains(*it, "Fleet Summary")) return &*it;
    return nullptr;
  }
};

TEST_F(FleetPageTest, ShowsEveryVehicleAndTheTotalOverTheMonthsWithData) {
  terminal.PressScan(ScanCode::F6);
  terminal.PressScan(ScanCode::Esc);  // the page
  terminal.PressScan(ScanCode::Esc);  // the file screen
  LoadOrCreateCommand(app);
  const Screen* page = PageFrame();
  ASSERT_NE(page, nullptr);
  EXPECT_NE(RowText(*page, 1).find("Fleet Summary of Jan. 2020 to Sep. 2020"), std::string::npos);
  // Each vehicle drove 100.0 miles on 4 gallons for $100.00 in each of six
  // months: $60,000 * 10 / 6,000.0 = $1.00 a mile, $600.00 over the 274 days
  // of January to September 2020 = $2.18 a day, 6,000.0 / 24 = 25.0 MPG.
  EXPECT_EQ(RowText(*page, 5, 3, 78),
            "ALPHA         6         600          24         $600.00   1.00    2.18  25.0");
  EXPECT_EQ(RowText(*page, 6, 3, 78),
            "BRAVO         6         600          24         $600.00   1.00    2.18  25.0");
  EXPECT_EQ(RowText(*page, 7, 3, 22), "DAMAGED   (not read)");
  // The total leaves the damaged file out; nine months hold data in some
  // vehicle; $1,200.00 / 274 days = $4.37 a day.
  EXPECT_EQ(RowText(*page, 21, 3, 78),
            "Total         9       1,200          48       $1,200.00   1.00    4.37  25.0");
  EXPECT_NE(RowText(*page, 23).find("ALPHA: First car"), std::string::npos);
}

TEST_F(FleetPageTest, EnterLoadsTheHighlightedVehicleAndADamagedOneSaysWhy) {
  terminal.PressScan(ScanCode::F6);
  terminal.PressScan(ScanCode::Down);
  terminal.PressScan(ScanCode::Down);
  terminal.PressScan(ScanCode::Up);
  terminal.PressScan(ScanCode::Enter);
  LoadOrCreateCommand(app);
  EXPECT_EQ(app.vehicle.fileName, "BRAVO");
  EXPECT_TRUE(app.vehicle.fileLoaded);
  EXPECT_EQ(app.vehicle.description, "Second car");
  // On the way, the damaged file's row named its problem.
  bool sawProblem = false;
  for (const Screen& frame : terminal.keyFrames)
    sawProblem = sawProblem || ScreenContains(frame, "DAMAGED: not a vehicle file, or a damaged one");
  EXPECT_TRUE(sawProblem);
}

TEST_F(FleetPageTest, F4ChoosesTheRange) {
  terminal.PressScan(ScanCode::F6);
  terminal.PressScan(ScanCode::F4);
  // The dialog starts on January to September 2020: From becomes May 2020,
  // to becomes June 2020.
  for (int i = 0; i < 4; ++i) terminal.PressScan(ScanCode::Up);
  terminal.PressScan(ScanCode::Right);
  terminal.PressScan(ScanCode::Right);
  for (int i = 0; i < 3; ++i) terminal.PressScan(ScanCode::Down);
  terminal.PressScan(ScanCode::Enter);
  terminal.PressScan(ScanCode::Esc);
  terminal.PressScan(ScanCode::Esc);
  LoadOrCreateCommand(app);
  const Screen* page = PageFrame();
  ASSERT_NE(page, nullptr);
  EXPECT_NE(RowText(*page, 1).find("Fleet Summary of May. 2020 to Jun. 2020"), std::string::npos)
      << RowText(*page, 1);
  // Two months of each vehicle, 61 days: $200.00 / 61 = $3.27 a day.
  EXPECT_EQ(RowText(*page, 5, 3, 78),
            "ALPHA         2         200           8         $200.00   1.00    3.27  25.0");
  EXPECT_EQ(RowText(*page, 21, 3, 78),
            "Total         2         400          16         $400.00   1.00    6.55  25.0");
}

const VehicleUnits kMetric{DistanceUnit::Kilometres, FuelUnit::Litres, EconomyUnit::LitresPer100Km, "EUR"};

TEST_F(FleetPageTest, VehiclesInSeveralUnitsAreEachSetsOwnTableWithItsTotal) {
  // BRAVO and CHARLIE in kilometres, litres and euros; the same figures
  // a month as before, 100.0 km on 4 L for 100.00.
  SaveVehicle("BRAVO", Month(2020, 4), Month(2020, 9), "Second car", kMetric);
  SaveVehicle("CHARLIE", Month(2020, 1), Month(2020, 3), "Third car", kMetric);
  terminal.PressScan(ScanCode::F6);
  terminal.PressScan(ScanCode::Down);  // past ALPHA's total and the metric headings
  terminal.PressScan(ScanCode::Enter);
  LoadOrCreateCommand(app);
  const Screen* page = PageFrame();
  ASSERT_NE(page, nullptr);
  // No heading over the list claims one unit for all of it.
  EXPECT_TRUE(test_support::UsUnitWords(RowText(*page, 3)).empty()) << RowText(*page, 3);
  // Over the 274 days of January to September 2020. CHARLIE: 100.00 x 3 /
  // 274 = 1.09 a day; the metric total 900.00 / 274 = 3.28, and 36 L over
  // 900.0 km = 4.0 L/100 km.
  const std::string rows[] = {
      "File     Months       Miles     Gallons      Total Cost $/Mile   $/Day   MPG",
      "ALPHA         6         600          24         $600.00   1.00    2.18  25.0",
      "Total         6         600          24         $600.00   1.00    2.18  25.0",
      "File     Months  Kilometres      Litres      Cost (EUR)    /Km  /Day L/100km",
      "BRAVO         6         600          24          600.00   1.00    2.18   4.0",
      "CHARLIE       3         300          12          300.00   1.00    1.09   4.0",
      "Total         9         900          36          900.00   1.00    3.28   4.0",
      "DAMAGED   (not read)                                                        ",
  };
  for (int i = 0; i < static_cast<int>(std::size(rows)); ++i) {
    EXPECT_EQ(RowText(*page, 5 + i, 3, 78), rows[i]) << "row " << 5 + i;
  }
  // The total row under the list has nothing to add up across units.
  EXPECT_TRUE(RowText(*page, 21).find("not added together") != std::string::npos) << RowText(*page, 21);
  // The bar went from ALPHA straight to BRAVO, which Enter loaded.
  EXPECT_EQ(app.vehicle.fileName, "BRAVO");
  EXPECT_EQ(app.vehicle.units, kMetric);
}

TEST_F(FleetPageTest, VehiclesThatShareOtherUnitsAreOneTableHeadedInThem) {
  SaveVehicle("ALPHA", Month(2020, 1), Month(2020, 6), "First car", kMetric);
  SaveVehicle("BRAVO", Month(2020, 4), Month(2020, 9), "Second car", kMetric);
  terminal.PressScan(ScanCode::F6);
  terminal.PressScan(ScanCode::Esc);
  terminal.PressScan(ScanCode::Esc);
  LoadOrCreateCommand(app);
  const Screen* page = PageFrame();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(RowText(*page, 3, 3, 78),
            "File     Months  Kilometres      Litres      Cost (EUR)    /Km  /Day L/100km");
  EXPECT_EQ(RowText(*page, 5, 3, 78),
            "ALPHA         6         600          24          600.00   1.00    2.18   4.0");
  EXPECT_EQ(RowText(*page, 7, 3, 22), "DAMAGED   (not read)");
  EXPECT_EQ(RowText(*page, 21, 3, 78),
            "Total         9       1,200          48        1,200.00   1.00    4.37   4.0");
}

TEST_F(FleetPageTest, OnTheSaveScreenF6Beeps) {
  LoadedVehicle("ALPHA", "First car");
  terminal.PressScan(ScanCode::F6);
  terminal.PressScan(ScanCode::Esc);
  const int bellsBefore = terminal.bells;
  SaveCommand(app);
  EXPECT_EQ(terminal.bells, bellsBefore + 1);
  EXPECT_EQ(PageFrame(), nullptr);
}

}  // namespace
}  // namespace vantrell
