// Importing another tracker's export of twenty years (3,000 fill-ups and
// 1,000 services in LubeLogger's two files) as whole processes, side by
// side with importing the same months from this program's own month CSV:
// both into a new file each time.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_world.h"
#include "twenty_year_export.h"

namespace vantrell::bench {
namespace {

// The export's two files, the vehicle file made of them and that file's
// months as this program's CSV, in a scratch directory of their own.
class ExportFiles {
 public:
  static const ExportFiles& Get() {
    static const ExportFiles files;
    return files;
  }
  std::string Path(const std::string& name) const { return directory_ + "/" + name; }
  std::vector<std::string> TrackerImport(const std::string& target) const {
    return {VANTRELL_PROGRAM, "import",     "--format", "lubelogger", Path("fuel.csv"), Path("service.csv"),
            target,           "--distance", "mi",       "--volume",   "us-gal"};
  }

 private:
  ExportFiles() {
    std::string pattern = "/tmp/vtl-bench-export-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no scratch directory");
    directory_ = pattern;
    std::ofstream(Path("fuel.csv"), std::ios::binary) << TwentyYearFuelFile();
    std::ofstream(Path("service.csv"), std::ios::binary) << TwentyYearServiceFile();
    if (RunProgram(TrackerImport(Path("TWENTY.VTL"))) != 0 ||
        RunProgram({VANTRELL_PROGRAM, "export", Path("TWENTY.VTL")}, Path("months.csv")) != 0) {
      throw std::runtime_error("the export could not be imported in " + directory_);
    }
  }
  ~ExportFiles() {
    std::error_code ignored;
    std::filesystem::remove_all(directory_, ignored);
  }

  std::string directory_;
};

void RunIntoNewFile(benchmark::State& state, const std::vector<std::string>& argv,
                    const std::string& target) {
  for (auto _ : state) {
    state.PauseTiming();
    std::remove(target.c_str());
    state.ResumeTiming();
    if (RunProgram(argv) != 0) {
      state.SkipWithError(("failed: " + argv[1] + " " + argv[2]).c_str());
      break;
    }
  }
}

void BM_ImportOwnCsvOfTwentyYears(benchmark::State& state) {
  const ExportFiles& files = ExportFiles::Get();
  const std::string target = files.Path("OWN.VTL");
  RunIntoNewFile(state, {VANTRELL_PROGRAM, "import", files.Path("months.csv"), target}, target);
}
BENCHMARK(BM_ImportOwnCsvOfTwentyYears)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_ImportTrackerExportOfTwentyYears(benchmark::State& state) {
  const ExportFiles& files = ExportFiles::Get();
  const std::string target = files.Path("TRACKER.VTL");
  RunIntoNewFile(state, files.TrackerImport(target), target);
}
BENCHMARK(BM_ImportTrackerExportOfTwentyYears)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantrell::bench
