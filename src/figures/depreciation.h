#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "vehicle/vehicle_data.h"

namespace vantrell {

inline constexpr int kDepreciationYears = 6;  // five years, half of the first and last

struct DepreciationYear {
  int year = 0;               // calendar year, four digits
  std::int32_t amount = 0;    // written off in that year, cents
  std::int32_t adjusted = 0;  // value left after it, cents
  std::int32_t limit = 0;     // that year's MACRS limit, cents; 0 when none binds
  bool overLimit = false;     // amount strictly above that limit
};

using DepreciationRows = std::array<DepreciationYear, kDepreciationYears>;

// Straight line over five years with the half-year convention: half a year's
// share in the year of purchase, whole shares in the next four, and what is
// left (half a share plus every truncated cent) in the sixth, so the last
// adjusted value is always zero. Each year is held against the limit of its
// year of service for cars placed in service in the year of purchase. Callers
// show nothing when the price is not above zero.
DepreciationRows DepreciationSchedule(std::int32_t purchasePrice, MonthIndex purchaseDate);

// The schedule of the vehicle's purchase. The limits are US dollars, so a
// vehicle in another currency is held against none and no year is over.
DepreciationRows DepreciationSchedule(const VehicleData& vehicle);

// "MACRS limit is $19,800": the comment of a year over its limit, on the page
// and in the printed summary alike, in whole dollars.
std::string MacrsLimitText(std::int32_t limit);

}  // namespace vantrell
