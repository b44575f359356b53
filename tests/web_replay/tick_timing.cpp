// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// tick_timing: Quarnet's tick with ten targets, timed natively and in
// WebAssembly (under node) with the same code: microseconds per tick, the
// median of 9 batches of 200 ticks, with and without the chain phase cache.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "core/animation.h"
#include "core/chain.h"
#include "core/scene.h"
#include "tests/support/ten_target_scene.h"

namespace {

double MicrosecondsPerTick(bool cached) {
  core::TScene scene = testsupport::TenTargetScene(core::QuarnetProgram);
  platform::TCanvas canvas(testsupport::TenTargetWidth, testsupport::TenTargetHeight);
  // Uncached: every chain's phases are computed afresh at every tick.
  const auto tick = [&] {
    if (!cached) scene.ChainPhases = core::TChainPhaseCache{};
    core::Tick(scene, canvas);
  };
  for (int i = 0; i < 50; ++i) tick();  // warm up
  constexpr int Batch = 200;
  std::vector<double> batches;
  for (int b = 0; b < 9; ++b) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < Batch; ++i) tick();
    const std::chrono::duration<double, std::micro> spent =
        std::chrono::steady_clock::now() - start;
    batches.push_back(spent.count() / Batch);
  }
  std::sort(batches.begin(), batches.end());
  return batches[batches.size() / 2];
}

}  // namespace

int main() {
  std::printf("quarnet tick, 10 targets, cached:   %.1f us\n", MicrosecondsPerTick(true));
  std::printf("quarnet tick, 10 targets, uncached: %.1f us\n", MicrosecondsPerTick(false));
  return 0;
}
