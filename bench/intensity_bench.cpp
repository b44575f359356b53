// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// The intensity map at the programs' client size (819 x 541), source where a
// user would set it: the coarse picture alone and the whole map.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <limits>

#include "core/intensity_map.h"
#include "core/plane_trig.h"
#include "core/scene.h"

namespace {

constexpr std::int32_t MapWidth = 819;
constexpr std::int32_t MapHeight = 541;

core::TGitter GratingOf(const core::TProgramDescription& program) {
  core::TScene scene(program);
  core::ResetScene(scene, MapWidth, MapHeight);
  return scene.Gitter;
}

// Steps until the map reaches `level`, with the budget a host would give.
void MapToLevel(benchmark::State& state, const core::TProgramDescription& program,
                std::int32_t level) {
  const core::TGitter grating = GratingOf(program);
  core::TIntensityMap map;
  for (auto _ : state) {
    map.Start(program, grating, {200, 150}, MapWidth, MapHeight);
    while (map.Level() < level) map.Step(std::numeric_limits<std::int64_t>::max());
    benchmark::DoNotOptimize(map.ShadeRow(0));
  }
}

void BM_BriselMapCoarse(benchmark::State& s) {
  MapToLevel(s, core::BriselProgram, 1);
}
void BM_BriselMapFull(benchmark::State& s) {
  MapToLevel(s, core::BriselProgram, 2);
}
void BM_QuarnetMapCoarse(benchmark::State& s) {
  MapToLevel(s, core::QuarnetProgram, 1);
}
void BM_QuarnetMapFull(benchmark::State& s) {
  MapToLevel(s, core::QuarnetProgram, 2);
}

// One pointer from a path length: what the coarse picture and the leg
// table pay per entry.
void BM_UnitPhasorOfTurns(benchmark::State& state) {
  double turns = 0.1234;
  double sum = 0;
  for (auto _ : state) {
    const core::TUnitPhasor p = core::UnitPhasorOfTurns(turns);
    sum = sum + p.Re;
    turns = turns + 0.37;
  }
  benchmark::DoNotOptimize(sum);
}

BENCHMARK(BM_UnitPhasorOfTurns);
BENCHMARK(BM_BriselMapCoarse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BriselMapFull)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuarnetMapCoarse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuarnetMapFull)->Unit(benchmark::kMillisecond);

}  // namespace
