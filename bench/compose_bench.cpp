// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// What a host does with a Quarnet tick's drawn rectangles (ten targets) at
// zoom 1: copy them out of the canvas (range 0) or compose them over the
// intensity map (range 1). The counter: pixels a tick. In a program the
// ticks come 100 ms apart and the caches have forgotten the pictures
// meanwhile: the cold variant evicts them before each round.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "core/animation.h"
#include "core/intensity_map.h"
#include "platform/display/map_compose.h"
#include "tests/support/ten_target_scene.h"

namespace {

// Both pictures and the tick's rectangles, the map complete.
struct TTickPictures {
  TTickPictures()
      : Scene(testsupport::TenTargetScene(core::QuarnetProgram)),
        Canvas(testsupport::TenTargetWidth, testsupport::TenTargetHeight),
        Shown(std::size_t(Canvas.Width()) * Canvas.Height()) {
    Map.Start(*Scene.Program, Scene.Gitter, Scene.ZeigerTable[0].Position, Canvas.Width(),
              Canvas.Height());
    while (!Map.Step(1 << 22)) {
    }
    core::Tick(Scene, Canvas);
    Rects = Canvas.TakeDirtyRects();
  }
  // Shows the rectangles as a host does, with or without the map; their pixels.
  std::int64_t Show(bool withMap) {
    const std::int32_t width = Canvas.Width();
    std::int64_t pixels = 0;
    for (const platform::TRect& r : Rects) {
      if (withMap) {
        platform::ComposeMapUnderCanvas({Canvas.Bits(), width}, {Map.ShadeRow(0), width}, r,
                                        {Shown.data(), width});
      } else {
        for (std::int32_t y = r.Top; y < r.Bottom; ++y)
          std::memcpy(Shown.data() + std::ptrdiff_t{y} * width + r.Left,
                      Canvas.Bits() + std::ptrdiff_t{y} * width + r.Left,
                      std::size_t(r.Right - r.Left) * 4);
      }
      pixels += platform::AreaOf(r);
    }
    benchmark::DoNotOptimize(Shown.data());
    return pixels;
  }
  core::TScene Scene;
  platform::TCanvas Canvas;
  core::TIntensityMap Map;
  std::vector<platform::TRect> Rects;
  std::vector<std::uint32_t> Shown;
};

void BM_TickRectsComposed(benchmark::State& state) {
  TTickPictures pictures;
  std::int64_t pixels = 0;
  for (auto _ : state) pixels += pictures.Show(state.range(0) != 0);
  state.counters["pixels"] = benchmark::Counter(double(pixels), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TickRectsComposed)->Arg(0)->Arg(1);

// Reads a buffer far larger than the processor's caches next to it.
void EvictCaches() {
  static std::vector<std::uint8_t> elsewhere(std::size_t{64} << 20, 1);
  std::uint32_t sum = 0;
  for (std::size_t i = 0; i < elsewhere.size(); i += 64) sum += elsewhere[i]++;
  benchmark::DoNotOptimize(sum);
}

void BM_TickRectsComposedCold(benchmark::State& state) {
  TTickPictures pictures;
  for (auto _ : state) {
    state.PauseTiming();
    EvictCaches();
    state.ResumeTiming();
    pictures.Show(state.range(0) != 0);
  }
}
BENCHMARK(BM_TickRectsComposedCold)->Arg(0)->Arg(1)->Iterations(200);

}  // namespace
