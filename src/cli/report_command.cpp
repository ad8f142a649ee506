/*
 * Writes a report to standard output, for one vehicle file or for a fleet of them. ReportCommand
 * parses the arguments, sends "fleet" to FleetReport, and otherwise looks up the kind, checks the
 * options against it, loads the vehicle and has the kind make its text. Both paths write the text
 * with LF line ends and then flush, and a failed flush fails the command.
 */
#include "cli/report_command.h"

#include <string_view>

#include "cli/command_arguments.h"
#include "cli/command_failure.h"
#include "cli/command_fleet.h"
#include "cli/command_vehicle.h"
#include "cli/line_feeds.h"
#include "report/fleet_summary_report.h"
#include "report/report_kinds.h"
#include "system/outside_text.h"

namespace vantrell {

namespace {

constexpr CommandOptionSpec kOptions[] = {{"from", "YYYY-MM"}, {"to", "YYYY-MM"}};
constexpr std::string_view kUsage[] = {"report KIND FILE.VTL [--from YYYY-MM] [--to YYYY-MM]",
                                       "report fleet [--from YYYY-MM] [--to YYYY-MM] DIRECTORY|FILE.VTL..."};

std::vector<CommandSummary> Summary() {
  return {{"report", "writes a printed report to standard output; KIND is " + ReportKindNames() +
                         "; fleet compares every vehicle file of a directory, or the files given"}};
}

// The Fleet Summary of a directory's vehicle files, or of the files given.
void FleetReport(const CommandArguments& args, CommandWorld& world) {
  CommandArguments fleetArgs = args;
  // The first operand is the word "fleet" itself, which the caller has checked is there. It is
  // dropped from a copy, leaving just the directory or files.
  fleetArgs.operands.erase(fleetArgs.operands.begin());
  const CommandFleet fleet = ReadCommandFleet(fleetArgs, world);
  const ReportText text = FleetSummaryReport(
      {fleet.files, {fleet.first, fleet.last}, FleetSubject(fleet.subject), world.today(), {}});
  WriteWithLineFeeds(world.out, text.bytes);
  if (!world.out.Flush()) FailData("standard output: the report could not be written");
  // Comes after the flush, so the report is already out when unread files fail the command.
  FailOnUnreadFiles(fleet);
}

// The reference is not made from a null pointer: an unknown name ends in a usage failure that
// lists the kinds.
const ReportKind& ReportKindOf(const std::string& name) {
  const ReportKind* kind = FindReportKind(name);
  if (kind == nullptr) FailUsage("unknown report '" + OutsideText(name) + "': " + ReportKindNames());
  return *kind;
}

void ReportCommand(const std::vector<std::string>& arguments, CommandWorld& world) {
  const CommandArguments args = ParseCommandArguments(arguments, kOptions);
  if (!args.operands.empty() && args.operands[0] == "fleet") return FleetReport(args, world);
  if (args.operands.size() != 2) FailUsage("report needs a report kind and a vehicle file");
  const ReportKind& kind = ReportKindOf(args.operands[0]);
  const std::string& path = args.operands[1];
  const std::optional<MonthIndex> from = MonthOption(args, "from");
  const std::optional<MonthIndex> to = MonthOption(args, "to");
  const bool coversRange = kind.usage == ReportUsage::MonthRange;
  // Refused before the file is loaded; otherwise the months asked for would be dropped without a
  // word, since the range is filled only for kinds that cover one.
  if (!coversRange && (from || to))
    FailUsage("the " + std::string(kind.name) + " report covers no range of months");

  VehicleData vehicle;
  LoadCommandVehicle(world, path, vehicle);
  // Stays as constructed for kinds without a range of months.
  ReportRange range;
  if (coversRange) {
    const CommandRange chosen = ChooseCommandRange(vehicle, path, from, to);
    range = {chosen.first, chosen.last};
  } else if (kind.usage == ReportUsage::Purchase && !HasPurchasePrice(vehicle)) {
    FailData(OutsidePath(path) + ": no purchase price; the " + std::string(kind.name) +
             " report starts from it");
  }
  // Nobody presses Esc on standard output: the report runs to its end.
  const ReportText text = kind.text({vehicle, range, world.today(), {}});
  WriteWithLineFeeds(world.out, text.bytes);
  if (!world.out.Flush()) FailData("standard output: the report could not be written");
}

}  // namespace

constinit const CommandEntry kReportCommand{"report", kUsage, Summary, kOptions, ReportCommand};

}  // namespace vantrell
