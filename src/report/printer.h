#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "context/app.h"
#include "report/print_fields.h"
#include "screen/screen_image.h"
#include "system/printer_stream.h"

namespace vantrell {

// One report on its way to the printer, from BeginReport to EndReport or to
// the first ReportAborted that says stop. A report keeps one on its stack:
//
//   PrintJob job(app);
//   if (!BeginReport(job, "Expense Report", false)) return;
//   PrintPageHeading(job, 1, 1, "Expense Report", first, last);
//   PrintLine(job, "...");
//   if (ReportAborted(job)) return;
//   EndReport(job, true);
//
// A job left while still open (an early return, an exception) closes its
// stream quietly and puts back the bottom line.
//
// A job made with a stream of its own is unattended: nobody is at the
// screen, so it asks nothing, polls no keys and shows no box. It stops only
// when its stream fails, and says so in failed.
struct PrintJob {
  explicit PrintJob(App& a) : app(a) {}
  PrintJob(App& a, std::unique_ptr<PrinterStream> s) : app(a), stream(std::move(s)), unattended(true) {}
  ~PrintJob();
  PrintJob(const PrintJob&) = delete;
  PrintJob& operator=(const PrintJob&) = delete;

  App& app;
  std::unique_ptr<PrinterStream> stream;
  // The report as produced so far. It goes to the destination only when it
  // is whole (EndReport), so that a spooler never queues a report cut off by
  // Esc; a printer file still gets what was produced before the Esc.
  std::string output;
  ScreenImage savedBottomRow;  // row 25 as it was when the report started
  bool bottomRowSaved = false;
  bool printingBoxOpen = false;
  bool unattended = false;
  bool failed = false;  // an unattended job's stream lost text
  int abortChecks = 0;  // ReportAborted calls so far
};

// Starts a report named name: unless fromSummary, asks for the range (into
// the vehicle's summary range); asks to ready the printer; opens it (an
// error box when it cannot be opened); unless fromSummary, computes
// app.rangeTotals over the range. True when the report may print.
bool BeginReport(PrintJob& job, std::string_view name, bool fromSummary);

// The range prompt, starting from the data range. True after Enter; after
// Esc the summary range holds the data range.
bool AskReportRange(App& app, std::string_view name);

// "Ready printer and press <P> ..." until P, p or Esc; after P the
// "Printing ..." box stays open. True after P.
bool AskPrinterReady(Console& console, std::string_view name);

// To be called at the report's fixed points: true when the report must stop
// now (Esc pressed); the job is then ended and the report returns without
// printing more. Any other waiting key is read and dropped.
bool ReportAborted(PrintJob& job);

// Finishes the report: the form feed when asked, then the whole report
// handed to the destination and delivered while the keyboard is read (Esc
// stops it: a spooler is then ended before it has the whole job), then the
// box closed and row 25 put back. A destination that fails (a write error, a
// spooler's error exit, a spooler that does not answer) gets the printer
// error box.
void EndReport(PrintJob& job, bool formFeed);

// The third line of both printer error boxes: the destination's own words
// on what went wrong (UTF-8, as the system gives them) in code page 437,
// cut to the box.
std::string PrinterErrorDetail(std::string_view systemText);

// Line output. Texts are code page 437; they go out as UTF-8, each line
// followed by CR LF. A form feed goes out on its own.
void PrintLine(PrintJob& job, std::string_view text);
void PrintEmptyLine(PrintJob& job);
void PrintFormFeed(PrintJob& job);

// The heading every page starts with: 12 lines, 13 when first and last are
// both months (the range line).
void PrintPageHeading(PrintJob& job, int page, int pages, std::string_view title, MonthIndex first,
                      MonthIndex last);

// A line of 79 copies of ch.
void PrintRule(PrintJob& job, char ch);

}  // namespace vantrell
