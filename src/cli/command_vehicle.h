#pragma once
#include <optional>
#include <string>

#include "cli/command_world.h"
#include "vehicle/vehicle_data.h"

namespace vantrell {

// The name a vehicle file given by its path (as typed, UTF-8) is known by,
// as the screens know it: without directory and extension, in code page 437
// ('?' for what it cannot hold). The report headings name a vehicle without
// a description by it.
std::string CommandFileName(std::string path);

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

// The vehicle an import writes into, at path (as typed, UTF-8): the file
// there, loaded, when update allows changing it; else a new vehicle as the
// file screen creates one. True when the file existed. A file that exists
// without update, or that cannot be looked at, is a data failure.
bool OpenImportTarget(CommandWorld& world, const std::string& path, bool update, VehicleData& vehicle);

// Writes the vehicle to path by the save's rules; a data failure names what
// went wrong, and where the old bytes are kept when even they could not be
// put back.
void WriteCommandVehicle(CommandWorld& world, const std::string& path, const VehicleData& vehicle);

}  // namespace vantrell
