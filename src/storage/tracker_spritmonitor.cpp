#include "storage/tracker_columns.h"
#include "storage/tracker_readers.h"

namespace vantrell {

namespace {

// Fuel codes whose quantity is not fuel bought: electricity, green
// electricity and AdBlue.
std::string_view NotFuelCode(std::string_view code) {
  if (code == "19") return "charging (electricity)";
  if (code == "24") return "charging (green electricity)";
  if (code == "21") return "AdBlue";
  return {};
}

}  // namespace

// Two files a vehicle, fuelings and costs, told apart by their header:
// semicolons, dates day first, numbers with the account's decimal mark and
// no grouping, quotes escaped with a backslash, a currency on every row and
// no units. A cost may be negative, a refund.
void ReadSpritmonitorExport(std::string_view text, std::size_t file, TrackerExport& out) {
  CsvDialect dialect;
  dialect.delimiter = ';';
  dialect.backslashEscapes = true;
  ExportRows rows(text, file, out, dialect);
  const CsvRecord* row = nullptr;
  if (!rows.Next(row)) FailInFile(file, 1, "the file is empty: a Spritmonitor export starts with its header");
  const ExportColumns columns(*row, out);
  const int date = columns.Require("Date", file);
  const int odometer = columns.Require("Odometer", file);
  const int total = columns.Require("Total price", file);
  const int currency = columns.Find("Currency");
  const int quantity = columns.Find("Quantity");
  const int costType = columns.Find("Cost type");
  if (quantity < 0 && costType < 0) {
    FailInFile(file, columns.line(),
               "the header has neither \"Quantity\" (fuelings) nor \"Cost type\" (costs)");
  }
  const int fuel = columns.Find("Fuel");
  while (rows.Next(row)) {
    const CsvRecord& record = *row;
    ExportRecord& r = out.records.emplace_back();
    r.file = file;
    r.line = record.line;
    r.date = columns.Value(record, date);
    r.dateOrder = DateOrder::kDayMonthYear;
    r.odometer = columns.Value(record, odometer);
    r.cost = columns.Value(record, total);
    r.currency = columns.Value(record, currency).text;
    r.numbers = NumberStyle::kLocalePlain;
    if (quantity >= 0) {
      r.kind = RecordKind::kFuel;
      r.volume = columns.Value(record, quantity);
      if (const std::string_view label = NotFuelCode(columns.Text(record, fuel)); !label.empty()) {
        r.kind = RecordKind::kCharge;
        r.label = label;
      }
    } else {
      r.kind = RecordKind::kCost;
      r.type = columns.Value(record, costType).text;
    }
  }
}

}  // namespace vantrell
