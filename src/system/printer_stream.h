#pragma once
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vantrell {

// Where one printed report goes. The report is produced whole first and
// handed over at once (Start); delivering it then never blocks for long
// (Continue waits at most the time it is given), so that the keyboard can be
// read between the steps and Esc stops a printer that has stalled. Bytes are
// already in the printer's encoding (UTF-8 text, CR LF line ends, form
// feeds).
class PrinterStream {
 public:
  enum class State { Delivering, Delivered, Failed };

  virtual ~PrinterStream() = default;
  // Begins delivering the whole report.
  virtual void Start(std::string bytes) = 0;
  // Moves the delivery on, waiting at most waitMs for the destination.
  virtual State Continue(int waitMs) = 0;
  // Stops the report, delivered in part or not yet started. A file still
  // gets what was produced (produced, when the report was never started); a
  // spooler is ended before its input is closed, so that it queues nothing,
  // and waited for.
  virtual void Stop(std::string_view produced) = 0;
  // After a failure: the destination's own words on it (the spooler's first
  // line of error output, the system's text for a file's error), UTF-8, or
  // empty.
  virtual std::string ErrorText() const = 0;
  // After a delivery: the spooler's request id when it told one ("lp" says
  // "request id is Office-12 (1 file(s))", which gives "Office-12"), else
  // empty. A file has none; the caller knows its name.
  virtual std::string RequestId() const = 0;
};

// The outcome of opening a destination: the stream, or nullptr and the
// destination's own words on why not.
struct PrinterOpening {
  std::unique_ptr<PrinterStream> stream;
  std::string errorText;
};

// What the system says when no spooler is installed, and when one has not
// finished answerTime after its input ended.
inline constexpr std::string_view kNoSpoolerText = "No print spooler (lp) is installed.";
inline constexpr std::string_view kSpoolerSilentText = "The print spooler did not answer.";

// Opens the destination of one report: the file named on the command line
// (appended to, created when missing; opened without waiting, so that a FIFO
// nobody reads is refused at once), or else the system print spooler (`lp`,
// found on PATH now, started only when the report is handed over: without
// a shell, the text on its standard input, jobTitle as the job's title, its
// error output read while it runs). A spooler that has not ended answerTime
// after its input ended is stopped and counts as failed.
class PrinterDestination {
 public:
  virtual ~PrinterDestination() = default;
  virtual PrinterOpening Open(const std::optional<std::string>& file, std::string_view jobTitle,
                              std::chrono::milliseconds answerTime) = 0;
  // Whether the print spooler is installed (found on PATH), so that advice
  // to pipe a report into it is given only where it can be taken.
  virtual bool SpoolerInstalled() const = 0;
};

// The real destinations: a file or the system's print spooler.
class SystemPrinterDestination final : public PrinterDestination {
 public:
  PrinterOpening Open(const std::optional<std::string>& file, std::string_view jobTitle,
                      std::chrono::milliseconds answerTime) override;
  bool SpoolerInstalled() const override;
};

// Why reports could not be appended to the printer file path, in the
// system's words, or nothing when they can: its directory must exist, and
// the file must be one that can be written (or, when missing, the directory
// must let it be made). Nothing is created or changed by the check.
std::optional<std::string> PrinterFileProblem(const std::string& path);

}  // namespace vantrell
