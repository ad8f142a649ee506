/*
 * Passes text to a stdio stream by length, needing no terminating zero.
 */
#include "system/output_sink.h"

namespace vantrell {

void StreamSink::Write(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stream_); }

bool StreamSink::Flush() { return std::fflush(stream_) == 0 && std::ferror(stream_) == 0; }

}  // namespace vantrell
