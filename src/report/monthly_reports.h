#pragma once
#include "context/app.h"
#include "report/printer.h"

namespace vantrell {

// The two monthly reports, four months a page with totals on the last page.
// Each asks for the range (starting from the data range, kept in the
// vehicle's summary range afterwards), then for the printer, and puts back
// the screen it used.
void PrintFuelMileageReport(App& app);
void PrintExpenseReport(App& app);

// The whole text of each report, every page, into a job that is already
// open, over the summary range and app.rangeTotals as they are. False when
// the job was stopped on the way.
bool WriteFuelMileageReport(PrintJob& job);
bool WriteExpenseReport(PrintJob& job);

}  // namespace vantrell
