#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_world.h"

namespace vantrell {

// An option of a command, as its parser takes it and as --help and the
// manual page name it.
struct CommandOptionSpec {
  std::string_view name;   // without the leading "--"
  std::string_view value;  // the value's name; empty for an option without one
};

// A line of the usage's list of what the commands do: a command's name (or
// the name and the option that makes it another thing) and what it does,
// in words the usage wraps beside it (a line feed in them breaks the line
// there).
struct CommandSummary {
  std::string label;
  std::string text;
};

// A command beside the screen, as its own file defines it: dispatch, the
// parser, --help, the usage after a usage error and the manual page's test
// all read these.
struct CommandEntry {
  std::string_view name;
  // Its forms as the usage shows them after the program's name, each
  // starting with the command's name; a form too long for one line goes on
  // after a line feed, under the form's start.
  std::span<const std::string_view> usage;
  // What it does, one summary for each thing it does.
  std::vector<CommandSummary> (*summary)();
  std::span<const CommandOptionSpec> options;
  // Runs it on the arguments after its name; fails with a CommandFailure.
  void (*run)(const std::vector<std::string>& arguments, CommandWorld& world);
};

}  // namespace vantrell
