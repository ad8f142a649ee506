#pragma once
#include <cstdint>

#include "context/app.h"
#include "summary/summary_page_keys.h"

namespace vantrell {

// The mileage and fuel economy page, as summary_pages.h describes every page.
// F5 runs print, the printed summary over the range shown; the program binds
// it where the viewer is started (app/show_summaries.cpp), because the
// reports are built on the summaries and not the other way round. An empty
// print leaves F5 without effect.
ScanCode ShowFuelSummaryPage(App& app, const SummaryPrint& print);

}  // namespace vantrell
