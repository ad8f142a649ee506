#pragma once
#include "context/app.h"
#include "summary/summary_page_keys.h"
#include "terminal/key.h"

namespace vantrell {

// Summary page 5: the chart of app.chartMeasure over the summary range,
// its plot on the rows between the header and the key line (as many as the
// terminal has). Tab and Shift-Tab change the measure, Left and Right
// scroll the periods when they do not all fit; F6 opens the expense grid
// for cost and cost per mile and the fuel and mileage grid for mpg and
// miles (the page sets app.lastTopic to match). See summary_pages.h.
ScanCode ShowChartPage(App& app, const SummaryPrint& print);

}  // namespace vantrell
