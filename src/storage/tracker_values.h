#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "storage/import_units.h"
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
  // The currency of money the export writes without a code, or with a sign
  // such as "$" or "kr": a code, "" for the dollar sign.
  std::optional<std::string> currency;
};

// A quantity of fuel exactly, in femtolitres: litres, both gallons and
// their sums convert into it without rounding.
__extension__ typedef __int128 ExactVolume;
inline constexpr ExactVolume kFemtolitresPerUsGallon = static_cast<ExactVolume>(3785411784) * 1000000;

inline constexpr ExactVolume kFemtolitresPerImperialGallon = static_cast<ExactVolume>(454609) * 10000000000;
inline constexpr ExactVolume kFemtolitresPerLitre = 1000000000000000;
ExactVolume FemtolitresPer(FuelUnit unit);

// A record with its values read; an export has thousands, so the widest
// member comes first, where it leaves no gap.
struct TrackerRecord {
  ExactVolume volume = 0;  // of fuel, exactly; 0 for other records
  const ExportRecord* source = nullptr;
  // Tenths of the vehicle's distance unit, converted from the reading as
  // written and rounded half up once; NO_VALUE: none.
  std::int64_t odometer = NO_VALUE;
  std::int64_t cents = 0;
  int day = 0;  // year * 10000 + month * 100 + day, for the order of the records
  MonthIndex month = NO_MONTH;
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

// The units the export's values were read in, for the dry run: each
// unit a record was read in, in the order first met, and whether an option
// gave it.
struct ExportUnitsRead {
  std::vector<DistanceUnit> distances;
  std::vector<FuelUnit> fuels;
  bool distanceByOption = false;
  bool fuelByOption = false;
  bool currencyByOption = false;
};

struct SettledExport {
  DateOrder dates = DateOrder::kUnknown;
  SettledBy datesBy;
  DecimalMark mark = DecimalMark::kUnknown;
  SettledBy markBy;
  ExportUnitsRead units;
};

// "month/day/year" and the like.
std::string DateOrderText(DateOrder order);

// Settles the order of the dates and the decimal mark of the records that
// do not fix them (an option, else what the rows show), and the units
// each record lacks (from the options); then reads every record, its
// odometer in the distance unit of `into` and its fuel exactly, which
// settle the units of a new vehicle as they come (import_units.h). Money
// is never converted: an amount in another currency than the vehicle's is
// a fault. Throws ExportFaultError: a setting that is needed and cannot be
// settled names its option; a value that cannot be read names its place.
std::vector<TrackerRecord> ReadTrackerValues(const std::vector<ExportRecord>& records,
                                             const ExportOptions& options, ImportUnits& into,
                                             SettledExport& settled);

// The parts of a number, exposed for the tests of the readers: micro is the
// value in millionths, rounded half up past the sixth decimal.
bool ReadExportNumber(std::string_view text, NumberStyle style, DecimalMark mark, std::int64_t& micro,
                      std::string& currency, std::string& what);

}  // namespace vantrell
