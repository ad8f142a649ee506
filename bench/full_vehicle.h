#pragma once
#include <memory>

#include "vehicle/vehicle_data.h"

namespace vantrell {

// The largest vehicle the program can hold: every month of the table with an
// odometer reading, fuel and all twenty expenses, so that every month is
// stored in the file and every figure is worked out.
std::unique_ptr<VehicleData> FullVehicle();

}  // namespace vantrell
