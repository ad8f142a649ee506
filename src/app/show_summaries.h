#pragma once
#include <cstdint>

#include "context/app.h"

namespace vantrell {

// The summary viewer over the program's four pages, F5 on each printing its
// summary over the range shown. Returns Esc, F6 or F10.
ScanCode ShowSummaries(App& app);

}  // namespace vantrell
