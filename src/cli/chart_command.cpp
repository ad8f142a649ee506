/*
 * Carries out the chart command: it parses the arguments, turns the measure's name into a
 * ChartMeasure, loads the vehicle, settles the months and writes the chart. Failures leave as a
 * CommandFailure, thrown by the helpers or here, which RunCommand turns into a message and an exit
 * status. Nothing is written to the output before the vehicle and its range are accepted.
 */
#include "cli/chart_command.h"

#include <string_view>

#include "cli/command_arguments.h"
#include "cli/command_failure.h"
#include "cli/command_vehicle.h"
#include "cli/line_feeds.h"
#include "figures/chart_figures.h"
#include "report/chart_report.h"
#include "report/chart_svg.h"

namespace vantrell {

namespace {

constexpr CommandOptionSpec kOptions[] = {{"from", "YYYY-MM"}, {"to", "YYYY-MM"}, {"svg", ""}};
constexpr std::string_view kUsage[] = {"chart MEASURE FILE.VTL [--from YYYY-MM] [--to YYYY-MM] [--svg]"};
// The measures' words stay the same whatever the vehicle's units; what is
// drawn follows them (cost-per-mile of a vehicle in kilometres is per km,
// mpg its economy in L/100 km or km/L).
constexpr std::string_view kMeasureNames = "cost, cost-per-mile, mpg or miles";

std::vector<CommandSummary> Summary() {
  return {
      {"chart",
       "writes a chart by month, quarter or year as printed, or with --svg as an SVG picture; "
       "MEASURE is cost, cost-per-mile, mpg (the fuel economy) or miles, each in the vehicle's own units"}};
}

ChartMeasure MeasureOf(const std::string& name) {
  // Returned only after a successful parse, since FailUsage throws; Cost is never a fallback for a
  // mistyped measure.
  ChartMeasure measure = ChartMeasure::Cost;
  if (!ParseChartMeasure(name, measure))
    FailUsage("unknown measure '" + name + "': " + std::string(kMeasureNames));
  return measure;
}

void ChartCommand(const std::vector<std::string>& arguments, CommandWorld& world) {
  const CommandArguments args = ParseCommandArguments(arguments, kOptions);
  if (args.operands.size() != 2) FailUsage("chart needs a measure and a vehicle file");
  const ChartMeasure measure = MeasureOf(args.operands[0]);
  const std::string& path = args.operands[1];
  // The options are read before the file is opened, so a malformed month is reported as a usage
  // error even when the file is unreadable too.
  const std::optional<MonthIndex> from = MonthOption(args, "from");
  const std::optional<MonthIndex> to = MonthOption(args, "to");

  VehicleData vehicle;
  LoadCommandVehicle(world, path, vehicle);
  const CommandRange chosen = ChooseCommandRange(vehicle, path, from, to);
  const ReportRange range{chosen.first, chosen.last};
  if (args.Flag("svg")) {
    // The picture goes out as ChartSvg made it; only the printed chart below passes through
    // WriteWithLineFeeds.
    world.out << ChartSvg(vehicle, range, measure);
    if (!world.out.Flush()) FailData("standard output: the picture could not be written");
    return;
  }
  const ReportText text = ChartReport({vehicle, range, world.today(), {}}, measure);
  WriteWithLineFeeds(world.out, text.bytes);
  // A failed write may show only at the flush, so without this check a full disk could end with
  // status 0.
  if (!world.out.Flush()) FailData("standard output: the chart could not be written");
}

}  // namespace

// constinit makes the entry ready before any dynamic initialization runs, so the command list can
// point at it from another source file. Its spans refer to the static arrays above.
constinit const CommandEntry kChartCommand{"chart", kUsage, Summary, kOptions, ChartCommand};

}  // namespace vantrell
