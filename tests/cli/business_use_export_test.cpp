// The business use export of the sample vehicle is byte for byte the table
// kept in tests/fixtures/exports, taken from the program when it was made;
// a change to a figure or a column shows here.
#include <gtest/gtest.h>

#include <string>

#include "cli/command_harness.h"

namespace vantrell {
namespace {

using test_support::CommandHarness;
using test_support::ReadBytes;

const std::string kSample = std::string(VANTRELL_EXAMPLES) + "/SAMPLE.VTL";

TEST(BusinessUseExportTest, TheSampleVehicleGivesTheCommittedTable) {
  CommandHarness harness;
  const auto run = harness.Run({"export", "--business-use", kSample});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, ReadBytes(std::string(VANTRELL_FIXTURES) + "/exports/sample-business-use.csv"));
  EXPECT_EQ(run.err, "");
}

TEST(BusinessUseExportTest, ARangeInsideAYearGivesThatWholeYear) {
  CommandHarness harness;
  const auto whole = harness.Run({"export", "--business-use", kSample});
  const auto march =
      harness.Run({"export", "--business-use", kSample, "--from", "2022-03", "--to", "2022-03"});
  EXPECT_EQ(march.status, 0) << march.err;
  const std::string header = whole.out.substr(0, whole.out.find("\r\n") + 2);
  const std::size_t row2022 = whole.out.find("\r\n2022,") + 2;
  const std::string year2022 = whole.out.substr(row2022, whole.out.find("\r\n", row2022) + 2 - row2022);
  EXPECT_EQ(march.out, header + year2022);
}

TEST(BusinessUseExportTest, TheBackgroundAndTheBusinessUseAreNotOneExport) {
  CommandHarness harness;
  const auto run = harness.Run({"export", "--business-use", "--vehicle", kSample});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("--vehicle and --business-use are two different exports"), std::string::npos)
      << run.err;
}

}  // namespace
}  // namespace vantrell
