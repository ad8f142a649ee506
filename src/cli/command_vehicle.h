#pragma once
#include <optional>
#include <string>

#include "cli/command_world.h"
#include "vehicle/vehicle_data.h"

namespace vantrell {

// Loads the vehicle file at path (as typed, UTF-8) as the load command
// would, totals recomputed, and names it after the file for the report
// headings. A file that cannot be read or is damaged is a data failure that
// names it.
void LoadCommandVehicle(CommandWorld& world, const std::string& path, VehicleData& vehicle);

// The months a command covers: from..to, each end defaulting to the
// vehicle's months with data. A data failure when from is after to, or when
// no month of the range holds data.
struct CommandRange {
  MonthIndex first = NO_MONTH;
  MonthIndex last = NO_MONTH;
};
CommandRange ChooseCommandRange(const VehicleData& vehicle, const std::string& path,
                                std::optional<MonthIndex> from, std::optional<MonthIndex> to);

}  // namespace vantrell
