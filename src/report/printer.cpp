#include "report/printer.h"

#include "platform/clock.h"
#include "platform/cp437.h"
#include "screen/drawing.h"
#include "summary/compute_range_totals.h"
#include "ui/keyboard.h"
#include "ui/message_box.h"
#include "ui/month_range_dialog.h"
#include "vehicle/formatting.h"

namespace vantrell {

namespace {

constexpr int kBottomRow = 25;
constexpr std::uint8_t kDesktopChar = 177;
constexpr std::uint8_t kEscCharacter = 27;
constexpr int kRangeTop = 7;
constexpr int kRangeLeft = 12;
constexpr int kRangeBottom = 17;
constexpr int kRangeRight = 68;
constexpr int kRuleLength = 79;

void PutBackBottomRow(PrintJob& job) {
  if (!job.bottomRowSaved) return;
  DrawImage(job.app.console.screen, kBottomRow, 1, job.savedBottomRow);
  job.bottomRowSaved = false;
}

void ClosePrintingBox(PrintJob& job) {
  if (!job.printingBoxOpen) return;
  Console& console = job.app.console;
  MessageBox(console, {}, {}, MessageMode::Close, console.scheme.attrMessage);
  job.printingBoxOpen = false;
}

// Closes the stream; true when the destination took everything.
bool CloseStream(PrintJob& job) {
  if (!job.stream) return true;
  const bool ok = job.stream->Close();
  job.stream.reset();
  return ok;
}

void ShowPrintError(Console& console) {
  MessageBox(console, "An error has occurred while attempting to print.",
             "Current report will be aborted; check printer and try again.", MessageMode::Acknowledge,
             console.scheme.attrMessage);
}

void Send(PrintJob& job, std::string_view bytes) {
  if (job.stream) job.stream->Write(bytes);
}

}  // namespace

PrintJob::~PrintJob() {
  if (stream) stream->Close();
  if (printingBoxOpen) {
    MessageBox(app.console, {}, {}, MessageMode::Close, app.console.scheme.attrMessage);
  }
  if (bottomRowSaved) DrawImage(app.console.screen, kBottomRow, 1, savedBottomRow);
}

bool AskReportRange(App& app, std::string_view name) {
  VehicleData& vehicle = app.vehicle;
  Console& console = app.console;
  vehicle.summaryFirstMonth = vehicle.firstDataMonth;
  vehicle.summaryLastMonth = vehicle.lastDataMonth;
  std::uint8_t key = 0;
  SelectMonthRange(console, kRangeTop, kRangeLeft,
                   "Specify a range for the " + std::string(name) + ":", vehicle.summaryFirstMonth,
                   vehicle.summaryLastMonth, key, vehicle.currentMonth);
  FillRect(console.screen, kRangeTop, kRangeLeft, kRangeBottom - kRangeTop + 1,
           kRangeRight - kRangeLeft + 1, console.scheme.attrDesktop, kDesktopChar);
  return key == scan::Enter;
}

bool AskPrinterReady(Console& console, std::string_view name) {
  const std::uint8_t attr = console.scheme.attrMessage;
  MessageBox(console, "Ready printer and press <P> to print " + std::string(name), {},
             MessageMode::EscPrompt, attr);
  Key key;
  do {
    key = GetKey(console);
  } while (key.ch != 'P' && key.ch != 'p' && key.ch != kEscCharacter);
  MessageBox(console, {}, {}, MessageMode::Close, attr);
  if (key.ch == kEscCharacter) return false;
  MessageBox(console, "Printing " + std::string(name), " ", MessageMode::EscPrompt, attr);
  return true;
}

bool BeginReport(PrintJob& job, std::string_view name, bool fromSummary) {
  App& app = job.app;
  Console& console = app.console;
  SaveRect(console.screen, kBottomRow, 1, 1, Screen::kColumns, job.savedBottomRow);
  job.bottomRowSaved = true;
  if (!fromSummary && !AskReportRange(app, name)) {
    PutBackBottomRow(job);
    return false;
  }
  FillRect(console.screen, kBottomRow, 1, 1, Screen::kColumns, console.scheme.attrDesktop,
           kDesktopChar);
  if (!AskPrinterReady(console, name)) {
    PutBackBottomRow(job);
    return false;
  }
  job.printingBoxOpen = true;
  job.stream = OpenPrinterStream(app.printerFile, Cp437ToUtf8(name));
  if (!job.stream) {
    EndReport(job, false);
    MessageBox(console, "An error occurred while trying to access your printer.",
               "Make sure it is turned on, and then re-try printing.", MessageMode::Acknowledge,
               console.scheme.attrMessage);
    return false;
  }
  if (!fromSummary) {
    ComputeRangeTotals(app.vehicle, app.vehicle.summaryFirstMonth, app.vehicle.summaryLastMonth,
                       app.rangeTotals);
  }
  return true;
}

bool ReportAborted(PrintJob& job) {
  if (job.unattended) {
    if (job.stream && job.stream->HasError()) {
      job.failed = true;
      CloseStream(job);
      return true;
    }
    return false;
  }
  Console& console = job.app.console;
  if (job.stream && job.stream->HasError()) {
    ClosePrintingBox(job);
    ShowPrintError(console);
    CloseStream(job);  // already reported
    PutBackBottomRow(job);
    return true;
  }
  if (const std::optional<Key> key = PollKey(console); key && key->ch == kEscCharacter) {
    EndReport(job, false);
    return true;
  }
  return false;
}

void EndReport(PrintJob& job, bool formFeed) {
  if (formFeed) PrintFormFeed(job);
  if (job.unattended) {
    if (!CloseStream(job)) job.failed = true;
    return;
  }
  ClosePrintingBox(job);
  PutBackBottomRow(job);
  // A spooler tells whether it took the job only when its input ends; a
  // refusal then must not pass for a printed report.
  if (!CloseStream(job)) ShowPrintError(job.app.console);
}

void PrintLine(PrintJob& job, std::string_view text) {
  std::string bytes = Cp437ToUtf8(text);
  bytes += "\r\n";
  Send(job, bytes);
}

void PrintEmptyLine(PrintJob& job) { Send(job, "\r\n"); }

void PrintFormFeed(PrintJob& job) { Send(job, "\f"); }

void PrintPageHeading(PrintJob& job, int page, int pages, std::string_view title, MonthIndex first,
                      MonthIndex last) {
  const VehicleData& vehicle = job.app.vehicle;
  PrintEmptyLine(job);
  PrintEmptyLine(job);
  const CalendarDate today = SystemDate();
  std::string dateLine = InField(std::to_string(today.day), 2) + "-" +
                         std::string(ShortMonthName(today.month - 1)) + "-" +
                         InField(std::to_string(today.year % 100), 2) + InField("P. ", 62) +
                         InField(std::to_string(page), 2) + " of " + InField(std::to_string(pages), 2);
  PrintLine(job, dateLine);
  for (int i = 0; i < 4; ++i) PrintEmptyLine(job);
  PrintLine(job, Centred(title));
  PrintEmptyLine(job);
  if (!vehicle.description.empty()) {
    PrintLine(job, Centred(vehicle.description));
  } else {
    PrintLine(job, InField("File: " + PadRight(vehicle.fileName, 8), 47));
  }
  if (first >= 0 && last >= 0) {
    const std::string range = LongMonthText(first) + " to " + LongMonthText(last);
    PrintLine(job, Centred(range.substr(0, 40)));
  }
  PrintEmptyLine(job);
  PrintEmptyLine(job);
}

void PrintRule(PrintJob& job, char ch) { PrintLine(job, std::string(kRuleLength, ch)); }

}  // namespace vantrell
