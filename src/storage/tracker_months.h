#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "storage/tracker_categories.h"
#include "storage/tracker_values.h"
#include "vehicle/vehicle_data.h"
#include "vehicle/vehicle_units.h"

namespace vantrell {

// What an export fills in one month; NO_VALUE where its records put
// nothing, so that an update leaves that value as it was.
struct ImportedMonth {
  MonthIndex month = NO_MONTH;
  std::int32_t odometer = NO_VALUE;  // the highest reading, in tenths of the vehicle's distance
  std::int32_t gallons = NO_VALUE;   // whole units of the vehicle's fuel, rounded as a running total
  std::array<std::int32_t, kCategoryCount> expense{
      NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE,
      NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE};
};

// Where one kind of record went: label is "fill-ups" or the type as the
// export writes it; category is 0..19.
struct ImportRoute {
  std::string label;
  int records = 0;
  int category = -1;
  bool gallons = false;   // its volume counted as fuel
  CategoryTarget target;  // the default category its money goes to
};

struct TrackerMonths {
  std::vector<ImportedMonth> months;  // in order, each month once
  std::vector<ImportRoute> routes;    // in the order the kinds first come
  std::vector<std::string> currencies;
  int charges = 0;    // records whose money is fuel but whose volume is not
  int tripFlags = 0;  // records with a business or trip flag, not used
};

// Totals the records into months for a vehicle in `units`: the highest
// odometer reading of the month; the fuel bought, summed exactly and
// converted into the vehicle's fuel unit only then, each month the rounded
// running sum less what the months before got; each record's money in its
// category (refunds taken off). Throws ExportFaultError for an odometer
// that runs backwards, a record whose category was removed, a month whose
// category ends below zero or whose values do not fit.
TrackerMonths TotalTrackerMonths(const std::vector<TrackerRecord>& records, const CategoryNames& names,
                                 const VehicleUnits& units);

}  // namespace vantrell
