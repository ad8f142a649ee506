#pragma once
#include "cli/command_entry.h"

namespace vantrell {

// chart MEASURE FILE.VTL [--from YYYY-MM] [--to YYYY-MM] [--svg]: the
// printed chart of a measure on the output stream (lines ended by LF), or
// with --svg the chart as an SVG picture.
extern const CommandEntry kChartCommand;

}  // namespace vantrell
