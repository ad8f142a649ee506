// Screens are decoded again every time they are shown, so decoding must stay
// far below anything a person could notice.
#include <benchmark/benchmark.h>

#include "screen/drawing.h"
#include "screen/screen_library.h"

namespace vantrell {
namespace {

void BM_DecodeFullScreen(benchmark::State& state) {
  ScreenImage image;
  const int screen = static_cast<int>(state.range(0));
  for (auto _ : state) {
    DecodeScreen(screen, true, image);
    benchmark::DoNotOptimize(image.cells.data());
  }
}
BENCHMARK(BM_DecodeFullScreen)->Arg(3)->Arg(6)->Arg(7)->Arg(17);

void BM_DecodeAndDraw(benchmark::State& state) {
  ScreenImage image;
  Screen screen;
  for (auto _ : state) {
    DecodeScreen(3, true, image);
    DrawImage(screen, 1, 1, image);
    benchmark::DoNotOptimize(screen.cells.data());
  }
}
BENCHMARK(BM_DecodeAndDraw);

}  // namespace
}  // namespace vantrell
