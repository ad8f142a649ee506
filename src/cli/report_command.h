#pragma once
#include <string>
#include <vector>

#include "cli/command_world.h"

namespace vantrell {

// report KIND FILE.VTL [--from YYYY-MM] [--to YYYY-MM]: the printed text of
// one of the five reports on the output stream, from the printer's own
// code, lines ended by LF. Fails with a CommandFailure.
void ReportCommand(const std::vector<std::string>& arguments, CommandWorld& world);

}  // namespace vantrell
