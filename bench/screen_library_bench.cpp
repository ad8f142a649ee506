// Screens are decoded again every time they are shown, so decoding must stay
// far below anything a person could notice.
#include <benchmark/benchmark.h>

#include "screen/drawing.h"
#include "screen/screen_library.h"

namespace vantrell {
namespace {

void BM_DecodeFullScreen(benchmark::State& state) {
  ScreenImage image;
  // The benchmark's argument is a number; it carries a ScreenId.
  const auto screen = static_cast<ScreenId>(state.range(0));
  for (auto _ : state) {
    DecodeScreen(screen, true, image);
    benchmark::DoNotOptimize(image.cells.data());
  }
}
BENCHMARK(BM_DecodeFullScreen)
    ->Arg(static_cast<int>(ScreenId::MainMenu))
    ->Arg(static_cast<int>(ScreenId::ExpenseGrid))
    ->Arg(static_cast<int>(ScreenId::FuelGrid))
    ->Arg(static_cast<int>(ScreenId::ExpenseSummary));

void BM_DecodeAndDraw(benchmark::State& state) {
  ScreenImage image;
  Screen screen;
  for (auto _ : state) {
    DecodeScreen(ScreenId::MainMenu, true, image);
    DrawImage(screen, 1, 1, image);
    benchmark::DoNotOptimize(screen.cells.data());
  }
}
BENCHMARK(BM_DecodeAndDraw);

}  // namespace
}  // namespace vantrell
