// The floors of the whole-process benchmarks. With one file: a process that
// starts, reads the file and prints nothing. With a target too: it also
// saves what it read there as a careful program saves a file, into a
// temporary beside the target that is synced and renamed over it, then the
// directory synced.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool SaveCarefully(const char* bytes, std::size_t size, const char* target) {
  char temporary[4096];
  char directory[4096];
  if (std::snprintf(temporary, sizeof temporary, "%s.tmp", target) >= static_cast<int>(sizeof temporary)) {
    return false;
  }
  const char* slash = std::strrchr(target, '/');
  const std::size_t directoryLength = slash == nullptr ? 0 : static_cast<std::size_t>(slash - target) + 1;
  if (directoryLength >= sizeof directory) return false;
  std::memcpy(directory, target, directoryLength);
  std::strcpy(directory + directoryLength, directoryLength == 0 ? "." : "");
  const int fd = ::open(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool written = ::write(fd, bytes, size) == static_cast<ssize_t>(size) && ::fsync(fd) == 0;
  if (::close(fd) != 0 || !written || ::rename(temporary, target) != 0) return false;
  const int dir = ::open(directory, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return false;
  const bool synced = ::fsync(dir) == 0;
  return ::close(dir) == 0 && synced;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  std::FILE* file = std::fopen(argv[1], "rb");
  if (file == nullptr) return 1;
  static char buffer[1 << 20];  // the whole of any file the benchmarks read
  const std::size_t size = std::fread(buffer, 1, sizeof buffer, file);
  std::fclose(file);
  if (argc > 2 && !SaveCarefully(buffer, size, argv[2])) return 1;
  return 0;
}
