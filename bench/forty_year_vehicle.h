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

// The same forty years with every value of every month entered: each class
// of miles and each of the twenty categories.
inline std::unique_ptr<VehicleData> FilledFortyYearVehicle() {
  auto vehicle = FortyYearVehicle();
  for (int m = 0; m < kFortyYears; ++m) {
    MonthRecord& record = vehicle->months[static_cast<std::size_t>(m)];
    for (std::int32_t& miles : record.classMiles) {
      if (miles < 0) miles = 10;
    }
    for (std::size_t k = 0; k < record.expense.size(); ++k) {
      if (record.expense[k] < 0) record.expense[k] = static_cast<std::int32_t>(100 + 7 * k);
    }
  }
  return vehicle;
}

}  // namespace vantrell::bench
