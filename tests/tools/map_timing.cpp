// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// Times the intensity map at the programs' client size where no benchmark
// library runs (WebAssembly under node): the coarse picture and the whole
// map, with the step budget a host gives between two ticks. Prints the
// median and the spread of several runs. Run by hand; not a test.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "core/intensity_map.h"
#include "core/scene.h"

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

void Time(const core::TProgramDescription& program, const core::TExperiment& experiment,
          const char* label, std::int64_t budget, int runs) {
  core::TScene scene(program);
  scene.Experiment = experiment;
  core::ResetScene(scene, 819, 541);
  std::vector<double> coarse, full;
  core::TIntensityMap map;
  for (int run = 0; run < runs; ++run) {
    const Clock::time_point start = Clock::now();
    map.Start(scene.Model, scene.Gitter, {200, 150}, 819, 541);
    while (map.Level() < 1) map.Step(budget);
    coarse.push_back(Milliseconds(Clock::now() - start));
    while (!map.Step(budget)) {
    }
    full.push_back(Milliseconds(Clock::now() - start));
  }
  std::sort(coarse.begin(), coarse.end());
  std::sort(full.begin(), full.end());
  const auto median = [](const std::vector<double>& v) { return v[v.size() / 2]; };
  std::printf("%-8.*s %-14s coarse %7.1f ms (%.1f..%.1f)  full %7.1f ms (%.1f..%.1f)\n",
              static_cast<int>(program.Name.size()), program.Name.data(), label, median(coarse),
              coarse.front(), coarse.back(), median(full), full.front(), full.back());
}

}  // namespace

int main() {
  constexpr std::int64_t Budget = 1'000'000;  // units a step; see TIntensityMap
  constexpr int Runs = 9;
  Time(core::BriselProgram, core::DefaultExperiment(core::BriselProgram), "15", Budget, Runs);
  Time(core::QuarnetProgram, core::DefaultExperiment(core::QuarnetProgram), "15x15", Budget, Runs);
  // The largest arrangements: 30 elements, 15 x 15 at the smallest spacing.
  Time(core::BriselProgram, {30, 0, 2, 20}, "30, d 2", Budget, Runs);
  Time(core::QuarnetProgram, {15, 15, 2, 30}, "15x15, d 2", Budget, Runs);
  return 0;
}
