// The sample vehicle of examples/ is what the import command makes of the
// two CSV files beside it, and the program lists and loads it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cli/command_harness.h"
#include "storage/vehicle_file.h"
#include "storage/vehicle_file_scan.h"
#include "vehicle/recompute.h"

namespace vantrell {
namespace {

// Keeps the committed sample vehicle in step with its CSV sources and rich enough to show the
// program's features. One test imports copies of the CSV files in a scratch directory and compares
// the result with SAMPLE.VTL byte for byte; the other scans and loads the committed file in place
// and measures how much data it holds. The path comes from the build and has no slash at its end.
const std::string kExamples = VANTRELL_EXAMPLES;

TEST(SampleVehicleTest, ImportingTheCommittedCsvFilesGivesTheCommittedFile) {
  test_support::CommandHarness commands;
  commands.Write("sample-months.csv", test_support::ReadBytes(kExamples + "/sample-months.csv"));
  commands.Write("sample-vehicle.csv", test_support::ReadBytes(kExamples + "/sample-vehicle.csv"));
  const test_support::CommandRun run =
      commands.Run({"import", "@sample-months.csv", "@SAMPLE.VTL", "--vehicle", "@sample-vehicle.csv"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string committed = test_support::ReadBytes(kExamples + "/SAMPLE.VTL");
  // Without this, two empty strings would compare as equal.
  ASSERT_FALSE(committed.empty());
  // Compared inside EXPECT_TRUE so that a failure prints the sentence and not the bytes of two
  // binary files.
  EXPECT_TRUE(commands.Read("SAMPLE.VTL") == committed) << "examples/SAMPLE.VTL is not what the import makes";
}

// The sample is in the default units: its exports are what they were
// before the units were kept, byte for byte, as scripts read them.
TEST(SampleVehicleTest, ExportingTheCommittedFileGivesTheCommittedCsvFiles) {
  test_support::CommandHarness commands;
  const std::string sample = kExamples + "/SAMPLE.VTL";
  const test_support::CommandRun months = commands.Run({"export", sample});
  const test_support::CommandRun background = commands.Run({"export", "--vehicle", sample});
  ASSERT_EQ(months.status, 0) << months.err;
  ASSERT_EQ(background.status, 0) << background.err;
  EXPECT_TRUE(months.out == test_support::ReadBytes(kExamples + "/sample-months.csv"));
  EXPECT_TRUE(background.out == test_support::ReadBytes(kExamples + "/sample-vehicle.csv"));
}

TEST(SampleVehicleTest, TheSampleIsListedAndLoadsWithYearsOfEveryKindOfData) {
  PosixFileIo io;
  SystemDirectorySearch directories;
  std::vector<FileEntry> entries;
  ASSERT_TRUE(ScanVehicleFiles(kExamples + "/", io, directories, entries));
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].name, "SAMPLE");
  EXPECT_EQ(entries[0].description, "Sample: 2019 compact hatchback");

  auto vehicle = test_support::NewVehicle();
  ASSERT_TRUE(ReadVehicleFile(io, kExamples + "/SAMPLE.VTL", *vehicle).Loaded());
  RecomputeAll(*vehicle);
  EXPECT_GE(vehicle->lastDataMonth - vehicle->firstDataMonth + 1, 5 * 12);
  EXPECT_GT(vehicle->purchasePrice, 0);
  std::vector<bool> used(MonthRecord::kValueCount, false);
  for (int m = vehicle->firstDataMonth; m <= vehicle->lastDataMonth; ++m) {
    const MonthRecord& record = vehicle->months[static_cast<std::size_t>(m)];
    for (int p = 0; p < MonthRecord::kValueCount; ++p)
      used[static_cast<std::size_t>(p)] = used[static_cast<std::size_t>(p)] || record.Value(p) > 0;
    EXPECT_NE(vehicle->totals[static_cast<std::size_t>(m)].milesDriven, NO_VALUE) << "month " << m;
  }
  for (int p = 0; p < MonthRecord::kFirstExpensePosition; ++p)
    EXPECT_TRUE(used[static_cast<std::size_t>(p)]) << "position " << p;
  const auto categories = std::count(used.begin() + MonthRecord::kFirstExpensePosition, used.end(), true);
  EXPECT_GE(categories, kCategoryCount / 2 + 1) << "most categories hold data";
}

}  // namespace
}  // namespace vantrell
