// The floor of the whole-process benchmarks: a process that starts, reads
// the file it is given and prints nothing.
#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  std::FILE* file = std::fopen(argv[1], "rb");
  if (file == nullptr) return 1;
  char buffer[65536];
  while (std::fread(buffer, 1, sizeof buffer, file) == sizeof buffer) {
  }
  std::fclose(file);
  return 0;
}
