#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "storage/import_units.h"
#include "vehicle/vehicle_data.h"

namespace vantrell {

// A vehicle as spreadsheet rows, UTF-8, in natural units with '.' as the
// decimal point (12.50 dollars, 1234.5 miles, 12 gallons); a value not
// entered is an empty field. The values are in the vehicle's units, which
// the headers name; the default units (miles, US gallons, miles per gallon,
// the dollar sign) are named by no word, as they always were.
//
// The months: a header, then one row a month: Month (YYYY-MM), Odometer,
// the four classes (each "Odometer (km)" in kilometres), the fuel named for
// its unit (Gallons, Imperial Gallons or Litres), the twenty categories
// (each "Fuel (EUR)" with a currency code), then the derived Total
// Expenses, Miles Driven, Cost Per Mile, Cost Per Day and the economy
// (Miles Per Gallon, Litres Per 100 Km or Km Per Litre), which reading
// skips.
//
// The background: a header and one row: Description, Purchase Price,
// Purchase Month, Purchase Odometer, then for a vehicle in other than the
// default units Distance Unit, Fuel Unit, Economy Unit and Currency (the
// words of UnitsWords: "km", "L", "L/100km", "EUR"), then Category 1 to
// Category 20.
//
// Reading, a header's unit is the unit of its column's values: a distance
// or fuel in another unit than the vehicle's is converted (ImportUnits),
// an amount in another currency is refused, and a new file takes the units
// the CSV states.

// The header of each category's column. A category goes under its name,
// unless that is empty, repeats an earlier column or spells another
// category's "Category N": then it goes under "Category N", N its position.
std::array<std::string, kCategoryCount> CategoryColumnNames(const CategoryNames& names);

// The months first..last, every month of the range a row.
std::string WriteMonthCsv(const VehicleData& vehicle, MonthIndex first, MonthIndex last);
std::string WriteBackgroundCsv(const VehicleData& vehicle);

// What is wrong in a CSV and where: line from 1, column (the field) from 1,
// or 0 when it is the whole line.
struct CsvProblem {
  int line = 0;
  int column = 0;
  std::string columnName;  // the header of a value's column, when it has one
  std::string what;
};

struct CsvMonth {
  MonthIndex month = NO_MONTH;
  MonthRecord record;  // a field left empty, or a column not given, is not entered
};

// Reads month rows into the units of `units`. A column is matched by its
// name: the fixed columns, then a category of that name, then "Category N",
// either with its unit in brackets after it. Each month may stand once.
// False, with problem filled and months empty, at the first fault.
bool ReadMonthCsv(std::string_view text, const CategoryNames& names, ImportUnits& units,
                  std::vector<CsvMonth>& months, CsvProblem& problem);

// Reads the background over vehicle, its values into the units of `units`:
// the columns given replace what vehicle holds, except the unit columns,
// which say what the background's values are in (and give a new file its
// units through `units`; vehicle.units is the caller's to set). False, with
// problem filled, at the first fault; vehicle may then hold part of it.
bool ReadBackgroundCsv(std::string_view text, VehicleData& vehicle, ImportUnits& units, CsvProblem& problem);

}  // namespace vantrell
