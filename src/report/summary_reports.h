#pragma once
#include <string_view>

#include "report/report_request.h"

namespace vantrell {

inline constexpr std::string_view kFuelMileageSummaryTitle = "Fuel and Mileage Summary";
inline constexpr std::string_view kExpenseSummaryTitle = "Operating Expense Summary";
inline constexpr std::string_view kDepreciationSummaryTitle = "Depreciation Summary";
inline constexpr std::string_view kBusinessUseSummaryTitle = "Business Use Summary";

// The three one-page summaries, form feed included. The fuel and expense
// summaries show the totals of the request's range.
ReportText FuelMileageSummary(const ReportRequest& request);
ReportText ExpenseSummary(const ReportRequest& request);
// The depreciation schedule of the vehicle's purchase; it covers no range.
// Without a purchase price it has nothing to tell: callers ask
// HasPurchasePrice first.
ReportText DepreciationSummary(const ReportRequest& request);

// The business use of every whole year that the request's range touches,
// two years a page, then the categories treated apart and the notice.
ReportText BusinessUseSummary(const ReportRequest& request);

// The depreciation schedule starts from the purchase price; without one
// there is nothing to print.
bool HasPurchasePrice(const VehicleData& vehicle);

}  // namespace vantrell
