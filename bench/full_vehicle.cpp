/*
 * Fills every month of a new vehicle from simple formulas and hands it to the caller, with no
 * recompute after the fill.
 */
#include "full_vehicle.h"

#include "vehicle/recompute.h"

namespace vantrell {

std::unique_ptr<VehicleData> FullVehicle() {
  auto vehicle = std::make_unique<VehicleData>();
  vehicle->currentMonth = kMonthCount - 1;
  InitNewVehicle(*vehicle);
  for (int m = 0; m < kMonthCount; ++m) {
    MonthRecord& record = vehicle->months[static_cast<std::size_t>(m)];
    // Readings climb month by month: 10000 at m = 0, 20000 at m = 1.
    record.odometer = 10000 * (m + 1);
    record.gallons = 40;
    for (int k = 0; k < kCategoryCount; ++k) record.expense[static_cast<std::size_t>(k)] = 100 * (k + 1);
  }
  vehicle->description = "Largest file";
  return vehicle;
}

}  // namespace vantrell
