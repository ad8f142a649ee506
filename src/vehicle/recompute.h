#pragma once
#include <cstdint>

#include "platform/clock.h"
#include "vehicle/vehicle_data.h"

namespace vantrell {

void InitNewVehicle(VehicleData& vehicle);
int DaysInMonth(MonthIndex m);
bool MonthIsEmpty(const VehicleData& vehicle, MonthIndex m);
void RecomputeMonth(VehicleData& vehicle, MonthIndex m, std::int32_t& previousReading);
void RecomputeAll(VehicleData& vehicle);
// Sets currentMonth (and gridFirstMonth) from a date, brought into the
// month range of the file format.
void ReadCurrentMonth(VehicleData& vehicle, const CalendarDate& today);

}  // namespace vantrell
