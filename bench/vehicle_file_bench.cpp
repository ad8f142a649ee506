// Reading and writing the largest vehicle file, every month of the table with
// data, and loading it as the load command does: decoding the bytes, then
// recomputing every month.
#include <benchmark/benchmark.h>

#include <string>

#include "full_vehicle.h"
#include "storage/vehicle_file_format.h"
#include "vehicle/recompute.h"

namespace vantrell {
namespace {

void BM_EncodeFullFile(benchmark::State& state) {
  auto vehicle = FullVehicle();
  for (auto _ : state) {
    std::string bytes = EncodeVehicleFile(*vehicle);
    benchmark::DoNotOptimize(bytes.data());
  }
  state.counters["bytes"] = static_cast<double>(EncodeVehicleFile(*vehicle).size());
}
BENCHMARK(BM_EncodeFullFile);

void BM_DecodeFullFile(benchmark::State& state) {
  const std::string bytes = EncodeVehicleFile(*FullVehicle());
  auto target = std::make_unique<VehicleData>();
  for (auto _ : state) {
    InitNewVehicle(*target);
    const bool ok = DecodeVehicleFile(bytes, *target).loaded;
    benchmark::DoNotOptimize(ok);
  }
}
BENCHMARK(BM_DecodeFullFile);

void BM_LoadFullFile(benchmark::State& state) {
  const std::string bytes = EncodeVehicleFile(*FullVehicle());
  auto target = std::make_unique<VehicleData>();
  for (auto _ : state) {
    InitNewVehicle(*target);
    if (!DecodeVehicleFile(bytes, *target).loaded) state.SkipWithError("the largest file did not decode");
    RecomputeAll(*target);
    benchmark::DoNotOptimize(target->totals.data());
  }
  state.counters["months"] = kMonthCount;
  state.counters["vehicleBytes"] = sizeof(VehicleData);
}
BENCHMARK(BM_LoadFullFile);

}  // namespace
}  // namespace vantrell
