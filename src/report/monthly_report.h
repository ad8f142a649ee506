#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "figures/range_totals.h"
#include "report/report_writer.h"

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
  bool dollar = false;  // money: the dollar sign at each amount, where the vehicle has it
};

// The rule, the title and the names of months firstMonth..firstMonth+3 (blank
// after last), "TOTALS" on the last page, the rule.
void PrintMonthHeader(ReportWriter& out, std::string_view title, MonthIndex firstMonth, MonthIndex last);

// The row's label and its value for months firstMonth..firstMonth+3 (blank
// after last), then the total when row.showTotal.
void PrintMonthRow(ReportWriter& out, const MonthRowSpec& row, MonthIndex firstMonth, MonthIndex last);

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

// What one line of a monthly report's page is: a row of figures, an empty
// line, a rule of '=', the page's form feed, or a point where the report looks
// whether the user stopped it.
enum class MonthLineKind { Row, Empty, Rule, FormFeed, StopCheck };

// Which of the range's totals a row shows in the TOTALS column, at the row's
// position: none, a field's sum over the month records, a sum or the average
// of the monthly totals.
enum class RowTotal { None, FieldSum, TotalSum, TotalAverage };

// One line of a monthly report's table.
struct MonthLine {
  MonthLineKind kind = MonthLineKind::Row;
  std::string label;
  ValueSource source = ValueSource::Record;
  int position = 0;
  int divisor = 1;
  std::string_view mask;
  RowTotal total = RowTotal::None;
  bool dollar = false;
};

// A line that is not a row of figures.
inline MonthLine LineOf(MonthLineKind kind) {
  MonthLine line;
  line.kind = kind;
  return line;
}

// A row of figures.
inline MonthLine RowOf(std::string label, ValueSource source, int position, int divisor,
                       std::string_view mask, RowTotal total, bool dollar) {
  return MonthLine{MonthLineKind::Row, std::move(label), source, position, divisor, mask, total, dollar};
}

// A monthly report: its title, the title over its labels, and the table of
// lines each page prints below the month header, which may hang on the
// vehicle and the totals of the range. Labels naming a unit are in the
// vehicle's units; the title gets its currency code where it has one.
struct MonthReport {
  std::string_view title;
  std::string_view labelTitle;
  std::vector<MonthLine> (*lines)(const VehicleData& vehicle, const RangeTotals& totals);
};

// Every page of the request's range, until one is stopped.
ReportText MonthlyReportText(const ReportRequest& request, const MonthReport& report);

}  // namespace vantrell
