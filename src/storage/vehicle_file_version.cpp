#include "storage/vehicle_file_version.h"

namespace vantrell {

namespace {

// The units words of a V1.1 program line, after the version and one blank;
// nullopt for a line of no version or one that names no units (a lone
// trailing blank is no units word, and no program line either).
std::optional<std::string_view> UnitsWordsOf(std::string_view programLine) {
  const std::string_view version = kVehicleFileV11.programLine;
  if (programLine.size() <= version.size() + 1 || programLine.substr(0, version.size()) != version ||
      programLine[version.size()] != ' ') {
    return std::nullopt;
  }
  return programLine.substr(version.size() + 1);
}

}  // namespace

const VehicleFileVersion& VersionHolding(int lastMonth, const VehicleUnits& units) {
  return lastMonth < kVehicleFileV10.monthCount && units.IsDefault() ? kVehicleFileV10 : kVehicleFileV11;
}

std::string ProgramLineFor(const VehicleFileVersion& version, const VehicleUnits& units) {
  std::string line(version.programLine);
  if (!units.IsDefault()) line += ' ' + UnitsWords(units);
  return line;
}

const VehicleFileVersion& VersionToRead(std::string_view programLine) {
  return programLine == kVehicleFileV11.programLine || UnitsWordsOf(programLine) ? kVehicleFileV11
                                                                                 : kVehicleFileV10;
}

UnitsReading UnitsOfProgramLine(std::string_view programLine) {
  const std::optional<std::string_view> words = UnitsWordsOf(programLine);
  if (!words) return UnitsReading{VehicleUnits{}, {}};
  return ReadUnitsWords(*words);
}

bool IsVehicleProgramLine(std::string_view programLine) {
  return programLine == kVehicleFileV10.programLine || programLine == kVehicleFileV11.programLine ||
         UnitsWordsOf(programLine).has_value();
}

}  // namespace vantrell
