// The month CSV of the forty-year vehicle written and read in the process,
// without starting one: the work of export and import of their own.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "forty_year_vehicle.h"
#include "storage/vehicle_csv.h"

namespace vantrell {
namespace {

void BM_WriteMonthCsv(benchmark::State& state) {
  const auto vehicle = bench::FortyYearVehicle();
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string csv = WriteMonthCsv(*vehicle, 0, bench::kFortyYears - 1);
    bytes = csv.size();
    benchmark::DoNotOptimize(csv.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WriteMonthCsv);

void BM_ReadMonthCsv(benchmark::State& state) {
  const auto vehicle = bench::FortyYearVehicle();
  const std::string csv = WriteMonthCsv(*vehicle, 0, bench::kFortyYears - 1);
  std::vector<CsvMonth> months;
  for (auto _ : state) {
    CsvProblem problem;
    ImportUnits units = ImportUnits::Existing(vehicle->units);
    if (!ReadMonthCsv(csv, vehicle->categoryNames, units, months, problem)) {
      state.SkipWithError("the exported months did not read back");
      break;
    }
    benchmark::DoNotOptimize(months.data());
  }
  state.counters["months"] = static_cast<double>(months.size());
}
BENCHMARK(BM_ReadMonthCsv);

}  // namespace
}  // namespace vantrell
