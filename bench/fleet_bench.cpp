// Ten thousand vehicles of forty years each in one directory: the fleet
// summary, as a command and as the page's own reading, beside the floor of
// reading every file's bytes with cat. VANTRELL_BENCH_FLEET sets another
// count of files (a brief run uses a few).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench_world.h"
#include "files/fleet_page.h"
#include "storage/fleet_files.h"
#include "system/directory_search.h"
#include "system/file_io.h"

namespace vantrell::bench {
namespace {

int FleetSize() {
  const char* count = std::getenv("VANTRELL_BENCH_FLEET");
  return count != nullptr ? std::atoi(count) : 10'000;
}

// The directory of copies of the forty-year vehicle, made once.
class FleetDirectory {
 public:
  static const FleetDirectory& Get() {
    static const FleetDirectory fleet;
    return fleet;
  }
  const std::string& Path() const { return directory_; }

 private:
  FleetDirectory() {
    std::string pattern = "/tmp/vtl-fleet-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no scratch directory");
    directory_ = pattern;
    const std::string bytes = EncodeVehicleFile(*FortyYearVehicle());
    for (int i = 0; i < FleetSize(); ++i) {
      std::ofstream(directory_ + "/V" + std::to_string(i) + ".VTL", std::ios::binary)
          .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
  }
  ~FleetDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(directory_, ignored);
  }
  std::string directory_;
};

void BM_FloorCatEveryFile(benchmark::State& state) {
  const std::vector<std::string> argv{"/bin/sh", "-c", "cat \"$0\"/*.VTL > /dev/null",
                                      FleetDirectory::Get().Path()};
  for (auto _ : state) {
    if (RunProgram(argv) != 0) state.SkipWithError("cat failed");
  }
}
BENCHMARK(BM_FloorCatEveryFile)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_ReportFleet(benchmark::State& state) {
  const std::vector<std::string> argv{VANTRELL_PROGRAM, "report", "fleet", FleetDirectory::Get().Path()};
  for (auto _ : state) {
    if (RunProgram(argv) != 0) state.SkipWithError("report fleet failed");
  }
}
BENCHMARK(BM_ReportFleet)->UseRealTime()->Unit(benchmark::kMillisecond);

// What the page does before it draws: read every file and work out the rows.
void BM_FleetPageReading(benchmark::State& state) {
  PosixFileIo io;
  SystemDirectorySearch directories;
  for (auto _ : state) {
    FleetView view;
    view.directory = FleetDirectory::Get().Path() + "/";
    ReadFleetDirectory(view.directory, io, directories, view.files);
    std::vector<const VehicleSeries*> series;
    for (const FleetFile& file : view.files) series.push_back(&file.series);
    const FleetRange range = DataRangeOf(series);
    view.first = range.first;
    view.last = range.last;
    benchmark::DoNotOptimize(FleetRowsOver(view));
  }
}
BENCHMARK(BM_FleetPageReading)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantrell::bench
