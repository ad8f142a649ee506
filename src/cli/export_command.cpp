/*
 * Carries out the export command, which writes one of four CSV forms to the output: months,
 * business use, background or fleet summary. The fleet form has its own path through
 * ReadCommandFleet, since it takes several operands; the others share the loading of one vehicle.
 * Conflicting options are refused before any file is read.
 */
#include "cli/export_command.h"

#include "cli/command_arguments.h"
#include "cli/command_failure.h"
#include "cli/command_fleet.h"
#include "cli/command_vehicle.h"
#include "storage/business_use_csv.h"
#include "storage/fleet_csv.h"
#include "storage/vehicle_csv.h"

namespace vantrell {

namespace {

// An empty second field marks a flag without a value. The parser goes by this table, so an option
// missing here is unknown to the command.
constexpr CommandOptionSpec kOptions[] = {
    {"from", "YYYY-MM"}, {"to", "YYYY-MM"}, {"vehicle", ""}, {"business-use", ""}, {"fleet", ""}};
constexpr std::string_view kUsage[] = {
    "export FILE.VTL [--from YYYY-MM] [--to YYYY-MM]",
    "export --business-use FILE.VTL [--from YYYY-MM] [--to YYYY-MM]", "export --vehicle FILE.VTL",
    "export --fleet [--from YYYY-MM] [--to YYYY-MM] DIRECTORY|FILE.VTL..."};

std::vector<CommandSummary> Summary() {
  return {{"export",
           "writes the months as CSV, with --business-use the figures of each whole year the range "
           "touches, with --vehicle the background, or with --fleet the fleet summary"}};
}

void ExportCommand(const std::vector<std::string>& arguments, CommandWorld& world) {
  const CommandArguments args = ParseCommandArguments(arguments, kOptions);
  // Decided before the operands are counted, because the check for exactly one file would refuse a
  // fleet of several.
  if (args.Flag("fleet")) {
    if (args.Flag("vehicle") || args.Flag("business-use"))
      FailUsage("--fleet, --vehicle and --business-use are different exports");
    const CommandFleet fleet = ReadCommandFleet(args, world);
    world.out << WriteFleetCsv(fleet.files, fleet.first, fleet.last);
    if (!world.out.Flush()) FailData("standard output: the CSV could not be written");
    // Comes after the flush on purpose: the CSV is delivered first, then unread files still end
    // the command with status 1 and a message naming them.
    FailOnUnreadFiles(fleet);
    return;
  }
  if (args.operands.size() != 1) FailUsage("export needs one vehicle file");
  const std::string& path = args.operands[0];
  const std::optional<MonthIndex> from = MonthOption(args, "from");
  const std::optional<MonthIndex> to = MonthOption(args, "to");
  const bool background = args.Flag("vehicle");
  const bool businessUse = args.Flag("business-use");
  // The background has no months, so a range is refused rather than ignored.
  if (background && (from || to)) FailUsage("the background (--vehicle) covers no range of months");
  if (background && businessUse) FailUsage("--vehicle and --business-use are two different exports");

  // A vehicle is 50 KB at most; it is held whole.
  VehicleData vehicle;
  LoadCommandVehicle(world, path, vehicle);
  if (background) {
    world.out << WriteBackgroundCsv(vehicle);
  } else {
    // The range is chosen only here, so the background of a vehicle without any month of data can
    // still be exported.
    const CommandRange range = ChooseCommandRange(vehicle, path, from, to);
    world.out << (businessUse ? WriteBusinessUseCsv(vehicle, range.first, range.last)
                              : WriteMonthCsv(vehicle, range.first, range.last));
  }
  // Covers all three single-vehicle forms; a write that failed earlier is reported here.
  if (!world.out.Flush()) FailData("standard output: the CSV could not be written");
}

}  // namespace

constinit const CommandEntry kExportCommand{"export", kUsage, Summary, kOptions, ExportCommand};

}  // namespace vantrell
