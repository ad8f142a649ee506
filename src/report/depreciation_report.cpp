#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "figures/depreciation.h"
#include "report/printer.h"
#include "report/summary_reports.h"
#include "ui/message_box.h"
#include "vehicle/formatting.h"

namespace vantrell {

namespace {

constexpr std::string_view kTitle = "Depreciation Summary";
constexpr std::string_view kColumnHeadings = "Year        Depreciation    Adjusted Value";
constexpr std::string_view kColumnRule = "------      --------------  ----------------";
constexpr std::string_view kFootnote[] = {
    " (*) For cars placed in service after 1986, the Modified Accelerated Cost",
    "     Recovery System (MACRS) limits on maximum depreciation allowed may apply.",
    "     See the help on the depreciation summary screen (F1 there)",
    "     for more information.",
};

std::string DollarAmount(std::int64_t cents) {
  return AddDollarSign(FormatNumber(cents, 100, " ###,###.##"));
}

}  // namespace

bool HasPurchasePrice(const VehicleData& vehicle) { return vehicle.purchasePrice > 0; }

void PrintDepreciationSummary(App& app) {
  if (!HasPurchasePrice(app.vehicle)) {
    MessageBox(app.console, "You must first enter a purchase price on the \"Original Values\"",
               "edit screen, before you can print a Depreciation Summary.     ", MessageMode::Acknowledge,
               app.console.scheme.attrMessage);
    return;
  }
  // The schedule hangs on the purchase alone, so there is no range to ask
  // for and no totals to compute, wherever the report is started from.
  PrintJob job(app);
  if (!BeginReport(job, kTitle, true)) return;
  if (WriteDepreciationSummary(job)) EndReport(job, false);
}

bool WriteDepreciationSummary(PrintJob& job) {
  const VehicleData& vehicle = job.app.vehicle;
  PrintPageHeading(job, 1, 1, kTitle, NO_MONTH, NO_MONTH);
  PrintEmptyLine(job);
  PrintLine(job, InField(kColumnHeadings, 45));
  PrintLine(job, InField(kColumnRule, 46));
  PrintEmptyLine(job);
  PrintLine(job, InField(DollarAmount(vehicle.purchasePrice), 43) + std::string(5, ' ') +
                     "Original purchase price.");
  PrintLine(job, std::string(48, ' ') + LongMonthText(vehicle.purchaseDate));
  PrintEmptyLine(job);
  bool anyFlagged = false;
  const auto schedule = DepreciationSchedule(vehicle.purchasePrice, vehicle.purchaseDate);
  for (std::size_t i = 0; i < schedule.size(); ++i) {
    const auto& row = schedule[i];
    std::string line = InField(ZeroPad(row.year, 4), 7);
    line += InField(i == 0 ? DollarAmount(row.amount) : FormatNumber(row.amount, 100, "###,###.##"), 19);
    line += InField(FormatNumber(row.adjusted, 100, "###,###.##"), 17);
    if (row.overLimit) {
      line += "     (*) " + MacrsLimitText(row.limit);
      anyFlagged = true;
    }
    PrintLine(job, line);
    PrintEmptyLine(job);
  }
  if (anyFlagged) {
    PrintEmptyLine(job);
    for (std::string_view note : kFootnote) PrintLine(job, note);
  }
  PrintFormFeed(job);
  return true;
}

}  // namespace vantrell
