#pragma once
#include <optional>
#include <string_view>

#include "storage/tracker_export.h"

namespace vantrell {

// The format of an export from its first lines, as each app writes them;
// nullopt when they match none.
std::optional<TrackerFormat> DetectTrackerFormat(std::string_view text);

}  // namespace vantrell
