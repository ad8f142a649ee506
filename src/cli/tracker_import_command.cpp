/*
 * Totals one or more export files of another tracker into a vehicle. The options are first turned
 * into a request, then the target is opened, because its units, or the locale's for a new file,
 * complete that request. All the exports are read and imported together, and the resulting months
 * are merged field by field into the vehicle, which is recomputed. Only at the end do the ways
 * part: a dry run prints the outcome, a real run writes the file.
 */
#include "cli/tracker_import_command.h"

#include "cli/command_failure.h"
#include "cli/command_input.h"
#include "cli/command_vehicle.h"
#include "cli/import_dry_run.h"
#include "storage/tracker_currency.h"
#include "storage/tracker_import.h"
#include "storage/vehicle_file.h"
#include "storage/vehicle_file_header.h"
#include "system/cp437.h"
#include "system/io_result.h"
#include "system/outside_text.h"
#include "vehicle/recompute.h"
#include "vehicle/vehicle_units.h"

namespace vantrell {

namespace {

// An option's value as one of its words, else a usage failure that lists
// them.
template <typename Value, std::size_t N>
Value WordOption(const CommandArguments& args, const std::string& name,
                 const std::pair<std::string_view, Value> (&words)[N], Value otherwise) {
  // A missing option gives the fallback and an exact match its value. The list grows along the
  // way, so after a full pass without a match it names every word: "--distance m" fails with
  // "takes mi, km, not 'm'".
  const std::optional<std::string> text = args.Value(name);
  if (!text) return otherwise;
  std::string list;
  for (const auto& [word, value] : words) {
    if (*text == word) return value;
    list += (list.empty() ? "" : ", ") + std::string(word);
  }
  FailUsage("option '--" + name + "' takes " + list + ", not '" + OutsideText(*text) + "'");
}

constexpr std::pair<std::string_view, ExportDistanceUnit> kDistanceWords[] = {{"mi", ExportDistanceUnit::kMiles},
                                                                        {"km", ExportDistanceUnit::kKilometres}};
constexpr std::pair<std::string_view, ExportVolumeUnit> kVolumeWords[] = {{"us-gal", ExportVolumeUnit::kUsGallons},
                                                                    {"imp-gal", ExportVolumeUnit::kImperialGallons},
                                                                    {"l", ExportVolumeUnit::kLitres}};
constexpr std::pair<std::string_view, DateOrder> kDateWords[] = {
    {"mdy", DateOrder::kMonthDayYear}, {"dmy", DateOrder::kDayMonthYear}, {"ymd", DateOrder::kYearMonthDay}};

// Reads --format without testing for it, since ImportCommand comes here only when it has a value.
// The units are not set here; the caller adds them once the target is open.
TrackerImportRequest RequestOf(const CommandArguments& args) {
  TrackerImportRequest request;
  const std::string format = *args.Value("format");
  // "auto" leaves the format unset; another word must name a known format.
  if (format != "auto") {
    request.format = TrackerFormatOfWord(format);
    if (!request.format)
      FailUsage("option '--format' takes auto, " + TrackerFormatList() + ", not '" + OutsideText(format) +
                "'");
  }
  request.options.distance = WordOption(args, "distance", kDistanceWords, ExportDistanceUnit::kUnknown);
  request.options.volume = WordOption(args, "volume", kVolumeWords, ExportVolumeUnit::kUnknown);
  request.options.dates = WordOption(args, "dates", kDateWords, DateOrder::kUnknown);
  request.options.decimalComma = args.Flag("decimal-comma");
  // Read as the export's own currency texts are: a code in either case, $,
  // or a sign of one currency.
  if (const std::optional<std::string> currency = args.Value("currency")) {
    const ExportCurrency read = ReadExportCurrency(*currency);
    if (read.kind != ExportCurrency::Kind::kCode && read.kind != ExportCurrency::Kind::kDollarSign)
      FailUsage("option '--currency' takes a three-letter code such as EUR, or $, not '" +
                OutsideText(*currency) + "'");
    request.options.currency = read.code;
  }
  request.vehicleName = args.Value("name");
  return request;
}

// The export's vehicle name as a description: code page 437, as long as
// a description may be.
std::string DescriptionOf(const std::string& vehicleName) {
  std::string description = Utf8ToCp437WithStandIns(vehicleName);
  // Cut after the conversion, when each character is one byte. Cutting the UTF-8 text could split
  // a character and would count bytes instead of characters.
  if (description.size() > kMaxDescriptionLength) description.resize(kMaxDescriptionLength);
  return description;
}

}  // namespace

void TrackerImportCommand(const CommandArguments& args, CommandWorld& world) {
  if (args.Value("vehicle"))
    FailUsage("--vehicle reads this program's own background CSV and does not go with --format");
  if (args.operands.size() < 2) FailUsage("import --format needs the export's CSV files and a vehicle file");
  // Done before the target or an export is opened, so a mistyped option value is reported first.
  TrackerImportRequest request = RequestOf(args);
  // The last operand is the vehicle file and those before it are exports. The count check above
  // leaves at least one of each.
  const std::vector<std::string> csvPaths(args.operands.begin(), args.operands.end() - 1);
  const std::string& vehiclePath = args.operands.back();
  const bool update = args.Flag("update");
  const bool dryRun = args.Flag("dry-run");

  VehicleData vehicle;
  const bool existed = OpenImportTarget(world, vehiclePath, update, vehicle);
  // An existing file keeps its units and the export's values are converted
  // into them; a new one takes the units the export states, and the
  // locale's where it states none.
  request.units =
      existed ? ImportUnits::Existing(vehicle.units) : ImportUnits::New(NewVehicleUnits(world.world.locale));
  std::vector<std::string> texts;
  for (const std::string& path : csvPaths) texts.push_back(ReadCommandCsvFile(world, path));
  // The views point into the strings of texts, so they are made only when texts is complete.
  // Adding to it afterwards could move the strings and leave the views dangling.
  const std::vector<std::string_view> views(texts.begin(), texts.end());
  TrackerImport imported;
  ExportFault fault;
  if (!ImportTrackerExport(views, request, vehicle.categoryNames, imported, fault)) {
    // The fault's file is an index into the views, which stand in the same order as the paths.
    FailInInputFile(csvPaths[fault.file], fault.line, fault.column, fault.columnName, fault.what);
  }
  // Each month gets what the records fill; the rest of it stays.
  for (const ImportedMonth& month : imported.months.months) {
    MonthRecord& record = vehicle.months[static_cast<std::size_t>(month.month)];
    // NO_VALUE marks a field that no record filled, and copying it would erase the file's own
    // value. A month with an odometer reading whose export holds only expenses keeps that reading.
    if (month.odometer != NO_VALUE) record.odometer = month.odometer;
    if (month.gallons != NO_VALUE) record.gallons = month.gallons;
    for (std::size_t k = 0; k < kCategoryCount; ++k) {
      if (month.expense[k] != NO_VALUE) record.expense[k] = month.expense[k];
    }
  }
  // An existing file keeps its own description and units. For a new one both are set before the
  // dry run below, which prints the vehicle's units.
  if (!existed) {
    vehicle.description = DescriptionOf(imported.vehicleName);
    vehicle.units = imported.units;
  }
  RecomputeAll(vehicle);

  // Branches off this late so that it shows the same merged and recomputed months that a real run
  // would write, and fails on the same bad input.
  if (dryRun) {
    world.out << ImportDryRunText(imported, vehicle, existed, csvPaths);
    return;
  }
  WriteCommandVehicle(world, vehiclePath, vehicle);
}

}  // namespace vantrell
