#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "vehicle/vehicle_data.h"

namespace vantrell {

// Before 1990 the standard mileage rate had two tiers: the rate for the
// first 15,000 business miles of the tax year and a lower one for the rest.
inline constexpr std::int64_t kRateTierMiles = 150000;  // tenths of a mile

// One IRS standard mileage rate for business use of a car, in force from
// its month until the month of the next row. Rates are in tenths of a cent
// per mile (the IRS sets them in half cents: 72.5 cents is 725).
struct MileageRate {
  int year;
  int month;  // 1 is January
  std::int32_t rate;
  // The rate beyond the first 15,000 business miles of the year; 0 from
  // 1990, when one rate covers every business mile.
  std::int32_t beyondTierRate;

  MonthIndex From() const { return static_cast<MonthIndex>((year - kFirstYear) * 12 + month - 1); }
  bool Tiered() const { return beyondTierRate > 0; }
};

// Every row, oldest first.
std::span<const MileageRate> MileageRates();

// The row in force in month m: the latest row that starts in or before it.
// A month after the last row takes the last row; a month before the first
// (there is none in the month table) takes the first.
const MileageRate& MileageRateFor(MonthIndex m);

// The year of the table's last row; later years use its rate.
int LastMileageRateYear();

// "72.5" or "56": a rate in cents per mile as the IRS writes it.
std::string RateText(std::int32_t rate);

}  // namespace vantrell
