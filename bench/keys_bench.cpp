// Ten thousand keys through the whole program on the scripted terminal,
// over the forty-year vehicle: typing and moving in both grids and paging
// the summaries; beside it, the same edits made straight on the vehicle
// and recomputed, and the summary worked out as often.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/start_up.h"
#include "context/app.h"
#include "figures/compute_range_totals.h"
#include "forty_year_vehicle.h"
#include "system/world.h"
#include "terminal/key.h"
#include "terminal/scripted_terminal.h"

namespace vantrell::bench {
namespace {

constexpr std::size_t kKeyCount = 10000;

Key Scan(ScanCode code) { return Key{0, code}; }

void TypeText(std::vector<Key>& keys, const char* text) {
  for (const char* c = text; *c != '\0'; ++c) keys.push_back(KeyForCharacter(*c));
}

// Three cells typed and moved over in a grid, back to the first row, one
// month left and right again.
void GridRound(std::vector<Key>& keys, const char* a, const char* b, const char* c) {
  TypeText(keys, a);
  keys.push_back(Scan(ScanCode::Down));
  TypeText(keys, b);
  keys.push_back(Scan(ScanCode::Down));
  TypeText(keys, c);
  keys.push_back(Scan(ScanCode::Down));
  for (int i = 0; i < 3; ++i) keys.push_back(Scan(ScanCode::Up));
  keys.push_back(Scan(ScanCode::Left));
  keys.push_back(Scan(ScanCode::Right));
}

// One cycle starts and ends in the fuel grid: three cells there, F4 to the
// expense grid, three cells, F6 to the expense summary, PgDn through all
// three pages back to it, F6 to the expense grid, F4 to the fuel grid.
constexpr int kStoresPerGridRound = 3;
void Cycle(std::vector<Key>& keys) {
  GridRound(keys, "123", "45", "6");
  keys.push_back(Scan(ScanCode::F4));
  GridRound(keys, "12", "34", "5");
  keys.push_back(Scan(ScanCode::F6));
  for (int i = 0; i < 3; ++i) keys.push_back(Scan(ScanCode::PgDn));
  keys.push_back(Scan(ScanCode::F6));
  keys.push_back(Scan(ScanCode::F4));
}

struct KeyScript {
  std::vector<Key> keys;
  int cycles = 0;
};

// From the main menu into the fuel grid, cycles, moves to make up the
// count, then F10, "Return to" and yes to leaving the changes.
KeyScript TenThousandKeys() {
  KeyScript script;
  std::vector<Key>& keys = script.keys;
  TypeText(keys, "E\r\r");
  std::vector<Key> ending{Scan(ScanCode::F10), KeyForCharacter('R'), KeyForCharacter('\r'),
                          KeyForCharacter('Y')};
  std::vector<Key> cycle;
  Cycle(cycle);
  while (keys.size() + cycle.size() + ending.size() <= kKeyCount) {
    keys.insert(keys.end(), cycle.begin(), cycle.end());
    ++script.cycles;
  }
  while (keys.size() + ending.size() < kKeyCount) {
    keys.push_back(Scan(keys.size() % 2 == 0 ? ScanCode::Right : ScanCode::Left));
  }
  keys.insert(keys.end(), ending.begin(), ending.end());
  return script;
}

void BM_TenThousandKeysThroughTheProgram(benchmark::State& state) {
  const auto vehicle = FortyYearVehicle();
  const KeyScript script = TenThousandKeys();
  PosixFileIo files;
  SystemDirectorySearch directories;
  const FixedClock clock(CalendarDate{2014, 12, 1});
  SystemPrinterDestination printer;
  const World world{files, directories, clock, printer};
  for (auto _ : state) {
    state.PauseTiming();
    ScriptedTerminal terminal;
    auto app = std::make_unique<App>(terminal, world);
    StartUp(*app, {"nt"}, true);
    app->vehicle = *vehicle;
    app->vehicle.fileName = "FORTY";
    app->vehicle.fileLoaded = true;
    terminal.keys.assign(script.keys.begin(), script.keys.end());
    state.ResumeTiming();
    RunApplication(*app);
    if (!terminal.keys.empty() || !app->vehicle.fileModified) {
      state.SkipWithError("the key script went astray");
      break;
    }
  }
  state.counters["keys"] = static_cast<double>(script.keys.size());
  state.counters["cycles"] = script.cycles;
}
BENCHMARK(BM_TenThousandKeysThroughTheProgram)->Unit(benchmark::kMillisecond);

// Each grid round stores three values into the month under the cursor and
// recomputes it (after an odometer, the next reading's month too); each
// cycle opens the summaries once, which works out the range totals.
void BM_SameEditsStraightOnTheVehicle(benchmark::State& state) {
  const auto original = FortyYearVehicle();
  const int cycles = TenThousandKeys().cycles;
  for (auto _ : state) {
    state.PauseTiming();
    auto vehicle = std::make_unique<VehicleData>(*original);
    RangeTotals totals;
    state.ResumeTiming();
    const MonthIndex m = vehicle->gridCursorMonth;
    MonthRecord& record = vehicle->months[static_cast<std::size_t>(m)];
    for (int c = 0; c < cycles; ++c) {
      const std::int32_t fuelValues[kStoresPerGridRound] = {123, 45, 6};
      for (int i = 0; i < kStoresPerGridRound; ++i) {
        record.Value(MonthRecord::kOdometerPosition + i) = fuelValues[i];
        std::int32_t previous = NO_VALUE;
        RecomputeMonth(*vehicle, m, previous);
        if (i == 0) {
          const MonthIndex next = NextReadingMonth(*vehicle, m);
          if (next != NO_MONTH) RecomputeMonth(*vehicle, next, previous);
        }
      }
      const std::int32_t amounts[kStoresPerGridRound] = {1200, 3400, 500};
      for (int i = 0; i < kStoresPerGridRound; ++i) {
        record.Value(MonthRecord::kFirstExpensePosition + i) = amounts[i];
        std::int32_t previous = NO_VALUE;
        RecomputeMonth(*vehicle, m, previous);
      }
      ComputeRangeTotals(*vehicle, vehicle->summaryFirstMonth, vehicle->summaryLastMonth, totals);
      benchmark::DoNotOptimize(totals);
    }
  }
}
BENCHMARK(BM_SameEditsStraightOnTheVehicle)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantrell::bench
