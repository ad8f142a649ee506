// The charts page on a real terminal: reached with PgDn from the first
// summary page, Tab through the measures, F5 to a printer file, and the
// plot one row shorter on 24 lines with the key line still the last.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "e2e/print_from_page.h"
#include "e2e/tmux_session.h"
#include "support/scratch_directory.h"

namespace vantrell::e2e {
namespace {

// Matched from its first column, straight after a line break, so a leading blank or a changed
// label here fails the 24-line test.
constexpr char kKeyLine[] = "F1=Help F4=Range F5=Print F6=Edit Tab=Measure ←→=Scroll PgUp/PgDn=Page F10=Menu";

// The sample on its charts page, on a terminal of rows lines.
void OpenCharts(TmuxSession& tmux) {
  // Needs a program started with "nt", which goes to the menu without waiting for a key at the
  // title. Each wait holds the next keys back until the screen meant to take them is up.
  ASSERT_TRUE(tmux.WaitForText("Load or Create a file")) << tmux.Capture();
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForText("Filename:")) << tmux.Capture();
  tmux.SendText("SAMPLE");
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForText("Current file is SAMPLE")) << tmux.Capture();
  tmux.SendText("V");
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForText("Summary of Mileage and Fuel Economy")) << tmux.Capture();
  tmux.SendKeys({"NPage"});
  ASSERT_TRUE(tmux.WaitForText("Total cost by quarter")) << tmux.Capture();
}

TEST(ProgramOnATerminal, ChartsPageTabsThroughTheMeasuresAndPrints) {
  const test_support::ScratchDirectory scratch;
  std::filesystem::copy_file(VANTRELL_EXAMPLES "/SAMPLE.VTL", scratch.path() / "SAMPLE.VTL");
  TmuxSession::Options options;
  options.program = VANTRELL_BINARY;
  // The printer file lies in the scratch directory, at the same path that PrintFromPage is given
  // below.
  options.arguments = {"--printer", (scratch.path() / "printed.txt").string(), "nt"};
  options.workingDirectory = scratch.path().string();
  TmuxSession tmux(options);
  OpenCharts(tmux);
  ASSERT_TRUE(tmux.WaitForText("Average $3,578.59")) << tmux.Capture();
  // The labels stand eight columns apart, one for each of the eight years, so a shift in the scale
  // or a missing year breaks this match.
  ASSERT_TRUE(tmux.WaitForText("          2019    2020    2021    2022    2023    2024    2025    2026"))
      << tmux.Capture();

  // Tab steps through the measures and back round; Shift-Tab goes back.
  const char* const measures[] = {"Cost per mile by quarter", "Miles per gallon by quarter",
                                  "Miles driven by quarter", "Total cost by quarter"};
  // The page opens on total cost, so the list starts with the measure after it, and the fourth Tab
  // has to wrap round to total cost again.
  for (const char* measure : measures) {
    tmux.SendKeys({"Tab"});
    ASSERT_TRUE(tmux.WaitForText(measure)) << tmux.Capture();
  }
  // Back from total cost, the first in the round, wraps to miles driven, the last.
  tmux.SendKeys({"BTab"});
  ASSERT_TRUE(tmux.WaitForText("Miles driven by quarter")) << tmux.Capture();
  tmux.SendKeys({"BTab"});
  // The average belongs to miles per gallon, the measure that the help and print steps below start
  // from.
  ASSERT_TRUE(tmux.WaitForText("Average 25.4")) << tmux.Capture();

  tmux.SendKeys({"F1"});
  ASSERT_TRUE(tmux.WaitForText("About Charts")) << tmux.Capture();
  tmux.SendKeys({"Escape"});
  // Leaving the help must return to the measure chosen before, not to the one the page opens on.
  ASSERT_TRUE(tmux.WaitForText("Miles per gallon by quarter")) << tmux.Capture();

  const std::optional<std::string> shown =
      PrintFromPage(tmux, "Miles per Gallon Chart", "Miles per gallon by quarter", scratch.path() / "printed.txt");
  // Stops here when there is no printed text, since the next line dereferences the optional.
  ASSERT_TRUE(shown);
  const std::string& printed = *shown;
  EXPECT_NE(printed.find("Miles per Gallon Chart\r\n"), std::string::npos) << printed;
  EXPECT_NE(printed.find("March 2019 to November 2026\r\n"), std::string::npos);
  EXPECT_NE(printed.find("Miles per gallon by quarter"), std::string::npos);
  // The line breaks on both sides make this a whole line: the scale label and its tick, with
  // nothing after them.
  EXPECT_NE(printed.find("\r\n       50┤\r\n"), std::string::npos) << "the glyphs as UTF-8";
  // The year labels are the last line printed, and a form feed ends the page.
  EXPECT_TRUE(printed.ends_with("2026\r\n\f")) << printed.substr(printed.size() - 80);
}

TEST(ProgramOnATerminal, ChartsPageOnTwentyFourLinesKeepsItsKeyLineLast) {
  const test_support::ScratchDirectory scratch;
  std::filesystem::copy_file(VANTRELL_EXAMPLES "/SAMPLE.VTL", scratch.path() / "SAMPLE.VTL");
  TmuxSession::Options options;
  options.program = VANTRELL_BINARY;
  options.arguments = {"nt"};
  options.rows = 24;
  options.workingDirectory = scratch.path().string();
  TmuxSession tmux(options);
  OpenCharts(tmux);
  ASSERT_TRUE(tmux.WaitForScreen([](const std::string& screen) {
    // 2026 must end its row and the key line start the very next one, so an empty row between them
    // fails the wait.
    return screen.find(std::string("2026\n") + kKeyLine) != std::string::npos;
  })) << tmux.Capture();
}

}  // namespace
}  // namespace vantrell::e2e
