// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// One tick with ten targets per program, the two arithmetic operations the
// chains call for every pointer, and a tick with the page's work after it.
#include <benchmark/benchmark.h>

#include "core/animation.h"
#include "core/phasor.h"
#include "core/pointer_steps.h"
#include "platform/display/change_tracker.h"
#include "platform/web/shown_image.h"
#include "tests/support/ten_target_scene.h"

namespace {

using core::TPoint;

void TickWithTenTargets(benchmark::State& state, const core::TProgramDescription& program,
                        bool cached) {
  core::TScene scene = testsupport::TenTargetScene(program);
  platform::TCanvas canvas(testsupport::TenTargetWidth, testsupport::TenTargetHeight);
  for (auto _ : state) {
    if (!cached) scene.ChainPhases = core::TChainPhaseCache{};  // every phase afresh
    core::Tick(scene, canvas);
    benchmark::DoNotOptimize(canvas.Bits());
  }
}

void BM_TickBrisel(benchmark::State& state) {
  TickWithTenTargets(state, core::BriselProgram, true);
}
void BM_TickQuarnet(benchmark::State& state) {
  TickWithTenTargets(state, core::QuarnetProgram, true);
}
void BM_TickQuarnetUncached(benchmark::State& state) {
  TickWithTenTargets(state, core::QuarnetProgram, false);
}

void BM_PathPhase(benchmark::State& state) {
  TPoint target{300, 200};
  for (auto _ : state) {
    target.X = (target.X + 7) & 511;
    benchmark::DoNotOptimize(
        core::PathPhase({120, 260}, {760, 214}, target, core::QuarnetInverseWavelength));
  }
}

void BM_PointerEnd(benchmark::State& state) {
  std::int32_t angle = 0;
  for (auto _ : state) benchmark::DoNotOptimize(core::PointerEnd({100, 100}, 6, ++angle));
}

void BM_PointerEndFromTable(benchmark::State& state) {
  std::int32_t angle = 0;
  for (auto _ : state) benchmark::DoNotOptimize(core::NextPointerEnd({100, 100}, 6, ++angle));
}

// A Quarnet tick with what the page does after it at a zoom (range 0, in
// quarters): find the changed pixels and scale them into the shown image.
void BM_TickQuarnetShown(benchmark::State& state) {
  core::TScene scene = testsupport::TenTargetScene(core::QuarnetProgram);
  platform::TCanvas canvas(testsupport::TenTargetWidth, testsupport::TenTargetHeight);
  platform::web::TShownImage image;
  image.SetZoom(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    core::Tick(scene, canvas);
    benchmark::DoNotOptimize(image.Update(canvas, canvas.TakeDirtyRects()).size());
  }
}

// A tick with what the desktop host does after it at zoom 1 where it paints
// through Qt's backing store: find the changed parts of the dirty
// rectangles and join the near ones. Put past Qt's store (on X11) it sends
// the drawn rectangles as they are. The counters: pixels drawn (dirty) and
// pixels the tracker and the joins leave to show (shown), a tick.
void TickDesktopShown(benchmark::State& state, const core::TProgramDescription& program) {
  core::TScene scene = testsupport::TenTargetScene(program);
  platform::TCanvas canvas(testsupport::TenTargetWidth, testsupport::TenTargetHeight);
  platform::TChangeTracker tracker;
  std::int64_t dirtyPixels = 0, changedPixels = 0;
  for (auto _ : state) {
    core::Tick(scene, canvas);
    const std::vector<platform::TRect> dirty = canvas.TakeDirtyRects();
    std::vector<platform::TRect> changed = tracker.TakeChanged(canvas, dirty, 4096);
    platform::JoinNearRects(changed, 16384);
    for (const platform::TRect& r : dirty) dirtyPixels += platform::AreaOf(r);
    for (const platform::TRect& r : changed) changedPixels += platform::AreaOf(r);
  }
  state.counters["dirty"] =
      benchmark::Counter(double(dirtyPixels), benchmark::Counter::kAvgIterations);
  state.counters["shown"] =
      benchmark::Counter(double(changedPixels), benchmark::Counter::kAvgIterations);
}
void BM_TickBriselDesktopShown(benchmark::State& state) {
  TickDesktopShown(state, core::BriselProgram);
}
void BM_TickQuarnetDesktopShown(benchmark::State& state) {
  TickDesktopShown(state, core::QuarnetProgram);
}

}  // namespace

BENCHMARK(BM_TickBriselDesktopShown);
BENCHMARK(BM_TickQuarnetDesktopShown);
BENCHMARK(BM_TickBrisel);
BENCHMARK(BM_TickQuarnet);
BENCHMARK(BM_TickQuarnetUncached);
BENCHMARK(BM_PathPhase);
BENCHMARK(BM_PointerEnd);
BENCHMARK(BM_PointerEndFromTable);
BENCHMARK(BM_TickQuarnetShown)->Arg(6)->Arg(12)->Arg(15);
