#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "vehicle/vehicle_data.h"

namespace vantrell {

// The categories the two methods treat apart, found by name whatever their
// letter case: parking fees and tolls are deducted on top of the standard
// mileage rate; fines are not deductible and a loan payment is mostly
// principal, so neither counts as a cost of the car.
inline constexpr std::string_view kAddedCategoryNames[] = {"Parking Fees", "Tolls"};
inline constexpr std::string_view kExcludedCategoryNames[] = {"Penalties", "Loan Payment"};

// The business miles of a year under one rate (and, before 1990, one tier
// of it), with what they come to.
struct RatePart {
  MonthIndex firstMonth = NO_MONTH;  // the first and last month of the year
  MonthIndex lastMonth = NO_MONTH;   // whose business miles took this rate
  std::int32_t rate = 0;             // tenths of a cent per mile
  bool beyondTier = false;           // the miles past the year's first 15,000
  std::int64_t miles = 0;            // tenths of a mile
  std::int64_t amount = 0;           // cents: each month's product, rounded
};

enum class LargerMethod { Neither, StandardMileage, ActualExpense };

// One calendar year, January to December, as Form 4562 (Part V, Section B)
// and the choice between the two methods want it. Miles are in tenths (of
// the vehicle's distance unit), money in cents.
struct BusinessUseYear {
  int year = 0;

  // Lines 30 to 33. The total is the miles driven by the odometer, or the
  // sum of the classes where that is larger; miles no class holds count as
  // other personal miles, so the share is never overstated.
  std::int64_t businessMiles = 0;   // line 30: class Business
  std::int64_t commutingMiles = 0;  // line 31: class Commute
  std::int64_t otherMiles = 0;      // line 32: Medical, Personal and the unclassified
  std::int64_t totalMiles = 0;      // line 33
  std::int64_t unclassifiedMiles = 0;
  std::int64_t odometerMiles = 0;  // the year's miles driven

  // Without any class miles nothing tells the business miles from the rest:
  // there is no share and no method.
  bool hasShare = false;
  // Business miles as tenths of a percent of the total, truncated, for
  // showing; every amount below is taken with the exact ratio.
  std::int64_t shareTenths = NO_VALUE;

  // Standard mileage method: the rate parts, then the business share of
  // the added categories.
  std::vector<RatePart> rateParts;
  bool rateAfterTable = false;  // the year is past the last row of rates
  std::int64_t mileageAmount = 0;
  std::int64_t addedExpenses = 0;  // the year's parking fees and tolls
  std::int64_t addedShare = 0;
  std::int64_t standardMileage = 0;

  // Actual-expense method: the business share of the year's expenses but
  // the excluded categories, plus the share of the year's depreciation.
  std::int64_t expenses = 0;
  std::int64_t expenseShare = 0;
  std::int64_t depreciation = 0;     // the schedule's amount, at most the year's limit
  bool depreciationLimited = false;  // the schedule marks the year over its limit
  std::int64_t depreciationShare = 0;
  std::int64_t actualExpense = 0;

  LargerMethod larger = LargerMethod::Neither;
};

// What stands instead of the methods' figures for a vehicle in other units:
// the rates are per mile and the amounts in US dollars, so neither is ever
// put to kilometres or another currency.
inline constexpr std::string_view kMethodsNeedUsUnitsText =
    "The deduction methods are for US vehicles in miles and dollars.";

struct BusinessUse {
  // The vehicle is in miles and US dollars (UsesUsLaw): the two methods are
  // worked out. Otherwise every year has its distance lines and its share,
  // in the vehicle's units, and no method.
  bool methods = false;
  // One per calendar year that the range touches, the first to the last.
  std::vector<BusinessUseYear> years;
  // The categories (1..20) whose names the methods treat apart.
  std::vector<int> excludedCategories;
  std::vector<int> addedCategories;
};

// The figures of every whole year that months first..last touch; none for
// a range without months.
BusinessUse ComputeBusinessUse(const VehicleData& vehicle, MonthIndex first, MonthIndex last);

// amount * part / whole, rounded half up to the cent: a share of an amount
// taken with the exact ratio. 0 when whole is not above zero.
std::int64_t ShareOf(std::int64_t amount, std::int64_t part, std::int64_t whole);

// miles (tenths) * rate (tenths of a cent), rounded half up to the cent.
std::int64_t MileageAmount(std::int64_t miles, std::int32_t rate);

}  // namespace vantrell
