#pragma once

#include "app/app.h"

namespace vantrell {

// The three one-page summaries. From a summary page (fromSummary true) they
// print app.rangeTotals over the summary range as they are, without asking
// for a range; from the print menu they ask for the range first and compute
// the totals over it. Each reports its own printer errors and puts back the
// screen it used.
void PrintFuelMileageSummary(App& app, bool fromSummary);
void PrintExpenseSummary(App& app, bool fromSummary);
// Needs no range; asks nothing but whether the printer is ready.
void PrintDepreciationSummary(App& app);

}  // namespace vantrell
