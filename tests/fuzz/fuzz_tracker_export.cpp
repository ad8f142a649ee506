// Feeds arbitrary bytes to one reader of another tracker's export (the
// format is fixed at build time) and totals what it reads. Besides the
// sanitizers' checks it asserts that a fault names a place in the one file
// given, that every month read lies in the calendar once and in order with
// values the program can hold, and that the same bytes always give the same
// result.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "storage/tracker_import.h"
#include "vehicle/recompute.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

using namespace vantrell;

// The options come from the last byte, so that the paths that need them
// are reached as well as the refusals without them; the seeds, whole export
// files, lose only their last line end to it.
TrackerImportRequest RequestOf(std::uint8_t bits) {
  TrackerImportRequest request;
  request.format = VANTRELL_FUZZ_FORMAT;
  constexpr ExportDistanceUnit kDistances[] = {ExportDistanceUnit::kUnknown, ExportDistanceUnit::kMiles,
                                         ExportDistanceUnit::kKilometres, ExportDistanceUnit::kMiles};
  constexpr ExportVolumeUnit kVolumes[] = {ExportVolumeUnit::kUnknown, ExportVolumeUnit::kUsGallons,
                                     ExportVolumeUnit::kImperialGallons, ExportVolumeUnit::kLitres};
  constexpr DateOrder kDates[] = {DateOrder::kUnknown, DateOrder::kMonthDayYear, DateOrder::kDayMonthYear,
                                  DateOrder::kYearMonthDay};
  request.options.distance = kDistances[bits & 3];
  request.options.volume = kVolumes[(bits >> 2) & 3];
  request.options.dates = kDates[(bits >> 4) & 3];
  request.options.decimalComma = (bits & 0x40) != 0;
  if ((bits & 0x80) != 0) request.vehicleName = "Ranger";
  // Miles given twice: the second time into a new file, which takes the
  // export's units and its currency, started in kilometres, litres and euros.
  if ((bits & 3) == 3) {
    VehicleUnits metric;
    metric.distance = DistanceUnit::Kilometres;
    metric.fuel = FuelUnit::Litres;
    metric.economy = EconomyUnit::LitresPer100Km;
    metric.currency = "EUR";
    request.units = ImportUnits::New(metric);
  }
  return request;
}

bool SameMonths(const TrackerMonths& a, const TrackerMonths& b) {
  if (a.months.size() != b.months.size()) return false;
  for (std::size_t i = 0; i < a.months.size(); ++i) {
    const ImportedMonth& x = a.months[i];
    const ImportedMonth& y = b.months[i];
    if (x.month != y.month || x.odometer != y.odometer || x.gallons != y.gallons || x.expense != y.expense) {
      return false;
    }
  }
  return a.currencies == b.currencies && a.charges == b.charges;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const TrackerImportRequest request = RequestOf(data[size - 1]);
  const std::string_view text(reinterpret_cast<const char*>(data), size - 1);
  auto vehicle = std::make_unique<VehicleData>();
  InitNewVehicle(*vehicle);
  const std::string_view files[] = {text};

  TrackerImport imported;
  ExportFault fault;
  const bool ok = ImportTrackerExport(files, request, vehicle->categoryNames, imported, fault);
  TrackerImport again;
  ExportFault faultAgain;
  Require(ImportTrackerExport(files, request, vehicle->categoryNames, again, faultAgain) == ok);
  if (!ok) {
    Require(fault.file == 0 && fault.line >= 0 && fault.column >= 0 && !fault.what.empty());
    Require(faultAgain.line == fault.line && faultAgain.column == fault.column &&
            faultAgain.what == fault.what);
    return 0;
  }
  Require(SameMonths(imported.months, again.months));
  Require(imported.units == again.units && EconomyFitsFuel(imported.units.economy, imported.units.fuel));
  MonthIndex previous = NO_MONTH;
  std::int32_t previousReading = NO_VALUE;
  for (const ImportedMonth& month : imported.months.months) {
    Require(month.month > previous && month.month <= kLastMonth);
    previous = month.month;
    Require(month.odometer >= NO_VALUE && month.gallons >= NO_VALUE);
    // Readings never run backwards from month to month.
    if (month.odometer != NO_VALUE) {
      Require(month.odometer >= previousReading);
      previousReading = month.odometer;
    }
    for (const std::int32_t cents : month.expense) Require(cents >= NO_VALUE);
    MonthRecord& record = vehicle->months[static_cast<std::size_t>(month.month)];
    record.odometer = month.odometer;
    record.gallons = month.gallons;
    for (std::size_t k = 0; k < kCategoryCount; ++k) record.expense[k] = month.expense[k];
  }
  // The vehicle the months make recomputes without leaving its tables.
  RecomputeAll(*vehicle);
  Require(vehicle->firstDataMonth <= vehicle->lastDataMonth);
  return 0;
}
