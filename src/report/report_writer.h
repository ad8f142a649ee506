#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "report/report_request.h"

namespace vantrell {

// A report's text as it is made, for the request it answers:
//
//   ReportWriter out(request);
//   PrintPageHeading(out, 1, 1, "Expense Report", first, last);
//   PrintLine(out, "...");
//   if (ReportAborted(out)) return out.Text();
//   PrintFormFeed(out);
//   return out.Text();
struct ReportWriter {
  // A report of one vehicle: its page headings name the vehicle.
  explicit ReportWriter(const ReportRequest& r);
  // A report of no single vehicle: subjectLine stands under the title of
  // every page heading (code page 437, laid out to the printer's width).
  ReportWriter(CalendarDate date, std::function<bool()> stop, std::string subjectLine);

  // The text so far, and whether the request stopped it.
  ReportText Text() && { return ReportText{std::move(bytes), stopped}; }

  const ReportRequest* request = nullptr;  // the vehicle's request; none for several vehicles
  CalendarDate today;                      // the date of the page headings
  std::function<bool()> stopRequested;     // empty: the report runs to its end
  std::string subject;                     // the line under each page heading's title
  std::string bytes;
  bool stopped = false;
};

// At the report's fixed points: true when the request says stop; the report
// then returns at once without printing more.
bool ReportAborted(ReportWriter& out);

// Line output. Texts are code page 437; they go out as UTF-8, each line
// followed by CR LF. A form feed goes out on its own.
void PrintLine(ReportWriter& out, std::string_view text);
void PrintEmptyLine(ReportWriter& out);
void PrintFormFeed(ReportWriter& out);

// The heading every page starts with: 12 lines, 13 when first and last are
// both months (the range line).
void PrintPageHeading(ReportWriter& out, int page, int pages, std::string_view title, MonthIndex first,
                      MonthIndex last);

// A line of 79 copies of ch.
void PrintRule(ReportWriter& out, char ch);

}  // namespace vantrell
