#pragma once
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "context/app.h"
#include "report/report_kinds.h"
#include "screen/screen_image.h"
#include "system/printer_stream.h"

namespace vantrell {

// Prints a report of that kind from the screens: unless fromSummary, the
// range prompt (starting from the data range, kept in the vehicle's summary
// range afterwards, with app.rangeTotals computed over it); the ready
// prompt; the "Printing" box while the text is made and delivered, Esc
// stopping it; the printer error boxes. From a summary page (fromSummary)
// it prints the summary range as the page shows it. A kind made from the
// purchase asks for no range, and without a purchase price it says so and
// prints nothing. The screen it used is put back.
void PrintReport(App& app, const ReportKind& kind, bool fromSummary);

// One report on its way to the printer, from BeginReport to EndReport or to
// StopReport. A job left while still open (an early return, an exception)
// closes its stream quietly and puts back the bottom line.
struct PrintJob {
  explicit PrintJob(App& a) : app(a) {}
  ~PrintJob();
  PrintJob(const PrintJob&) = delete;
  PrintJob& operator=(const PrintJob&) = delete;

  App& app;
  std::unique_ptr<PrinterStream> stream;
  ScreenImage savedBottomRow;  // row 25 as it was when the report started
  bool bottomRowSaved = false;
  bool printingBoxOpen = false;
  // When EscPressed last looked at the keyboard; empty before its first look.
  std::optional<std::chrono::steady_clock::time_point> lastKeyLook;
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

// Was Esc pressed? What a report's text asks at its fixed points while it
// is made for the printer. It looks at the keyboard, showing the screen
// first, at its first call and then once app.keyLookInterval has passed
// since its last look; between looks it says no at once, so that a report's
// thousands of checks cost no more than a look now and then. A key other
// than Esc that it finds is dropped.
bool EscPressed(PrintJob& job);

// Ends a report that Esc stopped: a printer file keeps what was produced
// before the Esc, a spooler is never started; the box is closed and row 25
// put back.
void StopReport(PrintJob& job, std::string_view produced);

// Finishes the report: the whole text handed to the destination and
// delivered while the keyboard is read (Esc stops it: a spooler is then
// ended before it has the whole job), then the box closed and row 25 put
// back. A destination that fails (a write error, a spooler's error exit, a
// spooler that does not answer) gets the printer error box.
void EndReport(PrintJob& job, std::string text);

// Ends a report with its text as made: stopped by Esc (StopReport) or
// whole (EndReport).
void FinishReport(PrintJob& job, ReportText text);

// The third line of both printer error boxes: the destination's own words
// on what went wrong (UTF-8, as the system gives them): its first line, as
// outside text is shown (system/outside_text.h), in code page 437.
std::string PrinterErrorDetail(std::string_view systemText);

}  // namespace vantrell
