#pragma once
#include <string_view>

#include "report/report_request.h"

namespace vantrell {

inline constexpr std::string_view kFuelMileageReportTitle = "Fuel and Mileage Report";
inline constexpr std::string_view kExpenseReportTitle = "Expense Report";

// The two monthly reports over the request's range, four months a page with
// the range's totals on the last page.
ReportText FuelMileageReport(const ReportRequest& request);
ReportText ExpenseReport(const ReportRequest& request);

}  // namespace vantrell
