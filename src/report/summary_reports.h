#pragma once

#include "context/app.h"
#include "report/printer.h"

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

// The depreciation schedule starts from the purchase price; without one
// there is nothing to print.
bool HasPurchasePrice(const VehicleData& vehicle);

// The whole text of each summary, form feed included, into a job that is
// already open, over the summary range and app.rangeTotals as they are.
// False when the job was stopped on the way. The depreciation summary needs
// a purchase price.
bool WriteFuelMileageSummary(PrintJob& job);
bool WriteExpenseSummary(PrintJob& job);
bool WriteDepreciationSummary(PrintJob& job);

}  // namespace vantrell
