#pragma once
#include <string>
#include <string_view>

#include "system/output_sink.h"
#include "system/printer_stream.h"

namespace vantrell {

// A printer destination on an output stream, for reports on standard
// output: the printer's text with its lines ended by LF instead of CR LF,
// form feeds kept.
class LineFeedStream final : public PrinterStream {
 public:
  explicit LineFeedStream(OutputSink& out) : out_(out) {}
  void Start(std::string bytes) override;
  State Continue(int waitMs) override;
  void Stop(std::string_view produced) override;
  std::string ErrorText() const override { return {}; }

 private:
  OutputSink& out_;
};

}  // namespace vantrell
