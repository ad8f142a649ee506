// The file screen on a slow file system: 1 ms added to every stat, open and
// directory read (the preloaded slow_file_system_shim), 10,000 entries with
// 10 vehicle files. The floor is `find -maxdepth 1 -iname '*.vtl'` under the
// same delay, run in the same run. A small program rather than a Google
// Benchmark: each figure takes tens of milliseconds and a child process.
//
//   bench_slow_file_system [entries] [runs]
#include <dlfcn.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_directory.h"
#include "storage/file_lookup.h"
#include "storage/vehicle_file_scan.h"
#include "system/directory_search.h"
#include "system/file_io.h"

extern char** environ;

namespace vantrell::bench {
namespace {

constexpr long kDelayMs = 1;

using SetDelay = void (*)(long);
using Counts = void (*)(long*, long*, long*);

struct Shim {
  SetDelay setDelay = nullptr;
  Counts counts = nullptr;
};

Shim FindShim() {
  return Shim{reinterpret_cast<SetDelay>(dlsym(RTLD_DEFAULT, "vantrell_slow_fs_set_delay")),
              reinterpret_cast<Counts>(dlsym(RTLD_DEFAULT, "vantrell_slow_fs_counts"))};
}

// Starts this program again with the shim preloaded and the delay on.
[[noreturn]] void RunAgainUnderTheShim(char** argv) {
  ::setenv("LD_PRELOAD", VANTRELL_SLOW_FS_SHIM, 1);
  ::setenv("VANTRELL_SLOW_FS_MS", std::to_string(kDelayMs).c_str(), 1);
  // A sanitizer build wants its runtime first; the shim has to come first.
  ::setenv("ASAN_OPTIONS", "verify_asan_link_order=0", 0);
  ::execv("/proc/self/exe", argv);
  std::perror("cannot start again under the shim");
  std::exit(1);
}

struct CallCounts {
  long stats = 0, opens = 0, reads = 0;
};

CallCounts CountsOf(const Shim& shim) {
  CallCounts counts;
  shim.counts(&counts.stats, &counts.opens, &counts.reads);
  return counts;
}

// What one call of f made of the file system.
template <typename F>
CallCounts CallsOf(const Shim& shim, F&& f) {
  const CallCounts before = CountsOf(shim);
  f();
  const CallCounts after = CountsOf(shim);
  return CallCounts{after.stats - before.stats, after.opens - before.opens, after.reads - before.reads};
}

int RunFind(const std::string& directory) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<std::string> words = {"find", directory, "-maxdepth", "1", "-iname", "*.vtl"};
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  const int spawned = posix_spawnp(&child, "find", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  ::waitpid(child, &status, 0);
  return status;
}

void PrintCalls(const char* what, const CallCounts& calls) {
  std::printf("  %-34s %6ld stats %6ld opens %6ld directory reads\n", what, calls.stats, calls.opens,
              calls.reads);
}

}  // namespace
}  // namespace vantrell::bench

int main(int argc, char** argv) {
  using namespace vantrell;
  using namespace vantrell::bench;
  Shim shim = FindShim();
  if (shim.setDelay == nullptr || shim.counts == nullptr) RunAgainUnderTheShim(argv);
  const int entries = argc > 1 ? std::atoi(argv[1]) : 10'000;
  const int runs = argc > 2 ? std::atoi(argv[2]) : 3;

  shim.setDelay(0);  // making the directory is not what is measured
  const BenchDirectory directory(entries);
  const std::string path = directory.DataDirectory();
  ReadWholeDirectory(path);
  shim.setDelay(kDelayMs);

  PosixFileIo io;
  SystemDirectorySearch directories;
  std::vector<FileEntry> listed;
  bool exists = true;
  const double findMs = FastestMs(runs, [&] { RunFind(directory.path().string()); });
  const double scanMs = FastestMs(runs, [&] { ScanVehicleFiles(path, io, directories, listed); });
  const double existsMs = FastestMs(runs, [&] {
    exists = !directories.DirectoryCanBeListed(path) || FileExists(directories, path + "NEWCAR.VTL");
  });
  const CallCounts scanCalls = CallsOf(shim, [&] { ScanVehicleFiles(path, io, directories, listed); });
  const CallCounts existsCalls = CallsOf(shim, [&] {
    exists = !directories.DirectoryCanBeListed(path) || FileExists(directories, path + "NEWCAR.VTL");
  });

  std::printf(
      "slow file system: %ld ms added to each stat, open and directory read; %d entries, %zu vehicle files\n",
      kDelayMs, entries, listed.size());
  std::printf("  %-34s %9.1f ms\n", "floor: find -maxdepth 1 -iname", findMs);
  std::printf("  %-34s %9.1f ms  %5.2fx floor\n", "file list (scan)", scanMs, scanMs / findMs);
  std::printf("  %-34s %9.1f ms  %5.2fx floor\n", "exists check of a new name", existsMs, existsMs / findMs);
  PrintCalls("file list (scan) made", scanCalls);
  PrintCalls("exists check made", existsCalls);
  if (listed.size() != static_cast<std::size_t>(kVehicleFilesAmongEntries) || exists) {
    std::printf("wrong result: the list or the exists check is not what the directory holds\n");
    return 1;
  }
  return 0;
}
