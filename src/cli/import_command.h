#pragma once
#include "cli/command_entry.h"

namespace vantrell {

// import FILE.CSV FILE.VTL [--vehicle BACKGROUND.CSV] [--update]: builds a
// vehicle file from the CSV of its months (and of its background), or with
// --update changes an existing one: each month of the CSV replaces that
// month, the other months stay, the background changes only with
// --vehicle. Nothing is written unless every row is good, and the file is
// written by the program's one save routine.
extern const CommandEntry kImportCommand;

}  // namespace vantrell
