#pragma once
#include "cli/command_entry.h"

namespace vantrell {

// report KIND FILE.VTL [--from YYYY-MM] [--to YYYY-MM]: the printed text of
// a report of the table of report kinds on the output stream, as the
// printer gets it but with lines ended by LF.
extern const CommandEntry kReportCommand;

}  // namespace vantrell
