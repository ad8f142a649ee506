#include "cli/report_command.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string_view>

#include "cli/command_arguments.h"
#include "cli/command_failure.h"
#include "cli/command_vehicle.h"
#include "cli/line_feed_stream.h"
#include "cli/no_terminal.h"
#include "context/app.h"
#include "figures/compute_range_totals.h"
#include "report/monthly_reports.h"
#include "report/printer.h"
#include "report/summary_reports.h"

namespace vantrell {

namespace {

struct ReportKind {
  std::string_view name;
  bool (*write)(PrintJob&);
  bool usesRange;
};

// The five reports of the print menu, under the names the command takes.
constexpr ReportKind kReportKinds[] = {
    {"fuel", WriteFuelMileageReport, true},
    {"expense", WriteExpenseReport, true},
    {"fuel-summary", WriteFuelMileageSummary, true},
    {"expense-summary", WriteExpenseSummary, true},
    {"depreciation", WriteDepreciationSummary, false},
};

const ReportKind& FindReportKind(const std::string& name) {
  const auto found = std::find_if(std::begin(kReportKinds), std::end(kReportKinds),
                                  [&](const ReportKind& kind) { return kind.name == name; });
  if (found == std::end(kReportKinds)) {
    FailUsage("unknown report '" + name + "': fuel, expense, fuel-summary, expense-summary or depreciation");
  }
  return *found;
}

}  // namespace

void ReportCommand(const std::vector<std::string>& arguments, CommandWorld& world) {
  const CommandArguments args = ParseCommandArguments(arguments, kReportOptions);
  if (args.operands.size() != 2) FailUsage("report needs a report kind and a vehicle file");
  const ReportKind& kind = FindReportKind(args.operands[0]);
  const std::string& path = args.operands[1];
  const std::optional<MonthIndex> from = MonthOption(args, "from");
  const std::optional<MonthIndex> to = MonthOption(args, "to");
  if (!kind.usesRange && (from || to)) FailUsage("the depreciation report covers no range of months");

  NoTerminal terminal;
  App app(terminal, world.world);
  VehicleData& vehicle = app.vehicle;
  LoadCommandVehicle(world, path, vehicle);
  if (kind.usesRange) {
    const CommandRange range = ChooseCommandRange(vehicle, path, from, to);
    vehicle.summaryFirstMonth = range.first;
    vehicle.summaryLastMonth = range.last;
    ComputeRangeTotals(vehicle, range.first, range.last, app.rangeTotals);
  } else if (!HasPurchasePrice(vehicle)) {
    FailData(path + ": no purchase price; the depreciation report starts from it");
  }
  PrintJob job(app, std::make_unique<LineFeedStream>(world.out));
  if (kind.write(job)) EndReport(job, false);
  if (job.failed) FailData("standard output: the report could not be written");
}

}  // namespace vantrell
