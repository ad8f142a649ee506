#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "storage/fleet_files.h"
#include "storage/fleet_groups.h"
#include "system/world.h"
#include "ui/console.h"
#include "vehicle/vehicle_data.h"

namespace vantrell {

// The vehicle files of one directory compared over one range of months.
struct FleetView {
  std::string directory;  // code page 437, ending in '/'
  std::vector<FleetFile> files;
  MonthIndex first = NO_MONTH;
  MonthIndex last = NO_MONTH;
};

// What F5 on the page does with the comparison shown.
using FleetPrint = std::function<void(const FleetView&)>;

// What the file screen needs to offer the comparison.
struct FleetChoice {
  MonthIndex currentMonth = 0;  // where a range prompt starts without data
  FleetPrint print;
};

// The fleet summary page over the vehicle files of directory, starting on
// the months with data in any of them. Returns the name of the vehicle
// chosen with Enter (to be loaded as though chosen on the file screen), or
// nothing after Esc. The caller puts back the screen it covered.
std::optional<std::string> ShowFleetPage(Console& console, const World& world, const std::string& directory,
                                         MonthIndex currentMonth, const FleetPrint& print);

// The figures of the page: every vehicle's, the files read grouped by their
// units with the total of each group, and the total of the one table when
// they share their units (that of none read when no file was read).
struct FleetRows {
  std::vector<FleetFigures> files;  // one per file
  std::vector<FleetGroup> groups;
  std::vector<FleetFigures> groupTotals;  // one per group
  FleetFigures total;
};
FleetRows FleetRowsOver(const FleetView& view);

}  // namespace vantrell
