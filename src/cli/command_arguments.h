#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_entry.h"
#include "vehicle/vehicle_data.h"

namespace vantrell {

// A command's arguments after its name: the operands in order, and the
// options, written --name VALUE, --name=VALUE or --name. "--" ends the
// options.
struct CommandArguments {
  std::vector<std::string> operands;
  std::map<std::string, std::string> values;  // options that take a value
  std::set<std::string> flags;                // options that take none

  std::optional<std::string> Value(const std::string& name) const;
  bool Flag(const std::string& name) const { return flags.count(name) != 0; }
};

// Reads arguments with the options a command takes; an unknown option, a
// missing value or a value given to an option without one is a usage
// failure.
CommandArguments ParseCommandArguments(const std::vector<std::string>& arguments,
                                       std::span<const CommandOptionSpec> options);

// The month of an option written YYYY-MM; a usage failure otherwise.
std::optional<MonthIndex> MonthOption(const CommandArguments& arguments, const std::string& name);

}  // namespace vantrell
