#include "cli/line_feed_stream.h"

namespace vantrell {

void LineFeedStream::Start(std::string bytes) {
  // Report text never holds a CR of its own (the code page's control bytes
  // go out as their glyphs), so every CR is half of a line end.
  std::size_t start = 0;
  while (true) {
    const std::size_t cr = bytes.find('\r', start);
    if (cr == std::string::npos) break;
    out_.Write(std::string_view(bytes).substr(start, cr - start));
    start = cr + 1;
  }
  out_.Write(std::string_view(bytes).substr(start));
}

PrinterStream::State LineFeedStream::Continue(int /*waitMs*/) {
  return out_.Flush() ? State::Delivered : State::Failed;
}

// Nobody presses Esc on standard output: a report stopped early was cut
// off by an error, and what it produced is not a report.
void LineFeedStream::Stop(std::string_view /*produced*/) {}

}  // namespace vantrell
