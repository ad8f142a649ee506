#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "printing/print_harness.h"
#include "printing/print_job.h"
#include "screen/drawing.h"
#include "support/screen_text.h"
#include "ui/keyboard.h"

namespace vantrell {
namespace {

using test_support::PrintHarness;
using test_support::ReadWholeFile;
using test_support::ScreenContains;

constexpr char kAccessError[] = "An error occurred while trying to access your printer.";
constexpr char kPrintError[] = "An error has occurred while attempting to print.";

bool AnyFrameContains(const ScriptedTerminal& terminal, const std::string& text) {
  for (const Screen& frame : terminal.frames)
    if (ScreenContains(frame, text)) return true;
  return false;
}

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
    if (const char* old = std::getenv("PATH")) old_ = old;
    setenv("PATH", path.c_str(), 1);
  }
  ~PathOverride() { setenv("PATH", old_.c_str(), 1); }
  PathOverride(const PathOverride&) = delete;
  PathOverride& operator=(const PathOverride&) = delete;

 private:
  std::string old_;
};

void WriteScript(const std::string& path, const std::string& body) {
  std::ofstream(path) << "#!/bin/sh\n" << body;
  chmod(path.c_str(), 0755);
}

TEST(PrinterTest, PromptsDecideWhetherTheReportPrints) {
  struct Case {
    const char* name;
    const char* keys;
    bool prints;
  };
  const Case cases[] = {
      {"Esc at the range prompt", "\x1b", false},
      {"Esc at the ready prompt", "\r\x1b", false},
      {"other keys wait for P", "\rxq \rp", true},
      {"capital P", "\rP", true},
  };
  for (const Case& c : cases) {
    PrintHarness h;
    h.terminal.keepFrames = true;
    FillRect(h.app.console.screen, 25, 1, 1, Screen::kColumns, 0x1e, 'z');
    const std::vector<Cell> bottomBefore = BottomRow(h.app.console.screen);
    h.app.vehicle.summaryFirstMonth = h.app.vehicle.summaryLastMonth = 10;
    h.terminal.Type(c.keys);
    PrintReport(h.app, ReportKindNamed("fuel"), false);
    EXPECT_TRUE(h.terminal.keys.empty()) << c.name;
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
  PrintReport(h.app, ReportKindNamed("expense"), false);
  EXPECT_TRUE(AnyFrameContains(h.terminal, "Ready printer and press <P> to print Expense Report"));
  EXPECT_TRUE(AnyFrameContains(h.terminal, "Press ESC to abort:"));
}

TEST(PrinterTest, PrinterErrorsAreShownNeverPassedOver) {
  struct Case {
    const char* name;
    // Sets the destination up in the test's directory.
    std::function<void(PrintHarness&)> setUp;
    const char* message;  // nullptr: the report goes through
    // The box's third line: the destination's own words.
    const char* detail = "";
    // The box after it names piping into the spooler only where there is one.
    bool spoolerInstalled = false;
  };
  const Case cases[] = {
      {"file in a missing directory",
       [](PrintHarness& h) { h.app.printerFile = h.directory.File("missing/out.txt"); }, kAccessError,
       "No such file or directory"},
      {"writes fail", [](PrintHarness& h) { h.app.printerFile = "/dev/full"; }, kPrintError,
       "No space left on device"},
      {"no spooler on the path", [](PrintHarness& h) { h.app.printerFile.reset(); }, kAccessError,
       "No print spooler (lp) is installed."},
      {"a pipe nobody reads",
       [](PrintHarness& h) {
         h.app.printerFile = h.directory.File("fifo");
         mkfifo(h.app.printerFile->c_str(), 0600);
       },
       kAccessError, "Nothing is reading from that pipe."},
      {"spooler refuses the job",
       [](PrintHarness& h) {
         h.app.printerFile.reset();
         WriteScript(h.directory.File("lp"),
                     "/usr/bin/cat > /dev/null\necho >&2\necho 'lp: Error - No default destination' >&2\n"
                     "echo 'second line' >&2\nexit 1\n");
       },
       kPrintError, "lp: Error - No default destination", true},
      {"spooler refuses the job without a word",
       [](PrintHarness& h) {
         h.app.printerFile.reset();
         WriteScript(h.directory.File("lp"), "/usr/bin/cat > /dev/null\nexit 1\n");
       },
       kPrintError, "", true},
      {"spooler takes the job",
       [](PrintHarness& h) {
         h.app.printerFile.reset();
         WriteScript(h.directory.File("lp"),
                     "for a in \"$@\"; do echo \"$a\"; done > \"$0.args\"\n/usr/bin/cat > \"$0.out\"\n"
                     "echo 'request id is Office-12 (1 file(s))'\n");
       },
       nullptr},
  };
  for (const Case& c : cases) {
    PrintHarness h;
    const PathOverride path(h.directory.path().string());
    c.setUp(h);
    h.terminal.keepFrames = true;
    const std::vector<Cell> bottomBefore = BottomRow(h.app.console.screen);
    h.terminal.Type("\rP");
    if (c.message != nullptr) h.terminal.Type("  ");  // acknowledges the box and the one after it
    const int bellsBefore = h.terminal.bells;
    PrintReport(h.app, ReportKindNamed("fuel"), false);
    EXPECT_TRUE(h.terminal.keys.empty()) << c.name;
    if (c.message != nullptr) {
      const auto box = std::find_if(h.terminal.frames.begin(), h.terminal.frames.end(),
                                    [&](const Screen& f) { return ScreenContains(f, c.message); });
      ASSERT_NE(box, h.terminal.frames.end()) << c.name;
      EXPECT_EQ(h.terminal.bells, bellsBefore + 1) << c.name;
      // A file's error names the file.
      if (h.app.printerFile) {
        EXPECT_TRUE(test_support::RowContains(*box, 14, *h.app.printerFile + ": ")) << c.name;
      }
      const auto ways = std::find_if(box, h.terminal.frames.end(), [](const Screen& f) {
        return ScreenContains(f, "To print another way, start the program with --printer FILE, or run");
      });
      ASSERT_NE(ways, h.terminal.frames.end()) << c.name;
      EXPECT_TRUE(test_support::RowContains(*ways, 13, "vantrell report KIND FILE > report.txt")) << c.name;
      EXPECT_EQ(test_support::RowContains(*ways, 13, "| lp"), c.spoolerInstalled) << c.name;
      if (*c.detail != '\0') {
        EXPECT_TRUE(test_support::RowContains(*box, 14, c.detail)) << c.name;
        EXPECT_TRUE(test_support::RowContains(*box, 16, "Press any key to continue")) << c.name;
      } else {
        EXPECT_TRUE(test_support::RowContains(*box, 15, "Press any key to continue")) << c.name;
      }
    } else {
      EXPECT_FALSE(AnyFrameContains(h.terminal, kAccessError)) << c.name;
      EXPECT_FALSE(AnyFrameContains(h.terminal, kPrintError)) << c.name;
      const std::string printed = ReadWholeFile(h.directory.File("lp.out"));
      EXPECT_EQ(printed.substr(0, 4), "\r\n\r\n") << c.name;
      EXPECT_NE(printed.find("Fuel and Mileage Report\r\n"), std::string::npos) << c.name;
      EXPECT_EQ(printed.back(), '\f') << c.name;
      EXPECT_EQ(ReadWholeFile(h.directory.File("lp.args")), "-t\nFuel and Mileage Report\n") << c.name;
      // Where it went, until the next key: the request id the spooler told.
      EXPECT_TRUE(test_support::RowContains(h.app.console.screen, 1,
                                            "The report went to the print spooler as request Office-12"))
          << c.name;
    }
    EXPECT_EQ(BottomRow(h.app.console.screen), bottomBefore) << c.name;
    EXPECT_FALSE(h.app.console.messageBox.open) << c.name;
  }
}

TEST(PrinterTest, ReportsAppendToTheFile) {
  PrintHarness h;
  std::ofstream(h.output()) << "earlier\n";
  h.terminal.Type("\rP");
  PrintReport(h.app, ReportKindNamed("fuel"), false);
  const std::string printed = h.Printed();
  EXPECT_EQ(printed.substr(0, 10), "earlier\n\r\n");
}

// After a report has gone to the printer file, the status row names the
// file until the next key, which puts the row back as it was.
TEST(PrinterTest, TheStatusRowSaysWhereTheReportWentUntilTheNextKey) {
  PrintHarness h;
  h.terminal.keepFrames = true;
  WriteText(h.app.console.screen, 1, 1, "the status row");
  h.terminal.Type("\rP");
  PrintReport(h.app, ReportKindNamed("fuel"), false);
  EXPECT_FALSE(h.Printed().empty());
  EXPECT_TRUE(test_support::RowContains(h.app.console.screen, 1, "The report was appended to " + h.output()));
  h.terminal.Type("x");
  GetKey(h.app.console);
  EXPECT_TRUE(test_support::RowText(h.app.console.screen, 1).starts_with("the status row"));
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
    for (char ch : c.pollKeys) h.terminal.pollKeys.push_back(KeyForCharacter(ch));
    h.terminal.Type("\rP");
    PrintReport(h.app, ReportKindNamed("fuel"), false);
    EXPECT_TRUE(h.terminal.pollKeys.empty()) << c.name;
    const std::string printed = h.Printed();
    const std::size_t feeds = static_cast<std::size_t>(std::count(printed.begin(), printed.end(), '\f'));
    if (c.complete) {
      EXPECT_EQ(feeds, 2u) << c.name;
    } else {
      EXPECT_EQ(feeds, 0u) << c.name;
      // The last line is the empty one after the mileage classes.
      const std::string tail =
          "    Personal     " + std::string("      400.0 ") + std::string(36, ' ') + "\r\n\r\n";
      ASSERT_GE(printed.size(), tail.size()) << c.name;
      EXPECT_EQ(printed.substr(printed.size() - tail.size()), tail) << c.name;
      EXPECT_EQ(printed.find("Total Expenses"), std::string::npos) << c.name;
    }
    EXPECT_FALSE(AnyFrameContains(h.terminal, kPrintError)) << c.name;
    EXPECT_EQ(BottomRow(h.app.console.screen), bottomBefore) << c.name;
    EXPECT_FALSE(h.app.console.messageBox.open) << c.name;
  }
}

// How often the checks for Esc look at the keyboard is a matter of time
// alone: the first check looks (and shows the printing box), later ones
// only once the interval has passed since the last look.
TEST(PrinterTest, ChecksForEscLookAtTheKeyboardOnlyAfterTheInterval) {
  struct Case {
    const char* name;
    std::chrono::milliseconds interval;
    int polls;  // 0: more than one
    std::size_t keysLeft;
  };
  const Case cases[] = {
      {"an interval longer than the report", std::chrono::hours(1), 1, 1},
      {"no interval", std::chrono::milliseconds(0), 0, 0},
  };
  for (const Case& c : cases) {
    PrintHarness h;
    h.app.keyLookInterval = c.interval;
    h.terminal.keepFrames = true;
    h.terminal.pollKeys.push_back(KeyForCharacter('x'));
    h.terminal.pollKeys.push_back(KeyForCharacter('y'));
    h.terminal.Type("\rP");
    PrintReport(h.app, ReportKindNamed("fuel"), false);
    if (c.polls > 0) {
      EXPECT_EQ(h.terminal.polls, c.polls) << c.name;
    } else {
      EXPECT_GT(h.terminal.polls, 2) << c.name;
    }
    EXPECT_EQ(h.terminal.pollKeys.size(), c.keysLeft) << c.name;
    EXPECT_TRUE(AnyFrameContains(h.terminal, "Printing Fuel and Mileage Report")) << c.name;
    const std::string printed = h.Printed();
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\f'), 2) << c.name;
  }
}

TEST(PrinterTest, HeadingNamesTheFileWithoutADescription) {
  PrintHarness h;
  h.app.vehicle.description.clear();
  h.terminal.Type("\rP");
  PrintReport(h.app, ReportKindNamed("fuel"), false);
  // "File: " and the name in 8, in a field of 47.
  EXPECT_NE(h.Printed().find("\r\n\r\n" + std::string(33, ' ') + "File: CAR     \r\n" + std::string(28, ' ') +
                             "January 1987 to May 1987\r\n"),
            std::string::npos);
}

// True when the program has no child left, not even one that has ended
// without being waited for.
bool NoChildLeft() { return ::waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD; }

// A spooler that stalls never holds the program: Esc ends it before its
// input is closed (so nothing is queued), one that takes the report but does
// not end gets the printer error box, and neither is left behind.
TEST(PrinterTest, AStalledSpoolerNeverFreezesTheProgram) {
  struct Case {
    const char* name;
    const char* script;
    bool escOnceStarted;
    const char* detail;  // empty: no error box
  };
  // Each spooler notes that it started and, when it is told to stop,
  // that it was.
  // clang-format off
  const Case cases[] = {
      {"reads nothing, Esc ends it",
       "trap 'echo stopped > \"$0.term\"; exit 1' TERM\n/usr/bin/touch \"$0.started\"\n/usr/bin/sleep 30 & wait\n", true, ""},
      {"takes the report, never ends",
       "trap 'echo stopped > \"$0.term\"; exit 1' TERM\n/usr/bin/touch \"$0.started\"\n/usr/bin/cat > /dev/null\n"
       "/usr/bin/sleep 30 & wait\n",
       false, "The print spooler did not answer."},
  };
  // clang-format on
  for (const Case& c : cases) {
    PrintHarness h;
    const PathOverride path(h.directory.path().string());
    h.app.printerFile.reset();
    h.app.spoolerAnswerTime = std::chrono::milliseconds(300);
    WriteScript(h.directory.File("lp"), c.script);
    h.terminal.keepFrames = true;
    const std::string started = h.directory.File("lp.started");
    if (c.escOnceStarted) h.terminal.escWhen = [started] { return std::filesystem::exists(started); };
    h.terminal.Type("\rP");
    if (*c.detail != '\0') h.terminal.Type("  ");
    PrintReport(h.app, ReportKindNamed("fuel"), false);
    EXPECT_TRUE(h.terminal.keys.empty()) << c.name;
    EXPECT_TRUE(std::filesystem::exists(started)) << c.name;
    EXPECT_EQ(ReadWholeFile(h.directory.File("lp.term")), "stopped\n") << c.name;
    EXPECT_TRUE(NoChildLeft()) << c.name;
    const auto box = std::find_if(h.terminal.frames.begin(), h.terminal.frames.end(),
                                  [](const Screen& f) { return ScreenContains(f, kPrintError); });
    EXPECT_EQ(box != h.terminal.frames.end(), *c.detail != '\0') << c.name;
    if (box != h.terminal.frames.end()) {
      EXPECT_TRUE(test_support::RowContains(*box, 14, c.detail)) << c.name;
    }
    EXPECT_FALSE(h.app.console.messageBox.open) << c.name;
  }
}

// Esc while the report is still being produced stops it at once, before
// any spooler is started: nothing is queued.
TEST(PrinterTest, EscBeforeTheReportIsWholeStartsNoSpooler) {
  PrintHarness h;
  const PathOverride path(h.directory.path().string());
  h.app.printerFile.reset();
  WriteScript(h.directory.File("lp"), "/usr/bin/touch \"$0.started\"\n/usr/bin/cat > /dev/null\n");
  h.terminal.pollKeys.push_back(KeyForCharacter('x'));
  h.terminal.pollKeys.push_back(KeyForCharacter('\x1b'));
  h.terminal.Type("\rP");
  PrintReport(h.app, ReportKindNamed("fuel"), false);
  EXPECT_FALSE(std::filesystem::exists(h.directory.File("lp.started")));
  EXPECT_TRUE(NoChildLeft());
  EXPECT_FALSE(h.app.console.messageBox.open);
}

// A printer file whose reader has stopped taking text (a full pipe) does not
// hold the keyboard either: Esc ends the report.
TEST(PrinterTest, APrinterFileThatTakesNothingLetsEscThrough) {
  PrintHarness h;
  const std::string fifo = h.directory.File("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  const int filler = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
  ASSERT_GE(filler, 0);
  const std::string block(4096, 'f');
  while (::write(filler, block.data(), block.size()) > 0) {
  }
  ::close(filler);
  h.app.printerFile = fifo;
  h.terminal.escWhen = [polls = 0]() mutable { return ++polls > 20; };
  h.terminal.Type("\rP");
  PrintReport(h.app, ReportKindNamed("fuel"), false);
  EXPECT_TRUE(h.terminal.keys.empty());
  EXPECT_FALSE(h.terminal.escWhen) << "the Esc was taken";
  EXPECT_FALSE(h.app.console.messageBox.open);
  ::close(reader);
}

TEST(PrinterTest, ErrorDetailIsOneLineOfTheCodePage) {
  EXPECT_EQ(PrinterErrorDetail("lp: Error - No default destination\nmore"),
            "lp: Error - No default destination");
  EXPECT_EQ(PrinterErrorDetail("caf\xc3\xa9 \xe2\x82\xac\x01"), "caf\x82 ?\\x01");
  EXPECT_EQ(PrinterErrorDetail("lp: \x1b[2J\xff"), "lp: \\x1B[2J\\xFF");
  EXPECT_EQ(PrinterErrorDetail(std::string(100, 'a')), std::string(40, 'a') + "...");
  EXPECT_EQ(PrinterErrorDetail(""), "");
}

// The date line comes from the clock: day and two-digit year each right in
// a field of two, the month's short name between.
TEST(PrinterTest, HeadingDateIsTheClocksDay) {
  const struct {
    CalendarDate today;
    const char* date;
  } cases[] = {
      {{2026, 12, 22}, "22-Dec-26"},
      {{2007, 3, 5}, " 5-Mar- 7"},
      {{2000, 1, 31}, "31-Jan- 0"},
  };
  for (const auto& c : cases) {
    PrintHarness h(c.today);
    h.terminal.Type("\rP");
    PrintReport(h.app, ReportKindNamed("fuel"), false);
    EXPECT_TRUE(
        h.Printed().starts_with(std::string("\r\n\r\n") + c.date + std::string(59, ' ') + "P.  1 of  2\r\n"))
        << c.date;
  }
}

}  // namespace
}  // namespace vantrell
