/*
 * Saves real vehicle files into a scratch directory and reads the directory back with
 * ReadFleetDirectory. SaveVehicle writes whole files through WriteVehicleFile, while HeaderOf and
 * WriteText make a damaged one from such bytes, or one that is no vehicle file at all. A damaged
 * file still gets an entry that tells its problem, one without the signature gets none, and a
 * directory that cannot be listed fails the call.
 */
#include "storage/fleet_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "storage/vehicle_file.h"
#include "storage/vehicle_file_scan.h"
#include "support/month_index.h"
#include "support/scratch_directory.h"
#include "system/directory_search.h"
#include "system/file_io.h"
#include "vehicle/recompute.h"

namespace vantrell {
namespace {

using test_support::Month;
using test_support::ScratchDirectory;

class FleetFilesTest : public ::testing::Test {
 protected:
  // A vehicle with one month of data, $12.34 of fuel in it, saved as name.
  void SaveVehicle(const std::string& name, MonthIndex month, const std::string& description) {
    auto vehicle = std::make_unique<VehicleData>();
    InitNewVehicle(*vehicle);
    vehicle->purchaseDate = month;
    vehicle->description = description;
    vehicle->months[static_cast<std::size_t>(month)].odometer = 1000;
    vehicle->months[static_cast<std::size_t>(month)].expense[0] = 1234;
    RecomputeAll(*vehicle);
    ASSERT_EQ(WriteVehicleFile(io, directory.File(name), *vehicle).result, IO_OK);
  }
  void WriteText(const std::string& name, const std::string& text) {
    // Opening the stream empties the file first, so anything to be kept from it must be read
    // before this call, as the damaged-file test does with HeaderOf.
    std::ofstream(directory.File(name), std::ios::binary) << text;
  }
  std::string HeaderOf(const std::string& name) {
    std::ifstream in(directory.File(name), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return bytes.substr(0, 200);
  }

  ScratchDirectory directory;
  PosixFileIo io;
  SystemDirectorySearch directories;
};

TEST_F(FleetFilesTest, EveryVehicleFileIsReadAndADamagedOneSaysWhy) {
  SaveVehicle("OLD.VTL", Month(2010, 5), "Old car");  // written as V1.0
  SaveVehicle("new.vtl", Month(2030, 5), "New car");  // written as V1.1, lower case
  SaveVehicle("BROKEN.VTL", Month(2012, 1), "Broken car");
  // Cut after its header: the signature is there, the months are not.
  const std::string header = HeaderOf("BROKEN.VTL");
  // The 0x1A byte ends the part that is kept. Were it beyond the 200 bytes HeaderOf returns, find
  // would give npos, npos + 1 is 0, and the file would start with "xx" and no signature.
  WriteText("BROKEN.VTL", header.substr(0, header.find('\x1a') + 1) + "xx");
  WriteText("NOTES.VTL", "just some notes\r\n");  // no signature: not a vehicle file

  std::vector<FleetFile> files;
  ASSERT_TRUE(ReadFleetDirectory(directory.DataDirectory(), io, directories, files));
  ASSERT_EQ(files.size(), 3u);
  // The expected order ignores letter case: by byte values "OLD" would come before "new".
  EXPECT_EQ(files[0].name, "BROKEN");
  EXPECT_FALSE(files[0].Read());
  EXPECT_EQ(files[0].problem, "not a vehicle file, or a damaged one");
  // The description lies before the cut, so it can be told even though the months cannot.
  EXPECT_EQ(files[0].description, "Broken car");
  EXPECT_TRUE(files[0].series.months.empty());

  EXPECT_EQ(files[1].name, "new");
  ASSERT_TRUE(files[1].Read()) << files[1].problem;
  EXPECT_EQ(files[1].description, "New car");
  ASSERT_EQ(files[1].series.months.size(), 1u);
  EXPECT_EQ(files[1].series.months[0].month, Month(2030, 5));
  EXPECT_EQ(files[1].series.months[0].cost, 1234);

  EXPECT_EQ(files[2].name, "OLD");
  ASSERT_TRUE(files[2].Read()) << files[2].problem;
  EXPECT_EQ(files[2].series.firstDataMonth, Month(2010, 5));
}

TEST_F(FleetFilesTest, TakesMoreFilesThanTheFileListShows) {
  for (std::size_t i = 0; i < kMaxListedFiles + 3; ++i) {
    SaveVehicle("V" + std::to_string(1000 + i) + ".VTL", Month(2020, 1), "");
  }
  std::vector<FleetFile> files;
  ASSERT_TRUE(ReadFleetDirectory(directory.DataDirectory(), io, directories, files));
  EXPECT_EQ(files.size(), kMaxListedFiles + 3);
}

TEST_F(FleetFilesTest, ADirectoryThatCannotBeListedIsAFault) {
  std::vector<FleetFile> files;
  EXPECT_FALSE(ReadFleetDirectory(directory.DataDirectory() + "missing/", io, directories, files));
}

}  // namespace
}  // namespace vantrell
