#include "cli/line_feeds.h"

namespace vantrell {

void WriteWithLineFeeds(OutputSink& out, std::string_view text) {
  // Report text never holds a CR of its own (the code page's control bytes
  // go out as their glyphs), so every CR is half of a line end.
  std::size_t start = 0;
  while (true) {
    const std::size_t cr = text.find('\r', start);
    if (cr == std::string_view::npos) break;
    out.Write(text.substr(start, cr - start));
    start = cr + 1;
  }
  out.Write(text.substr(start));
}

}  // namespace vantrell
