#include "cli/command.h"

#include <algorithm>

#include "cli/command_failure.h"
#include "cli/command_list.h"

namespace vantrell {

namespace {

// The usage's lines stay within the 80 columns of a terminal.
constexpr std::size_t kUsageWidth = 79;
// Where a command's summary starts, after its name.
constexpr std::size_t kSummaryColumn = 11;

// What the usage says after the commands, of them all.
constexpr char kNotes[] =
    "  --from, --to  the first and last month; by default the months with data\n"
    "\n"
    "Exit status: 0 done, 1 a problem with a file or its data, 2 a usage error.\n";

// "  label    text", the text's words wrapped at kUsageWidth at
// kSummaryColumn, or where the text has a line feed; a label too long for
// its column gets two blanks after it.
std::string SummaryLines(const CommandSummary& summary) {
  std::string line = "  " + summary.label;
  line.resize(std::max(kSummaryColumn, line.size() + 2), ' ');
  std::string lines;
  bool lineHasWords = false;
  bool breakBefore = false;  // a line feed in the text ends the line there
  const std::string_view text = summary.text;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find_first_of(" \n", at);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view word = text.substr(at, end - at);
    if (lineHasWords && (breakBefore || line.size() + 1 + word.size() > kUsageWidth)) {
      lines += line + "\n";
      line.assign(kSummaryColumn, ' ');
    } else if (lineHasWords) {
      line += ' ';
    }
    line += word;
    lineHasWords = true;
    breakBefore = end < text.size() && text[end] == '\n';
    at = end + 1;
  }
  return lines + line + "\n";
}

bool AsksForHelp(const std::vector<std::string>& arguments) {
  // The search starts after the command's name, so arguments must not be empty; RunCommand has
  // ruled that out by then.
  return std::find(arguments.begin() + 1, arguments.end(), "--help") != arguments.end();
}

}  // namespace

bool IsCommandName(std::string_view word) { return FindCommand(word) != nullptr; }

std::string CommandUsageText(const std::string& programName) {
  std::string text = "Usage: " + programName + " ";
  // The later forms stand one column left of the first, under the blank
  // before it.
  const std::string indent(text.size() - 1, ' ');
  bool first = true;
  for (const CommandEntry* command : CommandList()) {
    for (std::string_view form : command->usage) {
      if (!first) text += indent;
      for (std::size_t feed = form.find('\n'); feed != std::string_view::npos; feed = form.find('\n')) {
        text += form.substr(0, feed + 1);
        text += indent;
        form.remove_prefix(feed + 1);
      }
      text += form;
      text += '\n';
      first = false;
    }
  }
  text += '\n';
  for (const CommandEntry* command : CommandList()) {
    for (const CommandSummary& summary : command->summary()) text += SummaryLines(summary);
  }
  return text + kNotes;
}

int RunCommand(const std::vector<std::string>& arguments, CommandWorld& world,
               const std::string& programName) {
  const CommandEntry* command = arguments.empty() ? nullptr : FindCommand(arguments.front());
  if (command == nullptr) {
    world.err << programName << ": no such command\n" << CommandUsageText(programName);
    return kExitUsage;
  }
  if (AsksForHelp(arguments)) {
    world.out << CommandUsageText(programName);
    return kExitSuccess;
  }
  try {
    command->run(std::vector<std::string>(arguments.begin() + 1, arguments.end()), world);
  } catch (const CommandFailure& failure) {
    world.err << programName << ": " << failure.what() << "\n";
    if (failure.status() == kExitUsage) world.err << CommandUsageText(programName);
    return failure.status();
  }
  return kExitSuccess;
}

}  // namespace vantrell
