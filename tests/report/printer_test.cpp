/*
 * Runs the print commands against a scripted terminal and checks what reaches the destination and
 * what the user sees. The destination is a file when printerFile is set, and otherwise an lp
 * program looked up on PATH, which the tests replace with small shell scripts. Keys are queued
 * before the call: typed ones answer the prompts and message boxes, while pollKeys are handed out
 * at the checks made during printing. Prompts and boxes are gone by the time the call returns, so
 * they are looked for in the kept frames, and the bottom row is compared with its earlier
 * contents.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "report/monthly_reports.h"
#include "report/print_harness.h"
#include "report/printer.h"
#include "screen/drawing.h"
#include "support/screen_text.h"

namespace vantrell {
namespace {

using test_support::PrintHarness;
using test_support::ReadWholeFile;
using test_support::ScreenContains;

// The first message is for a destination that cannot be opened or a spooler that cannot be found,
// the second for a job that started and then failed, in a write or in the spooler's exit status.
constexpr char kAccessError[] = "An error occurred while trying to access your printer.";
constexpr char kPrintError[] = "An error has occurred while attempting to print.";

// Relies on keepFrames being set before the command runs; a test that expects no match proves
// nothing without it.
bool AnyFrameContains(const ScriptedTerminal& terminal, const std::string& text) {
  for (const Screen& frame : terminal.frames)
    if (ScreenContains(frame, text)) return true;
  return false;
}

// Rows and columns count from 1, so the last column is included.
std::vector<Cell> BottomRow(const Screen& screen) {
  std::vector<Cell> row;
  for (int c = 1; c <= Screen::kColumns; ++c) row.push_back(screen.At(25, c));
  return row;
}

// PATH set for one test and put back after it, so that no test can reach a
// real spooler.
class PathOverride {
 public:
  explicit PathOverride(const std::string& path) {
    // The text is copied before setenv runs, because the pointer from getenv may not outlive a
    // change to the variable.
    if (const char* old = std::getenv("PATH")) old_ = old;
    setenv("PATH", path.c_str(), 1);
  }
  ~PathOverride() { setenv("PATH", old_.c_str(), 1); }
  // A copy would put PATH back when it died, while the original still needed the override.
  PathOverride(const PathOverride&) = delete;
  PathOverride& operator=(const PathOverride&) = delete;

 private:
  std::string old_;
};

void WriteScript(const std::string& path, const std::string& body) {
  // The temporary stream is closed at the end of this statement, so the script is complete on disk
  // before it is made executable and run.
  std::ofstream(path) << "#!/bin/sh\n" << body;
  chmod(path.c_str(), 0755);
}

TEST(PrinterTest, PromptsDecideWhetherTheReportPrints) {
  struct Case {
    const char* name;
    const char* keys;
    bool prints;
  };
  // Return accepts the range and the next key answers the ready prompt. In the third case x, q,
  // the blank and the second Return are ignored there, and the small p starts the printing.
  const Case cases[] = {
      {"Esc at the range prompt", "\x1b", false},
      {"Esc at the ready prompt", "\r\x1b", false},
      {"other keys wait for P", "\rxq \rp", true},
      {"capital P", "\rP", true},
  };
  for (const Case& c : cases) {
    PrintHarness h;
    h.terminal.keepFrames = true;
    // A row full of z tells a real restore from one that merely blanks the line.
    FillRect(h.app.console.screen, 25, 1, 1, Screen::kColumns, 0x1e, 'z');
    const std::vector<Cell> bottomBefore = BottomRow(h.app.console.screen);
    // Month 10 is November 1975, well outside the data, so a range left as it was would be
    // noticed.
    h.app.vehicle.summaryFirstMonth = h.app.vehicle.summaryLastMonth = 10;
    h.terminal.Type(c.keys);
    PrintFuelMileageReport(h.app);
    EXPECT_TRUE(h.terminal.keys.empty()) << c.name;
    // After Esc not even an empty file may exist, so the destination must not be created before P
    // is pressed.
    EXPECT_EQ(std::filesystem::exists(h.output()), c.prints) << c.name;
    EXPECT_TRUE(AnyFrameContains(h.terminal, "Specify a range for the Fuel and Mileage Report:")) << c.name;
    EXPECT_EQ(AnyFrameContains(h.terminal, "Printing Fuel and Mileage Report"), c.prints) << c.name;
    // The prompts always start from the data range, whatever was shown last.
    EXPECT_EQ(h.app.vehicle.summaryFirstMonth, test_support::kJanuary1987) << c.name;
    EXPECT_EQ(h.app.vehicle.summaryLastMonth, test_support::kMay1987) << c.name;
    EXPECT_EQ(BottomRow(h.app.console.screen), bottomBefore) << c.name;
    EXPECT_FALSE(h.app.console.messageBox.open) << c.name;
  }
}

TEST(PrinterTest, ReadyPromptShowsTheReportAndTheEscHint) {
  PrintHarness h;
  h.terminal.keepFrames = true;
  h.terminal.Type("\r\x1b");
  PrintExpenseReport(h.app);
  EXPECT_TRUE(AnyFrameContains(h.terminal, "Ready printer and press <P> to print Expense Report"));
  EXPECT_TRUE(AnyFrameContains(h.terminal, "Press ESC to abort:"));
}

TEST(PrinterTest, PrinterErrorsAreShownNeverPassedOver) {
  struct Case {
    const char* name;
    // Sets the destination up in the test's directory.
    std::function<void(PrintHarness&)> setUp;
    const char* message;  // nullptr: the report goes through
    bool stopsAtFirstCheck = false;  // before any key poll
  };
  const Case cases[] = {
      {"file in a missing directory",
       [](PrintHarness& h) { h.app.printerFile = h.directory.File("missing/out.txt"); }, kAccessError},
      {"writes fail", [](PrintHarness& h) { h.app.printerFile = "/dev/full"; }, kPrintError, true},
      {"no spooler on the path", [](PrintHarness& h) { h.app.printerFile.reset(); }, kAccessError},
      {"spooler refuses the job",
       [](PrintHarness& h) {
         h.app.printerFile.reset();
         // PATH holds just the test's directory, hence the full path of cat. The script reads the
         // whole job before it exits with 1, so the failure shows in the exit status and not as a
         // broken pipe.
         WriteScript(h.directory.File("lp"), "/usr/bin/cat > /dev/null\nexit 1\n");
       },
       kPrintError},
      {"spooler takes the job",
       [](PrintHarness& h) {
         h.app.printerFile.reset();
         // The arguments go to lp.args, one to a line, and the job itself to lp.out, both beside
         // the script.
         WriteScript(h.directory.File("lp"),
                     "for a in \"$@\"; do echo \"$a\"; done > \"$0.args\"\n/usr/bin/cat > \"$0.out\"\n");
       },
       nullptr},
  };
  for (const Case& c : cases) {
    PrintHarness h;
    // Declared after the harness and so destroyed first: PATH is back before the harness goes.
    const PathOverride path(h.directory.path().string());
    c.setUp(h);
    h.terminal.keepFrames = true;
    const std::vector<Cell> bottomBefore = BottomRow(h.app.console.screen);
    h.terminal.Type("\rP");
    if (c.message != nullptr) h.terminal.Type(" ");  // acknowledges the box
    const int bellsBefore = h.terminal.bells;
    PrintFuelMileageReport(h.app);
    EXPECT_TRUE(h.terminal.keys.empty()) << c.name;
    if (c.message != nullptr) {
      EXPECT_TRUE(AnyFrameContains(h.terminal, c.message)) << c.name;
      EXPECT_EQ(h.terminal.bells, bellsBefore + 1) << c.name;
      if (c.stopsAtFirstCheck) {
        // The failed write is noticed at the first check, before the keyboard is looked at.
        EXPECT_EQ(h.terminal.polls, 0) << c.name;
      }
    } else {
      EXPECT_FALSE(AnyFrameContains(h.terminal, kAccessError)) << c.name;
      EXPECT_FALSE(AnyFrameContains(h.terminal, kPrintError)) << c.name;
      const std::string printed = ReadWholeFile(h.directory.File("lp.out"));
      EXPECT_EQ(printed.substr(0, 4), "\r\n\r\n") << c.name;
      EXPECT_NE(printed.find("Fuel and Mileage Report\r\n"), std::string::npos) << c.name;
      EXPECT_EQ(printed.back(), '\f') << c.name;
      // The title arrives as one argument in spite of its blanks; split up, it would fill several
      // lines.
      EXPECT_EQ(ReadWholeFile(h.directory.File("lp.args")), "-t\nFuel and Mileage Report\n") << c.name;
    }
    EXPECT_EQ(BottomRow(h.app.console.screen), bottomBefore) << c.name;
    EXPECT_FALSE(h.app.console.messageBox.open) << c.name;
  }
}

TEST(PrinterTest, ReportsAppendToTheFile) {
  PrintHarness h;
  std::ofstream(h.output()) << "earlier\n";
  h.terminal.Type("\rP");
  PrintFuelMileageReport(h.app);
  const std::string printed = h.Printed();
  // The eight characters of the earlier text, then the line end that opens the report.
  EXPECT_EQ(printed.substr(0, 10), "earlier\n\r\n");
}

TEST(PrinterTest, KeysWhilePrinting) {
  struct Case {
    const char* name;
    std::string pollKeys;
    bool complete;
  };
  const Case cases[] = {
      {"another key is swallowed", "x", true},
      // The second check comes after the mileage classes.
      {"Esc at the second check", "x\x1b", false},
  };
  for (const Case& c : cases) {
    PrintHarness h;
    const std::vector<Cell> bottomBefore = BottomRow(h.app.console.screen);
    h.terminal.keepFrames = true;
    // These keys are kept apart from the typed ones, so the prompts cannot use them up. Each check
    // takes one: x at the first, Esc at the second.
    for (char ch : c.pollKeys) h.terminal.pollKeys.push_back(KeyForCharacter(ch));
    h.terminal.Type("\rP");
    PrintFuelMileageReport(h.app);
    EXPECT_TRUE(h.terminal.pollKeys.empty()) << c.name;
    const std::string printed = h.Printed();
    const std::size_t feeds = static_cast<std::size_t>(std::count(printed.begin(), printed.end(), '\f'));
    if (c.complete) {
      EXPECT_EQ(feeds, 2u) << c.name;
    } else {
      // Stopping leaves the text made so far in the file, with no form feed added to push the page
      // out.
      EXPECT_EQ(feeds, 0u) << c.name;
      // The last line is the empty one after the mileage classes.
      const std::string tail = "    Personal     " + std::string("      400.0 ") + std::string(36, ' ') + "\r\n\r\n";
      // Ends the test here if the text is too short, since the subtraction below would wrap round
      // and make substr throw.
      ASSERT_GE(printed.size(), tail.size()) << c.name;
      EXPECT_EQ(printed.substr(printed.size() - tail.size()), tail) << c.name;
      EXPECT_EQ(printed.find("Total Expenses"), std::string::npos) << c.name;
    }
    EXPECT_FALSE(AnyFrameContains(h.terminal, kPrintError)) << c.name;
    EXPECT_EQ(BottomRow(h.app.console.screen), bottomBefore) << c.name;
    EXPECT_FALSE(h.app.console.messageBox.open) << c.name;
  }
}

TEST(PrinterTest, HeadingNamesTheFileWithoutADescription) {
  PrintHarness h;
  // With no description the heading falls back on the file name, padded to 8: 33 blanks and 14
  // characters make the 47. The range below is centred in 80 columns, 28 blanks before its 24
  // characters.
  h.app.vehicle.description.clear();
  h.terminal.Type("\rP");
  PrintFuelMileageReport(h.app);
  // "File: " and the name in 8, in a field of 47.
  EXPECT_NE(h.Printed().find("\r\n\r\n" + std::string(33, ' ') + "File: CAR     \r\n" + std::string(28, ' ') +
                             "January 1987 to May 1987\r\n"),
            std::string::npos);
}

}  // namespace
}  // namespace vantrell
