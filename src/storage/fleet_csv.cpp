#include "storage/fleet_csv.h"

#include <string_view>

#include "storage/csv.h"
#include "system/cp437.h"
#include "vehicle/formatting.h"

namespace vantrell {

namespace {

constexpr std::string_view kColumns[] = {
    "File",       "Description",   "Months With Data", "Miles Driven",     "Gallons",
    "Total Cost", "Cost Per Mile", "Cost Per Day",     "Miles Per Gallon", "Problem",
};

void FixedField(CsvWriter& csv, std::int64_t value, int decimals) {
  csv.Field(value < 0 ? std::string() : FixedPointText(value, decimals));
}

void FiguresFields(CsvWriter& csv, const FleetFigures& row) {
  csv.Field(std::to_string(row.monthsWithData));
  FixedField(csv, row.miles, 1);
  FixedField(csv, row.gallons, 0);
  FixedField(csv, row.cost, 2);
  FixedField(csv, row.costPerMile, 2);
  FixedField(csv, row.costPerDay, 2);
  FixedField(csv, row.milesPerGallon, 1);
}

}  // namespace

std::string WriteFleetCsv(const std::vector<FleetFile>& files, MonthIndex first, MonthIndex last) {
  CsvWriter csv;
  for (std::string_view column : kColumns) csv.Field(column);
  csv.EndRecord();
  std::vector<const VehicleSeries*> read;
  for (const FleetFile& file : files) {
    csv.Field(Cp437ToUtf8(file.name));
    csv.Field(Cp437ToUtf8(file.description));
    if (file.Read()) {
      read.push_back(&file.series);
      FiguresFields(csv, FiguresOver(file.series, first, last));
      csv.Field("");
    } else {
      for (int i = 0; i < 7; ++i) csv.Field("");
      csv.Field(file.problem);
    }
    csv.EndRecord();
  }
  csv.Field("Total");
  csv.Field("");
  FiguresFields(csv, TotalOf(read, first, last));
  csv.Field("");
  csv.EndRecord();
  return csv.Take();
}

}  // namespace vantrell
