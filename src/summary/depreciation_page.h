#pragma once
#include <cstdint>

#include "app/app.h"
#include "summary/summary_page_keys.h"

namespace vantrell {

// The depreciation schedule page with F5 bound to print: what
// ShowDepreciationPage (summary_pages.h) runs with the printed summary.
std::uint8_t ShowDepreciationPage(App& app, const SummaryPrint& print);

}  // namespace vantrell
