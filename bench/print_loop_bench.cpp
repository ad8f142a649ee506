// The 40-year expense report to `--printer FILE`: the whole program on a
// pseudo-terminal, from the key that starts the printing to the report's
// last byte in the file, against making the same report text alone, in the
// same run.
//
//   bench_print_loop [runs]
#include <fcntl.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bench_directory.h"
#include "forty_year_vehicle.h"
#include "program_scenario.h"
#include "report/monthly_reports.h"
#include "storage/vehicle_file.h"
#include "system/clock.h"
#include "system/file_io.h"
#include "vehicle/recompute.h"

extern char** environ;

namespace vantrell::bench {
namespace {

// The argument that makes this program run the routine once and print its time.
constexpr const char* kRoutineOnce = "--routine-once";

long long FileSize(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 ? static_cast<long long>(status.st_size) : -1;
}

// With idleFirst the routine starts after the wait the program has before
// its key P, kQuiet of doing nothing: a processor that has been idle runs
// the first fraction of a millisecond after it more slowly. The vehicle is
// loaded as the load command does it, the file then its totals, and the
// text made over all its months, as Enter at the range prompt takes them;
// the text goes to printed, for the other runs to compare with.
double RoutineAloneMs(const std::string& directory, const std::string& printed, bool idleFirst) {
  auto vehicle = std::make_unique<VehicleData>();
  SystemClock clock;
  ReadCurrentMonth(*vehicle, clock.Today());
  InitNewVehicle(*vehicle);
  PosixFileIo io;
  if (!ReadVehicleFile(io, directory + "CAR.VTL", *vehicle).Loaded()) throw std::runtime_error("no vehicle");
  RecomputeAll(*vehicle);
  vehicle->fileName = "CAR";
  if (idleFirst) std::this_thread::sleep_for(kQuiet);
  ReportText text;
  const double ms = FastestMs(1, [&] {
    text = ExpenseReport({*vehicle, {vehicle->firstDataMonth, vehicle->lastDataMonth}, clock.Today(), {}});
  });
  std::FILE* file = std::fopen(printed.c_str(), "wb");
  if (file == nullptr || std::fwrite(text.bytes.data(), 1, text.bytes.size(), file) != text.bytes.size() ||
      std::fclose(file) != 0) {
    throw std::runtime_error("the report text could not be kept");
  }
  return ms;
}

// The routine alone as the program's first report is: the first call in a
// fresh process, whose heap and caches hold nothing of it yet. This process
// runs itself again for it.
double ColdRoutineMs(const std::string& directory, const std::string& printed, bool idleFirst) {
  const std::string answer = directory + "routine-ms.txt";
  const std::string self = "/proc/self/exe";
  std::string idle = idleFirst ? "idle" : "busy";
  std::vector<char*> args{const_cast<char*>(self.c_str()),
                          const_cast<char*>(kRoutineOnce),
                          const_cast<char*>(directory.c_str()),
                          const_cast<char*>(printed.c_str()),
                          idle.data(),
                          nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, answer.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, self.c_str(), &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  if (spawned != 0 || ::waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error("the routine did not run in a process of its own");
  }
  std::FILE* file = std::fopen(answer.c_str(), "r");
  double ms = -1;
  if (file == nullptr || std::fscanf(file, "%lf", &ms) != 1)
    throw std::runtime_error("no time from the routine");
  std::fclose(file);
  return ms;
}

struct ProgramRun {
  double ms = 0;
  std::size_t bytesSent = 0;
  bool finished = false;
};

// From the key P written to the terminal to the report's last byte in the
// file, seen as the file is closed rather than at the next look.
ProgramRun TimeKeyToPrintedFile(PseudoTerminal& terminal, const std::string& directory,
                                const std::string& printed, long long size) {
  const int closes = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (closes < 0 || ::inotify_add_watch(closes, directory.c_str(), IN_CLOSE_WRITE) < 0) {
    throw std::runtime_error("inotify is not available");
  }
  ProgramRun run;
  std::string sent;
  const auto start = std::chrono::steady_clock::now();
  terminal.Write("p");
  run.finished =
      terminal.ReadUntil([&] { return FileSize(printed) >= size; }, std::chrono::seconds(60), sent, closes);
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  run.ms = took.count();
  ::close(closes);
  run.bytesSent = sent.size() + terminal.ReadUntilQuiet(kQuiet).size();
  run.finished = run.finished && FileSize(printed) == size;
  return run;
}

ProgramRun ThroughTheProgram(const BenchDirectory& directory, const std::string& printed, long long size) {
  std::remove(printed.c_str());
  PseudoTerminal program = StartProgram(directory.path(), {"--printer", printed});
  program.ReadUntilQuiet(kQuiet);
  // Load, the print menu, its second item (the expense report), the range.
  program.Write(kLoadCar + "P\r\x1b[B\r\r");
  program.ReadUntilQuiet(kQuiet);
  return TimeKeyToPrintedFile(program, directory.DataDirectory(), printed, size);
}

// What any program pays around the report: the key's way in through the
// terminal and the file's way out, by a process on the same terminal that
// holds the report's bytes already and writes them to the file on a key.
ProgramRun ThroughAWriterOnly(const BenchDirectory& directory, const std::string& report,
                              const std::string& printed) {
  std::remove(printed.c_str());
  PseudoTerminal writer(kTerm, [&report, &printed]() {
    termios mode{};
    if (::tcgetattr(0, &mode) != 0) return 1;
    ::cfmakeraw(&mode);
    if (::tcsetattr(0, TCSANOW, &mode) != 0) return 1;
    std::FILE* in = std::fopen(report.c_str(), "rb");
    if (in == nullptr) return 1;
    std::string bytes;
    char buffer[65536];
    for (std::size_t n = 0; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;) bytes.append(buffer, n);
    std::fclose(in);
    if (::write(1, "R", 1) != 1) return 1;
    char key = 0;
    if (::read(0, &key, 1) != 1) return 1;
    const int fd = ::open(printed.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) return 1;
    ::close(fd);
    while (::read(0, &key, 1) == 1) {
    }
    return 0;
  });
  std::string ready;
  if (!writer.ReadUntil([&] { return ready.find('R') != std::string::npos; }, std::chrono::seconds(10),
                        ready)) {
    throw std::runtime_error("the writer did not start");
  }
  return TimeKeyToPrintedFile(writer, directory.DataDirectory(), printed, FileSize(report));
}

}  // namespace
}  // namespace vantrell::bench

int main(int argc, char** argv) {
  using namespace vantrell;
  using namespace vantrell::bench;
  if (argc == 5 && std::string(argv[1]) == kRoutineOnce) {
    std::printf("%.6f\n", RoutineAloneMs(argv[2], argv[3], std::string(argv[4]) == "idle"));
    return 0;
  }
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  const BenchDirectory directory(0);
  WriteVehicle(directory.path() / "CAR.VTL", *FortyYearVehicle());
  const std::string routinePrinted = directory.DataDirectory() + "routine.txt";
  const std::string programPrinted = directory.DataDirectory() + "program.txt";

  double routineMs = 1e300;
  double coldRoutineMs = 1e300;
  double idleRoutineMs = 1e300;
  for (int i = 0; i < runs; ++i) {
    routineMs = std::min(routineMs, RoutineAloneMs(directory.DataDirectory(), routinePrinted, false));
    coldRoutineMs = std::min(coldRoutineMs, ColdRoutineMs(directory.DataDirectory(), routinePrinted, false));
    idleRoutineMs = std::min(idleRoutineMs, ColdRoutineMs(directory.DataDirectory(), routinePrinted, true));
  }
  const long long size = FileSize(routinePrinted);
  ProgramRun best;
  best.ms = 1e300;
  for (int i = 0; i < runs; ++i) {
    const ProgramRun run = ThroughTheProgram(directory, programPrinted, size);
    if (!run.finished) {
      std::printf("the program did not print the whole report (%lld of %lld bytes)\n",
                  FileSize(programPrinted), size);
      return 1;
    }
    if (run.ms < best.ms) best = run;
  }
  double writerMs = 1e300;
  for (int i = 0; i < runs; ++i) {
    const ProgramRun run = ThroughAWriterOnly(directory, routinePrinted, programPrinted);
    if (run.finished) writerMs = std::min(writerMs, run.ms);
  }
  std::printf("40-year expense report to --printer FILE (%lld bytes), fastest of %d runs\n", size, runs);
  std::printf("  floor: making the same report text alone\n");
  std::printf("    %-50s %7.2f ms\n", "a: first report, after the idle wait before P", idleRoutineMs);
  std::printf("    %-50s %7.2f ms\n", "b: first report, in a busy fresh process", coldRoutineMs);
  std::printf("    %-50s %7.2f ms\n", "c: again and again, in one busy process", routineMs);
  std::printf("  %-52s %7.2f ms  %4.2fx a, %4.2fx b, %4.2fx c\n",
              "the program on a pseudo-terminal, from the key P", best.ms, best.ms / idleRoutineMs,
              best.ms / coldRoutineMs, best.ms / routineMs);
  std::printf("  %-52s %7zu bytes\n", "sent to the terminal meanwhile", best.bytesSent);
  std::printf("  %-52s %7.2f ms\n", "a process that only writes the same bytes on the key", writerMs);
  return 0;
}
