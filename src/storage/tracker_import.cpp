/*
 * Takes the texts of one run's files all the way to monthly totals. Each file's format is
 * recognised or taken from the request, and its reader appends to one shared TrackerExport; then
 * the vehicle is chosen, the values are read and the months are totalled. A fault at any step is
 * thrown as ExportFaultError and caught in ImportTrackerExport, which turns it into a false
 * result.
 */
#include "storage/tracker_import.h"

#include <algorithm>

#include "storage/tracker_format_detect.h"
#include "storage/tracker_readers.h"

namespace vantrell {

namespace {

std::string NameList(const std::vector<std::string>& names) {
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "\"" : ", \"") + name + "\"";
  return list;
}

// Keeps the records of the vehicle asked for, or of the only one.
std::string ChooseVehicle(std::vector<ExportRecord>& records, const std::optional<std::string>& wanted) {
  std::vector<std::string> names;
  for (const ExportRecord& r : records) {
    // Names are gathered once each, in the order they first appear; records without a vehicle name
    // do not count as a vehicle.
    if (!r.vehicle.empty() && std::find(names.begin(), names.end(), r.vehicle) == names.end()) {
      names.emplace_back(r.vehicle);
    }
  }
  if (!wanted) {
    if (names.size() > 1) {
      // The fault belongs to the run and not to one file, so it is given as the first file with no
      // line.
      FailInFile(0, 0,
                 "the export holds " + std::to_string(names.size()) + " vehicles, " + NameList(names) +
                     ": --name picks one");
    }
    return names.empty() ? std::string() : names.front();
  }
  if (std::find(names.begin(), names.end(), *wanted) == names.end()) {
    FailInFile(0, 0,
               names.empty()
                   ? "the export names no vehicle, so --name cannot pick one"
                   : "the export holds no vehicle \"" + *wanted + "\"; it holds " + NameList(names));
  }
  // Records that name no vehicle stay with the one chosen: asked for "Polo", an export of "Golf"
  // and "Polo" loses its Golf records and keeps the unnamed ones.
  std::erase_if(records, [&](const ExportRecord& r) { return !r.vehicle.empty() && r.vehicle != *wanted; });
  return *wanted;
}

}  // namespace

std::string TrackerFormatList() {
  std::string list;
  for (const TrackerFormat format : kTrackerFormats) {
    list += (list.empty() ? "" : ", ") + std::string(TrackerFormatWord(format));
  }
  return list;
}

bool ImportTrackerExport(std::span<const std::string_view> files, const TrackerImportRequest& request,
                         const CategoryNames& names, TrackerImport& result, ExportFault& fault) {
  // Starts clean, but after a fault the result may hold what was filled before it, such as the
  // formats of the files read.
  result = {};
  try {
    // Must live until the months are totalled: the values lead back to its records, whose texts
    // are views into it and into the files.
    TrackerExport exported;
    // A record a line, near enough: the records are made in place and never
    // moved, which for an export of thousands of rows is much of its cost.
    // Found a line at a time, the line breaks take a fraction of counting
    // every character.
    std::size_t lines = 0;
    for (const std::string_view text : files) {
      // A header and three rows, the last without a line break, count 3, which is still room for
      // the three records. A file whose lines end in a lone CR counts none, and the vector then
      // grows as it fills.
      for (std::size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1)) ++lines;
    }
    exported.records.reserve(lines);
    for (std::size_t file = 0; file < files.size(); ++file) {
      std::optional<TrackerFormat> format = request.format;
      if (!format) {
        format = DetectTrackerFormat(files[file]);
        if (!format) {
          FailInFile(file, 1,
                     "the first line is of no format this program knows (" + TrackerFormatList() + ")");
        }
      }
      // The first file sets the format for the run. With a format in the request this test cannot
      // fail.
      if (!result.formats.empty() && *format != result.formats.front()) {
        FailInFile(file, 0,
                   "this file is an export of " + std::string(TrackerFormatTitle(*format)) +
                       " and the first one of " + std::string(TrackerFormatTitle(result.formats.front())) +
                       ": the files of one run are of one export");
      }
      result.formats.push_back(*format);
      ReadTrackerExport(*format, files[file], file, exported);
    }
    result.notes = std::move(exported.notes);
    // Comes before the values are read, so that rows of other vehicles have no part in settling
    // the units, date order and decimal mark.
    result.vehicleName = ChooseVehicle(exported.records, request.vehicleName);
    // A copy, as the request is const; the units are taken from it only after the values have been
    // read.
    ImportUnits units = request.units;
    const std::vector<TrackerRecord> records =
        ReadTrackerValues(exported.records, request.options, units, result.settled);
    result.units = units.Units();
    result.months = TotalTrackerMonths(records, names, result.units);
    return true;
  } catch (const ExportFaultError& error) {
    fault = error.fault;
    return false;
  }
}

void ReadTrackerExport(TrackerFormat format, std::string_view text, std::size_t file, TrackerExport& out) {
  // There is no default case, so a compiler that checks switches over enums can point out a format
  // without a reader.
  switch (format) {
    case TrackerFormat::kLubeLogger: return ReadLubeLoggerExport(text, file, out);
    case TrackerFormat::kFuelly: return ReadFuellyExport(text, file, out);
    case TrackerFormat::kACar: return ReadACarExport(text, file, out);
    case TrackerFormat::kFuelio: return ReadFuelioExport(text, file, out);
    case TrackerFormat::kDrivvo: return ReadDrivvoExport(text, file, out);
    case TrackerFormat::kSpritmonitor: return ReadSpritmonitorExport(text, file, out);
    case TrackerFormat::kSimplyAuto: return ReadSimplyAutoExport(text, file, out);
  }
}

}  // namespace vantrell
