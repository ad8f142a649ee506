#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "vehicle/vehicle_data.h"

namespace vantrell {

// A vehicle as spreadsheet rows, UTF-8, in natural units with '.' as the
// decimal point (12.50 dollars, 1234.5 miles, 12 gallons); a value not
// entered is an empty field.
//
// The months: a header, then one row a month: Month (YYYY-MM), Odometer,
// the four classes, Gallons, the twenty categories, then the derived
// Total Expenses, Miles Driven, Cost Per Mile, Cost Per Day and Miles Per
// Gallon, which reading skips.
//
// The background: a header and one row: Description, Purchase Price,
// Purchase Month, Purchase Odometer, Category 1 to Category 20.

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

// Reads month rows. A column is matched by its name: the fixed columns,
// then a category of that name, then "Category N". Each month may stand
// once. False, with problem filled and months empty, at the first fault.
bool ReadMonthCsv(std::string_view text, const CategoryNames& names, std::vector<CsvMonth>& months,
                  CsvProblem& problem);

// Reads the background over vehicle: the columns given replace what vehicle
// holds. False, with problem filled, at the first fault; vehicle may then
// hold part of it.
bool ReadBackgroundCsv(std::string_view text, VehicleData& vehicle, CsvProblem& problem);

}  // namespace vantrell
