#include "figures/depreciation.h"

#include <optional>

#include "figures/macrs_limits.h"
#include "vehicle/formatting.h"
#include "vehicle/us_law.h"

namespace vantrell {

namespace {

DepreciationRows Schedule(std::int32_t purchasePrice, MonthIndex purchaseDate, bool limitsApply) {
  const std::int32_t yearly = purchasePrice / 5;
  std::int32_t remaining = purchasePrice;
  const int yearPlacedInService = purchaseDate / 12 + kFirstYear;

  DepreciationRows rows{};
  for (int i = 0; i < kDepreciationYears; ++i) {
    DepreciationYear& row = rows[static_cast<std::size_t>(i)];
    // The half year is taken in the first year whatever the month of
    // purchase; the last year sweeps up the other half and the cents the
    // divisions dropped.
    if (i == 0)
      row.amount = yearly / 2;
    else if (i == kDepreciationYears - 1)
      row.amount = remaining;
    else
      row.amount = yearly;
    remaining -= row.amount;
    row.adjusted = remaining;
    const std::optional<std::int32_t> limit =
        limitsApply ? MacrsLimit(yearPlacedInService, i + 1) : std::nullopt;
    row.limit = limit.value_or(0);
    row.overLimit = limit.has_value() && *limit < row.amount;
    row.year = yearPlacedInService + i;
  }
  return rows;
}

}  // namespace

DepreciationRows DepreciationSchedule(std::int32_t purchasePrice, MonthIndex purchaseDate) {
  return Schedule(purchasePrice, purchaseDate, true);
}

DepreciationRows DepreciationSchedule(const VehicleData& vehicle) {
  return Schedule(vehicle.purchasePrice, vehicle.purchaseDate, UsesUsDollars(vehicle.units));
}

std::string MacrsLimitText(std::int32_t limit) {
  // Room for five digits since the limits of 2018 on; four-digit limits
  // keep their old form without a leading blank.
  return "MACRS limit is $" + TrimLeft(FormatNumber(limit, 100, kWholeDollarsMask));
}

}  // namespace vantrell
