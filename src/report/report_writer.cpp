#include "report/report_writer.h"

#include <algorithm>

#include "report/print_fields.h"
#include "system/cp437.h"
#include "vehicle/formatting.h"

namespace vantrell {

namespace {

constexpr int kRuleLength = 79;
constexpr std::size_t kPrinterColumns = 80;
constexpr std::size_t kPageTextColumn = 69;

// The line under a page heading's title that names the vehicle: its
// description centred, or without one its file name.
std::string VehicleSubject(const VehicleData& vehicle) {
  if (!vehicle.description.empty()) return Centred(vehicle.description);
  return InField("File: " + PadRight(vehicle.fileName, 8), 47);
}

}  // namespace

ReportWriter::ReportWriter(const ReportRequest& r)
    : request(&r), today(r.today), stopRequested(r.stopRequested), subject(VehicleSubject(r.vehicle)) {}

ReportWriter::ReportWriter(CalendarDate date, std::function<bool()> stop, std::string subjectLine)
    : today(date), stopRequested(std::move(stop)), subject(std::move(subjectLine)) {}

bool ReportAborted(ReportWriter& out) {
  if (!out.stopped && out.stopRequested) out.stopped = out.stopRequested();
  return out.stopped;
}

void PrintLine(ReportWriter& out, std::string_view text) {
  out.bytes += Cp437ToUtf8(text);
  out.bytes += "\r\n";
}

void PrintEmptyLine(ReportWriter& out) { out.bytes += "\r\n"; }

void PrintFormFeed(ReportWriter& out) { out.bytes += '\f'; }

void PrintPageHeading(ReportWriter& out, int page, int pages, std::string_view title, MonthIndex first,
                      MonthIndex last) {
  PrintEmptyLine(out);
  PrintEmptyLine(out);
  const CalendarDate& today = out.today;
  const std::string date = InField(std::to_string(today.day), 2) + "-" +
                           std::string(ShortMonthName(today.month - 1)) + "-" +
                           InField(std::to_string(today.year % 100), 2);
  const std::string pageText =
      "P. " + InField(std::to_string(page), 2) + " of " + InField(std::to_string(pages), 2);
  // The page text starts in column 69; numbers of three digits would carry
  // it past the printer's 80 columns, so it then moves left just enough to
  // end in column 80.
  const std::size_t start = std::min<std::size_t>(kPageTextColumn, kPrinterColumns + 1 - pageText.size());
  PrintLine(out, date + std::string(start - 1 - date.size(), ' ') + pageText);
  for (int i = 0; i < 4; ++i) PrintEmptyLine(out);
  PrintLine(out, Centred(title));
  PrintEmptyLine(out);
  PrintLine(out, out.subject);
  if (first >= 0 && last >= 0) {
    const std::string range = LongMonthText(first) + " to " + LongMonthText(last);
    PrintLine(out, Centred(range.substr(0, 40)));
  }
  PrintEmptyLine(out);
  PrintEmptyLine(out);
}

void PrintRule(ReportWriter& out, char ch) { PrintLine(out, std::string(kRuleLength, ch)); }

}  // namespace vantrell
