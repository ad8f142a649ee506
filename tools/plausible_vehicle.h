#pragma once
// Months of plausible running costs for one car, the same every time: the
// sample vehicle of examples/ and the benchmarks' forty-year vehicle.
#include <cstdint>

#include "vehicle/recompute.h"
#include "vehicle/vehicle_data.h"

namespace vantrell {

class PlausibleMonths {
 public:
  explicit PlausibleMonths(std::uint32_t seed) : state_(seed) {}

  // Fills count months from first (odometer, the four classes, fuel and
  // most categories), starting from the vehicle's purchase odometer, then
  // recomputes.
  void Fill(VehicleData& vehicle, MonthIndex first, int count) {
    std::int64_t odometer = vehicle.purchaseOdometer > 0 ? vehicle.purchaseOdometer : 0;
    for (int i = 0; i < count && first + i < kMonthCount; ++i) {
      const int m = first + i;
      const int monthOfYear = m % 12;
      const double prices = PriceLevel(m);
      MonthRecord& r = vehicle.months[static_cast<std::size_t>(m)];
      // Tenths of a mile: about a thousand miles a month, fewer in winter.
      const std::int32_t miles =
          static_cast<std::int32_t>(Between(7000, 13000) - (monthOfYear < 2 ? 1500 : 0));
      odometer += miles;
      r.odometer = static_cast<std::int32_t>(odometer);
      const std::int32_t commute = miles * Between(38, 50) / 100;
      const std::int32_t business = miles * Between(5, 20) / 100;
      const std::int32_t medical = Chance(15) ? miles * Between(1, 4) / 100 : 0;
      r.classMiles = {commute, business, medical > 0 ? medical : NO_VALUE,
                      miles - commute - business - medical};
      r.gallons = miles / (10 * Between(22, 29));
      Spend(r, 1, r.gallons * 100.0 * FuelPrice(m));
      if (i % 3 == 2) Spend(r, 2, 1800 * prices);                              // oil change
      if (i % 6 == 5) Spend(r, 3, 900 * prices);                               // filter
      if (i % 12 == 11) Spend(r, 4, Between(8000, 14000) * prices);            // tune-up
      if (Chance(60)) Spend(r, 5, Between(500, 1500) * prices);                // car wash
      if (i % 6 == 2) Spend(r, 6, 1200 * prices);                              // chassis lube
      if (i % 48 == 40) Spend(r, 7, Between(30000, 45000) * prices);           // four tyres
      if (Chance(2)) Spend(r, 8, 7500 * prices);                               // towing
      if (Chance(12)) Spend(r, 9, Between(4000, 30000) * prices);              // repairs
      if (Chance(15)) Spend(r, 10, Between(800, 6000) * prices);               // parts
      if (Chance(5)) Spend(r, 11, 2500 * prices);                              // a ticket
      Spend(r, 12, Between(0, 2) * 400 * prices);                              // parking
      if (i < 48) Spend(r, 14, 2.5 * vehicle.purchasePrice / 100.0);           // the loan
      if (monthOfYear == 3 || monthOfYear == 9) Spend(r, 15, 32000 * prices);  // insurance
      if (monthOfYear == 3) Spend(r, 16, 4500 * prices);                       // registration
      if (monthOfYear == 4) Spend(r, 17, 1500 * prices);                       // inspection
    }
    RecomputeAll(vehicle);
  }

 private:
  // Prices relative to 1975, about four per cent a year.
  static double PriceLevel(int m) {
    double level = 1.0;
    for (int year = 0; year < m / 12; ++year) level *= 1.04;
    return level;
  }
  // Dollars a gallon.
  static double FuelPrice(int m) { return 0.57 * PriceLevel(m); }

  static void Spend(MonthRecord& r, int k, double cents) {
    const auto amount = static_cast<std::int32_t>(cents);
    if (amount > 0) r.expense[static_cast<std::size_t>(k - 1)] = amount;
  }

  std::uint32_t Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return state_ >> 8;
  }
  std::int32_t Between(std::int32_t low, std::int32_t high) {
    return low + static_cast<std::int32_t>(Next() % static_cast<std::uint32_t>(high - low + 1));
  }
  bool Chance(int percent) { return static_cast<int>(Next() % 100) < percent; }

  std::uint32_t state_;
};

}  // namespace vantrell
