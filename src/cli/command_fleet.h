#pragma once
#include <optional>
#include <string>
#include <vector>

#include "cli/command_arguments.h"
#include "cli/command_world.h"
#include "storage/fleet_files.h"

namespace vantrell {

// The vehicles a fleet command compares, over its range.
struct CommandFleet {
  std::vector<FleetFile> files;
  MonthIndex first = NO_MONTH;
  MonthIndex last = NO_MONTH;
  std::string subject;  // what names them: the directory, or the files given
};

// Reads the operands of a fleet command: one directory, whose vehicle files
// are all compared, or vehicle files. The range is --from and --to, each
// end by default the months with data in any of the files. A directory that
// cannot be listed, a range that runs backwards and files without a month
// of data are data failures; a file that cannot be read is kept with its
// problem.
CommandFleet ReadCommandFleet(const CommandArguments& args, CommandWorld& world);

// After the output is written: a data failure naming the files that could
// not be read, when there are any.
void FailOnUnreadFiles(const CommandFleet& fleet);

}  // namespace vantrell
