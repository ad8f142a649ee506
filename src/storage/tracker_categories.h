#pragma once
#include <string_view>

#include "vehicle/vehicle_data.h"

namespace vantrell {

// A default category that records go to: its name and its position among
// the defaults, 1 to 17.
struct CategoryTarget {
  std::string_view name;
  int position = 0;
};

inline constexpr CategoryTarget kFuelCategory{"Fuel", 1};

// The category of a service or an expense by its type as the export writes
// it ("Oil change", "Engine Oil, Oil Filter", "Parking tax"): of the words
// the table knows, the one that comes first in the type's first item (a
// cost of several items cannot be split), else Misc Service.
CategoryTarget CategoryForCostType(std::string_view type);

// The vehicle's category for target, 0..19: the one of its name, letter case
// aside, else the one at its default position unless that was removed (its
// name is empty): then -1.
int FindImportCategory(const CategoryNames& names, const CategoryTarget& target);

}  // namespace vantrell
