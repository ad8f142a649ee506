#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "vehicle/vehicle_data.h"

namespace vantrell {

// Sizes of the binary part that follows the header block.
inline constexpr std::size_t kMonthRecordSize = MonthRecord::kValueCount * 4;  // 104
inline constexpr std::size_t kEmptyVehicleFileSize = 462;
// Larger files are not loaded. A file the program writes is at most about
// 125 KB, and even the largest file whose counts could be read (32,767 months)
// stays far below this.
inline constexpr std::size_t kMaxVehicleFileSize = 16u * 1024u * 1024u;

// The whole file for vehicle: header (with its description), purchase
// information, category names and the months with data as runs of
// consecutive months. The header names the oldest version of the format that
// holds every month with data and the purchase date.
std::string EncodeVehicleFile(const VehicleData& vehicle);

// How decoding a file ended. unknownUnit is set when its program line names
// units this program does not know: the first such word (empty when the
// words stop short); nothing past the description is read then.
struct VehicleDecoding {
  bool loaded = false;
  std::optional<std::string> unknownUnit;
};

// Reads a whole file into vehicle: description, units, purchase information,
// category names and the months of its runs, over what vehicle holds. Not
// loaded when its units are unknown or the file is damaged (too short for its counts, counts that do not
// agree, a run or purchase date outside the months of the file's version,
// which its program line names); what was read
// before the fault stays in vehicle. Never reads outside bytes, whatever
// they hold. Does not touch the file state or the derived totals.
VehicleDecoding DecodeVehicleFile(std::string_view bytes, VehicleData& vehicle);

}  // namespace vantrell
