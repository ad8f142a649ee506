#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_world.h"

namespace vantrell {

// The commands beside the screen: report, export and import. The first
// argument names the command, before any option is read; without one the
// program starts on the screen.
bool IsCommandName(std::string_view word);

// Runs the command arguments[0] with the rest as its arguments. Returns the
// exit status: 0 done; 1 a problem with the data, one line on the error
// stream naming the file; 2 a usage error, with the usage after it.
int RunCommand(const std::vector<std::string>& arguments, CommandWorld& world,
               const std::string& programName);

// The commands' lines of the usage text, each ending in a newline.
std::string CommandUsageText(const std::string& programName);

}  // namespace vantrell
