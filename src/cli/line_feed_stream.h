#pragma once
#include <ostream>
#include <string_view>

#include "platform/printer_stream.h"

namespace vantrell {

// A printer destination on an output stream, for reports on standard
// output: the printer's text with its lines ended by LF instead of CR LF,
// form feeds kept.
class LineFeedStream final : public PrinterStream {
 public:
  explicit LineFeedStream(std::ostream& out) : out_(out) {}
  void Write(std::string_view bytes) override;
  bool HasError() const override { return !out_; }
  bool Close() override;

 private:
  std::ostream& out_;
};

}  // namespace vantrell
