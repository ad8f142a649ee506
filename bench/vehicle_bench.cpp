// The totals of every month are recomputed after each load, and one month
// after every edited cell.
#include <benchmark/benchmark.h>

#include "full_vehicle.h"
#include "vehicle/recompute.h"

namespace vantrell {
namespace {

void BM_RecomputeAll(benchmark::State& state) {
  auto vehicle = FullVehicle();
  for (auto _ : state) {
    vehicle->firstDataMonth = NO_MONTH;
    vehicle->lastDataMonth = NO_MONTH;
    RecomputeAll(*vehicle);
    benchmark::DoNotOptimize(vehicle->totals.data());
  }
}
BENCHMARK(BM_RecomputeAll);

// The worst case of one month: its previous reading is looked up across
// every earlier month.
void BM_RecomputeLastMonthLookingBack(benchmark::State& state) {
  auto vehicle = FullVehicle();
  for (int m = 0; m < kMonthCount - 1; ++m) vehicle->months[static_cast<std::size_t>(m)].odometer = NO_VALUE;
  RecomputeAll(*vehicle);
  for (auto _ : state) {
    std::int32_t previous = NO_VALUE;
    RecomputeMonth(*vehicle, kMonthCount - 1, previous);
    benchmark::DoNotOptimize(previous);
  }
}
BENCHMARK(BM_RecomputeLastMonthLookingBack);

}  // namespace
}  // namespace vantrell
