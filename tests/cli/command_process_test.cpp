// The built program runs a command when its first argument names one, with
// no terminal needed, and leaves the screen to every other first argument.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "cli/command_harness.h"
#include "printing/print_harness.h"

namespace vantrell {
namespace {

int Status(const std::string& command) {
  const int raw = std::system(command.c_str());
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

TEST(CommandProcessTest, TheFirstArgumentNamesTheCommand) {
  test_support::CommandHarness files;
  test_support::PrintHarness fixture;
  files.WriteVehicle("CAR.VTL", fixture.app.vehicle);
  const std::string program = VANTRELL_BINARY;
  const std::string car = files.Path("CAR.VTL");
  const std::string out = files.Path("out.txt");
  const std::string err = files.Path("err.txt");
  const std::string redirect = " </dev/null >" + out + " 2>" + err;

  EXPECT_EQ(Status(program + " report expense-summary " + car + redirect), 0);
  const std::string report = files.Read("out.txt");
  EXPECT_NE(report.find("Operating Expense Summary\n"), std::string::npos);
  EXPECT_EQ(report.find('\r'), std::string::npos);
  EXPECT_EQ(report.back(), '\f');

  EXPECT_EQ(Status(program + " export " + car + redirect), 0);
  EXPECT_TRUE(files.Read("out.txt").starts_with("Month,Odometer,"));

  // The command's options are its own: --printer is not one of them, and
  // a switch of the screen is an operand too many.
  EXPECT_EQ(Status(program + " report fuel " + car + " --printer x" + redirect), 2);
  EXPECT_TRUE(files.Read("err.txt").starts_with("vantrell: unknown option '--printer'\n"));
  EXPECT_EQ(Status(program + " export " + car + " M" + redirect), 2);
  EXPECT_EQ(Status(program + " report fuel " + files.Path("NONE.VTL") + redirect), 1);

  // Standard output that takes nothing (a full disk) fails the command and
  // says so, for the report and the CSV alike.
  if (std::filesystem::exists("/dev/full")) {
    const std::string toFullDisk = " </dev/null >/dev/full 2>" + err;
    EXPECT_EQ(Status(program + " report expense " + car + toFullDisk), 1);
    EXPECT_EQ(files.Read("err.txt"), "vantrell: standard output: the report could not be written\n");
    EXPECT_EQ(Status(program + " export " + car + toFullDisk), 1);
    EXPECT_EQ(files.Read("err.txt"), "vantrell: standard output: the CSV could not be written\n");
  }

  // Anywhere but first, the word is a parameter of the screen program, which
  // takes no command: the screen needs a terminal, which it has not here.
  EXPECT_EQ(Status(program + " M report" + redirect), 2);
  EXPECT_NE(files.Read("err.txt").find("needs a terminal"), std::string::npos);
}

// A CSV field that holds escape sequences (a new title for the terminal, a
// clear of its screen) and a field of megabytes: the message that quotes
// them reaches the terminal without a single control character, and short.
TEST(CommandProcessTest, AnImportFaultQuotesNoControlCharacter) {
  test_support::CommandHarness files;
  const std::string program = VANTRELL_BINARY;
  const std::string csv = files.Path("esc.csv");
  const std::string err = files.Path("err.txt");
  ASSERT_EQ(Status("printf 'Month,Odometer\\r\\n2020-01,\\033]0;PWNED\\007\\033[2J5\\r\\n' > " + csv), 0);
  EXPECT_EQ(
      Status(program + " import " + csv + " " + files.Path("N.VTL") + " </dev/null >/dev/null 2>" + err), 1);
  const std::string message = files.Read("err.txt");
  EXPECT_EQ(message.find('\x1b'), std::string::npos) << message;
  EXPECT_EQ(message.find('\x07'), std::string::npos) << message;
  EXPECT_NE(message.find("\"\\x1B]0;PWNED\\x07\\x1B[2J5\" is not a number"), std::string::npos) << message;
  EXPECT_FALSE(std::filesystem::exists(files.Path("N.VTL")));

  files.Write("long.csv", "Month,Odometer\r\n2020-01," + std::string(1'000'000, '7') + "x\r\n");
  EXPECT_EQ(Status(program + " import " + files.Path("long.csv") + " " + files.Path("N.VTL") +
                   " </dev/null >/dev/null 2>" + err),
            1);
  const std::string longMessage = files.Read("err.txt");
  EXPECT_LT(longMessage.size(), 300u) << longMessage;
  EXPECT_NE(longMessage.find("\"" + std::string(40, '7') + "...\""), std::string::npos) << longMessage;
}

}  // namespace
}  // namespace vantrell
