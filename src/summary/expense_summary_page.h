#pragma once
#include <cstdint>

#include "app/app.h"
#include "summary/summary_page_keys.h"

namespace vantrell {

// The expenses-by-category page with F5 bound to print: what
// ShowExpenseSummaryPage (summary_pages.h) runs with the printed summary.
std::uint8_t ShowExpenseSummaryPage(App& app, const SummaryPrint& print);

}  // namespace vantrell
