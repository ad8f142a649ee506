// Writes the two CSV files of the sample vehicle in examples/: its months
// and its background. The vehicle file beside them is made from these by
// the import command, as a user would make one:
//
//   build/make_sample examples
//   cd examples && ../build/vantrell import sample-months.csv SAMPLE.VTL --vehicle sample-vehicle.csv
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "plausible_vehicle.h"
#include "storage/vehicle_csv.h"
#include "vehicle/recompute.h"

namespace {

using namespace vantrell;

constexpr int kFirstYearOfData = 2019;
constexpr int kLastYearOfData = 2026;
constexpr int kLastMonthOfData = 11;  // November 2026
constexpr std::int32_t kPrice = 2149500;
constexpr std::int32_t kOdometerAtPurchase = 120;  // tenths of a mile

MonthIndex MonthOf(int year, int monthOfYear) {
  return static_cast<MonthIndex>((year - kFirstYear) * 12 + monthOfYear - 1);
}

bool WriteText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_sample DIRECTORY\n");
    return 2;
  }
  const MonthIndex first = MonthOf(kFirstYearOfData, 3);
  const MonthIndex last = MonthOf(kLastYearOfData, kLastMonthOfData);
  if (last >= kMonthCount) {
    std::fprintf(stderr, "make_sample: the calendar ends before the sample's last month\n");
    return 1;
  }
  auto vehicle = std::make_unique<VehicleData>();
  vehicle->currentMonth = last;
  InitNewVehicle(*vehicle);
  vehicle->description = "Sample: 2019 compact hatchback";
  vehicle->purchasePrice = kPrice;
  vehicle->purchaseDate = first;
  vehicle->purchaseOdometer = kOdometerAtPurchase;
  PlausibleMonths(2019).Fill(*vehicle, first, last - first + 1);
  const std::string directory = argv[1];
  if (!WriteText(directory + "/sample-months.csv", WriteMonthCsv(*vehicle, first, last)) ||
      !WriteText(directory + "/sample-vehicle.csv", WriteBackgroundCsv(*vehicle))) {
    std::fprintf(stderr, "make_sample: cannot write into %s\n", directory.c_str());
    return 1;
  }
  return 0;
}
