#pragma once
#include <string_view>

#include "system/output_sink.h"

namespace vantrell {

// A report's text on an output stream, for reports on standard output: the
// printer's text with its lines ended by LF instead of CR LF, form feeds
// kept.
void WriteWithLineFeeds(OutputSink& out, std::string_view text);

}  // namespace vantrell
