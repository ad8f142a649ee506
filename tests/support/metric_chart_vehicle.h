#pragma once
// Four months of a vehicle in kilometres, litres, L/100 km and euros, for
// the charts drawn in a vehicle's own units. Worked by hand:
//
//   month     km     litres  L/100 km  km/L   EUR     cost per km
//   Jan 2010  500.0  40       8.0      12.5   60.00   0.12
//   Feb 2010  600.0  30       5.0      20.0   90.00   0.15
//   Mar 2010  400.0  36       9.0      11.1   30.00   0.07
//   Apr 2010  100.0  -        -        -      20.00   0.20
//
// Over the four: 1,600.0 km, 106 litres (6.6 L/100 km, 15.0 km/L) and
// 200.00 EUR (0.12 a km). The least fuel per distance, February, is the
// best month; March, with the most, the worst.
#include <cstdint>

#include "support/month_index.h"
#include "vehicle/recompute.h"
#include "vehicle/vehicle_data.h"

namespace vantrell::test_support {

inline constexpr MonthIndex kMetricChartFirst = Month(2010, 1);
inline constexpr MonthIndex kMetricChartLast = Month(2010, 4);

inline VehicleUnits MetricChartUnits() {
  return VehicleUnits{DistanceUnit::Kilometres, FuelUnit::Litres, EconomyUnit::LitresPer100Km, "EUR"};
}

// The months above in the vehicle's tables; units gives what they are in
// (the same numbers in other units give other figures).
inline void FillMetricChartVehicle(VehicleData& vehicle, const VehicleUnits& units = MetricChartUnits()) {
  InitNewVehicle(vehicle);
  vehicle.units = units;
  vehicle.description = "Estate";
  vehicle.purchaseOdometer = 0;
  struct Entry {
    std::int32_t odometer, fuel, cost;
  };
  // clang-format off
  const Entry entries[] = {
      {5000,  40,       6000},
      {11000, 30,       9000},
      {15000, 36,       3000},
      {16000, NO_VALUE, 2000},
  };
  // clang-format on
  for (int i = 0; i < 4; ++i) {
    MonthRecord& record = vehicle.months[static_cast<std::size_t>(kMetricChartFirst + i)];
    record.odometer = entries[i].odometer;
    record.gallons = entries[i].fuel;
    record.expense[0] = entries[i].cost;
  }
  RecomputeAll(vehicle);
  vehicle.summaryFirstMonth = kMetricChartFirst;
  vehicle.summaryLastMonth = kMetricChartLast;
}

}  // namespace vantrell::test_support
