// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// What a host does with a Quarnet tick's drawn rectangles (ten targets) at
// zoom 1: copy them out of the canvas (range 0) or compose them over the
// intensity map (range 1). The counter: pixels a tick.
#include <benchmark/benchmark.h>

#include <cstring>

#include "core/animation.h"
#include "core/intensity_map.h"
#include "platform/display/map_compose.h"
#include "tests/support/ten_target_scene.h"

namespace {

void BM_TickRectsComposed(benchmark::State& state) {
  core::TScene scene = testsupport::TenTargetScene(core::QuarnetProgram);
  platform::TCanvas canvas(testsupport::TenTargetWidth, testsupport::TenTargetHeight);
  const std::int32_t width = canvas.Width();
  core::TIntensityMap map;
  map.Start(*scene.Program, scene.Gitter, scene.ZeigerTable[0].Position, width, canvas.Height());
  while (!map.Step(1 << 22)) {
  }
  core::Tick(scene, canvas);
  const std::vector<platform::TRect> rects = canvas.TakeDirtyRects();
  std::vector<std::uint32_t> shown(std::size_t(width) * canvas.Height());
  std::int64_t pixels = 0;
  for (auto _ : state) {
    for (const platform::TRect& r : rects) {
      if (state.range(0) != 0) {
        platform::ComposeMapUnderCanvas({canvas.Bits(), width}, {map.ShadeRow(0), width}, r,
                                        {shown.data(), width});
      } else {
        for (std::int32_t y = r.Top; y < r.Bottom; ++y)
          std::memcpy(shown.data() + std::ptrdiff_t{y} * width + r.Left,
                      canvas.Bits() + std::ptrdiff_t{y} * width + r.Left,
                      std::size_t(r.Right - r.Left) * 4);
      }
      pixels += platform::AreaOf(r);
    }
    benchmark::DoNotOptimize(shown.data());
  }
  state.counters["pixels"] = benchmark::Counter(double(pixels), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TickRectsComposed)->Arg(0)->Arg(1);

}  // namespace
