#pragma once
// A LubeLogger export of twenty years, January 2004 to December 2023: 3,000
// fill-ups in its fuel file and 1,000 services in its service file, dated
// through the years in order, with US dates and dollar amounts as an en-US
// server writes them. The same figures every time.
#include <cstdio>
#include <string>

namespace vantrell::bench {

inline constexpr int kExportFillUps = 3000;
inline constexpr int kExportServices = 1000;
inline constexpr int kExportYears = 20;

// The date of record i of count, spread evenly over the twenty years, as
// M/d/yyyy; each month has 28 days for it, so that every date is real.
inline std::string ExportDate(int i, int count) {
  const int day = i * (kExportYears * 12 * 28) / count;
  const int month = day / 28;
  return std::to_string(month % 12 + 1) + "/" + std::to_string(day % 28 + 1) + "/" +
         std::to_string(2004 + month / 12);
}

// The odometer on that date: about 12,000 miles a year from 30,000.
inline long ExportOdometer(int i, int count) {
  return 30000L + static_cast<long>(i) * kExportYears * 12000L / count;
}

inline std::string TwentyYearFuelFile() {
  std::string text = "Date,Odometer,FuelConsumed,Cost,FuelEconomy,IsFillToFull,MissedFuelUp,Notes,Tags\r\n";
  for (int i = 0; i < kExportFillUps; ++i) {
    const double gallons = 9.0 + (i * 37 % 500) / 100.0;
    const double price = 2.10 + (i * 53 % 190) / 100.0;
    char row[160];
    std::snprintf(row, sizeof row, "%s,%ld,%.3f,%.2f,%s,True,False,%s,\r\n",
                  ExportDate(i, kExportFillUps).c_str(), ExportOdometer(i, kExportFillUps), gallons,
                  gallons * price, i == 0 ? "0" : "28.401826484018264840182648402",
                  i % 7 == 0 ? "\"Road trip, I-80\"" : "");
    text += row;
  }
  return text;
}

inline std::string TwentyYearServiceFile() {
  static const char* const kServices[] = {
      "Oil change and filter", "Tire rotation",   "State safety inspection",
      "Wiper blades",          "Car wash",        "Brake pads",
      "Registration renewal",  "Downtown parking"};
  std::string text = "Date,Description,Cost,Notes,Odometer,Tags\r\n";
  for (int i = 0; i < kExportServices; ++i) {
    const int cents = 1500 + i * 7919 % 150000;
    char cost[32];
    if (cents >= 100000) {
      std::snprintf(cost, sizeof cost, "\"$%d,%03d.%02d\"", cents / 100000, cents / 100 % 1000, cents % 100);
    } else {
      std::snprintf(cost, sizeof cost, "$%d.%02d", cents / 100, cents % 100);
    }
    char row[200];
    std::snprintf(row, sizeof row, "%s,%s,%s,,%ld,\r\n", ExportDate(i, kExportServices).c_str(),
                  kServices[i % 8], cost, ExportOdometer(i, kExportServices));
    text += row;
  }
  return text;
}

}  // namespace vantrell::bench
