#include "report/month_columns.h"

#include <string>

#include "summary/compute_range_totals.h"
#include "vehicle/formatting.h"

namespace vantrell {

namespace {

constexpr std::size_t kCellLimit = 20;

std::int32_t MonthValue(const VehicleData& vehicle, const MonthRowSpec& row, int month) {
  const auto index = static_cast<std::size_t>(month);
  if (row.source == ValueSource::Record) return vehicle.months.at(index).Value(row.position);
  return TotalsValue(vehicle.totals.at(index), row.position);
}

}  // namespace

void PrintMonthHeader(PrintJob& job, std::string_view title, MonthIndex firstMonth, MonthIndex last) {
  PrintRule(job, '=');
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
      line += std::string(2 + row.mask.size(), ' ');
      continue;
    }
    std::string cell(2, ' ');
    cell += FormatNumber(MonthValue(job.app.vehicle, row, m), row.divisor, row.mask);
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

void RunMonthlyReport(App& app, std::string_view title, MonthPagePrinter printPage) {
  PrintJob job(app);
  if (!BeginReport(job, title, false)) return;
  if (WriteMonthPages(job, printPage)) EndReport(job, false);
}

bool WriteMonthPages(PrintJob& job, MonthPagePrinter printPage) {
  const MonthIndex first = job.app.vehicle.summaryFirstMonth;
  const MonthIndex last = job.app.vehicle.summaryLastMonth;
  const int pages = MonthPageCount(first, last);
  for (int page = 1; page <= pages; ++page) {
    const auto firstMonth = static_cast<MonthIndex>(first + (page - 1) * kMonthsPerPage);
    if (!printPage(job, page, pages, firstMonth)) return false;
  }
  return true;
}

}  // namespace vantrell
