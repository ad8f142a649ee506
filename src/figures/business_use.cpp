#include "figures/business_use.h"

#include <algorithm>
#include <span>

#include "figures/compute_range_totals.h"
#include "figures/depreciation.h"
#include "figures/mileage_rates.h"
#include "system/ascii_case.h"
#include "vehicle/us_law.h"

namespace vantrell {

namespace {

// Products of a year's amounts and its miles pass 64 bits long before the
// 32-bit cells that hold them are full.
__extension__ typedef __int128 WideProduct;

constexpr int kBusinessClass = 1;  // classMiles index: Commute, Business, Medical, Personal
constexpr int kCommuteClass = 0;

std::int64_t Counted(std::int32_t entry) { return entry > 0 ? entry : 0; }

// A category's name with the blanks around it taken off, as a user reads it.
std::string_view Trimmed(std::string_view name) {
  const std::size_t begin = name.find_first_not_of(' ');
  if (begin == std::string_view::npos) return {};
  return name.substr(begin, name.find_last_not_of(' ') - begin + 1);
}

bool NamedAny(const CategoryName& category, std::span<const std::string_view> names) {
  const std::string text = category.Text();
  return std::ranges::any_of(names,
                             [&](std::string_view name) { return EqualIgnoringCase(Trimmed(text), name); });
}

std::vector<int> CategoriesNamed(const CategoryNames& categories, std::span<const std::string_view> names) {
  std::vector<int> found;
  for (int k = 1; k <= kCategoryCount; ++k)
    if (NamedAny(categories[static_cast<std::size_t>(k - 1)], names)) found.push_back(k);
  return found;
}

bool Holds(const std::vector<int>& categories, int k) {
  return std::ranges::find(categories, k) != categories.end();
}

// Adds a month's miles at one rate to the part of the year that holds that
// rate and tier, or to a new part.
void AddToPart(std::vector<RatePart>& parts, MonthIndex m, std::int32_t rate, bool beyondTier,
               std::int64_t miles) {
  if (miles <= 0) return;
  auto part = std::ranges::find_if(
      parts, [&](const RatePart& p) { return p.rate == rate && p.beyondTier == beyondTier; });
  if (part == parts.end()) {
    parts.push_back(RatePart{m, m, rate, beyondTier, 0, 0});
    part = parts.end() - 1;
  }
  part->lastMonth = m;
  part->miles += miles;
  // Rounded once per month, and in the month that passes the tier once for
  // each tier's product: the year adds these cents exactly.
  part->amount += MileageAmount(miles, rate);
}

// The business miles of the year's months at the rate of each month, the
// first 15,000 of a tiered year at the upper rate, counting the months in
// order.
void AddMileageParts(const VehicleData& vehicle, MonthIndex january, BusinessUseYear& year) {
  std::int64_t milesSoFar = 0;
  for (int i = 0; i < 12; ++i) {
    const MonthIndex m = static_cast<MonthIndex>(january + i);
    const std::int64_t miles =
        Counted(vehicle.months[static_cast<std::size_t>(m)].classMiles[kBusinessClass]);
    const MileageRate& rate = MileageRateFor(m);
    std::int64_t upper = miles;
    if (rate.Tiered()) upper = std::clamp<std::int64_t>(kRateTierMiles - milesSoFar, 0, miles);
    AddToPart(year.rateParts, m, rate.rate, false, upper);
    AddToPart(year.rateParts, m, rate.beyondTierRate, true, miles - upper);
    milesSoFar += miles;
  }
  for (const RatePart& part : year.rateParts) year.mileageAmount += part.amount;
}

// The schedule's amount for the calendar year, held to the year's limit
// where the schedule marks it over; nothing without a price or outside the
// schedule's years.
void SetDepreciation(const VehicleData& vehicle, BusinessUseYear& year) {
  if (vehicle.purchasePrice <= 0) return;
  for (const DepreciationYear& row : DepreciationSchedule(vehicle)) {
    if (row.year != year.year) continue;
    year.depreciationLimited = row.overLimit;
    year.depreciation = row.overLimit ? row.limit : row.amount;
  }
}

BusinessUseYear ComputeYear(const VehicleData& vehicle, int calendarYear, const BusinessUse& use) {
  BusinessUseYear year;
  year.year = calendarYear;
  const MonthIndex january = static_cast<MonthIndex>((calendarYear - kFirstYear) * 12);

  std::int64_t classMiles = 0;
  std::int64_t personalMiles = 0;
  for (int i = 0; i < 12; ++i) {
    const std::size_t m = static_cast<std::size_t>(january + i);
    const MonthRecord& record = vehicle.months[m];
    year.businessMiles += Counted(record.classMiles[kBusinessClass]);
    year.commutingMiles += Counted(record.classMiles[kCommuteClass]);
    for (int c = 0; c < kClassCount; ++c)
      classMiles += Counted(record.classMiles[static_cast<std::size_t>(c)]);
    year.odometerMiles += Counted(vehicle.totals[m].milesDriven);
    for (int k = 1; k <= kCategoryCount; ++k) {
      const std::int64_t expense = Counted(record.expense[static_cast<std::size_t>(k - 1)]);
      if (!Holds(use.excludedCategories, k)) year.expenses += expense;
      if (Holds(use.addedCategories, k)) year.addedExpenses += expense;
    }
  }
  personalMiles = classMiles - year.businessMiles - year.commutingMiles;
  year.totalMiles = std::max(year.odometerMiles, classMiles);
  year.unclassifiedMiles = year.totalMiles - classMiles;
  year.otherMiles = personalMiles + year.unclassifiedMiles;
  year.rateAfterTable = calendarYear > LastMileageRateYear();

  year.hasShare = classMiles > 0;
  if (!year.hasShare) return year;
  year.shareTenths = Percentage(year.businessMiles, year.totalMiles);
  if (!use.methods) return year;

  AddMileageParts(vehicle, january, year);
  year.addedShare = ShareOf(year.addedExpenses, year.businessMiles, year.totalMiles);
  year.standardMileage = year.mileageAmount + year.addedShare;

  SetDepreciation(vehicle, year);
  year.expenseShare = ShareOf(year.expenses, year.businessMiles, year.totalMiles);
  year.depreciationShare = ShareOf(year.depreciation, year.businessMiles, year.totalMiles);
  year.actualExpense = year.expenseShare + year.depreciationShare;

  if (year.standardMileage > year.actualExpense)
    year.larger = LargerMethod::StandardMileage;
  else if (year.actualExpense > year.standardMileage)
    year.larger = LargerMethod::ActualExpense;
  return year;
}

}  // namespace

std::int64_t ShareOf(std::int64_t amount, std::int64_t part, std::int64_t whole) {
  if (whole <= 0) return 0;
  const WideProduct product = static_cast<WideProduct>(amount) * part;
  return static_cast<std::int64_t>((2 * product + whole) / (2 * static_cast<WideProduct>(whole)));
}

std::int64_t MileageAmount(std::int64_t miles, std::int32_t rate) {
  // Tenths of a mile times tenths of a cent are hundredths of a cent.
  return (miles * rate + 50) / 100;
}

BusinessUse ComputeBusinessUse(const VehicleData& vehicle, MonthIndex first, MonthIndex last) {
  BusinessUse use;
  use.methods = UsesUsLaw(vehicle.units);
  use.excludedCategories = CategoriesNamed(vehicle.categoryNames, kExcludedCategoryNames);
  use.addedCategories = CategoriesNamed(vehicle.categoryNames, kAddedCategoryNames);
  if (first < 0 || first > last || last > kLastMonth) return use;
  for (int y = first / 12 + kFirstYear; y <= last / 12 + kFirstYear; ++y)
    use.years.push_back(ComputeYear(vehicle, y, use));
  return use;
}

}  // namespace vantrell
