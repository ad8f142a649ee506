/*
 * Turns the vehicles of a comparison into one CSV text. The files are first grouped by units, and
 * that grouping picks one of two column layouts for the whole text. Header, file rows and total
 * rows must all follow this one choice, since CsvWriter only strings fields together and checks no
 * count.
 */
#include "storage/fleet_csv.h"

#include <string_view>

#include "storage/csv.h"
#include "storage/fleet_groups.h"
#include "system/cp437.h"
#include "vehicle/formatting.h"
#include "vehicle/unit_names.h"

namespace vantrell {

namespace {

// The fields FiguresFields writes before the units. A row is name and description, these 7 and the
// problem, 10 in all as in kColumns; the 4 unit fields make it 14 as in kColumnsWithUnits.
constexpr int kFigureCount = 7;

// Every vehicle in the default units: the columns name them.
constexpr std::string_view kColumns[] = {
    "File",       "Description",   "Months With Data", "Miles Driven",     "Gallons",
    "Total Cost", "Cost Per Mile", "Cost Per Day",     "Miles Per Gallon", "Problem",
};

// Any other: the columns name no unit, and each row says its own.
constexpr std::string_view kColumnsWithUnits[] = {
    "File",       "Description",       "Months With Data", "Distance", "Fuel",
    "Total Cost", "Cost Per Distance", "Cost Per Day",     "Economy",  "Distance Unit",
    "Fuel Unit",  "Economy Unit",      "Currency",         "Problem",
};
constexpr int kUnitFieldCount = 4;

// A negative value stands for no figure and gives an empty field, so that a reader can tell it
// from a true zero.
void FixedField(CsvWriter& csv, std::int64_t value, int decimals) {
  csv.Field(value < 0 ? std::string() : FixedPointText(value, decimals));
}

void FiguresFields(CsvWriter& csv, const FleetFigures& row, bool withUnits) {
  csv.Field(std::to_string(row.monthsWithData));
  FixedField(csv, row.miles, 1);
  FixedField(csv, row.gallons, 0);
  FixedField(csv, row.cost, 2);
  FixedField(csv, row.costPerMile, 2);
  FixedField(csv, row.costPerDay, 2);
  FixedField(csv, row.milesPerGallon, 1);
  if (!withUnits) return;
  // The words a vehicle file names its units with.
  csv.Field(DistanceWord(row.units.distance));
  csv.Field(FuelWord(row.units.fuel));
  csv.Field(EconomyWord(row.units.economy));
  csv.Field(CurrencyLabel(row.units));
}

}  // namespace

std::string WriteFleetCsv(const std::vector<FleetFile>& files, MonthIndex first, MonthIndex last) {
  const std::vector<FleetGroup> groups = FleetGroupsOf(files);
  // Plain headers need a single set of units that is also the default one: vehicles all in km get
  // the unit columns too, as do miles and km mixed.
  const bool withUnits = !(OneSetOfUnits(groups) && UnitsOfTheTable(groups).IsDefault());
  CsvWriter csv;
  if (withUnits) {
    for (std::string_view column : kColumnsWithUnits) csv.Field(column);
  } else {
    for (std::string_view column : kColumns) csv.Field(column);
  }
  csv.EndRecord();
  for (const FleetFile& file : files) {
    csv.Field(Cp437ToUtf8(file.name));
    csv.Field(Cp437ToUtf8(file.description));
    if (file.Read()) {
      FiguresFields(csv, FiguresOver(file.series, first, last), withUnits);
      csv.Field("");
    } else {
      // Blanks stand in for the figures, 7 or 11 of them, so that the problem still falls under
      // its own header.
      for (int i = 0; i < kFigureCount + (withUnits ? kUnitFieldCount : 0); ++i) csv.Field("");
      csv.Field(file.problem);
    }
    csv.EndRecord();
  }
  // A total for each set of units; the one total of nothing read when no
  // file was.
  std::vector<FleetFigures> totals;
  for (const FleetGroup& group : groups) totals.push_back(TotalOf(group.series, first, last));
  if (totals.empty()) totals.push_back(TotalOf({}, first, last));
  for (const FleetFigures& total : totals) {
    csv.Field("Total");
    csv.Field("");
    FiguresFields(csv, total, withUnits);
    csv.Field("");
    csv.EndRecord();
  }
  return csv.Take();
}

}  // namespace vantrell
