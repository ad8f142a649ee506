#pragma once
#include <string>

#include "vehicle/vehicle_data.h"

namespace vantrell {

// The business use figures of every whole year that months first..last
// touch, as the table an accountant asks for: a header, then one row a
// year, UTF-8, in natural units with '.' as the decimal point (1234.5 miles,
// 12.50 dollars, 33.3 percent). A year without class miles leaves its share
// and both methods empty. Columns: Year; Line 30 Business Miles, Line 31
// Commuting Miles, Line 32 Other Personal Miles (Miles In No Class counted
// there too), Line 33 Total Miles; Business Use %; the standard mileage
// method's rates, mileage amount, share of the added categories and total;
// the actual-expense method's expenses, their share, depreciation (held to
// the year's limit, and whether it was), its share and total; the larger.
// For a vehicle not in miles and US dollars the columns stop after the
// share, with the distances named in its unit ("Line 30 Business Km"), and a
// last column, Deduction Methods, says in each row why there are none.
std::string WriteBusinessUseCsv(const VehicleData& vehicle, MonthIndex first, MonthIndex last);

}  // namespace vantrell
