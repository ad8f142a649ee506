// The fleet summary on a real terminal, 80x24: F6 on the file screen, the
// bar moved over the vehicles, a range chosen with F4, printed with F5, and
// Enter loading the vehicle under the bar.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "e2e/print_from_page.h"
#include "e2e/tmux_session.h"
#include "support/scratch_directory.h"

namespace vantrell::e2e {
namespace {

TEST(ProgramOnATerminal, FleetSummaryComparesScrollsPrintsAndLoads) {
  const test_support::ScratchDirectory scratch;
  std::filesystem::copy_file(VANTRELL_EXAMPLES "/SAMPLE.VTL", scratch.path() / "SAMPLE.VTL");
  std::filesystem::copy_file(VANTRELL_EXAMPLES "/SAMPLE.VTL", scratch.path() / "TWIN.VTL");
  std::ofstream(scratch.path() / "BROKEN.VTL", std::ios::binary)
      << "PLW (c)Tresselby, Inc.\r\nVantrell V1.1\r\nBroken one\r\n\x1a";
  TmuxSession::Options options;
  options.program = VANTRELL_BINARY;
  options.arguments = {"--printer", (scratch.path() / "printed.txt").string(), "nt"};
  options.workingDirectory = scratch.path().string();
  options.rows = 24;
  TmuxSession tmux(options);

  ASSERT_TRUE(tmux.WaitForText("Load or Create a file")) << tmux.Capture();
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForText("F6 Compare vehicles")) << tmux.Capture();
  tmux.SendKeys({"F6"});
  ASSERT_TRUE(tmux.WaitForText("Fleet Summary of Mar. 2019 to Nov. 2026")) << tmux.Capture();
  ASSERT_TRUE(tmux.WaitForText("║ BROKEN    (not read)")) << tmux.Capture();
  ASSERT_TRUE(
      tmux.WaitForText("║ Total        93     175,179       6,894     $229,029.76   1.30   80.87  25.4 ║"))
      << tmux.Capture();
  ASSERT_TRUE(tmux.WaitForText("BROKEN: not a vehicle file, or a damaged one")) << tmux.Capture();

  // The bar moves down to the sample, whose description shows below.
  tmux.SendKeys({"Down"});
  ASSERT_TRUE(tmux.WaitForText("SAMPLE: Sample: 2019 compact hatchback")) << tmux.Capture();

  // The year 2026 alone: From moves on seven years.
  tmux.SendKeys({"F4"});
  ASSERT_TRUE(tmux.WaitForText("Specify a range for the Fleet Summary:")) << tmux.Capture();
  tmux.SendKeys({"Right", "Up", "Up", "Up", "Up", "Up", "Up", "Up", "Enter"});
  ASSERT_TRUE(tmux.WaitForText("Fleet Summary of Mar. 2026 to Nov. 2026")) << tmux.Capture();

  const std::optional<std::string> shown =
      PrintFromPage(tmux, "Fleet Summary", "Fleet Summary of Mar. 2026", scratch.path() / "printed.txt");
  ASSERT_TRUE(shown);
  const std::string& printed = *shown;
  EXPECT_NE(printed.find("Fleet Summary\r\n"), std::string::npos) << printed;
  EXPECT_NE(printed.find("March 2026 to November 2026\r\n"), std::string::npos) << printed;
  EXPECT_NE(printed.find("BROKEN    not read: not a vehicle file, or a damaged one\r\n"), std::string::npos)
      << printed;

  // Enter loads the vehicle under the bar, as choosing it would.
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForText("Current file is SAMPLE")) << tmux.Capture();
}

// The sample with its program line naming other units: the same numbers, now
// kilometres, litres and euros.
std::string InOtherUnits(const std::string& bytes, const std::string& units) {
  const std::string line = "Vantrell V1.1\r\n";
  std::string header = bytes.substr(0, 128);
  header.replace(header.find(line), line.size(), "Vantrell V1.1 " + units + "\r\n");
  // The header keeps its 128 bytes: the room after its end mark is blank.
  header.resize(128);
  return header + bytes.substr(128);
}

TEST(ProgramOnATerminal, FleetSummaryOfVehiclesInSeveralUnitsShowsATableForEach) {
  const test_support::ScratchDirectory scratch;
  std::ifstream sample(VANTRELL_EXAMPLES "/SAMPLE.VTL", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(sample)), {});
  std::ofstream(scratch.path() / "SAMPLE.VTL", std::ios::binary) << bytes;
  std::ofstream(scratch.path() / "LYON.VTL", std::ios::binary) << InOtherUnits(bytes, "km L L/100km EUR");
  std::ofstream(scratch.path() / "METRO.VTL", std::ios::binary) << InOtherUnits(bytes, "km L L/100km EUR");
  TmuxSession::Options options;
  options.program = VANTRELL_BINARY;
  options.arguments = {"nt"};
  options.workingDirectory = scratch.path().string();
  options.rows = 24;
  TmuxSession tmux(options);

  ASSERT_TRUE(tmux.WaitForText("Load or Create a file")) << tmux.Capture();
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForText("F6 Compare vehicles")) << tmux.Capture();
  tmux.SendKeys({"F6"});
  // 3,447 L over 87,589.x km is 3.9 L/100 km; the two metric cars add up,
  // the sample stands alone in its table.
  ASSERT_TRUE(
      tmux.WaitForText("║ File     Months  Kilometres      Litres      Cost (EUR)    /Km  /Day L/100km ║"))
      << tmux.Capture();
  ASSERT_TRUE(
      tmux.WaitForText("║ Total        93     175,179       6,894      229,029.76   1.30   80.87   3.9 ║"))
      << tmux.Capture();
  ASSERT_TRUE(
      tmux.WaitForText("║ Total        93      87,589       3,447     $114,514.88   1.30   40.43  25.4 ║"))
      << tmux.Capture();
  ASSERT_TRUE(tmux.WaitForText("Vehicles in different units are not added together.")) << tmux.Capture();

  // From LYON past METRO, the metric total and the sample's headings.
  tmux.SendKeys({"Down", "Down"});
  ASSERT_TRUE(tmux.WaitForText("SAMPLE: Sample: 2019 compact hatchback")) << tmux.Capture();
  tmux.SendKeys({"Up", "Enter"});
  ASSERT_TRUE(tmux.WaitForText("Current file is METRO")) << tmux.Capture();
}

}  // namespace
}  // namespace vantrell::e2e
