#include "cli/command_vehicle.h"

#include "cli/command_failure.h"
#include "storage/vehicle_file.h"
#include "system/cp437.h"
#include "system/outside_text.h"
#include "vehicle/recompute.h"
#include "vehicle/year_month.h"

namespace vantrell {

namespace {

// The report headings name a vehicle without a description by its file
// name, as the screens know it: without directory and extension.
std::string FileNameOf(const std::string& path) {
  std::string name = path.substr(path.rfind('/') + 1);
  if (const std::size_t dot = name.rfind('.'); dot != std::string::npos && dot > 0) name.resize(dot);
  std::string cp437;
  std::size_t pos = 0;
  while (pos < name.size()) {
    const std::optional<char32_t> ch = DecodeUtf8(name, pos);
    const std::optional<std::uint8_t> byte = ch ? UnicodeToCp437(*ch) : std::nullopt;
    cp437 += byte ? static_cast<char>(*byte) : '?';
  }
  return cp437;
}

}  // namespace

void LoadCommandVehicle(CommandWorld& world, const std::string& path, VehicleData& vehicle) {
  ReadCurrentMonth(vehicle, world.today());
  InitNewVehicle(vehicle);
  const VehicleFileRead read = ReadVehicleFile(world.io(), path, vehicle);
  if (read.ioResult != IO_OK)
    FailData(OutsidePath(path) + ": cannot be read: " + IoResultText(read.ioResult));
  if (read.damaged) FailData(OutsidePath(path) + ": not a vehicle file, or a damaged one");
  RecomputeAll(vehicle);
  vehicle.fileName = FileNameOf(path);
  vehicle.fileLoaded = true;
  vehicle.fileModified = false;
}

CommandRange ChooseCommandRange(const VehicleData& vehicle, const std::string& path,
                                std::optional<MonthIndex> from, std::optional<MonthIndex> to) {
  if (from && to && *from > *to) {
    FailData("--from " + YearMonthText(*from) + " is after --to " + YearMonthText(*to));
  }
  if (vehicle.firstDataMonth < 0) FailData(OutsidePath(path) + ": no month holds data");
  CommandRange range{from.value_or(vehicle.firstDataMonth), to.value_or(vehicle.lastDataMonth)};
  bool hasData = false;
  for (int m = range.first; m <= range.last && !hasData; ++m) {
    hasData = !MonthIsEmpty(vehicle, static_cast<MonthIndex>(m));
  }
  if (!hasData && range.first > range.last) {
    FailData(OutsidePath(path) + (from ? ": no month from " + YearMonthText(range.first) + " on holds data"
                                       : ": no month up to " + YearMonthText(range.last) + " holds data"));
  }
  if (!hasData) {
    FailData(OutsidePath(path) + ": no month from " + YearMonthText(range.first) + " to " +
             YearMonthText(range.last) + " holds data");
  }
  return range;
}

}  // namespace vantrell
