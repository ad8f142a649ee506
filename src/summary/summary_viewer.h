#pragma once
#include <array>
#include <cstdint>
#include <functional>

#include "context/app.h"

namespace vantrell {

inline constexpr int kSummaryPageCount = 5;

// One summary page as the viewer runs it: draws the page, handles its own
// keys, returns the key that ended it (see summary_pages.h).
using SummaryPage = std::function<ScanCode(App&)>;
// Pages 1 to 5, in that order.
using SummaryPages = std::array<SummaryPage, kSummaryPageCount>;

// The summary viewer over the given pages: starts on the page of lastTopic
// (1..3) or on the page shown last, computes app.rangeTotals over the summary
// range, writes the summary header line into row 1 as app.statusRow, then
// runs pages until Esc, F6 or F10, which it returns after drawing the
// current-file line again. PgUp and PgDn step through the pages (PgUp from the
// last to 1, PgDn from 1 to the last); F4 asks for a new summary range.
ScanCode ShowSummaries(App& app, const SummaryPages& pages);

// Row 1 for a summary: the description, "Summary of" and the range; kept as
// app.statusRow. Nothing is written for a range without months.
void DrawSummaryHeader(App& app);

}  // namespace vantrell
