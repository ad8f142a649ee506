#pragma once
#include <cstdint>

#include "figures/range_totals.h"
#include "vehicle/vehicle_data.h"

namespace vantrell {

// Figure 0..4 of a month's totals: totalExpense, milesDriven, costPerMile,
// costPerDay, milesPerGallon. A position outside 0..4 throws
// std::out_of_range.
std::int32_t TotalsValue(const MonthTotals& totals, int position);

// Replaces totals with the figures of months first..last (inclusive). A
// range that is empty (first > last) or reaches outside the month table
// holds no month: every sum and average is NO_VALUE and there is no best or
// worst month.
void ComputeRangeTotals(const VehicleData& vehicle, MonthIndex first, MonthIndex last, RangeTotals& totals);

// part as tenths of a percent of whole, truncated: part * 1000 / whole in 64
// bits. NO_VALUE when part is negative or whole is not above zero.
std::int64_t Percentage(std::int64_t part, std::int64_t whole);

}  // namespace vantrell
