/*
 * Holds the table of commands that dispatch and the usage text read, in the order the usage prints
 * them.
 */
#include "cli/command_list.h"

#include <algorithm>

#include "cli/chart_command.h"
#include "cli/export_command.h"
#include "cli/import_command.h"
#include "cli/report_command.h"

namespace vantrell {

namespace {

// A new command is its own file and a line here.
constexpr const CommandEntry* kCommands[] = {
    &kReportCommand,
    &kChartCommand,
    &kExportCommand,
    &kImportCommand,
};

}  // namespace

std::span<const CommandEntry* const> CommandList() { return kCommands; }

// The name must match exactly, case included. The pointer returned refers to a constant entry that
// lives as long as the program, so callers neither free nor copy it.
const CommandEntry* FindCommand(std::string_view name) {
  const auto found = std::find_if(std::begin(kCommands), std::end(kCommands),
                                  [&](const CommandEntry* command) { return command->name == name; });
  return found == std::end(kCommands) ? nullptr : *found;
}

}  // namespace vantrell
