// The fleet summary on a real terminal, 80x24: F6 on the file screen, the
// bar moved over the vehicles, a range chosen with F4, printed with F5, and
// Enter loading the vehicle under the bar.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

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

  tmux.SendKeys({"F5"});
  ASSERT_TRUE(tmux.WaitForText("Ready printer and press <P> to print Fleet Summary")) << tmux.Capture();
  tmux.SendText("P");
  ASSERT_TRUE(tmux.WaitForScreen([](const std::string& screen) {
    return screen.find("Ready printer") == std::string::npos &&
           screen.find("Printing") == std::string::npos &&
           screen.find("Fleet Summary of Mar. 2026") != std::string::npos;
  })) << tmux.Capture();
  std::ifstream in(scratch.path() / "printed.txt", std::ios::binary);
  const std::string printed((std::istreambuf_iterator<char>(in)), {});
  EXPECT_NE(printed.find("Fleet Summary\r\n"), std::string::npos) << printed;
  EXPECT_NE(printed.find("March 2026 to November 2026\r\n"), std::string::npos) << printed;
  EXPECT_NE(printed.find("BROKEN    not read: not a vehicle file, or a damaged one\r\n"), std::string::npos)
      << printed;

  // Enter loads the vehicle under the bar, as choosing it would.
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForText("Current file is SAMPLE")) << tmux.Capture();
}

}  // namespace
}  // namespace vantrell::e2e
