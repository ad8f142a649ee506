#pragma once
#include <string>

#include "figures/fleet_summary.h"
#include "vehicle/vehicle_units.h"

namespace vantrell {

// The fleet summary's columns, the same on the page and in the printed
// report: a row is the file name in columns 1-8, then the text of
// FleetColumnsText from column 10 (column 12 on the page, inside its frame).
inline constexpr int kFleetNameWidth = 8;

// The headings over FleetColumnsText, aligned with it, naming the units:
// miles, gallons, "$/Mile", "MPG" for the default units; "Kilometres",
// "Litres", "Cost (EUR)", "/Km", "L/100km" for a vehicle in kilometres,
// litres, litres per 100 km and euros. A heading too wide for its column
// moves the headings on its left along.
std::string FleetColumnsHeading(const VehicleUnits& units = {});

// Months, distance, fuel, total cost, cost per unit of distance, cost per
// day and fuel economy in the row's units, each right-aligned in its
// column; blanks where a figure is NO_VALUE. Distance is shown whole, money
// in hundredths, the total cost with '$' for the dollar sign and bare for a
// currency code (which its heading names).
std::string FleetColumnsText(const FleetFigures& row);

}  // namespace vantrell
