#include "storage/tracker_columns.h"
#include "storage/tracker_readers.h"

namespace vantrell {

// One file per kind of record, told apart by its columns: fuel records have
// FuelConsumed, odometer records InitialOdometer, service, repair and
// upgrade records a Description and an Odometer, tax records a Description
// alone. The server writes dates and decimals in its own locale, and the
// file says nothing of its units; service and tax costs are written as the
// locale shows money.
void ReadLubeLoggerExport(std::string_view text, std::size_t file, TrackerExport& out) {
  ExportRows rows(text, file, out);
  const CsvRecord* row = nullptr;
  if (!rows.Next(row)) FailInFile(file, 1, "the file is empty: a LubeLogger export starts with its header");
  const ExportColumns columns(*row, out);
  const int date = columns.Require("Date", file);
  const int volume = columns.Find("FuelConsumed");
  const int initial = columns.Find("InitialOdometer");
  const int description = columns.Find("Description");
  const int odometer =
      initial >= 0 || volume >= 0 ? columns.Require("Odometer", file) : columns.Find("Odometer");
  const int cost = initial >= 0 ? -1 : columns.Require("Cost", file);
  if (volume < 0 && initial < 0 && description < 0) {
    FailInFile(file, columns.line(),
               "the header names no LubeLogger records: FuelConsumed, InitialOdometer or Description");
  }
  while (rows.Next(row)) {
    const CsvRecord& record = *row;
    ExportRecord& r = out.records.emplace_back();
    r.file = file;
    r.line = record.line;
    r.date = columns.Value(record, date);
    r.odometer = columns.Value(record, odometer);
    r.cost = columns.Value(record, cost);
    if (volume >= 0) {
      r.kind = RecordKind::kFuel;
      r.volume = columns.Value(record, volume);
      r.numbers = NumberStyle::kLocalePlain;
    } else if (initial >= 0) {
      r.kind = RecordKind::kReading;
      r.numbers = NumberStyle::kLocalePlain;
    } else {
      r.kind = RecordKind::kCost;
      r.type = columns.Value(record, description).text;
      r.numbers = NumberStyle::kLocaleDisplay;
    }
  }
}

}  // namespace vantrell
