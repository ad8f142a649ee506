/*
 * Reads a Fuelio export row by row as a small state machine: a marker row names the section, the
 * row after it becomes the section's header, and later rows are read through those columns. The
 * vehicle's name and unit codes are remembered and put into the records that follow. Fill-ups go
 * straight into the export, while costs wait in a list until the last row is read, when their
 * category names are filled in and they are appended.
 */
#include <map>

#include "storage/tracker_columns.h"
#include "storage/tracker_readers.h"

namespace vantrell {

namespace {

// A section marker: "## Vehicle", quoted, or unquoted and padded with
// empty fields.
std::string_view SectionOf(const CsvRecord& record) {
  // Needs a record with at least one field.
  const std::string_view first = Trimmed(record.fields[0].text);
  if (!first.starts_with("##")) return {};
  for (std::size_t i = 1; i < record.fields.size(); ++i) {
    // A row with text in a later field is data, even if its first field starts with "##".
    if (!Trimmed(record.fields[i].text).empty()) return {};
  }
  return Trimmed(first.substr(2));
}

// The unit written in a header such as "Odo (mi)" or "Fuel (litres)".
std::string_view UnitInHeader(std::string_view header) {
  const std::size_t open = header.find('(');
  // The search starts at the opening bracket, so a closing one before it is not taken. "Odo (mi)"
  // gives "mi", and a header without brackets gives an empty unit.
  const std::size_t close = header.find(')', open);
  if (open == std::string_view::npos || close == std::string_view::npos) return {};
  return Trimmed(header.substr(open + 1, close - open - 1));
}

// The header's own unit wins over the vehicle's code: "Odo (mi)" is miles even with code "0",
// while a header without a known unit takes kilometres from that code. With neither, the unit
// stays unknown for the whole export to settle.
ExportDistanceUnit DistanceOfHeader(std::string_view header, std::string_view code) {
  const std::string_view unit = UnitInHeader(header);
  if (SameWord(unit, "mi")) return ExportDistanceUnit::kMiles;
  if (SameWord(unit, "km")) return ExportDistanceUnit::kKilometres;
  if (code == "1") return ExportDistanceUnit::kMiles;
  if (code == "0") return ExportDistanceUnit::kKilometres;
  return ExportDistanceUnit::kUnknown;
}

// Works as DistanceOfHeader does, the header before the code. Kilowatt-hours are known from the
// header alone, as no code here stands for them.
ExportVolumeUnit VolumeOfHeader(std::string_view header, std::string_view code) {
  const std::string_view unit = UnitInHeader(header);
  if (SameWord(unit, "litres") || SameWord(unit, "liters") || SameWord(unit, "l")) return ExportVolumeUnit::kLitres;
  if (SameWord(unit, "us gallons") || SameWord(unit, "gallons (us)")) return ExportVolumeUnit::kUsGallons;
  if (SameWord(unit, "imp gallons") || SameWord(unit, "uk gallons")) return ExportVolumeUnit::kImperialGallons;
  if (SameWord(unit, "kwh")) return ExportVolumeUnit::kKilowattHours;
  if (code == "0") return ExportVolumeUnit::kLitres;
  if (code == "1") return ExportVolumeUnit::kUsGallons;
  if (code == "2") return ExportVolumeUnit::kImperialGallons;
  return ExportVolumeUnit::kUnknown;
}

}  // namespace

// One vehicle a file, in sections: the vehicle with its unit codes, the
// log of fill-ups (whose headers name their units), the cost categories and
// the costs, whose type is the name of their category. Cost templates and
// income are not costs.
void ReadFuelioExport(std::string_view text, std::size_t file, TrackerExport& out) {
  ExportRows rows(text, file, out);
  const CsvRecord* row = nullptr;
  std::string section;
  ExportColumns columns;
  bool expectHeader = false;
  std::string_view vehicle;
  std::string distanceCode;
  std::string volumeCode;
  ExportEconomyUnit economy = ExportEconomyUnit::kUnknown;
  // Category names by their id. The names are views, like the records' own texts, and may be
  // handed to records that outlive this map.
  std::map<std::string, std::string_view> categories;
  int templates = 0;
  int incomes = 0;
  bool sawLog = false;
  // The costs come after their categories, but are mapped once all are read.
  std::vector<std::pair<ExportRecord, std::string>> costs;
  while (rows.Next(row)) {
    const CsvRecord& record = *row;
    if (const std::string_view marker = SectionOf(record); !marker.empty()) {
      section = std::string(marker);
      // Set by each marker, so a section without even a header does not hand its columns to the
      // next one.
      expectHeader = true;
      if (section == "Log") sawLog = true;
      continue;
    }
    if (section.empty()) FailInFile(file, record.line, "a Fuelio export starts with the line \"## Vehicle\"");
    if (expectHeader) {
      columns = ExportColumns(record, out);
      expectHeader = false;
      // The log's economy column is named "mpg (optional)" and the like.
      for (const std::string_view name : {"mpg (", "l/100km (", "km/l ("}) {
        // The name without its bracket and space is the economy word: "mpg (" gives "mpg". If no
        // column matches, the economy stays unknown.
        if (section == "Log" && columns.FindStartingWith(name) >= 0)
          economy = ExportEconomyOfWord(Trimmed(name.substr(0, name.size() - 1)));
      }
      continue;
    }
    // The name and codes reach only the records read after this row, so this section has to stand
    // before the log and the costs.
    if (section == "Vehicle") {
      vehicle = columns.Value(record, columns.Require("Name", file)).text;
      distanceCode = columns.Text(record, columns.Find("DistUnit"));
      volumeCode = columns.Text(record, columns.Find("FuelUnit"));
    } else if (section == "Log") {
      // These columns are found by how they start, because the rest of the header is the unit.
      const int odometer = columns.FindStartingWith("Odo");
      const int volume = columns.FindStartingWith("Fuel (");
      if (odometer < 0) FailInFile(file, columns.line(), "the header has no column \"Odo (...)\"");
      if (volume < 0) FailInFile(file, columns.line(), "the header has no column \"Fuel (...)\"");
      ExportRecord& r = out.records.emplace_back();
      r.kind = RecordKind::kFuel;
      r.file = file;
      r.line = record.line;
      r.vehicle = vehicle;
      r.date = columns.Value(record, columns.Require("Data", file));
      // The order is stated on each record, so it need not be settled from the dates of the
      // export.
      r.dateOrder = DateOrder::kYearMonthDay;
      r.odometer = columns.Value(record, odometer);
      r.distance = DistanceOfHeader(columns.Name(odometer), distanceCode);
      r.volume = columns.Value(record, volume);
      r.volumeUnit = VolumeOfHeader(columns.Name(volume), volumeCode);
      r.economy = economy;
      r.cost = columns.Value(record, columns.FindStartingWith("Price"));
      r.price = columns.Value(record, columns.Find("VolumePrice"));
      // Known only once the unit is. As a charge, the record adds its cost to the month but no
      // fuel volume, and its price per unit is not used in place of a missing total.
      if (r.volumeUnit == ExportVolumeUnit::kKilowattHours) r.kind = RecordKind::kCharge;
    } else if (section == "CostCategories") {
      // A repeated id takes the name of its last row.
      categories[columns.Text(record, columns.Require("CostTypeID", file))] =
          columns.Value(record, columns.Require("Name", file)).text;
    } else if (section == "Costs") {
      // Tested before income, so a row that is both is counted once, as a template.
      if (columns.Text(record, columns.Find("isTemplate")) == "1") {
        ++templates;
        continue;
      }
      if (columns.Text(record, columns.Find("isIncome")) == "1") {
        ++incomes;
        continue;
      }
      ExportRecord r;
      r.kind = RecordKind::kCost;
      // Fill-ups keep series 0, so the odometer of a cost is compared day by day with those of
      // other costs and not with the fill-ups.
      r.series = 1;
      r.file = file;
      r.line = record.line;
      r.vehicle = vehicle;
      r.date = columns.Value(record, columns.Require("Date", file));
      r.dateOrder = DateOrder::kYearMonthDay;
      r.odometer = columns.Value(record, columns.Find("Odo"));
      // Kept as a reading, a 0 after 45000 would count as an odometer running backwards.
      if (r.odometer.text == "0") r.odometer.text = {};  // no reading given
      // The odometer column here is looked up by the bare name "Odo", so only the vehicle's code
      // can tell the unit.
      r.distance = DistanceOfHeader("", distanceCode);
      r.cost = columns.Value(record, columns.Require("Cost", file));
      // The title stands in as the type in case the category id turns out to have no name.
      r.type = columns.Value(record, columns.Find("CostTitle")).text;
      costs.emplace_back(std::move(r), columns.Text(record, columns.Require("CostTypeID", file)));
    }
  }
  // Asked after the last row, since the log may come anywhere. A log with a marker and no fill-ups
  // is accepted.
  if (!sawLog) FailInFile(file, 0, "a Fuelio export has a section \"## Log\", and this file has none");
  for (auto& [r, typeId] : costs) {
    const auto category = categories.find(typeId);
    // A cost with id "2" and title "Oil change" becomes "Service" if category 2 has that name, and
    // stays "Oil change" if there is no category 2.
    if (category != categories.end()) r.type = category->second;
    out.records.push_back(std::move(r));
  }
  if (templates > 0) out.notes.push_back(std::to_string(templates) + " Fuelio cost template(s) skipped");
  if (incomes > 0) out.notes.push_back(std::to_string(incomes) + " Fuelio income row(s) skipped");
}

}  // namespace vantrell
