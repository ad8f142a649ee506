#pragma once
#include <string>
#include <string_view>

#include "figures/fleet_summary.h"

namespace vantrell {

// The fleet summary's columns, the same on the page and in the printed
// report: a row is the file name in columns 1-8, then the text of
// FleetColumnsText from column 10 (column 12 on the page, inside its frame).
inline constexpr int kFleetNameWidth = 8;

// The headings over FleetColumnsText, aligned with it.
std::string_view FleetColumnsHeading();

// Months, miles, gallons, total cost, cost per mile, cost per day and miles
// per gallon, each right-aligned in its column; blanks where a figure is
// NO_VALUE. Miles are shown whole, money in dollars and cents.
std::string FleetColumnsText(const FleetFigures& row);

}  // namespace vantrell
