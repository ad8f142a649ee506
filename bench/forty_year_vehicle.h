#pragma once
// The vehicle of the benchmarks: forty years of plausible months.
#include <memory>

#include "plausible_vehicle.h"
#include "vehicle/recompute.h"

namespace vantrell::bench {

inline constexpr int kFortyYears = 40 * 12;

// January 1975 to December 2014, bought new just before.
inline std::unique_ptr<VehicleData> FortyYearVehicle() {
  auto vehicle = std::make_unique<VehicleData>();
  vehicle->currentMonth = kFortyYears - 1;
  InitNewVehicle(*vehicle);
  vehicle->description = "Forty years of one car";
  vehicle->purchasePrice = 450000;
  vehicle->purchaseDate = 0;
  vehicle->purchaseOdometer = 120;
  PlausibleMonths(1975).Fill(*vehicle, 0, kFortyYears);
  return vehicle;
}

}  // namespace vantrell::bench
