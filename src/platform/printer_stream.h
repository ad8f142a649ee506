#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vantrell {

// Where printed reports go: a stream of bytes already in the printer's
// encoding (UTF-8 text, CR LF line ends, form feeds). A failed write does
// not stop the caller; the stream keeps an error status to be polled.
class PrinterStream {
 public:
  virtual ~PrinterStream() = default;
  virtual void Write(std::string_view bytes) = 0;
  // True once any write has failed.
  virtual bool HasError() const = 0;
  // Ends the job. False when the destination reports a failure: a write or
  // flush that failed, or a spooler that exited with an error. Closing twice
  // gives true the second time.
  virtual bool Close() = 0;
};

// Opens the destination of one report: the file named on the command line
// (appended to, created when missing), or else a job on the system print
// spooler (`lp`, started without a shell, the text on its standard input,
// jobTitle as the job's title). nullptr when the destination cannot be
// opened, a missing spooler included.
std::unique_ptr<PrinterStream> OpenPrinterStream(const std::optional<std::string>& file,
                                                 std::string_view jobTitle);

}  // namespace vantrell
