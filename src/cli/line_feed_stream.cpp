#include "cli/line_feed_stream.h"

namespace vantrell {

void LineFeedStream::Write(std::string_view bytes) {
  // Report text never holds a CR of its own (the code page's control bytes
  // go out as their glyphs), so every CR is half of a line end.
  std::size_t start = 0;
  while (true) {
    const std::size_t cr = bytes.find('\r', start);
    if (cr == std::string_view::npos) break;
    out_.write(bytes.data() + start, static_cast<std::streamsize>(cr - start));
    start = cr + 1;
  }
  out_.write(bytes.data() + start, static_cast<std::streamsize>(bytes.size() - start));
}

bool LineFeedStream::Close() {
  out_.flush();
  return static_cast<bool>(out_);
}

}  // namespace vantrell
