#pragma once
#include <memory>

#include "vehicle/vehicle_data.h"

namespace vantrell {

// The largest vehicle the program can hold: every month of the table (or
// the first months only) with an odometer reading, fuel and all twenty
// expenses, so that every month is stored in the file and every figure is
// worked out. The figures differ from month to month, as real ones do, so
// that a screen of other months shows other figures.
std::unique_ptr<VehicleData> FullVehicle(int months = kMonthCount);

}  // namespace vantrell
