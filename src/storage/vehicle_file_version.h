#pragma once
#include <string>
#include <string_view>

#include "vehicle/vehicle_data.h"
#include "vehicle/vehicle_units.h"

namespace vantrell {

// The two versions of the vehicle file. Both have the same layout; they
// differ in their program line (the header's second line) and in how far
// their months reach. A file of the first forty years is written as V1.0, so
// that every reader of that version keeps reading it; only a vehicle with a
// month or a purchase date after those years needs V1.1.
//
// A version's program line belongs to the file format and never follows the
// program's own version.
struct VehicleFileVersion {
  std::string_view programLine;
  int monthCount;   // runs and the purchase date lie in months 0 .. monthCount - 1
  int maxRunCount;  // runs never touch, so at most every second month starts one
};

inline constexpr VehicleFileVersion kVehicleFileV10{"Vantrell V1.0", 480, 240};
inline constexpr VehicleFileVersion kVehicleFileV11{"Vantrell V1.1", kMonthCount, kMonthCount / 2};

static_assert(kVehicleFileV10.maxRunCount == (kVehicleFileV10.monthCount + 1) / 2);
static_assert(kVehicleFileV11.maxRunCount == (kVehicleFileV11.monthCount + 1) / 2);
static_assert(kVehicleFileV10.monthCount % 12 == 0 && kVehicleFileV10.monthCount < kMonthCount);

// The oldest version whose months reach lastMonth, the last month the file
// must hold (its last month with data or its purchase date, whichever is
// later), and which holds the units: a vehicle in other units than miles,
// US gallons, miles per gallon and dollars is always V1.1, whose program
// line can name them.
const VehicleFileVersion& VersionHolding(int lastMonth, const VehicleUnits& units);

// The program line a file of this version is written with: the version's
// own, followed for units other than the default by their words
// ("Vantrell V1.1 km L L/100km EUR").
std::string ProgramLineFor(const VehicleFileVersion& version, const VehicleUnits& units);

// The version a file is read with, from its program line. A line of neither
// version (a file loaded by typing its name) is read with the V1.0 limits.
const VehicleFileVersion& VersionToRead(std::string_view programLine);

// The units a program line names: the default ones for a line without
// units words (every V1.0 line, and a V1.1 line as it was first written).
// A V1.1 line's words that this program does not know give the first such
// word instead.
UnitsReading UnitsOfProgramLine(std::string_view programLine);

// True for the program line of either version, with or without units
// words: those files are listed, even when their units turn out to be
// unknown on loading.
bool IsVehicleProgramLine(std::string_view programLine);

}  // namespace vantrell
