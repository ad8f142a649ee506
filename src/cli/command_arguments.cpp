/*
 * Splits a command's arguments into operands, flags and values by the option table the command
 * passes in, so each command accepts only its own options. Faults in the command line end in
 * FailUsage, which throws, and no partly filled result reaches the caller. MonthOption then reads
 * a stored value as a month.
 */
#include "cli/command_arguments.h"

#include <algorithm>

#include "cli/command_failure.h"
#include "system/outside_text.h"
#include "vehicle/year_month.h"

namespace vantrell {

std::optional<std::string> CommandArguments::Value(const std::string& name) const {
  const auto found = values.find(name);
  if (found == values.end()) return std::nullopt;
  return found->second;
}

CommandArguments ParseCommandArguments(const std::vector<std::string>& arguments,
                                       std::span<const CommandOptionSpec> options) {
  CommandArguments parsed;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& arg = arguments[i];
    // A single "-" or a word such as "-x" counts as an operand, and so does everything after "--".
    if (optionsEnded || arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
      parsed.operands.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    std::string name = arg.substr(2);
    std::optional<std::string> value;
    // Only the first '=' splits: --name=a=b gives the value "a=b", and --name= gives an empty
    // value, which still counts as given.
    if (const auto eq = name.find('='); eq != std::string::npos) {
      value = name.substr(eq + 1);
      name.resize(eq);
    }
    const auto option = std::find_if(options.begin(), options.end(),
                                     [&](const CommandOptionSpec& o) { return o.name == name; });
    if (option == options.end()) FailUsage("unknown option '" + OutsideText(arg) + "'");
    if (option->value.empty()) {
      // A repeated flag is harmless, as flags is a set; a repeated value is refused further down.
      if (value) FailUsage("option '--" + name + "' takes no value");
      parsed.flags.insert(name);
      continue;
    }
    if (!value) {
      if (i + 1 >= arguments.size()) FailUsage("option '--" + name + "' needs a value");
      // The next argument is taken whatever it looks like: in "--from --to", "--to" becomes the
      // value of from and then fails as a month.
      value = arguments[++i];
    }
    if (parsed.values.count(name) != 0) FailUsage("option '--" + name + "' is given twice");
    parsed.values[name] = *value;
  }
  return parsed;
}

std::optional<MonthIndex> MonthOption(const CommandArguments& arguments, const std::string& name) {
  const std::optional<std::string> text = arguments.Value(name);
  // An absent option is no failure; the caller chooses the default for that end of the range.
  if (!text) return std::nullopt;
  MonthIndex month = NO_MONTH;
  std::string what;
  if (!ReadYearMonth(*text, month, what)) FailUsage("option '--" + name + "': " + what);
  return month;
}

}  // namespace vantrell
