#pragma once
#include <cstdint>

#include "context/app.h"
#include "summary/summary_page_keys.h"

namespace vantrell {

// The business use by tax year page, as summary_pages.h describes every
// page: one row per calendar year that the summary range touches, Form
// 4562's mileage lines, the business share and the two deduction methods,
// with the notes of the year under the bar below them. A vehicle not in
// miles and US dollars has the lines in its own distance and the share, and
// notes that say why there is no method and what unit the lines are in. Up and Down move the
// bar, scrolling when there are more years than rows; Home and End go to the
// first and the last year. It sets lastTopic to the fuel and mileage grid,
// where the class miles are entered, so that F6 opens it. F5 runs print.
ScanCode ShowBusinessUsePage(App& app, const SummaryPrint& print);

}  // namespace vantrell
