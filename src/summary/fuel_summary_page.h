#pragma once
#include <cstdint>

#include "app/app.h"
#include "summary/summary_page_keys.h"

namespace vantrell {

// The mileage and fuel economy page with F5 bound to print: what
// ShowFuelSummaryPage (summary_pages.h) runs with the printed summary.
std::uint8_t ShowFuelSummaryPage(App& app, const SummaryPrint& print);

}  // namespace vantrell
