#pragma once
// What the whole-process benchmarks share: the forty-year vehicle written
// once into a scratch directory with its two CSV files and its journal, and
// a way to run a program as a shell would. The programs' paths come from
// the build.
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "forty_year_vehicle.h"
#include "storage/vehicle_file_format.h"

extern char** environ;

namespace vantrell::bench {

// The full path of a program on PATH, if it is there.
inline std::optional<std::string> FindProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string rest = path != nullptr ? path : "/usr/bin:/bin";
  while (!rest.empty()) {
    const std::size_t colon = rest.find(':');
    const std::string directory = rest.substr(0, colon);
    const std::string candidate = directory + "/" + name;
    if (!directory.empty() && ::access(candidate.c_str(), X_OK) == 0) return candidate;
    if (colon == std::string::npos) break;
    rest.erase(0, colon + 1);
  }
  return std::nullopt;
}

// Runs argv[0] with its standard output going to outPath (or nowhere) and
// waits; the exit status, or -1 when it did not exit.
inline int RunProgram(const std::vector<std::string>& argv, const std::string& outPath = "/dev/null") {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  if (::waitpid(pid, &status, 0) < 0 || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// The scratch directory with FORTY.VTL, months.csv, vehicle.csv and
// forty.journal, and filled-months.csv (FILLED.VTL's months, every value of
// every month entered), made on first use and removed when the program ends.
class BenchFiles {
 public:
  static const BenchFiles& Get() {
    static const BenchFiles files;
    return files;
  }
  std::string Path(const std::string& name) const { return directory_ + "/" + name; }

 private:
  BenchFiles() {
    std::string pattern = "/tmp/vtl-bench-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no scratch directory");
    directory_ = pattern;
    WriteVehicle(*FortyYearVehicle(), Path("FORTY.VTL"));
    WriteVehicle(*FilledFortyYearVehicle(), Path("FILLED.VTL"));
    if (RunProgram({VANTRELL_PROGRAM, "export", Path("FORTY.VTL")}, Path("months.csv")) != 0 ||
        RunProgram({VANTRELL_PROGRAM, "export", Path("FILLED.VTL")}, Path("filled-months.csv")) != 0 ||
        RunProgram({VANTRELL_PROGRAM, "export", "--vehicle", Path("FORTY.VTL")}, Path("vehicle.csv")) != 0 ||
        RunProgram({"/bin/sh", VANTRELL_BENCH_DIR "/make_journal.sh", Path("months.csv")},
                   Path("forty.journal")) != 0) {
      throw std::runtime_error("the benchmark files could not be made in " + directory_);
    }
  }
  static void WriteVehicle(const VehicleData& vehicle, const std::string& path) {
    const std::string bytes = EncodeVehicleFile(vehicle);
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  ~BenchFiles() {
    std::error_code ignored;
    std::filesystem::remove_all(directory_, ignored);
  }

  std::string directory_;
};

}  // namespace vantrell::bench
