#include "storage/letter_case.h"
#include "storage/tracker_columns.h"
#include "storage/tracker_readers.h"

namespace vantrell {

namespace {

// Markers and headers are in the user's language, so sections are told
// apart by their shape: the refuelling header is long (three fuels), a
// service or an expense has its cost and type third and fourth. Income,
// routes and the vehicle are named in the few exports seen.
constexpr std::size_t kRefuellingColumns = 17;
constexpr int kEconomyColumn = 17;

bool Contains(std::string_view text, std::string_view word) {
  for (std::size_t i = 0; i + word.size() <= text.size(); ++i) {
    if (EqualIgnoringCase(text.substr(i, word.size()), word)) return true;
  }
  return false;
}

ExportDistanceUnit DistanceOfHeader(std::string_view header) {
  if (Contains(header, "(km)")) return ExportDistanceUnit::kKilometres;
  if (Contains(header, "(mi)")) return ExportDistanceUnit::kMiles;
  return ExportDistanceUnit::kUnknown;
}

// The unit after the slash of "Price / L".
ExportVolumeUnit VolumeOfPriceHeader(std::string_view header) {
  const std::size_t slash = header.rfind('/');
  if (slash == std::string_view::npos) return ExportVolumeUnit::kUnknown;
  const std::string_view unit = Trimmed(header.substr(slash + 1));
  if (SameWord(unit, "L")) return ExportVolumeUnit::kLitres;
  if (SameWord(unit, "gal")) return ExportVolumeUnit::kGallons;
  if (SameWord(unit, "kWh")) return ExportVolumeUnit::kKilowattHours;
  return ExportVolumeUnit::kUnknown;
}

bool IsZero(std::string_view text) {
  return text.empty() || text.find_first_not_of("0.,") == std::string_view::npos;
}

}  // namespace

// Sections each with a marker line starting with '#', a header and rows:
// refuelling (up to three fuels a row), services and expenses, and others
// that hold no costs. The odometer header names the distance unit, the
// price header the volume unit; the currency is not in the file.
void ReadDrivvoExport(std::string_view text, std::size_t file, TrackerExport& out) {
  CsvDialect dialect;
  dialect.lenientQuotes = true;
  dialect.bareCrEndsRecords = true;
  ExportRows rows(text, file, out, dialect);
  const CsvRecord* row = nullptr;
  enum class Section { kNone, kRefuelling, kCosts, kSkipped } section = Section::kNone;
  std::string marker;
  ExportColumns columns;
  bool expectHeader = false;
  bool sawRefuelling = false;
  ExportDistanceUnit distance = ExportDistanceUnit::kUnknown;
  int reason = -1;
  int skipped = 0;
  int sections = 0;
  while (rows.Next(row)) {
    const CsvRecord& record = *row;
    const std::string_view first = Trimmed(record.fields[0].text);
    if (first.starts_with("#") && record.fields.size() == 1) {
      marker = std::string(first);
      ++sections;
      expectHeader = true;
      const bool noCosts =
          Contains(first, "income") || Contains(first, "route") || Contains(first, "vehicle");
      section = noCosts ? Section::kSkipped : Section::kNone;
      continue;
    }
    if (marker.empty()) FailInFile(file, record.line, "a Drivvo export starts with a line \"##Refuelling\"");
    if (expectHeader) {
      expectHeader = false;
      columns = ExportColumns(record, out);
      if (section == Section::kSkipped) continue;
      if (columns.size() >= kRefuellingColumns) {
        section = Section::kRefuelling;
        sawRefuelling = true;
      } else if (columns.size() >= 4) {
        section = Section::kCosts;
      } else {
        FailInFile(file, record.line, "a Drivvo section header has at least four columns");
      }
      distance = DistanceOfHeader(columns.Name(0));
      reason = columns.Find("Reason");
      continue;
    }
    if (section == Section::kSkipped) {
      ++skipped;
      continue;
    }
    const auto base = [&](RecordKind kind) {
      ExportRecord r;
      r.kind = kind;
      r.file = file;
      r.line = record.line;
      r.series = sections;
      r.odometer = columns.Value(record, 0);
      r.distance = distance;
      r.date = columns.Value(record, 1);
      r.tripFlag = reason >= 0 && !columns.Text(record, reason).empty();
      return r;
    };
    if (section == Section::kCosts) {
      ExportRecord r = base(RecordKind::kCost);
      r.cost = columns.Value(record, 2);
      r.type = columns.Value(record, 3).text;
      out.records.push_back(std::move(r));
      continue;
    }
    // A fuel's name, price, total and volume stand at 2..5, the second
    // fuel's at 7..10 and the third's at 12..15.
    for (const int at : {2, 7, 12}) {
      const std::string name = columns.Text(record, at);
      if (at > 2 && IsZero(columns.Text(record, at + 2)) && IsZero(columns.Text(record, at + 3))) continue;
      ExportRecord r = base(RecordKind::kFuel);
      r.price = columns.Value(record, at + 1);
      r.cost = columns.Value(record, at + 2);
      r.volume = columns.Value(record, at + 3);
      r.volumeUnit = VolumeOfPriceHeader(columns.Name(at + 1));
      if (Contains(name, "electr") || r.volumeUnit == ExportVolumeUnit::kKilowattHours) {
        r.kind = RecordKind::kCharge;
        r.label = out.Keep("charging (" + name + ")");
      }
      if (at > 2) r.tripFlag = false;  // told once, with the first fuel
      // The first fuel's economy, "12.024 L/100km", names its unit.
      const std::string economy = at == 2 ? columns.Text(record, kEconomyColumn) : std::string();
      r.economy = ExportEconomyOfWord(Trimmed(std::string_view(economy).substr(economy.rfind(' ') + 1)));
      out.records.push_back(std::move(r));
    }
  }
  if (!sawRefuelling) FailInFile(file, 0, "a Drivvo export has a refuelling section, and this file has none");
  if (skipped > 0)
    out.notes.push_back(std::to_string(skipped) + " Drivvo row(s) of income or routes were not used");
}

}  // namespace vantrell
