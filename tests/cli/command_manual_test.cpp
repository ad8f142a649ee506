// The manual page, the commands' usage text and their parsers name the same
// commands and options: those of the one list of commands.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "cli/command.h"
#include "cli/command_arguments.h"
#include "cli/command_failure.h"
#include "cli/command_list.h"
#include "cli/report_command.h"

namespace vantrell {
namespace {

// Walks the list of commands and checks that the manual's SYNOPSIS and COMMANDS sections, the
// usage text and the argument parser all know each command and option in it. This helper supplies
// the sections: the text from a heading up to the next one, or to the end of the manual if none
// follows. A heading that is not found gives an empty string.
std::string ManualSection(const std::string& name) {
  std::ifstream in(VANTRELL_MANUAL);
  const std::string manual(std::istreambuf_iterator<char>(in), {});
  // The line feeds on both sides make the whole line match, so a longer heading that merely begins
  // with the name is not taken for it.
  const std::string start = "\n.SH " + name + "\n";
  const auto from = manual.find(start);
  if (from == std::string::npos) return {};
  const auto to = manual.find("\n.SH ", from + start.size());
  return manual.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

TEST(CommandManualTest, EveryCommandAndOptionIsTakenAndDescribed) {
  const std::string commands = ManualSection("COMMANDS");
  const std::string synopsis = ManualSection("SYNOPSIS");
  ASSERT_FALSE(commands.empty()) << "the manual has a COMMANDS section";
  const std::string usage = CommandUsageText("vantrell");
  for (const CommandEntry* entry : CommandList()) {
    const CommandEntry& command = *entry;
    const std::string name(command.name);
    EXPECT_TRUE(IsCommandName(name)) << name;
    EXPECT_NE(synopsis.find(".B vantrell " + name), std::string::npos) << name;
    EXPECT_NE(commands.find(name + " "), std::string::npos) << name;
    EXPECT_NE(usage.find(" " + name + " "), std::string::npos) << name;
    for (const CommandOptionSpec& option : command.options) {
      const std::string spelled = "--" + std::string(option.name);
      // The manual source writes each hyphen of an option as \-, so --from is looked up there as
      // \-\-from.
      const std::string manualSpelled = "\\-\\-" + std::string(option.name);
      EXPECT_NE(commands.find(manualSpelled), std::string::npos) << name << " " << spelled;
      EXPECT_NE(synopsis.find(manualSpelled), std::string::npos) << name << " " << spelled;
      const std::string usageForm =
          option.value.empty() ? spelled : spelled + " " + std::string(option.value);
      EXPECT_NE(usage.find(usageForm), std::string::npos) << name << " " << usageForm;
      // An option with a value gets the word x, which is no month or file. The parser is expected
      // to take it all the same, so checking values is left to a later step.
      std::vector<std::string> arguments{spelled};
      if (!option.value.empty()) arguments.push_back("x");
      EXPECT_NO_THROW(ParseCommandArguments(arguments, command.options)) << name << " " << spelled;
    }
  }
  // A parser that accepted everything would pass the loop above; this option, which the report
  // command does not list, has to be refused.
  EXPECT_THROW(ParseCommandArguments({"--printer", "x"}, kReportCommand.options), CommandFailure);
}

}  // namespace
}  // namespace vantrell
