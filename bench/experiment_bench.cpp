// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// A tick with ten targets at the largest arrangements: Brisel's 30 elements
// (pointers of 8 px, which PointerEnd computes without a table) and
// Quarnet's 15 x 15 at the smallest spacing. Uncached: every phase afresh,
// as in the first tick after an edit.
#include <benchmark/benchmark.h>

#include "core/animation.h"
#include "tests/support/ten_target_scene.h"

namespace {

void TickArrangement(benchmark::State& state, const core::TProgramDescription& program,
                     const core::TExperiment& experiment, bool cached) {
  core::TScene scene = testsupport::TenTargetScene(program);
  core::ApplyExperiment(scene, experiment);
  platform::TCanvas canvas(testsupport::TenTargetWidth, testsupport::TenTargetHeight);
  for (auto _ : state) {
    if (!cached) scene.ChainPhases = core::TChainPhaseCache{};
    core::Tick(scene, canvas);
    benchmark::DoNotOptimize(canvas.Bits());
  }
}

void BM_TickBrisel30(benchmark::State& state) {
  TickArrangement(state, core::BriselProgram, {30, 0, 2, 20}, true);
}
void BM_TickBrisel30Uncached(benchmark::State& state) {
  TickArrangement(state, core::BriselProgram, {30, 0, 2, 20}, false);
}
void BM_TickQuarnet15x15Spacing2(benchmark::State& state) {
  TickArrangement(state, core::QuarnetProgram, {15, 15, 2, 30}, true);
}
void BM_TickQuarnet15x15Spacing2Uncached(benchmark::State& state) {
  TickArrangement(state, core::QuarnetProgram, {15, 15, 2, 30}, false);
}

// A change of arrangement in a running scene: the erase of every chain and
// of the old elements, then a tick of the new arrangement with fresh phases.
void BM_ChangeAndTickQuarnet(benchmark::State& state) {
  core::TScene scene = testsupport::TenTargetScene(core::QuarnetProgram);
  platform::TCanvas canvas(testsupport::TenTargetWidth, testsupport::TenTargetHeight);
  const core::TExperiment arrangements[] = {{15, 15, 2, 30}, {15, 15, 8, 45}};
  std::size_t next = 0;
  for (auto _ : state) {
    core::ChangeExperiment(scene, canvas, arrangements[next]);
    next ^= 1;
    core::Tick(scene, canvas);
    benchmark::DoNotOptimize(canvas.Bits());
  }
}

BENCHMARK(BM_TickBrisel30);
BENCHMARK(BM_TickBrisel30Uncached);
BENCHMARK(BM_TickQuarnet15x15Spacing2);
BENCHMARK(BM_TickQuarnet15x15Spacing2Uncached);
BENCHMARK(BM_ChangeAndTickQuarnet);

}  // namespace
