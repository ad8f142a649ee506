#pragma once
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
  explicit ReportWriter(const ReportRequest& r) : request(r) {}

  // The text so far, and whether the request stopped it.
  ReportText Text() && { return ReportText{std::move(bytes), stopped}; }

  const ReportRequest& request;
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
