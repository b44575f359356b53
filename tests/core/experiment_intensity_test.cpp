// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// The intensity behind the chains follows another arrangement: its values
// against the two-beam formula, its agreement with the chains, and the map
// that must be made afresh after a change.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <span>
#include <utility>

#include "core/animation.h"
#include "core/chain_table.h"
#include "core/intensity.h"
#include "core/intensity_map.h"
#include "tests/support/ten_target_scene.h"

namespace core {
namespace {

// Two slits: I = cos^2(pi * delta / lambda) with delta the difference of the
// two paths, from plain hypot.
TEST(ExperimentIntensity, DoubleSlitFollowsTheTwoBeamFormula) {
  TScene scene(BriselProgram);
  // Two slits 20 pixels apart and a wavelength of 45 tenths, 4.5 pixels. It is set before the
  // reset because the reset lays out the grating from it.
  scene.Experiment = {2, 0, 20, 45};
  ResetScene(scene, 800, 540);
  const TPoint source{100, 180};
  const TPoint slits[2] = {ElementPosition(scene.Gitter, 1), ElementPosition(scene.Gitter, 2)};
  // The whole way from the source through one slit to the point. Both legs count, since a source
  // off the axis would already bring a difference.
  const auto path = [&](TPoint slit, double x, double y) {
    return std::hypot(double(slit.X - source.X), double(slit.Y - source.Y)) +
           std::hypot(x - slit.X, y - slit.Y);
  };
  // Source and first point lie on the axis at y = 180, so both paths are equal, delta is 0 and the
  // expected intensity is 1. The value 300 tests the other side, where delta changes sign but the
  // squared cosine does not.
  for (const double y : {180.0, 150.0, 141.0, 104.0, 60.0, 300.0}) {
    const double delta = path(slits[0], 300, y) - path(slits[1], 300, y);
    const double expected = std::pow(std::cos(std::numbers::pi * delta / 4.5), 2);
    EXPECT_NEAR(RelativeIntensity(scene.Model, scene.Gitter, source, 300, y), expected, 1e-9) << y;
  }
}

TEST(ExperimentIntensity, ChainSharesAgreeWithTheIntensityInEveryArrangement) {
  const TExperiment brisel[] = {{2, 0, 20, 45}, {5, 0, 7, 55}, {30, 0, 2, 13}};
  const TExperiment quarnet[] = {{2, 2, 12, 37}, {1, 15, 8, 30}, {4, 9, 3, 100}};
  for (const auto& [program, experiments] :
       {std::pair{&BriselProgram, std::span<const TExperiment>(brisel)},
        std::pair{&QuarnetProgram, std::span<const TExperiment>(quarnet)}}) {
    for (const TExperiment& experiment : experiments) {
      TScene scene = testsupport::TenTargetScene(*program);
      // Applied after the scene is filled, so the source and the ten targets are the same for
      // every arrangement.
      ApplyExperiment(scene, experiment);
      const TPoint source = scene.ZeigerTable[0].Position;
      for (std::int32_t i = 1; i <= TargetSlotCount; ++i) {
        const TPoint target = scene.ZeigerTable[i].Position;
        const TChainTable table = ChainTable(scene.Model, scene.Gitter, source, target);
        // A column count of 0 stands for a single column: {5, 0} gives 5 rows in the table, {4, 9}
        // gives 36.
        ASSERT_EQ(table.Rows.size(),
                  static_cast<std::size_t>(experiment.RowCount *
                                           (experiment.ColCount ? experiment.ColCount : 1)));
        // The chain adds phases rounded to whole degrees while the intensity does not, hence 0.01
        // here against 1e-9 in the two-slit test.
        EXPECT_NEAR(table.Share,
                    RelativeIntensity(scene.Model, scene.Gitter, source, target.X, target.Y), 0.01)
            << program->Name << " target " << i;
      }
    }
  }
}

TEST(ExperimentIntensity, AMapOfTheOldArrangementNoLongerMatches) {
  TScene scene = testsupport::TenTargetScene(QuarnetProgram);
  platform::TCanvas canvas(testsupport::TenTargetWidth, testsupport::TenTargetHeight);
  const TPoint source = scene.ZeigerTable[0].Position;
  TIntensityMap map;
  map.Start(scene.Model, scene.Gitter, source, 64, 48);
  // Shows that the map does match at first; otherwise the mismatches below would prove nothing.
  ASSERT_TRUE(map.Matches(scene.Model, scene.Gitter, source, 64, 48));
  // Each step changes one more value: the wavelength to 31 tenths, then the columns from 15 to 14,
  // then the spacing from 8 to 9.
  for (const TExperiment& next :
       {TExperiment{15, 15, 8, 31}, TExperiment{15, 14, 8, 31}, TExperiment{15, 14, 9, 31}}) {
    ChangeExperiment(scene, canvas, next);
    EXPECT_FALSE(map.Matches(scene.Model, scene.Gitter, source, 64, 48));
    // Started again for the present arrangement, so that the next mismatch comes from the next
    // change alone.
    map.Start(scene.Model, scene.Gitter, source, 64, 48);
  }
}

}  // namespace
}  // namespace core
