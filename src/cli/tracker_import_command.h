#pragma once
#include "cli/command_arguments.h"
#include "cli/command_world.h"

namespace vantrell {

// import --format FORMAT FILE.CSV... FILE.VTL [--name NAME] [--update]
// [--dry-run] [--distance mi|km] [--volume us-gal|imp-gal|l]
// [--dates mdy|dmy|ymd] [--decimal-comma]: totals the records of another
// tracker's export into the months of a vehicle file, new or (with
// --update) existing, where each month the export touches gets the
// odometer, gallons and categories its records fill and keeps the rest.
// The rules of the import command hold: nothing is written for a bad
// file, and the file is written by the one save routine. --dry-run prints
// the months and where the records went instead. Fails with a
// CommandFailure.
void TrackerImportCommand(const CommandArguments& arguments, CommandWorld& world);

}  // namespace vantrell
