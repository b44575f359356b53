// SPDX-License-Identifier: GPL-3.0-or-later
// A Quarnet tick with ten targets and the page's work for its worker after
// it: the drawn rectangles packed, with the intensity map under the canvas
// composed on the way (range 0 = 1) or without it. The counter: pixels packed
// a tick.
#include <benchmark/benchmark.h>

#include "core/animation.h"
#include "core/intensity_map.h"
#include "platform/web/canvas_packet.h"
#include "tests/support/ten_target_scene.h"

namespace {

void BM_TickQuarnetPacked(benchmark::State& state) {
  core::TScene scene = testsupport::TenTargetScene(core::QuarnetProgram);
  platform::TCanvas canvas(testsupport::TenTargetWidth, testsupport::TenTargetHeight);
  core::TIntensityMap map;
  map.Start(*scene.Program, scene.Gitter, scene.ZeigerTable[0].Position, canvas.Width(),
            canvas.Height());
  while (!map.Step(1 << 22)) {
  }
  const std::uint32_t* shades = state.range(0) != 0 ? map.ShadeRow(0) : nullptr;
  std::vector<std::uint32_t> packet;
  std::int64_t pixels = 0;
  for (auto _ : state) {
    core::Tick(scene, canvas);
    const std::vector<platform::TRect> dirty = canvas.TakeDirtyRects();
    platform::web::PackCanvasRects(canvas, dirty, packet, shades);
    benchmark::DoNotOptimize(packet.data());
    for (const platform::TRect& r : dirty) pixels += platform::AreaOf(r);
  }
  state.counters["packed"] = benchmark::Counter(double(pixels), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TickQuarnetPacked)->Arg(0)->Arg(1);

}  // namespace
