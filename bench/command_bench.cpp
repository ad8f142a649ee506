// Whole processes over the forty-year vehicle: the expense summary as a
// report on standard output, side by side with the same summary from two
// accounting tools over the same expenses as a journal, and with the floor
// of a process that only reads the vehicle file; then export, and import
// beside the floor of a process that reads the CSV and saves it carefully.
#include <benchmark/benchmark.h>
#include <fcntl.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench_world.h"

namespace vantrell::bench {
namespace {

void RunEachIteration(benchmark::State& state, const std::vector<std::string>& argv) {
  for (auto _ : state) {
    if (RunProgram(argv) != 0) {
      state.SkipWithError(("failed: " + argv[0]).c_str());
      break;
    }
  }
}

void BM_FloorReadVehicleFile(benchmark::State& state) {
  RunEachIteration(state, {VANTRELL_FLOOR_PROGRAM, BenchFiles::Get().Path("FORTY.VTL")});
}
BENCHMARK(BM_FloorReadVehicleFile)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_ReportExpenseSummary(benchmark::State& state) {
  RunEachIteration(state,
                   {VANTRELL_PROGRAM, "report", "expense-summary", BenchFiles::Get().Path("FORTY.VTL")});
}
BENCHMARK(BM_ReportExpenseSummary)->UseRealTime()->Unit(benchmark::kMillisecond);

// Charts of the same forty years, beside the report they are held to: the
// printed chart of yearly mpg, and the picture of yearly cost.
void BM_ChartMpgText(benchmark::State& state) {
  RunEachIteration(state, {VANTRELL_PROGRAM, "chart", "mpg", BenchFiles::Get().Path("FORTY.VTL")});
}
BENCHMARK(BM_ChartMpgText)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_ChartCostSvg(benchmark::State& state) {
  RunEachIteration(state, {VANTRELL_PROGRAM, "chart", "cost", BenchFiles::Get().Path("FORTY.VTL"), "--svg"});
}
BENCHMARK(BM_ChartCostSvg)->UseRealTime()->Unit(benchmark::kMillisecond);

// The same expenses summed by category with another tool, where it is
// installed.
void ToolBalance(benchmark::State& state, const char* tool) {
  const std::optional<std::string> program = FindProgram(tool);
  if (!program) {
    state.SkipWithError((std::string(tool) + " is not installed: comparison skipped").c_str());
    return;
  }
  RunEachIteration(state, {*program, "-f", BenchFiles::Get().Path("forty.journal"), "balance", "Expenses"});
}
void BM_LedgerBalance(benchmark::State& state) { ToolBalance(state, "ledger"); }
void BM_HledgerBalance(benchmark::State& state) { ToolBalance(state, "hledger"); }
BENCHMARK(BM_LedgerBalance)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HledgerBalance)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_ExportMonths(benchmark::State& state) {
  RunEachIteration(state, {VANTRELL_PROGRAM, "export", BenchFiles::Get().Path("FORTY.VTL")});
}
BENCHMARK(BM_ExportMonths)->UseRealTime()->Unit(benchmark::kMillisecond);

// Runs argv into a new file target each time, as a first import is.
void RunIntoNewFile(benchmark::State& state, const std::string& target,
                    const std::vector<std::string>& argv) {
  for (auto _ : state) {
    state.PauseTiming();
    std::remove(target.c_str());
    state.ResumeTiming();
    if (RunProgram(argv) != 0) {
      state.SkipWithError(("failed: " + argv[0]).c_str());
      break;
    }
  }
}

// The floor of the import: read the CSV, write it to a temporary, sync it,
// rename it over the target and sync the directory.
void BM_FloorSaveFilledCsv(benchmark::State& state) {
  const BenchFiles& files = BenchFiles::Get();
  const std::string target = files.Path("SAVED.VTL");
  RunIntoNewFile(state, target, {VANTRELL_FLOOR_PROGRAM, files.Path("filled-months.csv"), target});
}
BENCHMARK(BM_FloorSaveFilledCsv)->UseRealTime()->Unit(benchmark::kMillisecond);

// Every month and every category of the forty years, with the background.
void BM_ImportFilledMonthsAndBackground(benchmark::State& state) {
  const BenchFiles& files = BenchFiles::Get();
  const std::string target = files.Path("IMPORTED.VTL");
  RunIntoNewFile(state, target,
                 {VANTRELL_PROGRAM, "import", files.Path("filled-months.csv"), target, "--vehicle",
                  files.Path("vehicle.csv")});
}
BENCHMARK(BM_ImportFilledMonthsAndBackground)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantrell::bench
