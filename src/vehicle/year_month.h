#pragma once
#include <string>
#include <string_view>

#include "vehicle/vehicle_data.h"

namespace vantrell {

// A month as the CSV files and the command options write it: YYYY-MM.

// "1987-03" for a month.
std::string YearMonthText(MonthIndex m);

// A month written YYYY-MM inside the calendar; blanks around it are
// allowed. On a fault, what says what is wrong, quoting the text as given.
bool ReadYearMonth(std::string_view text, MonthIndex& month, std::string& what);

}  // namespace vantrell
