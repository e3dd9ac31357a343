/*
 * Times three pixel operations on a 240 by 320 surface: clearing it to one colour, a
 * half-transparent fill of the whole screen, and copying it into a 16-bit frame. Each benchmark
 * reports pixels per second through the items-processed counter.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "gfx/Display.h"
#include "gfx/Surface.h"

namespace qv {
namespace {

void BM_ClearBackBuffer(benchmark::State& state) {
  Surface s;
  s.Create(240, 320);
  for (auto _ : state) {
    // ClobberMemory after each pass keeps the writes to the surface from being treated as unused.
    s.Clear(10, 20, 30);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 240 * 320);
}
BENCHMARK(BM_ClearBackBuffer);

void BM_FillRectAlphaFullScreen(benchmark::State& state) {
  Surface s;
  s.Create(240, 320);
  s.Clear(0, 0, 0);
  for (auto _ : state) {
    // Alpha 128 of 255 blends the colour about half over the surface; after the first pass each
    // fill blends over the result of the one before.
    s.FillRectAlpha(0, 0, 240, 320, 200, 100, 50, 128);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 240 * 320);
}
BENCHMARK(BM_FillRectAlphaFullScreen);

void BM_Present(benchmark::State& state) {
  Surface s;
  s.Create(240, 320);
  std::vector<std::uint16_t> frame(240 * 320);
  DisplayInfo info = DesktopDisplayInfo();
  // With the argument set, both pitches are negative, so pixels and rows are written in reverse
  // order; that is why dest then points at the frame's last element instead of its first.
  if (state.range(0) != 0) {
    info.xPitch = -2;
    info.yPitch = -480;
  }
  std::uint16_t* dest = state.range(0) != 0 ? frame.data() + frame.size() - 1 : frame.data();
  for (auto _ : state) {
    Present(s.Pixels(), 240, 320, dest, info);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 240 * 320);
}
BENCHMARK(BM_Present)->Arg(0)->Arg(1)->ArgNames({"pitched"});

}  // namespace
}  // namespace qv
