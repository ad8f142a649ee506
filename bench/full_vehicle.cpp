#include "full_vehicle.h"

#include "vehicle/recompute.h"

namespace vantrell {

std::unique_ptr<VehicleData> FullVehicle(int months) {
  auto vehicle = std::make_unique<VehicleData>();
  vehicle->currentMonth = static_cast<MonthIndex>(months - 1);
  InitNewVehicle(*vehicle);
  for (int m = 0; m < months; ++m) {
    MonthRecord& record = vehicle->months[static_cast<std::size_t>(m)];
    record.odometer = 10000 * (m + 1);
    record.gallons = 40 + m % 7;
    for (int k = 0; k < kCategoryCount; ++k) {
      record.expense[static_cast<std::size_t>(k)] = 100 * (k + 1) + (37 * m + 11 * k) % 1000;
    }
  }
  vehicle->description = "Largest file";
  return vehicle;
}

}  // namespace vantrell
