#pragma once
#include "app/app.h"

namespace vantrell {

// The two monthly reports, four months a page with totals on the last page.
// Each asks for the range (starting from the data range, kept in the
// vehicle's summary range afterwards), then for the printer, and puts back
// the screen it used.
void PrintFuelMileageReport(App& app);
void PrintExpenseReport(App& app);

}  // namespace vantrell
