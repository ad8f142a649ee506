/*
 * Gathers the vehicles of a fleet command and settles the months they are compared over. Operands
 * become FleetFile entries, from a directory's listing or one by one, and their series give the
 * default range. A file that could not be read stays in the list with its problem, so the caller
 * can write its output first and then call FailOnUnreadFiles.
 */
#include "cli/command_fleet.h"

#include "cli/command_failure.h"
#include "cli/command_vehicle.h"
#include "system/cp437.h"
#include "system/outside_text.h"
#include "system/path_expansion.h"
#include "vehicle/year_month.h"

namespace vantrell {

namespace {

std::string WithTrailingSlash(std::string path) {
  if (path.empty() || path.back() != '/') path += '/';
  return path;
}

}  // namespace

CommandFleet ReadCommandFleet(const CommandArguments& args, CommandWorld& world) {
  if (args.operands.empty()) FailUsage("fleet needs a directory or vehicle files");
  const std::optional<MonthIndex> from = MonthOption(args, "from");
  const std::optional<MonthIndex> to = MonthOption(args, "to");
  // Checked before any file is touched; the later check of the range covers ends filled in from
  // the data.
  if (from && to && *from > *to) {
    FailData("--from " + YearMonthText(*from) + " is after --to " + YearMonthText(*to));
  }
  CommandFleet fleet;
  const std::string& first = args.operands.front();
  const std::optional<std::string> directory = Utf8ToCp437(WithTrailingSlash(first));
  const std::optional<FileStatus> status = world.world.directories.StatFile(directory.value_or(""));
  // A lone operand is taken as a directory only when its name converts to code page 437, it is no
  // regular file and it can be listed. Otherwise it is read as a vehicle file, and any problem is
  // reported for it as a file.
  if (args.operands.size() == 1 && directory && !(status && status->regularFile) &&
      world.world.directories.DirectoryCanBeListed(*directory)) {
    if (!ReadFleetDirectory(*directory, world.io(), world.world.directories, fleet.files)) {
      FailData(OutsidePath(first) + ": the directory cannot be read");
    }
    if (fleet.files.empty()) FailData(OutsidePath(first) + ": no vehicle file in this directory");
    // The directory as the file screen would show it: absolute.
    fleet.subject = WithTrailingSlash(ExpandPath(*directory).value_or(*directory));
  } else {
    // One VehicleData on the heap serves as working space for all the files in turn.
    const auto scratch = std::make_unique<VehicleData>();
    for (const std::string& path : args.operands) {
      fleet.files.push_back(ReadFleetFile(world.io(), path, CommandFileName(path), *scratch));
      if (!fleet.subject.empty()) fleet.subject += ", ";
      fleet.subject += Utf8ToCp437(path).value_or(CommandFileName(path));
    }
  }
  std::vector<const VehicleSeries*> series;
  for (const FleetFile& file : fleet.files) series.push_back(&file.series);
  const FleetRange data = DataRangeOf(series);
  // With both ends given the range needs no data, so the command goes on even if no file has a
  // month. With one end or none, there is nothing to fill the gap from.
  if (data.first == NO_MONTH && !(from && to)) {
    // Nothing to compare: what could not be read says why.
    FailOnUnreadFiles(fleet);
    // Reached only when all files were read, because FailOnUnreadFiles throws otherwise.
    FailData(OutsidePath(first) + ": no month of these vehicles holds data");
  }
  fleet.first = from.value_or(data.first);
  fleet.last = to.value_or(data.last);
  // Happens when one given end lies beyond the data: --from 2024-05 with data ending in 2023-12
  // gives 2024-05 to 2023-12.
  if (fleet.first > fleet.last) {
    FailData("no month from " + YearMonthText(fleet.first) + " to " + YearMonthText(fleet.last) +
             " holds data");
  }
  return fleet;
}

void FailOnUnreadFiles(const CommandFleet& fleet) {
  std::string unread;
  int count = 0;
  for (const FleetFile& file : fleet.files) {
    if (file.Read()) continue;
    // Problems are joined into one message, as in "2 files could not be read: A: reason; B:
    // reason", because a failure is printed as a single line.
    if (count++ > 0) unread += "; ";
    unread += OutsideCp437Text(file.name) + ": " + file.problem;
  }
  if (count > 0)
    FailData(std::to_string(count) + (count == 1 ? " file" : " files") + " could not be read: " + unread);
}

}  // namespace vantrell
