#pragma once
#include "cli/command_entry.h"

namespace vantrell {

// export FILE.VTL [--from YYYY-MM] [--to YYYY-MM]: the months as CSV on the
// output stream. export --business-use FILE.VTL: the business use figures
// of each whole year the range touches instead. export --vehicle FILE.VTL:
// the vehicle's background as CSV instead.
extern const CommandEntry kExportCommand;

}  // namespace vantrell
