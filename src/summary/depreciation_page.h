#pragma once
#include <cstdint>

#include "context/app.h"
#include "summary/summary_page_keys.h"

namespace vantrell {

// The depreciation schedule page (summary_pages.h says what every page does);
// F5 runs print.
ScanCode ShowDepreciationPage(App& app, const SummaryPrint& print);

}  // namespace vantrell
