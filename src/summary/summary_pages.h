#pragma once
#include <cstdint>

#include "context/app.h"
#include "terminal/key.h"

namespace vantrell {

// The keys that end a summary page and go back to the summary viewer, which
// acts on them: PgUp/PgDn step to the next/previous page, F4 asks for a new
// range, Esc/F6/F10 leave the viewer.
inline constexpr KeySet kSummaryExitKeys{ScanCode::Esc, ScanCode::F4,   ScanCode::F6,
                                         ScanCode::F10, ScanCode::PgUp, ScanCode::PgDn};

// The five summary pages (fuel_summary_page.h, expense_summary_page.h,
// depreciation_page.h, business_use_page.h, chart_page.h; page 1 mileage
// and fuel economy, 2 expenses by category, 3 depreciation schedule, 4
// business use by tax year, 5 charts) each take the report that F5 prints.
// Each one:
//  - decodes its screen in console.colourMode, puts app.statusRow (the
//    summary header line the viewer wrote) over its row 1 with
//    CopyStatusRow and draws it at (1, 1);
//  - writes its figures from app.rangeTotals (the viewer has computed them
//    over the summary range), or, for the depreciation page, from the
//    purchase price and date, or, for the business use page, from the
//    whole years the summary range touches;
//  - sets app.lastTopic to the topic of its editor (pages 1, 2 and 3 their
//    own numbers, page 4 the fuel and mileage grid, page 5 the grid of its
//    measure), so that F6 opens it;
//  - reads keys itself: F1 shows its help, F5 prints its summary report
//    without a range prompt and leaves the page as it was, the page's own
//    scrolling keys act, other keys are ignored;
//  - returns the first key of kSummaryExitKeys, without acting on it.
// The cursor is already parked at (25, 80) when a page starts.

}  // namespace vantrell
