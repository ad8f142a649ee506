#pragma once
#include <string>
#include <vector>

#include "storage/fleet_files.h"

namespace vantrell {

// The fleet summary as CSV (the rules of vehicle_csv.h: UTF-8, a header
// row, natural units, an empty field where there is no figure): a row for
// each vehicle file over first..last, then the total of those read. A file
// that could not be read has its problem and no figures.
std::string WriteFleetCsv(const std::vector<FleetFile>& files, MonthIndex first, MonthIndex last);

}  // namespace vantrell
