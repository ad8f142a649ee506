#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

#include "report/monthly_reports.h"
#include "report/report_request.h"
#include "report/summary_reports.h"

namespace vantrell {

// What a kind of report is made from, besides the date and the stop; the
// print job and the report command ask for that, and nothing more.
enum class ReportUsage {
  // One vehicle over a range of months, by default its months with data.
  MonthRange,
  // One vehicle's purchase: no range of months, and nothing to print
  // without a purchase price.
  Purchase,
};

// A kind of report: its name for the report command, its title (the page
// heading's, and the print boxes' and the spooler job's name), what it is
// made from, and the routine that makes its text.
struct ReportKind {
  std::string_view name;
  std::string_view title;
  ReportUsage usage;
  ReportText (*text)(const ReportRequest& request);
};

// Every report, in the order the report command's usage names them. A new
// report is its own file of text and a line here.
// clang-format off
inline constexpr ReportKind kReportKinds[] = {
    {"fuel",            kFuelMileageReportTitle,   ReportUsage::MonthRange, FuelMileageReport},
    {"expense",         kExpenseReportTitle,       ReportUsage::MonthRange, ExpenseReport},
    {"fuel-summary",    kFuelMileageSummaryTitle,  ReportUsage::MonthRange, FuelMileageSummary},
    {"expense-summary", kExpenseSummaryTitle,      ReportUsage::MonthRange, ExpenseSummary},
    {"depreciation",    kDepreciationSummaryTitle, ReportUsage::Purchase,   DepreciationSummary},
    {"business-use",    kBusinessUseSummaryTitle,  ReportUsage::MonthRange, BusinessUseSummary},
};
// clang-format on

// The kind of that name; nullptr when there is none.
const ReportKind* FindReportKind(std::string_view name);

// The kind of a name the program itself writes: a name that is not in the
// table fails the build where this is a constant.
constexpr const ReportKind& ReportKindNamed(std::string_view name) {
  for (const ReportKind& kind : kReportKinds) {
    if (kind.name == name) return kind;
  }
  throw std::invalid_argument("no report of that name");
}

// A kind's title in the words of the vehicle's units ("Cost per Km Chart"),
// as the print boxes and the spooler name it; unchanged for the default
// units.
std::string ReportTitle(const ReportKind& kind, const VehicleUnits& units);

// The names of every kind as a sentence ends a list: "fuel, expense, ...
// or depreciation".
std::string ReportKindNames();

}  // namespace vantrell
