// The file screen's directory scan and its exists check, at 130, 10,000 and
// 100,000 entries with 10 vehicle files among them, each against the floor
// of one read of the same directory, measured in the same run.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <vector>

#include "bench_directory.h"
#include "storage/file_lookup.h"
#include "storage/vehicle_file_scan.h"
#include "system/directory_search.h"
#include "system/file_io.h"

namespace vantrell::bench {
namespace {

// Made once per size for the whole run: 100,000 files take seconds to make.
const BenchDirectory& DirectoryOf(int entries) {
  static std::map<int, std::unique_ptr<BenchDirectory>> made;
  auto& directory = made[entries];
  if (!directory) directory = std::make_unique<BenchDirectory>(entries);
  return *directory;
}

// Runs body as the benchmark's loop and adds the floor, measured around it,
// and the ratio of the two as counters.
template <typename Body>
void AgainstOneDirectoryRead(benchmark::State& state, const BenchDirectory& directory, Body&& body) {
  const std::string path = directory.DataDirectory();
  ReadWholeDirectory(path);  // the same warm cache for both
  const double floorMs = FastestMs(5, [&] { benchmark::DoNotOptimize(ReadWholeDirectory(path)); });
  double bestMs = 1e300;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    body(path);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    if (took.count() < bestMs) bestMs = took.count();
  }
  state.counters["fastest_ms"] = bestMs;
  state.counters["floor_ms"] = floorMs;
  state.counters["x_floor"] = bestMs / floorMs;
}

void BM_ScanVehicleFiles(benchmark::State& state) {
  const BenchDirectory& directory = DirectoryOf(static_cast<int>(state.range(0)));
  PosixFileIo io;
  SystemDirectorySearch directories;
  std::vector<FileEntry> entries;
  AgainstOneDirectoryRead(state, directory, [&](const std::string& path) {
    ScanVehicleFiles(path, io, directories, entries);
    benchmark::DoNotOptimize(entries.data());
  });
  if (entries.size() != static_cast<std::size_t>(kVehicleFilesAmongEntries))
    state.SkipWithError("wrong list");
}
BENCHMARK(BM_ScanVehicleFiles)->Arg(130)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// After a new name is typed: the directory must be listable, and no file of
// that name may exist in any letter case.
void BM_ExistsCheckOfANewName(benchmark::State& state) {
  const BenchDirectory& directory = DirectoryOf(static_cast<int>(state.range(0)));
  SystemDirectorySearch directories;
  bool exists = true;
  AgainstOneDirectoryRead(state, directory, [&](const std::string& path) {
    exists = !directories.DirectoryCanBeListed(path) || FileExists(directories, path + "NEWCAR.VTL");
    benchmark::DoNotOptimize(exists);
  });
  if (exists) state.SkipWithError("the new name was found");
}
BENCHMARK(BM_ExistsCheckOfANewName)->Arg(130)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantrell::bench
