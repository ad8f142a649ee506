// The business use page on a real terminal: reached with PgUp from the
// first summary page, a wider range asked for with F4, a year scrolled into
// view with the bar, its help, F5 to a printer file.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "e2e/print_from_page.h"
#include "e2e/tmux_session.h"
#include "support/scratch_directory.h"

namespace vantrell::e2e {
namespace {

TEST(ProgramOnATerminal, BusinessUseByTaxYearScrollsHelpsAndPrints) {
  const test_support::ScratchDirectory scratch;
  std::filesystem::copy_file(VANTRELL_EXAMPLES "/SAMPLE.VTL", scratch.path() / "SAMPLE.VTL");
  TmuxSession::Options options;
  options.program = VANTRELL_BINARY;
  options.arguments = {"--printer", (scratch.path() / "printed.txt").string(), "nt"};
  options.workingDirectory = scratch.path().string();
  TmuxSession tmux(options);
  ASSERT_TRUE(tmux.WaitForText("Load or Create a file")) << tmux.Capture();
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForText("Filename:")) << tmux.Capture();
  tmux.SendText("SAMPLE");
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForText("Current file is SAMPLE")) << tmux.Capture();
  tmux.SendText("V");
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForText("Summary of Mileage and Fuel Economy")) << tmux.Capture();
  tmux.SendKeys({"PPage", "PPage", "PPage"});
  ASSERT_TRUE(tmux.WaitForText("Business Use by Tax Year")) << tmux.Capture();
  ASSERT_TRUE(tmux.WaitForText("Calendar years 2019 to 2026, each January to December")) << tmux.Capture();

  // From three years earlier: March 2016 to November 2026, eleven years
  // for eight rows.
  tmux.SendKeys({"F4"});
  ASSERT_TRUE(tmux.WaitForText("Specify a range of months to analyze:")) << tmux.Capture();
  tmux.SendKeys({"Right", "Down", "Down", "Down", "Enter"});
  ASSERT_TRUE(tmux.WaitForText("Calendar years 2016 to 2026, each January to December")) << tmux.Capture();
  ASSERT_TRUE(tmux.WaitForText("║2023│")) << tmux.Capture();
  ASSERT_EQ(tmux.Capture().find("║2024│"), std::string::npos) << tmux.Capture();
  ASSERT_TRUE(tmux.WaitForText("2016: no class miles, so neither a share nor a method.")) << tmux.Capture();

  // The bar down to 2024 brings it onto the last row and 2016 off the top.
  tmux.SendKeys({"Down", "Down", "Down", "Down", "Down", "Down", "Down", "Down"});
  ASSERT_TRUE(tmux.WaitForText("2024: 1,167.9 mi at 67¢ Jan-Dec")) << tmux.Capture();
  ASSERT_TRUE(
      tmux.WaitForText("║2024│  1,167.9│  5,094.4│  5,238.9│ 11,501.2│ 10.1│    821.35 │  1,295.74*║"))
      << tmux.Capture();
  EXPECT_EQ(tmux.Capture().find("║2016│"), std::string::npos) << tmux.Capture();

  tmux.SendKeys({"F1"});
  ASSERT_TRUE(tmux.WaitForText("About Business Use by Tax Year")) << tmux.Capture();
  tmux.SendKeys({"NPage"});
  ASSERT_TRUE(tmux.WaitForText("It is not tax")) << tmux.Capture();
  tmux.SendKeys({"Escape"});
  ASSERT_TRUE(tmux.WaitForText("2024: 1,167.9 mi at 67¢ Jan-Dec")) << tmux.Capture();

  // F5 prints the range shown, without asking for one.
  const std::optional<std::string> shown =
      PrintFromPage(tmux, "Business Use Summary", "2024: 1,167.9 mi at 67¢ Jan-Dec", scratch.path() / "printed.txt");
  ASSERT_TRUE(shown);
  const std::string& printed = *shown;
  EXPECT_NE(printed.find("Business Use Summary\r\n"), std::string::npos);
  EXPECT_NE(printed.find("March 2016 to November 2026\r\n"), std::string::npos);
  EXPECT_NE(printed.find("     Tax year 2016, January to December\r\n"), std::string::npos);
  EXPECT_NE(printed.find("       1,167.9 mi at 67 cents, Jan-Dec                     782.50\r\n"),
            std::string::npos);
  EXPECT_TRUE(printed.ends_with("it is not tax advice.\r\n\f")) << printed.substr(printed.size() - 80);
}

}  // namespace
}  // namespace vantrell::e2e
