#include "storage/tracker_columns.h"
#include "storage/tracker_readers.h"

namespace vantrell {

// One file of every kind of row, told apart by Record Type: 0 a fill-up,
// anything else a service or an expense named by Record Desc. The date
// stands in three columns; units and currency are not in the file.
void ReadSimplyAutoExport(std::string_view text, std::size_t file, TrackerExport& out) {
  ExportRows rows(text, file, out);
  const CsvRecord* row = nullptr;
  if (!rows.Next(row)) FailInFile(file, 1, "the file is empty: a Simply Auto export starts with its header");
  const ExportColumns columns(*row, out);
  const int vehicle = columns.Require("Vehicle ID", file);
  const int odometer = columns.Require("Odometer", file);
  const int quantity = columns.Require("Qty", file);
  const int total = columns.Require("Total Cost", file);
  const int day = columns.Require("Day", file);
  const int month = columns.Require("Month", file);
  const int year = columns.Require("Year", file);
  const int type = columns.Require("Record Type", file);
  const int description = columns.Find("Record Desc");
  while (rows.Next(row)) {
    const CsvRecord& record = *row;
    ExportRecord& r = out.records.emplace_back();
    r.file = file;
    r.line = record.line;
    r.vehicle = columns.Value(record, vehicle).text;
    // The date as year-month-day, at the day's column for a fault.
    r.date = columns.Value(record, day);
    const std::string y = columns.Text(record, year);
    const std::string m = columns.Text(record, month);
    if (!r.date.text.empty() || !y.empty() || !m.empty())
      r.date.text = out.Keep(y + "-" + m + "-" + std::string(r.date.text));
    r.dateOrder = DateOrder::kYearMonthDay;
    r.odometer = columns.Value(record, odometer);
    r.cost = columns.Value(record, total);
    const ExportValue kind = columns.Value(record, type);
    r.series = kind.text == "0" ? 0 : kind.text == "1" ? 1 : 2;
    if (kind.text == "0") {
      r.kind = RecordKind::kFuel;
      r.volume = columns.Value(record, quantity);
    } else {
      r.kind = RecordKind::kCost;
      r.type = columns.Value(record, description).text;
    }
  }
}

}  // namespace vantrell
