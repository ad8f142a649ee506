#include "printing/print_job.h"

#include "figures/compute_range_totals.h"
#include "screen/drawing.h"
#include "system/cp437.h"
#include "system/outside_text.h"
#include "ui/keyboard.h"
#include "ui/message_box.h"
#include "ui/month_range_dialog.h"
#include "ui/row_notice.h"

namespace vantrell {

namespace {

constexpr int kBottomRow = 25;
constexpr std::uint8_t kEscCharacter = 27;
constexpr int kRangeTop = 7;
constexpr int kRangeLeft = 12;
constexpr int kRangeBottom = 17;
constexpr int kRangeRight = 68;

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

// The printer file's name as the screen can show it (code page 437).
std::string PrinterFileName(const App& app) { return Utf8ToCp437WithStandIns(*app.printerFile); }

// The error box's third line: the destination's words, after the printer
// file's name when reports go to a file, so that the box says which file.
std::string ErrorDetailLine(const App& app, std::string_view systemText) {
  const std::string words = PrinterErrorDetail(systemText);
  if (!app.printerFile) return words;
  return PrinterFileName(app) + ": " + words;
}

// What a user without a working printer can do instead, after each printer
// error box; piping into the spooler is named only where there is one.
void ShowOtherWaysToPrint(App& app) {
  Console& console = app.console;
  MessageBox(console, "To print another way, start the program with --printer FILE, or run",
             app.world.printer.SpoolerInstalled() ? "vantrell report KIND FILE > report.txt   (or | lp)"
                                                  : "vantrell report KIND FILE > report.txt",
             MessageMode::Notice, console.scheme.attrMessage);
}

void ShowPrintError(App& app, std::string_view detail) {
  Console& console = app.console;
  MessageBox(console, "An error has occurred while attempting to print.",
             "Current report will be aborted; check printer and try again.", ErrorDetailLine(app, detail),
             MessageMode::Acknowledge, console.scheme.attrMessage);
  ShowOtherWaysToPrint(app);
}

// The status row after a report went out, until the next key: the file it
// was appended to, or the spooler's request id.
void ShowWhereTheReportWent(PrintJob& job, const std::string& requestId) {
  App& app = job.app;
  constexpr std::size_t kLongestName = 50;
  std::string text;
  if (app.printerFile) {
    std::string name = PrinterFileName(app);
    // The end of a long path names the file; its head is left out.
    if (name.size() > kLongestName) name = "..." + name.substr(name.size() - kLongestName + 3);
    text = "The report was appended to " + name;
  } else if (!requestId.empty()) {
    text =
        "The report went to the print spooler as request " + Utf8ToCp437WithStandIns(requestId).substr(0, 24);
  } else {
    text = "The report went to the print spooler.";
  }
  ShowRowNotice(app.console, 1, text);
}

// Hands the whole report over and sees it delivered, reading the keyboard
// between the steps; Esc stops the delivery (and sets stopped). True when
// the destination took the report or Esc stopped it.
bool Deliver(PrintJob& job, std::string text, bool& stopped) {
  PrinterStream& stream = *job.stream;
  stream.Start(std::move(text));
  for (;;) {
    const PrinterStream::State state = stream.Continue(kDeliveryStepMs);
    if (state == PrinterStream::State::Delivered) return true;
    if (state == PrinterStream::State::Failed) return false;
    if (const std::optional<Key> key = PollKey(job.app.console); key && key->ch == kEscCharacter) {
      stream.Stop({});
      stopped = true;
      return true;
    }
  }
}

void ShowNoPurchasePrice(Console& console, std::string_view title) {
  MessageBox(console, "You must first enter a purchase price on the \"Original Values\"",
             "edit screen, before you can print a " + std::string(title) + ".     ", MessageMode::Acknowledge,
             console.scheme.attrMessage);
}

}  // namespace

PrintJob::~PrintJob() {
  // Left early: nothing more goes out, and no spooler is left running.
  if (stream) stream->Stop({});
  if (printingBoxOpen) {
    MessageBox(app.console, {}, {}, MessageMode::Close, app.console.scheme.attrMessage);
  }
  if (bottomRowSaved) DrawImage(app.console.screen, kBottomRow, 1, savedBottomRow);
}

void PrintReport(App& app, const ReportKind& kind, bool fromSummary) {
  const bool coversRange = kind.usage == ReportUsage::MonthRange;
  // The boxes and the spooler name a report in the vehicle's units, as its
  // heading does ("Cost per Km Chart").
  const std::string name = ReportTitle(kind, app.vehicle.units);
  if (kind.usage == ReportUsage::Purchase && !HasPurchasePrice(app.vehicle)) {
    ShowNoPurchasePrice(app.console, name);
    return;
  }
  // A report of the purchase hangs on nothing else, so there is no range to
  // ask for and no totals to compute, wherever it is started from.
  PrintJob job(app);
  if (!BeginReport(job, name, fromSummary || !coversRange)) return;
  const ReportRange range =
      coversRange ? ReportRange{app.vehicle.summaryFirstMonth, app.vehicle.summaryLastMonth} : ReportRange{};
  FinishReport(job,
               kind.text({app.vehicle, range, app.world.clock.Today(), [&job] { return EscPressed(job); }}));
}

void FinishReport(PrintJob& job, ReportText text) {
  if (text.stopped) {
    StopReport(job, text.bytes);
  } else {
    EndReport(job, std::move(text.bytes));
  }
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
           console.scheme.attrDesktop, kDesktopShade);
  if (key != ScanCode::Enter) return false;
  vehicle.summaryRangeChosen = true;
  return true;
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
  FillRect(console.screen, kBottomRow, 1, 1, Screen::kColumns, console.scheme.attrDesktop, kDesktopShade);
  if (!AskPrinterReady(console, name)) {
    PutBackBottomRow(job);
    return false;
  }
  job.printingBoxOpen = true;
  PrinterOpening opening = app.world.printer.Open(app.printerFile, Cp437ToUtf8(name), app.spoolerAnswerTime);
  if (!opening.stream) {
    ClosePrintingBox(job);
    PutBackBottomRow(job);
    MessageBox(console, "An error occurred while trying to access your printer.",
               "Make sure it is turned on, and then re-try printing.",
               ErrorDetailLine(app, opening.errorText), MessageMode::Acknowledge, console.scheme.attrMessage);
    ShowOtherWaysToPrint(app);
    return false;
  }
  job.stream = std::move(opening.stream);
  if (!fromSummary) {
    ComputeRangeTotals(app.vehicle, app.vehicle.summaryFirstMonth, app.vehicle.summaryLastMonth,
                       app.rangeTotals);
  }
  return true;
}

bool EscPressed(PrintJob& job) {
  // The report draws nothing between its checks; the first look shows the
  // printing box, and later ones show the screen again for a terminal that
  // held that frame back because a key was waiting.
  const auto now = std::chrono::steady_clock::now();
  if (job.lastKeyLook && now - *job.lastKeyLook < job.app.keyLookInterval) return false;
  job.lastKeyLook = now;
  const std::optional<Key> key = PollKey(job.app.console);
  return key && key->ch == kEscCharacter;
}

void StopReport(PrintJob& job, std::string_view produced) {
  if (job.stream) job.stream->Stop(produced);
  job.stream.reset();
  ClosePrintingBox(job);
  PutBackBottomRow(job);
}

void EndReport(PrintJob& job, std::string text) {
  bool stopped = false;
  const bool delivered = !job.stream || Deliver(job, std::move(text), stopped);
  std::string detail;
  std::string requestId;
  if (!delivered) detail = job.stream->ErrorText();
  if (delivered && job.stream) requestId = job.stream->RequestId();
  const bool wentOut = delivered && !stopped && job.stream;
  job.stream.reset();
  ClosePrintingBox(job);
  PutBackBottomRow(job);
  if (!delivered) ShowPrintError(job.app, detail);
  if (wentOut) ShowWhereTheReportWent(job, requestId);
}

std::string PrinterErrorDetail(std::string_view systemText) {
  const std::string_view firstLine = systemText.substr(0, systemText.find_first_of("\r\n"));
  // Shown by the rule of every message that quotes outside text; a letter
  // the code page lacks is a stand-in.
  return Utf8ToCp437WithStandIns(OutsideText(firstLine));
}

}  // namespace vantrell
