#pragma once
#include "cli/command_arguments.h"
#include "cli/command_world.h"

namespace vantrell {

// import --format FORMAT FILE.CSV... FILE.VTL [--name NAME] [--update]
// [--dry-run] [--distance mi|km] [--volume us-gal|imp-gal|l]
// [--dates mdy|dmy|ymd] [--decimal-comma] [--currency CODE]: totals the
// records of another tracker's export into the months of a vehicle file,
// new (in the units the export states) or (with --update) existing (the
// values converted into its units, money never between currencies), where
// each month the export touches gets the odometer, fuel and categories its
// records fill and keeps the rest.
// The rules of the import command hold: nothing is written for a bad
// file, and the file is written by the one save routine. --dry-run prints
// the months and where the records went instead. Fails with a
// CommandFailure.
void TrackerImportCommand(const CommandArguments& arguments, CommandWorld& world);

}  // namespace vantrell
