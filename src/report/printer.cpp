#include "report/printer.h"

#include <algorithm>

#include "figures/compute_range_totals.h"
#include "screen/drawing.h"
#include "system/clock.h"
#include "system/cp437.h"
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
constexpr std::size_t kPrinterColumns = 80;
constexpr std::size_t kPageTextColumn = 69;
// How many of a report's checks for Esc share one showing of the screen.
constexpr int kChecksPerShownScreen = 64;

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

// How long one step of delivering a report may wait for the destination
// before the keyboard is read again.
constexpr int kDeliveryStepMs = 20;
// The longest third line the box takes without losing its middle.
constexpr std::size_t kDetailLength = 71;

void ShowPrintError(Console& console, std::string_view detail) {
  MessageBox(console, "An error has occurred while attempting to print.",
             "Current report will be aborted; check printer and try again.", PrinterErrorDetail(detail),
             MessageMode::Acknowledge, console.scheme.attrMessage);
}

void Send(PrintJob& job, std::string_view bytes) { job.output.append(bytes); }

// Hands the whole report over and sees it delivered. Attended, the
// keyboard is read between the steps and Esc stops the delivery; true
// when the destination took the report or Esc stopped it.
bool Deliver(PrintJob& job) {
  PrinterStream& stream = *job.stream;
  stream.Start(std::move(job.output));
  job.output.clear();
  for (;;) {
    const PrinterStream::State state = stream.Continue(kDeliveryStepMs);
    if (state == PrinterStream::State::Delivered) return true;
    if (state == PrinterStream::State::Failed) return false;
    if (job.unattended) continue;
    if (const std::optional<Key> key = PollKey(job.app.console); key && key->ch == kEscCharacter) {
      stream.Stop({});
      return true;
    }
  }
}

}  // namespace

PrintJob::~PrintJob() {
  // Left early: nothing more goes out, and no spooler is left running.
  if (stream) stream->Stop(output);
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
  ScanCode key = ScanCode::None;
  SelectMonthRange(console, kRangeTop, kRangeLeft, "Specify a range for the " + std::string(name) + ":",
                   vehicle.summaryFirstMonth, vehicle.summaryLastMonth, key, vehicle.currentMonth);
  FillRect(console.screen, kRangeTop, kRangeLeft, kRangeBottom - kRangeTop + 1, kRangeRight - kRangeLeft + 1,
           console.scheme.attrDesktop, kDesktopChar);
  return key == ScanCode::Enter;
}

bool AskPrinterReady(Console& console, std::string_view name) {
  const std::uint8_t attr = console.scheme.attrMessage;
  MessageBox(console, "Ready printer and press <P> to print " + std::string(name), {}, MessageMode::EscPrompt,
             attr);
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
  FillRect(console.screen, kBottomRow, 1, 1, Screen::kColumns, console.scheme.attrDesktop, kDesktopChar);
  if (!AskPrinterReady(console, name)) {
    PutBackBottomRow(job);
    return false;
  }
  job.printingBoxOpen = true;
  PrinterOpening opening = app.world.printer.Open(app.printerFile, Cp437ToUtf8(name), app.spoolerAnswerTime);
  if (!opening.stream) {
    EndReport(job, false);
    MessageBox(console, "An error occurred while trying to access your printer.",
               "Make sure it is turned on, and then re-try printing.", PrinterErrorDetail(opening.errorText),
               MessageMode::Acknowledge, console.scheme.attrMessage);
    return false;
  }
  job.stream = std::move(opening.stream);
  if (!fromSummary) {
    ComputeRangeTotals(app.vehicle, app.vehicle.summaryFirstMonth, app.vehicle.summaryLastMonth,
                       app.rangeTotals);
  }
  return true;
}

bool ReportAborted(PrintJob& job) {
  // Nothing has gone to the destination yet, so nothing can have failed;
  // only a key can stop the report here.
  if (job.unattended) return false;
  // A report draws nothing between its checks, and there are thousands of
  // them: the first shows the printing box, and later ones show the screen
  // again only now and then, for a terminal that held that frame back
  // because a key was waiting.
  const bool show = job.abortChecks++ % kChecksPerShownScreen == 0;
  Console& console = job.app.console;
  if (const std::optional<Key> key = show ? PollKey(console) : PollKeyWithoutShowing(console);
      key && key->ch == kEscCharacter) {
    // A printer file keeps every line produced before the Esc; a spooler is
    // never started.
    if (job.stream) job.stream->Stop(job.output);
    job.stream.reset();
    job.output.clear();
    ClosePrintingBox(job);
    PutBackBottomRow(job);
    return true;
  }
  return false;
}

void EndReport(PrintJob& job, bool formFeed) {
  if (formFeed) PrintFormFeed(job);
  const bool delivered = !job.stream || Deliver(job);
  std::string detail;
  if (!delivered) detail = job.stream->ErrorText();
  job.stream.reset();
  job.output.clear();
  if (job.unattended) {
    if (!delivered) job.failed = true;
    return;
  }
  ClosePrintingBox(job);
  PutBackBottomRow(job);
  if (!delivered) ShowPrintError(job.app.console, detail);
}

std::string PrinterErrorDetail(std::string_view systemText) {
  std::string detail;
  std::size_t pos = 0;
  while (pos < systemText.size() && detail.size() < kDetailLength) {
    const std::optional<char32_t> ch = DecodeUtf8(systemText, pos);
    if (ch && (*ch == '\r' || *ch == '\n')) break;
    // Control characters, broken bytes and letters the code page lacks must
    // not reach the screen as they are.
    const std::optional<std::uint8_t> byte = !ch || *ch < 0x20 ? std::nullopt : UnicodeToCp437(*ch);
    detail.push_back(static_cast<char>(byte.value_or('?')));
  }
  return detail;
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
  const CalendarDate today = job.app.world.clock.Today();
  const std::string date = InField(std::to_string(today.day), 2) + "-" +
                           std::string(ShortMonthName(today.month - 1)) + "-" +
                           InField(std::to_string(today.year % 100), 2);
  const std::string pageText =
      "P. " + InField(std::to_string(page), 2) + " of " + InField(std::to_string(pages), 2);
  // The page text starts in column 69; numbers of three digits would carry
  // it past the printer's 80 columns, so it then moves left just enough to
  // end in column 80.
  const std::size_t start = std::min<std::size_t>(kPageTextColumn, kPrinterColumns + 1 - pageText.size());
  PrintLine(job, date + std::string(start - 1 - date.size(), ' ') + pageText);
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
