#include "storage/tracker_columns.h"
#include "storage/tracker_readers.h"

namespace vantrell {

// Every row a fill-up of the vehicle car_name, with the price per unit and
// no total. The header tells the units: miles and gallons, or km and
// litres, and the economy; it does not tell which gallon.
void ReadFuellyExport(std::string_view text, std::size_t file, TrackerExport& out) {
  ExportRows rows(text, file, out);
  const CsvRecord* row = nullptr;
  if (!rows.Next(row)) FailInFile(file, 1, "the file is empty: a Fuelly export starts with its header");
  const ExportColumns columns(*row, out);
  const int car = columns.Require("car_name", file);
  const int odometer = columns.Require("odometer", file);
  const int date = columns.Require("fuelup_date", file);
  const int price = columns.Require("price", file);
  int volume = columns.Find("gallons");
  ExportVolumeUnit unit = ExportVolumeUnit::kGallons;
  if (volume < 0) {
    volume = columns.Find("litres");
    if (volume < 0) volume = columns.Find("liters");
    unit = ExportVolumeUnit::kLitres;
  }
  if (volume < 0) FailInFile(file, columns.line(), "the header has no column \"gallons\" or \"litres\"");
  ExportDistanceUnit distance = ExportDistanceUnit::kUnknown;
  if (columns.Find("miles") >= 0) distance = ExportDistanceUnit::kMiles;
  if (columns.Find("km") >= 0) distance = ExportDistanceUnit::kKilometres;
  ExportEconomyUnit economy = ExportEconomyUnit::kUnknown;
  for (const std::string_view name : {"mpg", "l/100km", "km/l"}) {
    if (columns.Find(name) >= 0) economy = ExportEconomyOfWord(name);
  }
  while (rows.Next(row)) {
    const CsvRecord& record = *row;
    ExportRecord& r = out.records.emplace_back();
    r.kind = RecordKind::kFuel;
    r.file = file;
    r.line = record.line;
    r.vehicle = columns.Value(record, car).text;
    r.date = columns.Value(record, date);
    r.odometer = columns.Value(record, odometer);
    r.distance = distance;
    r.volume = columns.Value(record, volume);
    r.volumeUnit = unit;
    r.economy = economy;
    r.price = columns.Value(record, price);
  }
}

}  // namespace vantrell
