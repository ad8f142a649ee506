// The program itself on a real terminal: the title screen, the main menu,
// a palette switch and leaving, with the terminal put back afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>

#include <stdlib.h>
#include <unistd.h>

#include "e2e/tmux_session.h"
#include "support/scratch_directory.h"

namespace vantrell::e2e {
namespace {

// One row of the screen with its colours, as capture-pane gives them.
std::string RowWithAttributes(const TmuxSession& tmux, int row) {
  std::istringstream rows(tmux.CaptureWithAttributes());
  std::string line;
  for (int r = 1; r <= row; ++r) {
    if (!std::getline(rows, line)) return {};
  }
  return line;
}

// The main menu's highlight bar is black on cyan in colour, the only cell
// of that menu with a cyan background.
constexpr std::string_view kBarColours = "\x1b[38;5;16m\x1b[48;5;37m";

bool BarComesTo(const TmuxSession& tmux, int row) {
  return tmux.WaitForScreen([&](const std::string&) {
    for (int r = 9; r <= 17; ++r) {
      if ((RowWithAttributes(tmux, r).find(kBarColours) != std::string::npos) != (r == row)) return false;
    }
    return true;
  });
}

// The program in a shell that tells, once it ended, how it ended and
// whether the terminal is back in its normal line mode.
TmuxSession::Options ProgramInShell(const std::string& arguments = "") {
  TmuxSession::Options options;
  options.program = "/bin/sh";
  options.arguments = {"-c", "\"$0\" " + arguments + "; s=$?; stty -a; echo \"ended $s\"", VANTRELL_BINARY};
  return options;
}

TEST(ProgramOnATerminal, TitleMenuColoursAndLeaving) {
  TmuxSession tmux(ProgramInShell());
  ASSERT_TRUE(tmux.WaitForText("Press a key")) << tmux.Capture();
  tmux.SendKeys({"Space"});
  ASSERT_TRUE(tmux.WaitForText("Load or Create a file")) << tmux.Capture();
  EXPECT_NE(tmux.Capture().find("Return to DOS"), std::string::npos);
  ASSERT_TRUE(BarComesTo(tmux, 9)) << "the bar starts on the first item\n" << tmux.CaptureWithAttributes();
  // No field is edited in a menu: the bar shows where the user is, not a cursor.
  EXPECT_EQ(tmux.Format("#{cursor_flag}"), "0");

  // Down skips the blank line 2 and lands on item 3, row 11.
  tmux.SendKeys({"Down"});
  ASSERT_TRUE(BarComesTo(tmux, 11)) << "Down lands on item 3";

  // Alt-C redraws in the mono palette: the desktop pattern below the status
  // row loses its light grey (it is black on black); the bar stays put.
  constexpr std::string_view kLightGrey = "38;5;248m";
  const std::string desktop = RowWithAttributes(tmux, 2);
  EXPECT_NE(desktop.find(kLightGrey), std::string::npos) << desktop;
  tmux.SendKeys({"M-c"});
  ASSERT_TRUE(tmux.WaitForScreen([&](const std::string&) {
    const std::string row = RowWithAttributes(tmux, 2);
    return row != desktop && row.find(kLightGrey) == std::string::npos;
  })) << RowWithAttributes(tmux, 2);
  std::string pattern;
  for (int c = 1; c <= 80; ++c) pattern += "\u2592";
  EXPECT_EQ(tmux.CaptureRows().at(1), pattern) << "still the desktop pattern";
  tmux.SendKeys({"M-c"});
  ASSERT_TRUE(BarComesTo(tmux, 11)) << "the bar stayed put through mono and back";

  tmux.SendKeys({"R"});
  ASSERT_TRUE(BarComesTo(tmux, 17)) << "R moves to \"Return to\"";
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForText("ended 0")) << tmux.Capture();
  const std::string after = tmux.Capture();
  // Cooked mode again: the line discipline echoes and maps CR.
  EXPECT_NE(after.find(" icanon"), std::string::npos) << after;
  EXPECT_NE(after.find(" echo "), std::string::npos) << after;
  EXPECT_EQ(after.find("Load or Create a file"), std::string::npos) << after;
  EXPECT_EQ(tmux.Format("#{alternate_on}"), "0");
}

TEST(ProgramOnATerminal, StartedByTheMenuShell) {
  TmuxSession tmux(ProgramInShell("nt"));
  ASSERT_TRUE(tmux.WaitForText("Return to Pellowin")) << tmux.Capture();
  EXPECT_EQ(tmux.Capture().find("Press a key"), std::string::npos);
  tmux.SendKeys({"Up"});  // wraps to "Return to"
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForText("ended 0")) << tmux.Capture();
}

int RunShell(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct CommandLineCase {
  std::string arguments;
  int status;
  std::string output;  // what standard output starts with
  std::string error;   // standard error, where a usage error gives it whole
};

// The options, the words of the menu shell and a vehicle file, as a shell
// passes them; without a terminal the screen cannot start, which tells the
// words that start it from the errors found before it.
TEST(ProgramCommandLine, OptionsWordsAndUsageErrors) {
  const std::string binary = VANTRELL_BINARY;
  const std::string usage = "Usage: " + binary + " [--printer FILE] [C|M] [F] [nt] [FILE.VTL]\n";
  const std::string noTerminal = binary + ": needs a terminal: standard input and output must both be one\n";
  // clang-format off
  const CommandLineCase cases[] = {
      {"--help",              0, usage, ""},
      {"-h",                  0, usage, ""},
      {"nt -h",               0, usage, ""},
      {"--version",           0, "Vantrell V", ""},
      {"--frobnicate",        2, "", binary + ": unknown option '--frobnicate'\n" + usage},
      {"-x",                  2, "", binary + ": unknown option '-x'\n" + usage},
      {"nt car.vtl -v",       2, "", binary + ": unknown option '-v'\n" + usage},
      {"",                    2, "", noTerminal},
      {"C M F nt NT",         2, "", noTerminal},
      {"car.vtl",             2, "", noTerminal},
      {"other words - --",    2, "", noTerminal},
      {"--printer /nonexistent/x.txt",   1, "", binary + ": --printer /nonexistent/x.txt: No such file or directory\n"},
      {"--printer=/nonexistent/x.txt M", 1, "", binary + ": --printer /nonexistent/x.txt: No such file or directory\n"},
      {"--printer /tmp",                 1, "", binary + ": --printer /tmp: Is a directory\n"},
  };
  // clang-format on
  const test_support::ScratchDirectory scratch;
  const auto out = scratch.path() / "stdout.txt";
  const auto err = scratch.path() / "stderr.txt";
  for (const CommandLineCase& c : cases) {
    SCOPED_TRACE(c.arguments);
    const int status = RunShell("\"" + binary + "\" " + c.arguments + " < /dev/null > \"" + out.string() +
                                "\" 2> \"" + err.string() + "\"");
    EXPECT_EQ(status, c.status);
    EXPECT_TRUE(FileText(out).starts_with(c.output)) << FileText(out);
    EXPECT_EQ(FileText(err), c.error);
  }
  // A printer file that can be made is checked without being made.
  const auto report = scratch.path() / "report.txt";
  EXPECT_EQ(RunShell("\"" + binary + "\" --printer \"" + report.string() + "\" < /dev/null > /dev/null 2>&1"),
            2)
      << "no terminal, so it stops after the check";
  EXPECT_FALSE(std::filesystem::exists(report));
}

}  // namespace
}  // namespace vantrell::e2e

namespace vantrell::e2e {
namespace {

// From the main menu, creates the vehicle NAME with its description and leaves it unsaved.
void CreateVehicle(TmuxSession& tmux, const std::string& name, const std::string& description) {
  ASSERT_TRUE(tmux.WaitForText("Load or Create a file")) << tmux.Capture();
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForText("Filename:")) << tmux.Capture();
  tmux.SendText(name);
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForText("Do you want to create")) << tmux.Capture();
  tmux.SendText("y");
  ASSERT_TRUE(tmux.WaitForText("Enter a description")) << tmux.Capture();
  tmux.SendText(description);
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForText("You have just created")) << tmux.Capture();
  tmux.SendKeys({"Space"});
  ASSERT_TRUE(tmux.WaitForText("Current file is " + name + " - " + description)) << tmux.Capture();
}

// A hang-up or a termination request in the middle of work: nobody can be
// asked any more, so the unsaved vehicle is kept beside its file.
TEST(ProgramOnATerminal, UnsavedWorkOutlivesAHangUp) {
  for (const int signalNumber : {SIGHUP, SIGTERM, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM}) {
    SCOPED_TRACE(signalNumber);
    const test_support::ScratchDirectory scratch;
    const std::filesystem::path& directory = scratch.path();
    TmuxSession::Options options;
    options.program = VANTRELL_BINARY;
    options.arguments = {"nt"};
    options.workingDirectory = directory.string();
    {
      TmuxSession tmux(options);
      CreateVehicle(tmux, "CAR", "Green van");
      if (HasFatalFailure()) return;
      tmux.Signal(signalNumber);
      const auto ending = tmux.WaitForExit();
      ASSERT_TRUE(ending.has_value()) << tmux.Capture();
      EXPECT_EQ(ending->signal, signalNumber);
    }
    EXPECT_FALSE(std::filesystem::exists(directory / "CAR.VTL")) << "nothing was saved by the user";
    const auto copy = directory / "CAR.VTL.recovered";
    ASSERT_TRUE(std::filesystem::exists(copy));
    std::FILE* f = std::fopen(copy.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    char header[128] = {};
    EXPECT_EQ(std::fread(header, 1, sizeof header, f), sizeof header);
    std::fclose(f);
    EXPECT_NE(std::string(header, sizeof header).find("Green van"), std::string::npos);
  }
}

// Saving under the name of another vehicle file and declining to overwrite
// it leaves the vehicle its own name, and a hang-up then keeps the unsaved
// changes as the copy of the vehicle's own file, never of the other one.
TEST(ProgramOnATerminal, ADeclinedSaveAsLeavesTheCopyWithTheVehiclesOwnFile) {
  const test_support::ScratchDirectory scratch;
  const std::filesystem::path& directory = scratch.path();
  std::filesystem::copy_file(std::filesystem::path(VANTRELL_EXAMPLES) / "SAMPLE.VTL",
                             directory / "OTHER.VTL");
  TmuxSession::Options options;
  options.program = VANTRELL_BINARY;
  options.arguments = {"nt"};
  options.workingDirectory = directory.string();
  {
    TmuxSession tmux(options);
    CreateVehicle(tmux, "CAR", "Green van");
    if (HasFatalFailure()) return;
    tmux.SendText("s");
    tmux.SendKeys({"Enter"});
    ASSERT_TRUE(tmux.WaitForText("Please specify the filename to save to:")) << tmux.Capture();
    tmux.SendKeys({"C-End"});
    tmux.SendText("OTHER");
    tmux.SendKeys({"Enter"});
    ASSERT_TRUE(tmux.WaitForText("\"OTHER\" already exists.")) << tmux.Capture();
    tmux.SendText("n");
    ASSERT_TRUE(tmux.WaitForText("Current file is CAR - Green van")) << tmux.Capture();
    tmux.Signal(SIGHUP);
    ASSERT_TRUE(tmux.WaitForExit().has_value()) << tmux.Capture();
  }
  EXPECT_TRUE(std::filesystem::exists(directory / "CAR.VTL.recovered"));
  EXPECT_FALSE(std::filesystem::exists(directory / "OTHER.VTL.recovered"));
  std::ifstream sample(std::filesystem::path(VANTRELL_EXAMPLES) / "SAMPLE.VTL", std::ios::binary);
  std::ifstream other(directory / "OTHER.VTL", std::ios::binary);
  EXPECT_TRUE(std::equal(std::istreambuf_iterator<char>(sample), std::istreambuf_iterator<char>(),
                         std::istreambuf_iterator<char>(other), std::istreambuf_iterator<char>()))
      << "the other vehicle is as it was";
}

// xterm and most terminal windows open at 80x24: each screen shows there
// without its spare row, the key line on the last line.
TEST(ProgramOnATerminal, TwentyFourLinesShowEachScreenWithoutItsSpareRow) {
  TmuxSession::Options options = ProgramInShell();
  options.rows = 24;
  TmuxSession tmux(options);
  ASSERT_TRUE(tmux.WaitForText("Press a key")) << tmux.Capture();
  auto rows = tmux.CaptureRows();
  ASSERT_EQ(rows.size(), 24u);
  EXPECT_TRUE(rows[23].ends_with("Press a key")) << tmux.Capture();
  EXPECT_NE(rows[9].find("R u n n i n g"), std::string::npos) << "the rows above the spare one stay put";
  tmux.SendKeys({"Space"});
  ASSERT_TRUE(tmux.WaitForText("Load or Create a file")) << tmux.Capture();
  rows = tmux.CaptureRows();
  EXPECT_TRUE(rows[23].starts_with(" F1=Help")) << tmux.Capture();
  EXPECT_NE(rows[18].find("╚═"), std::string::npos) << "the menu box ends on row 19" << tmux.Capture();
  EXPECT_NE(rows[16].find("Return to DOS"), std::string::npos) << tmux.Capture();
  EXPECT_EQ(tmux.Format("#{cursor_flag}"), "0") << "no field is edited in the menu";
  tmux.SendKeys({"R", "Enter"});
  ASSERT_TRUE(tmux.WaitForText("ended 0")) << tmux.Capture();
}

// A whole run on 24 lines: a new vehicle, a month typed into the expense
// grid, its summary printed to a file, leaving with F10 twice as a user in
// the habit would. Every screen keeps its key line on the last line and
// drops only its spare row.
TEST(ProgramOnATerminal, AWholeRunOnTwentyFourLines) {
  const test_support::ScratchDirectory scratch;
  const std::string printed = scratch.File("printed.txt");
  TmuxSession::Options options;
  options.program = "/bin/sh";
  options.arguments = {"-c", "\"$0\" --printer \"$1\" nt; echo \"ended $?\"", VANTRELL_BINARY, printed};
  options.workingDirectory = scratch.path().string();
  options.rows = 24;
  TmuxSession tmux(options);
  CreateVehicle(tmux, "CAR", "Green van");
  if (HasFatalFailure()) return;
  tmux.SendText("E");
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForText("Select topic:")) << tmux.Capture();
  tmux.SendKeys({"Home", "Down", "Enter"});
  ASSERT_TRUE(tmux.WaitForText("F8=Clear month")) << tmux.Capture();
  auto rows = tmux.CaptureRows();
  EXPECT_TRUE(rows[21].starts_with("║ Cost per Day")) << "the empty line above it is left out\n"
                                                      << tmux.Capture();
  EXPECT_TRUE(rows[22].starts_with("╚═")) << tmux.Capture();
  EXPECT_EQ(tmux.Format("#{cursor_flag}"), "1") << "the cell at the cursor is open for typing";
  tmux.SendText("12.5");
  tmux.SendKeys({"Down"});
  ASSERT_TRUE(tmux.WaitForText("12.50")) << tmux.Capture();
  tmux.SendKeys({"F6"});
  ASSERT_TRUE(tmux.WaitForText("Expenses by Category")) << tmux.Capture();
  rows = tmux.CaptureRows();
  EXPECT_TRUE(rows[23].starts_with(" F1=Help    F4=Range    F5=Print")) << tmux.Capture();
  EXPECT_EQ(tmux.Format("#{cursor_flag}"), "0") << "no cursor on a summary page";
  tmux.SendKeys({"F5"});
  ASSERT_TRUE(tmux.WaitForText("press <P>")) << tmux.Capture();
  tmux.SendText("p");
  ASSERT_TRUE(tmux.WaitForScreen([&](const std::string&) {
    return std::filesystem::exists(printed) && std::filesystem::file_size(printed) > 0 &&
           tmux.Capture().find("press <P>") == std::string::npos;
  })) << tmux.Capture();
  ASSERT_TRUE(tmux.WaitForText("The report was appended to ")) << "the status row says where it went\n"
                                                               << tmux.Capture();
  tmux.SendKeys({"F10"});
  ASSERT_TRUE(tmux.WaitForText("Load or Create a file")) << tmux.Capture();
  // The second F10 asks before the unsaved vehicle is left.
  tmux.SendKeys({"F10"});
  ASSERT_TRUE(tmux.WaitForText("Are you sure you wish to exit")) << tmux.Capture();
  tmux.SendText("y");
  ASSERT_TRUE(tmux.WaitForText("ended 0")) << tmux.Capture();
  std::ifstream in(printed, std::ios::binary);
  const std::string report((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(report.find("Fuel"), std::string::npos) << report;
}

// One line shorter still, the request to enlarge the terminal comes. tmux
// answers only one of the two size requests resize makes, so resize, which
// would wait for the other and fail, is not named.
TEST(ProgramOnATerminal, ATerminalTwoLinesShortSaysHowToEnlargeItOrQuit) {
  TmuxSession::Options options = ProgramInShell();
  options.rows = 23;
  TmuxSession tmux(options);
  ASSERT_TRUE(tmux.WaitForText("Please enlarge the terminal to at least 80x24 (now 80x23)."))
      << tmux.Capture();
  ASSERT_TRUE(tmux.WaitForText("Make the window larger.")) << tmux.Capture();
  EXPECT_EQ(tmux.Capture().find("resize"), std::string::npos) << tmux.Capture();
  tmux.SendKeys({"q"});
  ASSERT_TRUE(tmux.WaitForText("ended 1")) << tmux.Capture();
  EXPECT_NE(tmux.Capture().find(" icanon"), std::string::npos) << "the line mode is back\n" << tmux.Capture();
  EXPECT_EQ(tmux.Format("#{alternate_on}"), "0");
}

// Quitting at the request in the middle of work keeps the unsaved vehicle as
// a hang-up does, and says where.
TEST(ProgramOnATerminal, QuittingAtTheEnlargeRequestKeepsUnsavedWork) {
  const test_support::ScratchDirectory scratch;
  const std::string errors = scratch.File("stderr.txt");
  TmuxSession::Options options;
  options.program = "/bin/sh";
  options.arguments = {"-c", "\"$0\" nt 2> \"$1\"; echo \"ended $?\"", VANTRELL_BINARY, errors};
  options.workingDirectory = scratch.path().string();
  TmuxSession tmux(options);
  CreateVehicle(tmux, "CAR", "Green van");
  if (HasFatalFailure()) return;
  tmux.Resize(80, 23);
  ASSERT_TRUE(tmux.WaitForText("Press q, Esc or Ctrl-C to quit.")) << tmux.Capture();
  tmux.SendKeys({"C-c"});
  ASSERT_TRUE(tmux.WaitForText("ended 1")) << tmux.Capture();
  EXPECT_FALSE(std::filesystem::exists(scratch.path() / "CAR.VTL")) << "nothing was saved by the user";
  std::ifstream in(errors);
  std::string line;
  ASSERT_TRUE(std::getline(in, line)) << "standard error names the copy";
  const std::string marker = "unsaved changes were kept in ";
  const auto at = line.find(marker);
  ASSERT_NE(at, std::string::npos) << line;
  const std::filesystem::path copy = line.substr(at + marker.size());
  EXPECT_EQ(copy.parent_path(), scratch.path()) << "beside the file";
  std::ifstream file(copy, std::ios::binary);
  std::string header(128, '\0');
  ASSERT_TRUE(file.read(header.data(), 128)) << copy;
  EXPECT_NE(header.find("Green van"), std::string::npos);
}

// The copy a hang-up left is offered when the vehicle is loaded next, and
// saving it makes it the file and takes the copy away.
TEST(ProgramOnATerminal, RecoveredChangesComeBackAtTheNextLoad) {
  char pattern[] = "/tmp/vantrell-e2e-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  const std::filesystem::path directory = pattern;
  TmuxSession::Options options;
  options.program = VANTRELL_BINARY;
  options.arguments = {"nt"};
  options.workingDirectory = directory.string();
  {
    TmuxSession tmux(options);
    CreateVehicle(tmux, "VAN", "Grey van");
    if (HasFatalFailure()) return;
    tmux.Signal(SIGHUP);
    ASSERT_TRUE(tmux.WaitForExit().has_value()) << tmux.Capture();
  }
  ASSERT_TRUE(std::filesystem::exists(directory / "VAN.VTL.recovered"));
  {
    TmuxSession tmux(options);
    ASSERT_TRUE(tmux.WaitForText("Load or Create a file")) << tmux.Capture();
    tmux.SendKeys({"Enter"});
    ASSERT_TRUE(tmux.WaitForText("Filename:")) << tmux.Capture();
    tmux.SendText("VAN");
    tmux.SendKeys({"Enter"});
    ASSERT_TRUE(tmux.WaitForText("were kept in a recovery copy.")) << tmux.Capture();
    ASSERT_TRUE(tmux.WaitForText("Do you want to load these recovered changes instead?")) << tmux.Capture();
    tmux.SendText("y");
    ASSERT_TRUE(tmux.WaitForText("Current file is VAN - Grey van")) << tmux.Capture();
    tmux.SendText("s");
    tmux.SendKeys({"Enter"});
    ASSERT_TRUE(tmux.WaitForText("Please specify the filename to save to:")) << tmux.Capture();
    tmux.SendKeys({"Enter"});
    for (int i = 0; i < 100 && std::filesystem::exists(directory / "VAN.VTL.recovered"); ++i) {
      ::usleep(50000);
    }
    EXPECT_TRUE(std::filesystem::exists(directory / "VAN.VTL"));
    EXPECT_FALSE(std::filesystem::exists(directory / "VAN.VTL.recovered")) << tmux.Capture();
  }
  std::filesystem::remove_all(directory);
}

}  // namespace
}  // namespace vantrell::e2e
