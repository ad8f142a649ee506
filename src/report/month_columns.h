#pragma once
#include <cstdint>
#include <string_view>

#include "report/printer.h"

namespace vantrell {

// The monthly reports print four months side by side, with a TOTALS column
// on the page that reaches the range's last month.
inline constexpr int kMonthsPerPage = 4;

// Where a row's monthly values come from.
enum class ValueSource { Record, Totals };

// One row of a monthly report. position is a MonthRecord position (0..25)
// or a MonthTotals position (0..4) as source says.
struct MonthRowSpec {
  std::string_view label;
  ValueSource source = ValueSource::Record;
  int position = 0;
  int divisor = 1;
  std::string_view mask;
  std::int64_t total = NO_VALUE;
  bool showTotal = false;
  bool dollar = false;
};

// The rule, the title and the names of months firstMonth..firstMonth+3 (blank
// after last), "TOTALS" on the last page, the rule.
void PrintMonthHeader(PrintJob& job, std::string_view title, MonthIndex firstMonth, MonthIndex last);

// The row's label and its value for months firstMonth..firstMonth+3 (blank
// after last), then the total when row.showTotal.
void PrintMonthRow(PrintJob& job, const MonthRowSpec& row, MonthIndex firstMonth, MonthIndex last);

}  // namespace vantrell

namespace vantrell {

// Pages of a monthly report over first..last.
constexpr int MonthPageCount(MonthIndex first, MonthIndex last) {
  return (last - first + kMonthsPerPage) / kMonthsPerPage;
}

// Whether the page starting at firstMonth holds the TOTALS column.
constexpr bool IsLastMonthPage(MonthIndex firstMonth, MonthIndex last) {
  return firstMonth + kMonthsPerPage - 1 >= last;
}

// Prints one page of a monthly report starting at firstMonth; false when
// the report was stopped.
using MonthPagePrinter = bool (*)(PrintJob& job, int page, int pages, MonthIndex firstMonth);

// A monthly report titled title: the range and printer prompts, then every
// page of the chosen range until one is stopped.
void RunMonthlyReport(App& app, std::string_view title, MonthPagePrinter printPage);

// Every page of the summary range into a job that is already open; false
// when one was stopped.
bool WriteMonthPages(PrintJob& job, MonthPagePrinter printPage);

}  // namespace vantrell
