#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "storage/tracker_export.h"
#include "vehicle/vehicle_data.h"

namespace vantrell {

// What the user says of an export that does not say it itself. kUnknown:
// not said.
struct ExportOptions {
  ExportDistanceUnit distance = ExportDistanceUnit::kUnknown;
  ExportVolumeUnit volume = ExportVolumeUnit::kUnknown;
  DateOrder dates = DateOrder::kUnknown;
  bool decimalComma = false;
};

// A quantity of fuel exactly, in femtolitres: litres, both gallons and
// their sums convert into it without rounding.
__extension__ typedef __int128 ExactVolume;
inline constexpr ExactVolume kFemtolitresPerUsGallon = static_cast<ExactVolume>(3785411784) * 1000000;

// A record with its values read.
struct TrackerRecord {
  const ExportRecord* source = nullptr;
  int day = 0;  // year * 10000 + month * 100 + day, for the order of the records
  MonthIndex month = NO_MONTH;
  std::int64_t odometer = NO_VALUE;  // tenths of a mile, rounded half up; NO_VALUE: none
  ExactVolume volume = 0;            // of fuel; 0 for other records
  std::int64_t cents = 0;
  std::string currency;  // the symbol or code written with the money, if any
};

// How one setting of the export was settled, for the dry run: by its
// option, or by the value shownBy of a file (line 0: nothing needed it).
struct SettledBy {
  bool byOption = false;
  std::string shownBy;
  std::size_t file = 0;
  int line = 0;
  bool Needed() const { return byOption || line > 0; }
};

struct SettledExport {
  DateOrder dates = DateOrder::kUnknown;
  SettledBy datesBy;
  DecimalMark mark = DecimalMark::kUnknown;
  SettledBy markBy;
};

// "month/day/year" and the like.
std::string DateOrderText(DateOrder order);

// Settles the order of the dates and the decimal mark of the records that
// do not fix them (an option, else what the rows show), and the units
// each record lacks (from the options); then reads every record. Throws
// ExportFaultError: a setting that is needed and cannot be settled names
// its option; a value that cannot be read names its place.
std::vector<TrackerRecord> ReadTrackerValues(const std::vector<ExportRecord>& records,
                                             const ExportOptions& options, SettledExport& settled);

// The parts of a number, exposed for the tests of the readers: micro is the
// value in millionths, rounded half up past the sixth decimal.
bool ReadExportNumber(std::string_view text, NumberStyle style, DecimalMark mark, std::int64_t& micro,
                      std::string& currency, std::string& what);

}  // namespace vantrell
