/*
 * Reads an aCar document as a small state machine and appends one record to the export for each
 * fill-up and event row. A title line switches the section, the next row is taken as its header,
 * and the rows after it go to that section's own case. The date order from the metadata and the
 * units of the vehicles are kept for the rows that follow, so they help only records that stand
 * after them. Trips are merely counted, and what was not used is told in the notes.
 */
#include <map>

#include "storage/tracker_columns.h"
#include "storage/tracker_readers.h"
#include "system/outside_text.h"

namespace vantrell {

namespace {

// kNone is both the answer for a line that is no title and the state before the first title;
// kOther covers known sections whose rows are passed over.
enum class Section { kNone, kMetadata, kVehicles, kFillUps, kEvents, kTrips, kOther };

// A section starts with its title alone on a line, unquoted (every field
// of the rows is quoted).
Section SectionOfTitle(const CsvRecord& record, bool quoted) {
  // A quoted single field is data, even when its text reads Metadata.
  if (record.fields.size() != 1 || quoted) return Section::kNone;
  const std::string_view title = Trimmed(record.fields[0].text);
  if (title == "Metadata") return Section::kMetadata;
  if (title == "Vehicles") return Section::kVehicles;
  if (title == "Fill-Up Records") return Section::kFillUps;
  if (title == "Event Records") return Section::kEvents;
  if (title == "Trip Records") return Section::kTrips;
  if (title == "Service Records" || title == "Expense Records") return Section::kOther;
  return Section::kNone;
}

// The order of day, month and year in a pattern such as "M/d/yyyy".
DateOrder OrderOfPattern(std::string_view pattern) {
  // The first letter of each part is enough: in "M/d/yyyy" M stands at 0, d at 2 and y at 4, which
  // gives month, day, year. Only a capital M counts as the month.
  const std::size_t d = pattern.find('d');
  const std::size_t m = pattern.find('M');
  const std::size_t y = pattern.find('y');
  if (d == std::string_view::npos || m == std::string_view::npos || y == std::string_view::npos) {
    return DateOrder::kUnknown;
  }
  if (y < m && m < d) return DateOrder::kYearMonthDay;
  if (m < d && d < y) return DateOrder::kMonthDayYear;
  if (d < m && m < y) return DateOrder::kDayMonthYear;
  return DateOrder::kUnknown;
}

// An empty word and an unknown one both give kUnknown; the fill-up rows look at the text itself to
// tell them apart.
ExportDistanceUnit DistanceOfWord(std::string_view word) {
  if (SameWord(word, "mi") || SameWord(word, "MILE")) return ExportDistanceUnit::kMiles;
  if (SameWord(word, "km") || SameWord(word, "KILOMETER") || SameWord(word, "KILOMETRE")) {
    return ExportDistanceUnit::kKilometres;
  }
  return ExportDistanceUnit::kUnknown;
}

ExportVolumeUnit VolumeOfWord(std::string_view word) {
  if (SameWord(word, "US_GALLON")) return ExportVolumeUnit::kUsGallons;
  if (SameWord(word, "IMPERIAL_GALLON") || SameWord(word, "UK_GALLON")) return ExportVolumeUnit::kImperialGallons;
  // "gal" does not say which gallon, so it has a value of its own, which a fill-up row settles
  // from its vehicle.
  if (SameWord(word, "gal")) return ExportVolumeUnit::kGallons;
  if (SameWord(word, "L") || SameWord(word, "LITER") || SameWord(word, "LITRE")) return ExportVolumeUnit::kLitres;
  if (SameWord(word, "kWh")) return ExportVolumeUnit::kKilowattHours;
  return ExportVolumeUnit::kUnknown;
}

struct VehicleUnits {
  ExportDistanceUnit distance = ExportDistanceUnit::kUnknown;
  ExportVolumeUnit volume = ExportVolumeUnit::kUnknown;
};

}  // namespace

// One document in sections, each a bare title line, a header and rows: the
// metadata gives the date pattern, the vehicles their units, then fill-ups,
// events (services and expenses) and trips. Values are written for display,
// with grouping and currency symbols, and each row says its units.
void ReadACarExport(std::string_view text, std::size_t file, TrackerExport& out) {
  ExportRows rows(text, file, out);
  const CsvRecord* row = nullptr;
  Section section = Section::kNone;
  ExportColumns columns;
  bool expectHeader = false;
  DateOrder dates = DateOrder::kUnknown;
  std::map<std::string, VehicleUnits, std::less<>> vehicles;
  int trips = 0;
  bool sawFillUps = false;
  while (rows.Next(row)) {
    const CsvRecord& record = *row;
    // Titles are looked for before anything else, so a new title ends the section before it even
    // where a header was still expected.
    if (const Section next = SectionOfTitle(record, record.fields[0].quoted); next != Section::kNone) {
      section = next;
      expectHeader = true;
      if (next == Section::kFillUps) sawFillUps = true;
      if (next == Section::kOther)
        out.notes.push_back("aCar section \"" + std::string(Trimmed(record.fields[0].text)) +
                            "\" was not read");
      continue;
    }
    if (section == Section::kNone)
      FailInFile(file, record.line, "an aCar export starts with the line Metadata");
    if (expectHeader) {
      columns = ExportColumns(record, out);
      expectHeader = false;
      continue;
    }
    switch (section) {
      case Section::kMetadata:
        dates = OrderOfPattern(columns.Text(record, columns.Require("Date Format", file)));
        break;
      case Section::kVehicles:
        // A missing unit column gives position -1, then an empty text and an unknown unit, which
        // is accepted. A second row with the same name replaces the first.
        vehicles[columns.Text(record, columns.Require("Name", file))] = {
            DistanceOfWord(columns.Text(record, columns.Find("Distance Unit"))),
            VolumeOfWord(columns.Text(record, columns.Find("Volume Unit")))};
        break;
      case Section::kFillUps: {
        ExportRecord& r = out.records.emplace_back();
        r.kind = RecordKind::kFuel;
        r.file = file;
        r.line = record.line;
        r.numbers = NumberStyle::kLocaleDisplay;
        r.vehicle = columns.Value(record, columns.Require("Vehicle", file)).text;
        r.date = columns.Value(record, columns.Require("Date", file));
        r.dateOrder = dates;
        r.odometer = columns.Value(record, columns.Require("Odometer Reading", file));
        const ExportValue distanceUnit = columns.Value(record, columns.Find("Distance Unit"));
        r.distance = DistanceOfWord(distanceUnit.text);
        // An empty unit is left for the vehicle to fill in below, but a word that is not
        // understood is a fault, as the distance would have no certain meaning.
        if (r.distance == ExportDistanceUnit::kUnknown && !distanceUnit.text.empty()) {
          FailAt(
              distanceUnit, file,
              "\"" + OutsideText(distanceUnit.text) + "\" is no distance unit this program knows (mi, km)");
        }
        r.volume = columns.Value(record, columns.Require("Volume", file));
        const ExportValue volumeUnit = columns.Value(record, columns.Find("Volume Unit"));
        r.volumeUnit = VolumeOfWord(volumeUnit.text);
        if (r.volumeUnit == ExportVolumeUnit::kUnknown && !volumeUnit.text.empty()) {
          FailAt(
              volumeUnit, file,
              "\"" + OutsideText(volumeUnit.text) + "\" is no volume unit this program knows (gal, L, kWh)");
        }
        r.economy = ExportEconomyOfWord(columns.Text(record, columns.Find("Fuel Efficiency Unit")));
        r.cost = columns.Value(record, columns.Find("Total Cost"));
        r.price = columns.Value(record, columns.Find("Price per Unit"));
        const auto units = vehicles.find(r.vehicle);
        if (units != vehicles.end()) {
          if (r.distance == ExportDistanceUnit::kUnknown) r.distance = units->second.distance;
          // "gal" in a row is the vehicle's gallon.
          if (r.volumeUnit == ExportVolumeUnit::kGallons || r.volumeUnit == ExportVolumeUnit::kUnknown) {
            // A row with "gal" and a vehicle with US_GALLON gives US gallons. When the vehicle's
            // unit is unknown the row's own value stays, so "gal" remains kGallons.
            if (units->second.volume != ExportVolumeUnit::kUnknown) r.volumeUnit = units->second.volume;
          }
        }
        // This comes after the vehicle's unit was filled in, because a row without a volume unit
        // may get kWh only from there.
        if (r.volumeUnit == ExportVolumeUnit::kKilowattHours) r.kind = RecordKind::kCharge;
        break;
      }
      case Section::kEvents: {
        // The header names one column twice and the rows are one short, so
        // the columns up to the total are read by their place.
        ExportRecord& r = out.records.emplace_back();
        r.kind = RecordKind::kCost;
        r.series = 1;
        r.file = file;
        r.line = record.line;
        r.numbers = NumberStyle::kLocaleDisplay;
        r.vehicle = columns.Value(record, 0).text;
        r.date = columns.Value(record, 1);
        r.dateOrder = dates;
        r.odometer = columns.Value(record, 3);
        // Unlike in a fill-up, an unknown word is no fault here; the vehicle's unit is tried
        // below.
        r.distance = DistanceOfWord(columns.Text(record, 4));
        r.type = columns.Value(record, 6).text;
        if (r.type.empty()) r.type = columns.Value(record, 5).text;
        r.cost = columns.Value(record, 7);
        if (r.distance == ExportDistanceUnit::kUnknown) {
          const auto units = vehicles.find(r.vehicle);
          if (units != vehicles.end()) r.distance = units->second.distance;
        }
        break;
      }
      case Section::kTrips: ++trips; break;
      // Rows of kOther end here; their section was noted once, at its title.
      default: break;
    }
  }
  if (!sawFillUps)
    FailInFile(file, 0, "an aCar export has a section Fill-Up Records, and this file has none");
  if (trips > 0) {
    out.notes.push_back(std::to_string(trips) +
                        " aCar trip record(s), with their business and trip types, were not used");
  }
}

}  // namespace vantrell
