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

TEST(BusinessUseCsvTest, ARangeOfNoMonthIsTheHeaderAlone) {
  auto vehicle = std::make_unique<VehicleData>();
  InitNewVehicle(*vehicle);
  EXPECT_EQ(WriteBusinessUseCsv(*vehicle, NO_MONTH, NO_MONTH), kHeader);
}

}  // namespace
}  // namespace vantrell
