#include "summary/depreciation.h"

namespace vantrell {

DepreciationRows DepreciationSchedule(std::int32_t purchasePrice, MonthIndex purchaseDate) {
  const std::int32_t yearly = purchasePrice / 5;
  std::int32_t remaining = purchasePrice;
  int year = purchaseDate / 12 + kFirstYear;
  const bool limitsApply = purchaseDate >= kFirstMacrsMonth;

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
    row.overLimit = limitsApply && macrsLimits[static_cast<std::size_t>(i)] < row.amount;
    row.year = year++;
  }
  return rows;
}

}  // namespace vantrell
