/*
 * Builds or changes a vehicle file from a months CSV and, if given, a background CSV. An import
 * that names a format is handed over at once to the tracker import, and options that only that
 * import takes are refused here. Otherwise the target is opened, the background is read before the
 * months with one shared set of units, and the result is recomputed and written as the last step.
 * A failed read ends the command on the spot, so a bad row in either CSV stops it before anything
 * is written.
 */
#include "cli/import_command.h"

#include "cli/command_arguments.h"
#include "cli/command_failure.h"
#include "cli/command_input.h"
#include "cli/command_vehicle.h"
#include "cli/tracker_import_command.h"
#include "storage/import_units.h"
#include "storage/vehicle_csv.h"
#include "storage/vehicle_file.h"
#include "system/io_result.h"
#include "system/outside_text.h"
#include "vehicle/recompute.h"
#include "vehicle/vehicle_units.h"

namespace vantrell {

namespace {

// The entries with an empty second text are read with Flag, the others with Value. The table
// serves the tracker import too, which receives the arguments already parsed with it.
constexpr CommandOptionSpec kOptions[] = {{"vehicle", "BACKGROUND.CSV"},
                                          {"update", ""},
                                          {"format", "FORMAT"},
                                          {"name", "NAME"},
                                          {"dry-run", ""},
                                          {"distance", "mi|km"},
                                          {"volume", "us-gal|imp-gal|l"},
                                          {"dates", "mdy|dmy|ymd"},
                                          {"decimal-comma", ""},
                                          {"currency", "CODE"}};
// The options of import that only an export of another tracker takes.
constexpr std::string_view kTrackerImportOnlyOptions[] = {"name",  "dry-run",       "distance", "volume",
                                                          "dates", "decimal-comma", "currency"};

constexpr std::string_view kUsage[] = {
    "import FILE.CSV FILE.VTL [--vehicle BACKGROUND.CSV] [--update]",
    "import --format FORMAT FILE.CSV... FILE.VTL [--name NAME] [--update] [--dry-run]\n"
    "       [--distance mi|km] [--volume us-gal|imp-gal|l] [--dates mdy|dmy|ymd]\n"
    "       [--decimal-comma] [--currency CODE]",
};

std::vector<CommandSummary> Summary() {
  return {
      {"import",
       "builds FILE.VTL from a months CSV (and a background CSV); with --update, changes an existing "
       "FILE.VTL month by month"},
      {"import --format",
       "totals another tracker's export into the months of FILE.VTL; FORMAT is auto, lubelogger, fuelly, "
       "acar, fuelio, drivvo, spritmonitor or simplyauto; --name picks a vehicle, --dry-run\nprints the "
       "months instead; --distance, --volume, --dates, --decimal-comma and --currency say what the export "
       "does not; "
       "a new FILE.VTL takes the export's units, an existing one has them converted into its own"},
  };
}

// Does not return, and ImportCommand relies on that: it has no other way out after a failed read
// and would go on with half-filled data.
[[noreturn]] void FailInCsv(const std::string& path, const CsvProblem& problem) {
  FailInInputFile(path, problem.line, problem.column, problem.columnName, problem.what);
}

void ImportCommand(const std::vector<std::string>& arguments, CommandWorld& world) {
  const CommandArguments args = ParseCommandArguments(arguments, kOptions);
  // Decided before the operands are counted, because a tracker import takes one or more CSV files
  // and this one exactly one.
  if (args.Value("format")) return TrackerImportCommand(args, world);
  for (const std::string_view option : kTrackerImportOnlyOptions) {
    if (args.Value(std::string(option)) || args.Flag(std::string(option))) {
      FailUsage("option '--" + std::string(option) + "' goes with --format");
    }
  }
  if (args.operands.size() != 2) FailUsage("import needs a CSV file and a vehicle file");
  const std::string& csvPath = args.operands[0];
  const std::string& vehiclePath = args.operands[1];
  const std::optional<std::string> backgroundPath = args.Value("vehicle");
  const bool update = args.Flag("update");

  VehicleData vehicle;
  const bool existing = OpenImportTarget(world, vehiclePath, update, vehicle);
  // A new file is in the units the CSV files state, and the locale's where
  // they state none; an existing one keeps its own.
  ImportUnits units =
      existing ? ImportUnits::Existing(vehicle.units) : ImportUnits::New(NewVehicleUnits(world.world.locale));
  CsvProblem problem;
  // The background goes first: the month reader below is given the category names and units as
  // this call leaves them.
  if (backgroundPath &&
      !ReadBackgroundCsv(ReadCommandCsvFile(world, *backgroundPath), vehicle, units, problem)) {
    FailInCsv(*backgroundPath, problem);
  }
  std::vector<CsvMonth> months;
  if (!ReadMonthCsv(ReadCommandCsvFile(world, csvPath), vehicle.categoryNames, units, months, problem)) {
    FailInCsv(csvPath, problem);
  }
  // The whole record is replaced, so an expense the CSV leaves empty does not keep its old amount.
  // The tracker import differs here: it merges field by field.
  for (const CsvMonth& month : months) vehicle.months[static_cast<std::size_t>(month.month)] = month.record;
  // Taken back only now, when both readers are done with the units. The recompute follows the new
  // months, so that no figure worked out from the old ones is written.
  vehicle.units = units.Units();
  RecomputeAll(vehicle);

  WriteCommandVehicle(world, vehiclePath, vehicle);
}

}  // namespace

constinit const CommandEntry kImportCommand{"import", kUsage, Summary, kOptions, ImportCommand};

}  // namespace vantrell
