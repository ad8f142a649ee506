#pragma once
// A directory of many entries among which a few are vehicle files, made once
// for a run of the benchmarks and removed at its end.
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace vantrell::bench {

inline constexpr int kVehicleFilesAmongEntries = 10;

class BenchDirectory {
 public:
  // entries in all, kVehicleFilesAmongEntries of them vehicle files (with
  // their header) and the rest empty files of other names.
  explicit BenchDirectory(int entries) {
    std::string pattern = (std::filesystem::temp_directory_path() / "vtl-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
    const std::string header =
        std::string("PLW (c)Tresselby, Inc.\r\nVantrell V1.0\r\nBench car\r\n\x1A") + std::string(80, '\0');
    for (int n = 0; n < entries; ++n) {
      char name[32];
      const bool vehicle = n < kVehicleFilesAmongEntries;
      std::snprintf(name, sizeof name, vehicle ? "CAR%d.VTL" : "F%07d.DAT", n);
      const int fd = ::open((path_ / name).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (fd < 0) throw std::runtime_error("cannot create a bench file");
      if (vehicle && ::write(fd, header.data(), header.size()) != static_cast<ssize_t>(header.size())) {
        throw std::runtime_error("cannot write a bench file");
      }
      ::close(fd);
    }
  }
  BenchDirectory(const BenchDirectory&) = delete;
  BenchDirectory& operator=(const BenchDirectory&) = delete;
  ~BenchDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  const std::filesystem::path& path() const { return path_; }
  // As the program holds a directory: ending in '/'.
  std::string DataDirectory() const { return path_.string() + "/"; }

 private:
  std::filesystem::path path_;
};

// The floor every listing stands on: one read of the whole directory, names
// only, as `ls -f` makes it. Returns the number of entries.
inline int ReadWholeDirectory(const std::string& directory) {
  DIR* dir = ::opendir(directory.c_str());
  if (dir == nullptr) return -1;
  int count = 0;
  while (::readdir(dir) != nullptr) ++count;
  ::closedir(dir);
  return count;
}

// Milliseconds of the fastest of a few runs of f: the figure with the least
// noise from the rest of the machine.
template <typename F>
double FastestMs(int runs, F&& f) {
  double best = 1e300;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    f();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    if (took.count() < best) best = took.count();
  }
  return best;
}

}  // namespace vantrell::bench
