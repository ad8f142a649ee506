#pragma once
#include <string>
#include <vector>

#include "storage/fleet_files.h"

namespace vantrell {

// The fleet summary as CSV (the rules of vehicle_csv.h: UTF-8, a header
// row, natural units, an empty field where there is no figure): a row for
// each vehicle file over first..last, then a total of those read for each
// set of units they are in. A file that could not be read has its problem
// and no figures. When every vehicle read is in miles, US gallons, MPG and
// dollars, the headers name those units; otherwise they name none, and
// each row carries its distance, fuel, economy and currency in the words of
// the vehicle file ("km", "L", "L/100km", "EUR").
std::string WriteFleetCsv(const std::vector<FleetFile>& files, MonthIndex first, MonthIndex last);

}  // namespace vantrell
