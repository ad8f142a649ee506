/*
 * Lays out monthly figures four months to a page, with a TOTALS column on the page that reaches
 * the range's last month. RunMonthlyReport opens the job, WriteMonthPages steps through the range,
 * and PrintMonthPage turns each line description of the report into output. A stop travels back as
 * false through the same calls, and EndReport is then not reached.
 */
#include "report/month_columns.h"

#include <string>

#include "figures/compute_range_totals.h"
#include "vehicle/formatting.h"

namespace vantrell {

namespace {

constexpr std::size_t kCellLimit = 20;

// The row's source decides which table position indexes; the same month number selects the entry
// in either.
std::int32_t MonthValue(const VehicleData& vehicle, const MonthRowSpec& row, int month) {
  const auto index = static_cast<std::size_t>(month);
  if (row.source == ValueSource::Record) return vehicle.months.at(index).Value(row.position);
  return TotalsValue(vehicle.totals.at(index), row.position);
}

}  // namespace

void PrintMonthHeader(PrintJob& job, std::string_view title, MonthIndex firstMonth, MonthIndex last) {
  PrintRule(job, '=');
  // The title's 17 places match a row's leading blank plus its 16-place label, so the headings
  // start where the figures do.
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
  PrintLine(job, line);
  PrintRule(job, '=');
}

void PrintMonthRow(PrintJob& job, const MonthRowSpec& row, MonthIndex firstMonth, MonthIndex last) {
  std::string line(1, ' ');
  line += PadRight(row.label, 16);
  for (int m = firstMonth; m < firstMonth + kMonthsPerPage; ++m) {
    if (m > last) {
      // A month past the range takes the width of a normal cell, two blanks and the mask, so that
      // the total stays in its column on a partly filled page.
      line += std::string(2 + row.mask.size(), ' ');
      continue;
    }
    std::string cell(2, ' ');
    cell += FormatNumber(MonthValue(job.app.vehicle, row, m), row.divisor, row.mask);
    // An overlong cell loses characters from its right end, and this happens before the dollar
    // sign is added.
    if (cell.size() > kCellLimit) cell.resize(kCellLimit);
    line += row.dollar ? AddDollarSign(cell) : cell;
  }
  if (row.showTotal) {
    std::string total(1, ' ');
    total += FormatNumber(row.total, row.divisor, row.mask);
    line += "  ";
    line += row.dollar ? AddDollarSign(total) : total;
  }
  PrintLine(job, line);
}

namespace {

// position indexes a different array for each kind: record fields for FieldSum, computed totals
// for TotalSum and TotalAverage. The kind must therefore agree with the row's source.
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
bool PrintMonthPage(PrintJob& job, const MonthReport& report, int page, int pages, MonthIndex firstMonth) {
  const VehicleData& vehicle = job.app.vehicle;
  const MonthIndex first = vehicle.summaryFirstMonth;
  const MonthIndex last = vehicle.summaryLastMonth;
  const bool withTotals = IsLastMonthPage(firstMonth, last);

  PrintPageHeading(job, page, pages, report.title, first, last);
  PrintMonthHeader(job, report.labelTitle, firstMonth, last);
  PrintEmptyLine(job);
  // The list is built anew for each page and lives until the loop ends, which keeps the label and
  // mask handed to PrintMonthRow valid.
  for (const MonthLine& line : report.lines(job.app)) {
    switch (line.kind) {
      case MonthLineKind::Row: {
        const bool hasTotal = line.total != RowTotal::None;
        PrintMonthRow(job,
                      {line.label, line.source, line.position, line.divisor, line.mask,
                       hasTotal ? RowTotalValue(job.app.rangeTotals, line) : NO_VALUE, hasTotal && withTotals,
                       line.dollar},
                      firstMonth, last);
        break;
      }
      case MonthLineKind::Empty: PrintEmptyLine(job); break;
      case MonthLineKind::Rule: PrintRule(job, '='); break;
      case MonthLineKind::FormFeed: PrintFormFeed(job); break;
      // A stop is noticed only at these entries, so their spacing in the list sets how much is
      // still printed after a request.
      case MonthLineKind::StopCheck:
        if (ReportAborted(job)) return false;
        break;
    }
  }
  return true;
}

}  // namespace

void RunMonthlyReport(App& app, const MonthReport& report) {
  PrintJob job(app);
  if (!BeginReport(job, report.title, false)) return;
  if (WriteMonthPages(job, report)) EndReport(job, false);
}

bool WriteMonthPages(PrintJob& job, const MonthReport& report) {
  const MonthIndex first = job.app.vehicle.summaryFirstMonth;
  const MonthIndex last = job.app.vehicle.summaryLastMonth;
  // The count rounds up: months 3 to 12 give (12 - 3 + 4) / 4 = 3 pages, starting at months 3, 7
  // and 11. The last page shows 11 and 12, then two blank columns and the totals.
  const int pages = MonthPageCount(first, last);
  for (int page = 1; page <= pages; ++page) {
    const auto firstMonth = static_cast<MonthIndex>(first + (page - 1) * kMonthsPerPage);
    if (!PrintMonthPage(job, report, page, pages, firstMonth)) return false;
    // Every page is about as long as the first. Room for all of them at
    // once spares a long report being copied, page by page of memory, each
    // time it outgrows its string.
    if (page == 1) job.output.reserve(job.output.size() * static_cast<std::size_t>(pages + 1));
  }
  return true;
}

}  // namespace vantrell
