#pragma once
#include <array>
#include <cstdint>

#include "vehicle/vehicle_data.h"

namespace vantrell {

inline constexpr int kDepreciationYears = 6;  // five years, half of the first and last

// The federal luxury-car limits for each year of service, in cents; they
// bind vehicles bought from January 1987 on (MonthIndex 144).
inline constexpr std::array<std::int32_t, kDepreciationYears> macrsLimits{256000, 410000, 245000,
                                                                          147500, 147500, 147500};
inline constexpr MonthIndex kFirstMacrsMonth = (1987 - kFirstYear) * 12;

struct DepreciationYear {
  int year = 0;                 // calendar year, four digits
  std::int32_t amount = 0;      // written off in that year, cents
  std::int32_t adjusted = 0;    // value left after it, cents
  bool overLimit = false;       // amount above that year's MACRS limit
};

using DepreciationRows = std::array<DepreciationYear, kDepreciationYears>;

// Straight line over five years with the half-year convention: half a year's
// share in the year of purchase, whole shares in the next four, and what is
// left (half a share plus every truncated cent) in the sixth, so the last
// adjusted value is always zero. Callers show nothing when the price is not
// above zero.
DepreciationRows DepreciationSchedule(std::int32_t purchasePrice, MonthIndex purchaseDate);

}  // namespace vantrell
