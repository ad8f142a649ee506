#include "storage/business_use_csv.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/month_index.h"
#include "vehicle/recompute.h"

namespace vantrell {
namespace {

using test_support::Month;

constexpr char kHeader[] =
    "Year,Line 30 Business Miles,Line 31 Commuting Miles,Line 32 Other Personal Miles,Miles In No Class,"
    "Line 33 Total Miles,Business Use %,Standard Mileage Rates,Mileage Amount,Parking And Tolls Share,"
    "Standard Mileage,Expenses,Expense Share,Depreciation,Depreciation Limited,Depreciation Share,"
    "Actual Expense,Larger Method\r\n";

// 1989: 16,000.0 business miles in March, 4,000.0 personal: 15,000.0 at
// 25.5 = 3,825.00 and 1,000.0 at 11 = 110.00, with 80% of $100.00 parking,
// 4,015.00; against 80% of $1,000.00 fuel and parking and of the 2,400.00
// the $12,000 car of 1988 writes off in 1989 (under its 4,100 limit),
// 800.00 + 1,920.00.
// 1990: an odometer reading and nothing in a class. 1991: nothing at all.
TEST(BusinessUseCsvTest, OneRowPerWholeYearInNaturalUnits) {
  auto vehicle = std::make_unique<VehicleData>();
  InitNewVehicle(*vehicle);
  vehicle->purchasePrice = 1200000;
  vehicle->purchaseDate = Month(1988, 5);
  vehicle->categoryNames[6].Set("Toll, bridge");  // a name with a comma, not an added one
  MonthRecord& march = vehicle->months[static_cast<std::size_t>(Month(1989, 3))];
  march.classMiles[1] = 160000;
  march.classMiles[3] = 40000;
  march.expense[0] = 90000;
  march.expense[11] = 10000;  // Parking Fees
  vehicle->months[static_cast<std::size_t>(Month(1990, 7))].odometer = 12345;
  RecomputeAll(*vehicle);

  const std::string csv = WriteBusinessUseCsv(*vehicle, Month(1989, 11), Month(1991, 1));
  EXPECT_EQ(csv, std::string(kHeader) +
                     "1989,16000.0,0.0,4000.0,0.0,20000.0,80.0,25.5 Mar 15000.0; 11 beyond 15000 Mar 1000.0,"
                     "3935.00,80.00,4015.00,1000.00,800.00,2400.00,No,1920.00,2720.00,Standard Mileage\r\n"
                     "1990,0.0,0.0,1234.5,1234.5,1234.5,,,,,,,,,,,,\r\n"
                     "1991,0.0,0.0,0.0,0.0,0.0,,,,,,,,,,,,\r\n");
}

// A vehicle not in miles and US dollars: the lines named in its distance
// unit and the share, then in the place of the methods' columns one that
// says why there are none. 1990 has a share of 25.0 (1,000.0 business of
// 4,000.0); 1991 has no class at all.
TEST(BusinessUseCsvTest, AVehicleInOtherUnitsHasTheLinesAndTheShareButNoMethod) {
  struct Case {
    const char* name;
    VehicleUnits units;
    const char* header;
  };
  const Case cases[] = {
      {"km and EUR",
       {DistanceUnit::Kilometres, FuelUnit::Litres, EconomyUnit::LitresPer100Km, "EUR"},
       "Year,Line 30 Business Km,Line 31 Commuting Km,Line 32 Other Personal Km,Km In No Class,"
       "Line 33 Total Km,Business Use %,Deduction Methods\r\n"},
      {"miles and GBP",
       {DistanceUnit::Miles, FuelUnit::ImperialGallons, EconomyUnit::MilesPerGallon, "GBP"},
       "Year,Line 30 Business Miles,Line 31 Commuting Miles,Line 32 Other Personal Miles,Miles In No Class,"
       "Line 33 Total Miles,Business Use %,Deduction Methods\r\n"},
  };
  for (const Case& c : cases) {
    auto vehicle = std::make_unique<VehicleData>();
    InitNewVehicle(*vehicle);
    vehicle->units = c.units;
    vehicle->purchasePrice = 6000000;
    vehicle->purchaseDate = Month(1988, 5);
    MonthRecord& march = vehicle->months[static_cast<std::size_t>(Month(1990, 3))];
    march.odometer = 40000;
    march.classMiles[1] = 10000;
    march.classMiles[3] = 20000;
    march.expense[11] = 10000;  // Parking Fees
    RecomputeAll(*vehicle);
    EXPECT_EQ(
        WriteBusinessUseCsv(*vehicle, Month(1990, 1), Month(1991, 12)),
        std::string(c.header) +
            "1990,1000.0,0.0,3000.0,1000.0,4000.0,25.0,"
            "The deduction methods are for US vehicles in miles and dollars.\r\n"
            "1991,0.0,0.0,0.0,0.0,0.0,,The deduction methods are for US vehicles in miles and dollars.\r\n")
        << c.name;
  }
}

// Miles and the code USD: every column of the dollar sign, those of amounts
// naming the code.
TEST(BusinessUseCsvTest, TheColumnsOfAmountsNameTheCodeOfTheDollars) {
  auto vehicle = std::make_unique<VehicleData>();
  InitNewVehicle(*vehicle);
  vehicle->units.currency = "USD";
  EXPECT_EQ(
      WriteBusinessUseCsv(*vehicle, NO_MONTH, NO_MONTH),
      "Year,Line 30 Business Miles,Line 31 Commuting Miles,Line 32 Other Personal Miles,Miles In No Class,"
      "Line 33 Total Miles,Business Use %,Standard Mileage Rates,Mileage Amount (USD),"
      "Parking And Tolls Share (USD),Standard Mileage (USD),Expenses (USD),Expense Share (USD),"
      "Depreciation (USD),Depreciation Limited,Depreciation Share (USD),Actual Expense (USD),"
      "Larger Method\r\n");
}

TEST(BusinessUseCsvTest, ARangeOfNoMonthIsTheHeaderAlone) {
  auto vehicle = std::make_unique<VehicleData>();
  InitNewVehicle(*vehicle);
  EXPECT_EQ(WriteBusinessUseCsv(*vehicle, NO_MONTH, NO_MONTH), kHeader);
}

}  // namespace
}  // namespace vantrell
