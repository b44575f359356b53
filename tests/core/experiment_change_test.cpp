// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// Another arrangement in a running scene: nothing of the old chains and the
// old grating may stay on the canvas once the next tick has drawn.
#include <gtest/gtest.h>

#include <vector>

#include "core/animation.h"
#include "core/experiment.h"
#include "tests/support/coloured_pixels.h"
#include "tests/support/ten_target_scene.h"

namespace core {
namespace {

using platform::TCanvas;
using testsupport::CountColoured;
using testsupport::SamePixels;
using testsupport::TenTargetHeight;
using testsupport::TenTargetWidth;

struct TChangeCase {
  const TProgramDescription* Program;
  std::vector<TExperiment> Steps;  // applied one after the other, ticks between
};

// Fewer, more, wider, narrower, other wavelengths, and back to the program's own.
const TChangeCase Cases[] = {
    {&BriselProgram,
     {{2, 0, 20, 45},
      {30, 0, 2, 13},
      {5, 0, 40, 200},
      {1, 0, 5, 20},
      {15, 0, 5, 20},
      {30, 0, 12, 60}}},
    {&QuarnetProgram,
     {{2, 2, 20, 45},
      {15, 15, 2, 10},
      {1, 15, 40, 200},
      {15, 1, 8, 30},
      {15, 15, 8, 30},
      {7, 12, 15, 75}}},
};

// The picture of the next tick on a canvas that never saw the old
// arrangement, from the same state: equal exactly when nothing was left.
TCanvas NextTickOnAFreshCanvas(const TScene& scene) {
  TScene copy = scene;
  TCanvas fresh(TenTargetWidth, TenTargetHeight);
  Tick(copy, fresh);
  return fresh;
}

TEST(ExperimentChange, LeavesNothingOfTheOldChainsAndGratingAfterTheNextTick) {
  for (const TChangeCase& c : Cases) {
    TScene scene = testsupport::TenTargetScene(*c.Program);
    const TZeigerTable slots = scene.ZeigerTable;
    TCanvas canvas(TenTargetWidth, TenTargetHeight);
    for (int tick = 0; tick < 5; ++tick) Tick(scene, canvas);
    for (std::size_t step = 0; step < c.Steps.size(); ++step) {
      ChangeExperiment(scene, canvas, c.Steps[step]);
      EXPECT_EQ(CountColoured(canvas), 0) << c.Program->Name << " step " << step;
      const TCanvas expected = NextTickOnAFreshCanvas(scene);
      Tick(scene, canvas);
      ASSERT_TRUE(SamePixels(canvas, expected)) << c.Program->Name << " step " << step;
      for (int tick = 0; tick < 3; ++tick) Tick(scene, canvas);
      EXPECT_EQ(scene.Experiment, c.Steps[step]);
      for (std::size_t i = 0; i < slots.size(); ++i) {
        EXPECT_EQ(scene.ZeigerTable[i].Position, slots[i].Position) << i;
        EXPECT_EQ(scene.ZeigerTable[i].Kind, slots[i].Kind) << i;
      }
    }
  }
}

TEST(ExperimentChange, KeepsTheGratingCentreAndTheTickCount) {
  TScene scene = testsupport::TenTargetScene(QuarnetProgram);
  TCanvas canvas(TenTargetWidth, TenTargetHeight);
  for (int tick = 0; tick < 7; ++tick) Tick(scene, canvas);
  const TGitter before = scene.Gitter;
  ChangeExperiment(scene, canvas, {3, 4, 11, 52});
  EXPECT_EQ(scene.Gitter.X, before.X);
  EXPECT_EQ(scene.Gitter.Y, before.Y);
  EXPECT_EQ(scene.Gitter.RowCount, 3);
  EXPECT_EQ(scene.Gitter.ColCount, 4);
  EXPECT_EQ(scene.Gitter.Spacing, 11);
  EXPECT_EQ(scene.PhaseCount, 7);
  EXPECT_EQ(scene.Model.InverseWavelength, InverseWavelengthOf(52));
  EXPECT_EQ(scene.TargetLength, TargetLengthFor(QuarnetProgram, {3, 4, 11, 52}));
  // A restart keeps the arrangement: it belongs to the scene, not to the slots.
  ResetScene(scene, TenTargetWidth, TenTargetHeight);
  EXPECT_EQ(scene.Gitter.RowCount, 3);
  EXPECT_EQ(scene.Gitter.ColCount, 4);
  EXPECT_EQ(scene.TargetLength, TargetLengthFor(QuarnetProgram, {3, 4, 11, 52}));
}

TEST(ExperimentChange, BeforeTheFirstResetOnlyTheValuesChange) {
  TScene scene(BriselProgram);
  TCanvas canvas(40, 30);
  const TCanvas blank = canvas;
  ChangeExperiment(scene, canvas, {2, 0, 20, 45});
  EXPECT_TRUE(SamePixels(canvas, blank));
  ResetScene(scene, 800, 540);
  EXPECT_EQ(ElementPosition(scene.Gitter, 1), (TPoint{760, 190}));
  EXPECT_EQ(ElementPosition(scene.Gitter, 2), (TPoint{760, 170}));
}

}  // namespace
}  // namespace core
