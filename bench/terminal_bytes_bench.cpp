// Bytes the program sends through a pseudo-terminal for one key or a burst
// of keys, each against its floor: the bytes the same terminal code sends to
// turn the screen before the keys into the screen after them in one frame,
// measured in the same run. At 9600 baud a byte takes about a millisecond,
// so the figures are also what a slow line waits.
//
//   bench_terminal_bytes
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench_directory.h"
#include "forty_year_vehicle.h"
#include "program_scenario.h"
#include "terminal/ncurses_terminal.h"

namespace vantrell::bench {
namespace {

constexpr const char* kDown = "\x1b[B";
constexpr const char* kLeft = "\x1b[D";

std::string Times(int count, const std::string& bytes) {
  std::string all;
  for (int i = 0; i < count; ++i) all += bytes;
  return all;
}

struct Action {
  const char* name;
  std::string before;  // keys that lead to the screen the action starts on
  std::string keys;    // the action's keys, sent in one write
};

// The bytes the real terminal code sends to paint after over before.
std::size_t FloorBytes(const Screen& before, const Screen& after, const std::string& locale) {
  int ready[2];
  int go[2];
  if (::pipe(ready) != 0 || ::pipe(go) != 0) throw std::runtime_error("pipe failed");
  PseudoTerminal terminal(kTerm, [&] {
    ::setenv("LC_ALL", locale.c_str(), 1);
    NcursesTerminal painter;
    painter.Present(before);
    char signal = 'a';
    if (::write(ready[1], &signal, 1) != 1 || ::read(go[0], &signal, 1) != 1) return 1;
    painter.Present(after);
    if (::write(ready[1], &signal, 1) != 1) return 1;
    ::pause();
    return 0;
  });
  const auto signalled = [&] {
    pollfd watched{ready[0], POLLIN, 0};
    if (::poll(&watched, 1, 0) <= 0) return false;
    char signal = 0;
    return ::read(ready[0], &signal, 1) == 1;
  };
  std::string first;
  std::string second;
  const std::chrono::seconds limit{10};
  if (!terminal.ReadUntil(signalled, limit, first)) throw std::runtime_error("the painter did not start");
  terminal.ReadUntilQuiet(std::chrono::milliseconds(50));
  char signal = 'g';
  if (::write(go[1], &signal, 1) != 1) throw std::runtime_error("pipe failed");
  if (!terminal.ReadUntil(signalled, limit, second)) throw std::runtime_error("the painter did not paint");
  second += terminal.ReadUntilQuiet(std::chrono::milliseconds(50));
  for (int fd : {ready[0], ready[1], go[0], go[1]}) ::close(fd);
  return second.size();
}

std::size_t MeasuredBytes(const BenchDirectory& directory, const Action& action, const std::string& locale) {
  PseudoTerminal program = StartProgram(directory.path(), {}, locale);
  program.ReadUntilQuiet(kQuiet);
  program.Write(kLoadCar + action.before);
  program.ReadUntilQuiet(kQuiet);
  program.Write(action.keys);
  return program.ReadUntilQuiet(kQuiet).size();
}

}  // namespace
}  // namespace vantrell::bench

int main() {
  using namespace vantrell;
  using namespace vantrell::bench;
  const BenchDirectory directory(0);
  WriteVehicle(directory.path() / "CAR.VTL", *FortyYearVehicle());
  if (::chdir(directory.path().c_str()) != 0) return 1;

  // The expense grid opens with the last month with data in its middle or,
  // at the calendar's end, its last column; four Lefts bring the cursor to
  // the first column either way, where each Left scrolls by a month.
  const std::string grid = "E\rM\r";
  // clang-format off
  const std::vector<Action> actions = {
      {"menu move (Down)", "", kDown},
      {"grid cell move (Down)", grid, kDown},
      {"month scroll (Left)", grid + Times(4, kLeft), kLeft},
      {"30 month scrolls in a burst", grid + Times(4, kLeft), Times(30, kLeft)},
      {"help page (F1)", "", "\x1bOP"},
      {"palette switch (Alt-C)", "", "\x1b" "c"},
  };
  // clang-format on
  int failures = 0;
  // In UTF-8 every glyph is its own character; outside it (the "C" locale)
  // frames are the terminal's line drawing, and ncurses may send a run of
  // one glyph as the repeat capability.
  for (const std::string& locale : {kUtf8Locale, std::string("C")}) {
    std::printf(
        "bytes sent through a pseudo-terminal (TERM=%s, 80x25, LC_ALL=%s); floor: the same screens painted "
        "in one frame\n",
        kTerm, locale.c_str());
    std::printf("  %-30s %9s %9s %8s %12s\n", "action", "bytes", "floor", "x floor", "9600 baud");
    for (const Action& action : actions) {
      const Screen before = ScreenAfter(kLoadCar + action.before);
      const Screen after = ScreenAfter(kLoadCar + action.before + action.keys);
      const std::size_t floor = FloorBytes(before, after, locale);
      const std::size_t bytes = MeasuredBytes(directory, action, locale);
      std::printf("  %-30s %9zu %9zu %8.2f %10.2f s\n", action.name, bytes, floor,
                  floor > 0 ? static_cast<double>(bytes) / static_cast<double>(floor) : 0.0,
                  static_cast<double>(bytes) / 960.0);
      if (bytes == 0 || floor == 0) ++failures;
    }
  }
  if (failures > 0) std::printf("%d actions sent nothing: the scenario did not reach its screen\n", failures);
  return failures > 0 ? 1 : 0;
}
