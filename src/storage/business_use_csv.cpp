#include "storage/business_use_csv.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "figures/business_use.h"
#include "figures/mileage_rates.h"
#include "storage/csv.h"
#include "vehicle/formatting.h"
#include "vehicle/unit_names.h"

namespace vantrell {

namespace {

// clang-format off
constexpr std::string_view kColumns[] = {
    "Year",
    "Line 30 Business Miles", "Line 31 Commuting Miles", "Line 32 Other Personal Miles",
    "Miles In No Class", "Line 33 Total Miles",
    "Business Use %",
    "Standard Mileage Rates", "Mileage Amount", "Parking And Tolls Share", "Standard Mileage",
    "Expenses", "Expense Share", "Depreciation", "Depreciation Limited", "Depreciation Share",
    "Actual Expense",
    "Larger Method",
};
// The columns of amounts, which name a currency code (USD) after them.
constexpr std::string_view kMoneyColumns[] = {
    "Mileage Amount", "Parking And Tolls Share", "Standard Mileage",
    "Expenses", "Expense Share", "Depreciation", "Depreciation Share", "Actual Expense",
};
// clang-format on

// The columns that hold the lines and the share; the methods' follow.
constexpr std::size_t kShareColumns = 7;
// For a vehicle in other units, in the place of the methods' columns.
constexpr std::string_view kMethodsColumn = "Deduction Methods";

// In full: "1234.5", "12.50". The year's sums are held in 64 bits.
std::string Miles(std::int64_t tenths) { return FixedPointText(tenths, 1); }
std::string Money(std::int64_t cents) { return FixedPointText(cents, 2); }

// "58.5 Jan-Jun 6000.6; 62.5 Jul-Dec 6000.6": each rate, the months that
// took it and their business miles; a tier beyond 15,000 miles says so.
std::string RatesText(const BusinessUseYear& year) {
  std::string text;
  for (const RatePart& part : year.rateParts) {
    if (!text.empty()) text += "; ";
    text += RateText(part.rate);
    if (part.beyondTier) text += " beyond 15000";
    text += " " + std::string(ShortMonthName(part.firstMonth % 12));
    if (part.lastMonth != part.firstMonth) text += "-" + std::string(ShortMonthName(part.lastMonth % 12));
    text += " " + Miles(part.miles);
  }
  if (year.rateAfterTable && !text.empty())
    text += " (rate of " + std::to_string(LastMileageRateYear()) + ")";
  return text;
}

std::string_view LargerText(LargerMethod larger) {
  switch (larger) {
    case LargerMethod::StandardMileage: return "Standard Mileage";
    case LargerMethod::ActualExpense: return "Actual Expense";
    default: return "Neither";
  }
}

void WriteYear(CsvWriter& csv, const BusinessUseYear& year, bool methods) {
  csv.Field(std::to_string(year.year));
  csv.Field(Miles(year.businessMiles));
  csv.Field(Miles(year.commutingMiles));
  csv.Field(Miles(year.otherMiles));
  csv.Field(Miles(year.unclassifiedMiles));
  csv.Field(Miles(year.totalMiles));
  if (!methods) {
    csv.Field(year.hasShare ? FixedPointText(year.shareTenths, 1) : "");
    csv.Field(kMethodsNeedUsUnitsText);
    csv.EndRecord();
    return;
  }
  if (!year.hasShare) {
    // Nothing tells this year's business miles from the rest.
    for (std::size_t c = kShareColumns - 1; c < std::size(kColumns); ++c) csv.Field("");
    csv.EndRecord();
    return;
  }
  csv.Field(FixedPointText(year.shareTenths, 1));
  csv.Field(RatesText(year));
  csv.Field(Money(year.mileageAmount));
  csv.Field(Money(year.addedShare));
  csv.Field(Money(year.standardMileage));
  csv.Field(Money(year.expenses));
  csv.Field(Money(year.expenseShare));
  csv.Field(Money(year.depreciation));
  csv.Field(year.depreciationLimited ? "Yes" : "No");
  csv.Field(Money(year.depreciationShare));
  csv.Field(Money(year.actualExpense));
  csv.Field(LargerText(year.larger));
  csv.EndRecord();
}

}  // namespace

std::string WriteBusinessUseCsv(const VehicleData& vehicle, MonthIndex first, MonthIndex last) {
  const BusinessUse use = ComputeBusinessUse(vehicle, first, last);
  const Wording wording = UnitWording(vehicle.units);
  CsvWriter csv;
  const std::size_t columns = use.methods ? std::size(kColumns) : kShareColumns;
  for (std::size_t c = 0; c < columns; ++c) {
    const bool money = std::ranges::find(kMoneyColumns, kColumns[c]) != std::end(kMoneyColumns);
    csv.Field(money ? WithCurrency(kColumns[c], vehicle.units) : Reworded(kColumns[c], wording));
  }
  if (!use.methods) csv.Field(kMethodsColumn);
  csv.EndRecord();
  for (const BusinessUseYear& year : use.years) WriteYear(csv, year, use.methods);
  return csv.Take();
}

}  // namespace vantrell
