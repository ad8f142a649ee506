#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrell {

// The CSV exports of other vehicle trackers that the import command reads.
// Their readers turn each file into ExportRecords: one a fill-up, a charge,
// a cost or an odometer reading, with its values still as the file wrote
// them, because the units, the order of a date and the decimal mark of some
// exports are settled only by the whole export (tracker_values.h).
enum class TrackerFormat { kLubeLogger, kFuelly, kACar, kFuelio, kDrivvo, kSpritmonitor, kSimplyAuto };

inline constexpr TrackerFormat kTrackerFormats[] = {TrackerFormat::kLubeLogger, TrackerFormat::kFuelly,
                                                    TrackerFormat::kACar,       TrackerFormat::kFuelio,
                                                    TrackerFormat::kDrivvo,     TrackerFormat::kSpritmonitor,
                                                    TrackerFormat::kSimplyAuto};

// The word --format takes ("lubelogger") and the name the messages use
// ("LubeLogger").
std::string_view TrackerFormatWord(TrackerFormat format);
std::string_view TrackerFormatTitle(TrackerFormat format);
std::optional<TrackerFormat> TrackerFormatOfWord(std::string_view word);

enum class ExportDistanceUnit : std::uint8_t { kUnknown, kMiles, kKilometres };
// kGallons: gallons, but the file does not say which.
enum class ExportVolumeUnit : std::uint8_t {
  kUnknown,
  kUsGallons,
  kImperialGallons,
  kGallons,
  kLitres,
  kKilowattHours
};
// The economy a file shows its fill-ups in, where it names one: a new
// vehicle shows its economy the same way where the fuel allows.
enum class ExportEconomyUnit : std::uint8_t { kUnknown, kMilesPerGallon, kLitresPer100Km, kKmPerLitre };
// The economy named by a word such as "mpg", "L/100km" or "km/l", letter
// case aside; kUnknown for any other.
ExportEconomyUnit ExportEconomyOfWord(std::string_view word);
// The order of a date's day, month and year where the file writes them in
// its machine's locale; kUnknown until the export or an option settles it.
enum class DateOrder : std::uint8_t { kUnknown, kMonthDayYear, kDayMonthYear, kYearMonthDay };
enum class DecimalMark { kUnknown, kPoint, kComma };

// How a file writes its numbers: a plain decimal with a point; a plain
// decimal with the locale's mark and no grouping; or as the locale shows
// money, with grouping and a currency symbol.
enum class NumberStyle : std::uint8_t { kPlain, kLocalePlain, kLocaleDisplay };

enum class RecordKind : std::uint8_t {
  kFuel,     // a fill-up: volume and money
  kCharge,   // electric charging (or another fluid whose volume is no fuel): money only
  kCost,     // a service or an expense, its type mapped to a category
  kReading,  // an odometer reading alone
};

// A value as the file wrote it and where: line from 1, column (the field)
// from 1 with its header's name, if the header has one. An empty text is a
// value not given. Both are in what the export keeps (TrackerExport); the
// name by its address, since an export holds thousands of values.
struct ExportValue {
  std::string_view text;
  int line = 0;
  int column = 0;
  const std::string* columnName = nullptr;
};

// An export has a record for nearly every line, so the small members stand
// together, where they take no more room than they need.
struct ExportRecord {
  RecordKind kind = RecordKind::kCost;
  // How the values below are written, where the record itself says so.
  DateOrder dateOrder = DateOrder::kUnknown;
  ExportDistanceUnit distance = ExportDistanceUnit::kUnknown;
  ExportVolumeUnit volumeUnit = ExportVolumeUnit::kUnknown;
  ExportEconomyUnit economy = ExportEconomyUnit::kUnknown;
  NumberStyle numbers = NumberStyle::kPlain;
  bool tripFlag = false;  // a business or trip flag was set, which is not used
  int line = 0;
  // The list of the file the record is in (fill-ups, services, ...): the
  // readings of one list never run backwards, while those of another may
  // be typed later from a receipt and stand a little apart.
  int series = 0;
  std::size_t file = 0;  // which file of the run
  ExportValue date;      // the date, with or without a time after it
  ExportValue odometer;
  ExportValue volume;
  ExportValue cost;      // the total of the record
  ExportValue price;     // per unit of volume, where the file gives no total
  // Views, as the values are, into the files' texts or what the export
  // keeps (TrackerExport), or into text of the program's own.
  std::string_view type;      // what the record is, mapped to a category
  std::string_view vehicle;   // the vehicle's name, where the export names one
  std::string_view currency;  // as written, where the export names one
  std::string_view label;     // what the dry run calls this kind of record
};

// What is wrong with an export and where: file is the file of the run;
// line 0 when it is the whole file.
struct ExportFault {
  std::size_t file = 0;
  int line = 0;
  int column = 0;
  std::string columnName;
  std::string what;
};

// Thrown by the readers and the totalling at the first fault; the import
// entry (tracker_import.h) turns it into its result.
struct ExportFaultError {
  ExportFault fault;
};

[[noreturn]] void FailAt(const ExportValue& value, std::size_t file, const std::string& what);
[[noreturn]] void FailInFile(std::size_t file, int line, const std::string& what);

// The records of one export, and what the dry run tells about them; the
// texts of the files' quoted fields whose quotes were undone, their headers
// and texts the readers made, which the records' values are views into, as
// they are into the files' texts: those must outlive it.
struct TrackerExport {
  std::vector<ExportRecord> records;
  std::vector<std::string> notes;  // rows skipped, sections not used
  std::deque<std::deque<std::string>> unquotedTexts;
  std::deque<std::vector<std::string>> headers;
  std::deque<std::string> texts;

  // A text made by a reader, kept for as long as the export.
  std::string_view Keep(std::string text) { return texts.emplace_back(std::move(text)); }
};

}  // namespace vantrell
