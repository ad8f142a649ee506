// Reading and writing the largest vehicle file, all 480 months with data.
#include <benchmark/benchmark.h>

#include <memory>
#include <span>
#include <string>

#include "files/vehicle_file_format.h"
#include "vehicle/recompute.h"

namespace vantrell {
namespace {

std::unique_ptr<VehicleData> FullVehicle() {
  auto vehicle = std::make_unique<VehicleData>();
  vehicle->currentMonth = 479;
  InitNewVehicle(*vehicle);
  for (int m = 0; m < kMonthCount; ++m) vehicle->months[static_cast<std::size_t>(m)].gallons = m + 1;
  vehicle->description = "Largest file";
  return vehicle;
}

void BM_EncodeFullFile(benchmark::State& state) {
  auto vehicle = FullVehicle();
  for (auto _ : state) {
    std::string bytes = EncodeVehicleFile(*vehicle);
    benchmark::DoNotOptimize(bytes.data());
  }
}
BENCHMARK(BM_EncodeFullFile);

void BM_DecodeFullFile(benchmark::State& state) {
  const std::string bytes = EncodeVehicleFile(*FullVehicle());
  auto target = std::make_unique<VehicleData>();
  for (auto _ : state) {
    InitNewVehicle(*target);
    const bool ok = DecodeVehicleFile(bytes, *target);
    benchmark::DoNotOptimize(ok);
  }
}
BENCHMARK(BM_DecodeFullFile);

}  // namespace
}  // namespace vantrell
