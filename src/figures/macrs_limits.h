#pragma once
#include <cstdint>
#include <optional>

namespace vantrell {

// Cars placed in service before this year have no federal luxury-car
// depreciation limit.
inline constexpr int kFirstMacrsYear = 1987;

// The last year of placing in service whose limits the program holds; cars
// placed in service later are held against that year's limits.
int LastMacrsYear();

// The federal luxury-car depreciation (MACRS) limit, in cents, for year of
// service `yearOfService` (1 the first; 4 and on the later-year limit) of a
// car placed in service in `yearPlacedInService`. None before 1987, and none
// for a year of service below 1.
std::optional<std::int32_t> MacrsLimit(int yearPlacedInService, int yearOfService);

}  // namespace vantrell
