#pragma once
#include <string>
#include <vector>

#include "cli/command_world.h"

namespace vantrell {

// export FILE.VTL [--from YYYY-MM] [--to YYYY-MM]: the months as CSV on the
// output stream. export --vehicle FILE.VTL: the vehicle's background as
// CSV instead. Fails with a CommandFailure.
void ExportCommand(const std::vector<std::string>& arguments, CommandWorld& world);

}  // namespace vantrell
