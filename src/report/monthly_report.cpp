/*
 * Lays out a month-by-month report as text, four months side by side. MonthlyReportText computes
 * the range's totals, has the report build its table of lines from them, and prints that same
 * table once per page with a different first month. Each page is a heading, the month header and
 * then the lines in table order, all appended to one ReportWriter, which also carries the request
 * the rows read their vehicle from. A stop check in the table can end the page and, with it, the
 * report.
 */
#include "report/monthly_report.h"

#include <string>

#include "report/print_fields.h"

#include "figures/compute_range_totals.h"
#include "vehicle/formatting.h"
#include "vehicle/unit_names.h"

namespace vantrell {

namespace {

// Counts the two leading blanks of a cell, so 18 characters are left for the number.
constexpr std::size_t kCellLimit = 20;

// month indexes the vehicle's tables directly, so PrintMonthRow skips months past the range before
// calling this.
std::int32_t MonthValue(const VehicleData& vehicle, const MonthRowSpec& row, int month) {
  const auto index = static_cast<std::size_t>(month);
  if (row.source == ValueSource::Record) return vehicle.months.at(index).Value(row.position);
  return TotalsValue(vehicle.totals.at(index), row.position);
}

}  // namespace

void PrintMonthHeader(ReportWriter& out, std::string_view title, MonthIndex firstMonth, MonthIndex last) {
  PrintRule(out, '=');
  std::string line = PadRight(title, 17);
  for (int m = firstMonth; m < firstMonth + kMonthsPerPage; ++m) {
    if (m <= last) {
      line += "   ";
      line += ShortMonthText(m);
    } else {
      line.append(12, ' ');
    }
  }
  if (IsLastMonthPage(firstMonth, last)) line += "     TOTALS";
  PrintLine(out, line);
  PrintRule(out, '=');
}

// Needs a writer made from a ReportRequest, as units and values are read through out.request,
// which is null in a writer made from a subject line.
void PrintMonthRow(ReportWriter& out, const MonthRowSpec& row, MonthIndex firstMonth, MonthIndex last) {
  const VehicleUnits& units = out.request->vehicle.units;
  std::string line(1, ' ');
  line += PadRight(row.label, 16);
  for (int m = firstMonth; m < firstMonth + kMonthsPerPage; ++m) {
    // The blanks hold the column's place so that the total still lines up: a mask of 10 characters
    // gives 12, the width the header leaves for an absent month.
    if (m > last) {
      line += std::string(2 + row.mask.size(), ' ');
      continue;
    }
    std::string cell(2, ' ');
    cell += FormatNumber(MonthValue(out.request->vehicle, row, m), row.divisor, row.mask);
    if (cell.size() > kCellLimit) cell.resize(kCellLimit);
    line += row.dollar ? WithCurrencySign(cell, units) : cell;
  }
  if (row.showTotal) {
    std::string total(1, ' ');
    total += FormatNumber(row.total, row.divisor, row.mask);
    line += "  ";
    line += row.dollar ? WithCurrencySign(total, units) : total;
  }
  PrintLine(out, line);
}

namespace {

std::int64_t RowTotalValue(const RangeTotals& totals, const MonthLine& line) {
  const auto at = static_cast<std::size_t>(line.position);
  switch (line.total) {
    case RowTotal::FieldSum: return totals.fieldSum[at];
    case RowTotal::TotalSum: return totals.totalSum[at];
    case RowTotal::TotalAverage: return totals.totalAverage[at];
    case RowTotal::None: break;
  }
  return NO_VALUE;
}

// One page starting at firstMonth; false when the report was stopped.
bool PrintMonthPage(ReportWriter& out, const MonthReport& report, const std::vector<MonthLine>& lines,
                    const RangeTotals& totals, int page, int pages, MonthIndex firstMonth) {
  const MonthIndex first = out.request->range.first;
  const MonthIndex last = out.request->range.last;
  const bool withTotals = IsLastMonthPage(firstMonth, last);

  // A currency code stands in the title, as its amounts carry no sign.
  PrintPageHeading(out, page, pages, WithCurrency(report.title, out.request->vehicle.units), first, last);
  PrintMonthHeader(out, report.labelTitle, firstMonth, last);
  PrintEmptyLine(out);
  for (const MonthLine& line : lines) {
    switch (line.kind) {
      case MonthLineKind::Row: {
        const bool hasTotal = line.total != RowTotal::None;
        PrintMonthRow(
            out,
            {line.label, line.source, line.position, line.divisor, line.mask,
             hasTotal ? RowTotalValue(totals, line) : NO_VALUE, hasTotal && withTotals, line.dollar},
            firstMonth, last);
        break;
      }
      case MonthLineKind::Empty: PrintEmptyLine(out); break;
      case MonthLineKind::Rule: PrintRule(out, '='); break;
      // The page break comes from the table alone; without such a line the next page's heading
      // would follow on the same sheet.
      case MonthLineKind::FormFeed: PrintFormFeed(out); break;
      case MonthLineKind::StopCheck:
        if (ReportAborted(out)) return false;
        break;
    }
  }
  return true;
}

}  // namespace

ReportText MonthlyReportText(const ReportRequest& request, const MonthReport& report) {
  ReportWriter out(request);
  const MonthIndex first = request.range.first;
  const MonthIndex last = request.range.last;
  RangeTotals totals;
  // Must come before report.lines, which is handed these totals.
  ComputeRangeTotals(request.vehicle, first, last, totals);
  const std::vector<MonthLine> lines = report.lines(request.vehicle, totals);
  // For months 3 to 12 this is (12 - 3 + 4) / 4 = 3 pages, starting at 3, 7 and 11; the last has
  // two blank columns and the totals. A last month before the first gives no pages and an empty
  // text.
  const int pages = MonthPageCount(first, last);
  for (int page = 1; page <= pages; ++page) {
    const auto firstMonth = static_cast<MonthIndex>(first + (page - 1) * kMonthsPerPage);
    if (!PrintMonthPage(out, report, lines, totals, page, pages, firstMonth)) break;
    // Every page is about as long as the first. Room for all of them at
    // once spares a long report being copied, page by page of memory, each
    // time it outgrows its string.
    if (page == 1) out.bytes.reserve(out.bytes.size() * static_cast<std::size_t>(pages + 1));
  }
  // Text() can only be called on an rvalue, as it moves the bytes out; after a stop it returns the
  // lines printed so far with stopped set.
  return std::move(out).Text();
}

}  // namespace vantrell
