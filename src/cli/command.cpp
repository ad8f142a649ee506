#include "cli/command.h"

#include <algorithm>
#include <iterator>

#include "cli/command_failure.h"
#include "cli/command_options.h"
#include "cli/export_command.h"
#include "cli/import_command.h"
#include "cli/report_command.h"

namespace vantrell {

namespace {

using CommandRoutine = void (*)(const std::vector<std::string>&, CommandWorld&);

// The routine of each command of kCommandSpecs.
CommandRoutine RoutineOf(std::string_view name) {
  if (name == "report") return ReportCommand;
  if (name == "export") return ExportCommand;
  if (name == "import") return ImportCommand;
  return nullptr;
}

CommandRoutine FindCommand(std::string_view name) {
  const bool listed = std::any_of(std::begin(kCommandSpecs), std::end(kCommandSpecs),
                                  [&](const CommandSpec& c) { return c.name == name; });
  return listed ? RoutineOf(name) : nullptr;
}

bool AsksForHelp(const std::vector<std::string>& arguments) {
  return std::find(arguments.begin() + 1, arguments.end(), "--help") != arguments.end();
}

}  // namespace

bool IsCommandName(std::string_view word) { return FindCommand(word) != nullptr; }

std::string CommandUsageText(const std::string& programName) {
  const std::string indent(programName.size() + 7, ' ');
  return "Usage: " + programName + " report KIND FILE.VTL [--from YYYY-MM] [--to YYYY-MM]\n" + indent +
         "export FILE.VTL [--from YYYY-MM] [--to YYYY-MM]\n" + indent +
         "export --business-use FILE.VTL [--from YYYY-MM] [--to YYYY-MM]\n" + indent +
         "export --vehicle FILE.VTL\n" + indent +
         "import FILE.CSV FILE.VTL [--vehicle BACKGROUND.CSV] [--update]\n" + indent +
         "import --format FORMAT FILE.CSV... FILE.VTL [--name NAME] [--update] [--dry-run]\n" + indent +
         "       [--distance mi|km] [--volume us-gal|imp-gal|l] [--dates mdy|dmy|ymd]\n" + indent +
         "       [--decimal-comma]\n"
         "\n"
         "  report   writes a printed report to standard output; KIND is fuel, expense,\n"
         "           fuel-summary, expense-summary or depreciation\n"
         "  export   writes the months as CSV, with --business-use the figures of each\n"
         "           whole year the range touches, or with --vehicle the background\n"
         "  import   builds FILE.VTL from a months CSV (and a background CSV); with\n"
         "           --update, changes an existing FILE.VTL month by month\n"
         "  import --format  totals another tracker's export into the months of FILE.VTL;\n"
         "           FORMAT is auto, lubelogger, fuelly, acar, fuelio, drivvo,\n"
         "           spritmonitor or simplyauto; --name picks a vehicle, --dry-run\n"
         "           prints the months instead; --distance, --volume, --dates and\n"
         "           --decimal-comma say what the export does not\n"
         "  --from, --to  the first and last month; by default the months with data\n"
         "\n"
         "Exit status: 0 done, 1 a problem with a file or its data, 2 a usage error.\n";
}

int RunCommand(const std::vector<std::string>& arguments, CommandWorld& world,
               const std::string& programName) {
  const CommandRoutine command = arguments.empty() ? nullptr : FindCommand(arguments.front());
  if (command == nullptr) {
    world.err << programName << ": no such command\n" << CommandUsageText(programName);
    return kExitUsage;
  }
  if (AsksForHelp(arguments)) {
    world.out << CommandUsageText(programName);
    return kExitSuccess;
  }
  try {
    command(std::vector<std::string>(arguments.begin() + 1, arguments.end()), world);
  } catch (const CommandFailure& failure) {
    world.err << programName << ": " << failure.what() << "\n";
    if (failure.status() == kExitUsage) world.err << CommandUsageText(programName);
    return failure.status();
  }
  return kExitSuccess;
}

}  // namespace vantrell
