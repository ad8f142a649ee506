/*
 * Loads, checks and writes the single vehicle a command works on. LoadCommandVehicle fills a
 * VehicleData the caller owns, and ChooseCommandRange relies on the data months it then holds. For
 * an import, OpenImportTarget comes first and WriteCommandVehicle last. Problems with the file end
 * in FailData, which throws, so a normal return means the step succeeded.
 */
#include "cli/command_vehicle.h"

#include "cli/command_failure.h"
#include "storage/vehicle_file.h"
#include "system/cp437.h"
#include "system/io_result.h"
#include "system/replace_file.h"
#include "system/outside_text.h"
#include "vehicle/recompute.h"
#include "vehicle/year_month.h"

namespace vantrell {

std::string CommandFileName(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name.
  std::string name = path.substr(path.rfind('/') + 1);
  // Only the last extension goes, and a leading dot is kept: "cars/van.old.vtl" gives "van.old",
  // while ".vtl" stays ".vtl".
  if (const std::size_t dot = name.rfind('.'); dot != std::string::npos && dot > 0) name.resize(dot);
  std::string cp437;
  std::size_t pos = 0;
  while (pos < name.size()) {
    // DecodeUtf8 moves pos forward, and nothing else in the loop does. Bytes it cannot decode
    // become '?' as well.
    const std::optional<char32_t> ch = DecodeUtf8(name, pos);
    const std::optional<std::uint8_t> byte = ch ? UnicodeToCp437(*ch) : std::nullopt;
    cp437 += byte ? static_cast<char>(*byte) : '?';
  }
  return cp437;
}

void LoadCommandVehicle(CommandWorld& world, const std::string& path, VehicleData& vehicle) {
  // The current month and the new-vehicle defaults are set before the file is read over them.
  ReadCurrentMonth(vehicle, world.today());
  InitNewVehicle(vehicle);
  const VehicleFileRead read = ReadVehicleFile(world.io(), path, vehicle);
  if (read.ioResult != IO_OK)
    FailData(OutsidePath(path) + ": cannot be read: " + IoResultText(read.ioResult));
  if (read.unknownUnit) FailData(OutsidePath(path) + ": " + UnknownUnitText(*read.unknownUnit));
  if (read.damaged) FailData(OutsidePath(path) + ": not a vehicle file, or a damaged one");
  // Comes after the checks, so totals are worked out only from a file that was read whole.
  RecomputeAll(vehicle);
  vehicle.fileName = CommandFileName(path);
  vehicle.fileLoaded = true;
  vehicle.fileModified = false;
}

CommandRange ChooseCommandRange(const VehicleData& vehicle, const std::string& path,
                                std::optional<MonthIndex> from, std::optional<MonthIndex> to) {
  // Both ends must be compared before defaults are filled in, so that the message names what the
  // user typed.
  if (from && to && *from > *to) {
    FailData("--from " + YearMonthText(*from) + " is after --to " + YearMonthText(*to));
  }
  if (vehicle.firstDataMonth < 0) FailData(OutsidePath(path) + ": no month holds data");
  CommandRange range{from.value_or(vehicle.firstDataMonth), to.value_or(vehicle.lastDataMonth)};
  bool hasData = false;
  for (int m = range.first; m <= range.last && !hasData; ++m) {
    hasData = !MonthIsEmpty(vehicle, static_cast<MonthIndex>(m));
  }
  // Only a single given end can turn the range round, by lying outside the data. If from was
  // given, it is after the last month with data; otherwise to is before the first.
  if (!hasData && range.first > range.last) {
    FailData(OutsidePath(path) + (from ? ": no month from " + YearMonthText(range.first) + " on holds data"
                                       : ": no month up to " + YearMonthText(range.last) + " holds data"));
  }
  // The range can also fall into a gap: with data in January and December only, March to June
  // holds none.
  if (!hasData) {
    FailData(OutsidePath(path) + ": no month from " + YearMonthText(range.first) + " to " +
             YearMonthText(range.last) + " holds data");
  }
  return range;
}

bool OpenImportTarget(CommandWorld& world, const std::string& path, bool update, VehicleData& vehicle) {
  ExistingFile existing;
  const int inspected = world.io().Inspect(path, existing);
  if (inspected != IO_OK) FailData(OutsidePath(path) + ": cannot be looked at: " + IoResultText(inspected));
  // Refused before anything is loaded, so an existing file is changed only when update is set.
  if (existing.exists && !update) FailData(OutsidePath(path) + ": exists already; --update changes it");
  if (existing.exists) {
    LoadCommandVehicle(world, path, vehicle);
  } else {
    // As a vehicle created on the file screen starts.
    ReadCurrentMonth(vehicle, world.today());
    InitNewVehicle(vehicle);
    vehicle.purchaseDate = vehicle.currentMonth;
  }
  // Tells the caller whether the vehicle holds the file's contents or only defaults.
  return existing.exists;
}

void WriteCommandVehicle(CommandWorld& world, const std::string& path, const VehicleData& vehicle) {
  const Replacement written = WriteVehicleFile(world.io(), path, vehicle);
  if (written.result != IO_OK) {
    // Only when even the old bytes could not be put back does it say where
    // they are.
    FailData(OutsidePath(path) + ": cannot be written: " + IoResultText(written.result) +
             (written.keptBackup.empty() ? "" : "; the old file is kept in " + written.keptBackup));
  }
}

}  // namespace vantrell
