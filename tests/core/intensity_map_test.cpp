// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "core/intensity_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/intensity.h"
#include "core/intensity_shade.h"
#include "core/scene.h"
#include "tests/support/plane_reference.h"

namespace {

using core::TPoint;

struct TMapCase {
  const core::TProgramDescription* Program;
  std::int32_t Width, Height;
  TPoint Source;
  std::int32_t Spacing;  // 0: the program's own
};

// Small drawings keep the sanitizer build quick; the last case spreads the
// lattice so wide that the map works every pointer out directly.
const TMapCase MapCases[] = {
    {&core::BriselProgram, 230, 170, {40, 60}, 0},
    {&core::QuarnetProgram, 200, 150, {30, 120}, 0},
    {&core::QuarnetProgram, 120, 90, {10, 10}, 150},
};

core::TGitter GratingFor(const TMapCase& c) {
  core::TScene scene(*c.Program);
  core::ResetScene(scene, c.Width, c.Height);
  if (c.Spacing > 0) scene.Gitter.Spacing = c.Spacing;
  return scene.Gitter;
}

core::TIntensityMap FinishedMap(const TMapCase& c) {
  core::TIntensityMap map;
  map.Start(*c.Program, GratingFor(c), c.Source, c.Width, c.Height);
  while (!map.Step(1 << 20)) {
  }
  return map;
}

TEST(IntensityMap, EveryPixelIsTheIntensityAtItsCentreAndItsShade) {
  for (const TMapCase& c : MapCases) {
    const core::TGitter g = GratingFor(c);
    const core::TIntensityMap map = FinishedMap(c);
    const core::TPlanePaths paths(*c.Program, g, c.Source);
    for (std::int32_t y = 0; y < c.Height; ++y)
      for (std::int32_t x = 0; x < c.Width; ++x) {
        ASSERT_NEAR(map.IntensityAt(x, y), paths.RelativeIntensityAt(x, y), 1e-12)
            << c.Program->Name << " " << x << ", " << y;
        ASSERT_EQ(map.ShadeAt(x, y), core::IntensityShade(map.IntensityAt(x, y)));
      }
    // A few pixels against the long double reference: next to an element,
    // and the brightest and the darkest pixel of the map.
    std::int32_t bright = 0, dark = 0;
    for (std::int32_t i = 0; i < c.Width * c.Height; ++i) {
      if (map.IntensityAt(i % c.Width, i / c.Width) >
          map.IntensityAt(bright % c.Width, bright / c.Width))
        bright = i;
      if (map.IntensityAt(i % c.Width, i / c.Width) <
          map.IntensityAt(dark % c.Width, dark / c.Width))
        dark = i;
    }
    const TPoint near = paths.Elements.back();
    const TPoint points[] = {
        {std::clamp(near.X - 2, 0, c.Width - 1), std::clamp(near.Y + 1, 0, c.Height - 1)},
        {bright % c.Width, bright / c.Width},
        {dark % c.Width, dark / c.Width}};
    const testsupport::TReferencePoint source{1.0L * c.Source.X, 1.0L * c.Source.Y};
    for (TPoint p : points)
      EXPECT_NEAR(map.IntensityAt(p.X, p.Y),
                  static_cast<double>(testsupport::ReferenceIntensity(*c.Program, g, source,
                                                                      {1.0L * p.X, 1.0L * p.Y})),
                  1e-9)
          << c.Program->Name << " " << p.X << ", " << p.Y;
  }
}

// Budget 1: one row of blocks, of the table or of pixels per step. The
// coarse picture covers the drawing before any full row; each block holds
// the intensity at its top left pixel; the changed rectangles of the steps
// cover every pixel once per picture.
TEST(IntensityMap, ShowsACoarsePictureFirstAndReportsEveryChangedRow) {
  for (const TMapCase& c : MapCases) {
    core::TIntensityMap map;
    map.Start(*c.Program, GratingFor(c), c.Source, c.Width, c.Height);
    const core::TIntensityMap finished = FinishedMap(c);
    const core::TPlanePaths paths(*c.Program, GratingFor(c), c.Source);
    std::vector<int> covered(static_cast<std::size_t>(c.Width * c.Height), 0);
    std::int32_t level = map.Level(), steps = 0;
    EXPECT_EQ(level, 0);
    bool done = false;
    while (!done) {
      done = map.Step(1);
      ++steps;
      ASSERT_GE(map.Level(), level);
      for (const core::TRect& r : map.ChangedRects()) {
        EXPECT_LE(r.Bottom - r.Top, core::TIntensityMap::CoarseStep);
        for (std::int32_t y = r.Top; y < r.Bottom; ++y)
          for (std::int32_t x = r.Left; x < r.Right; ++x)
            ++covered[static_cast<std::size_t>(y * c.Width + x)];
      }
      if (map.Level() == 1 && level == 0) {
        for (int n : covered) ASSERT_EQ(n, 1) << c.Program->Name;
        const std::int32_t b = core::TIntensityMap::CoarseStep;
        for (std::int32_t y = 0; y < c.Height; ++y)
          for (std::int32_t x = 0; x < c.Width; ++x) {
            ASSERT_EQ(map.IntensityAt(x, y), map.IntensityAt(x / b * b, y / b * b));
            ASSERT_NEAR(map.IntensityAt(x, y), paths.RelativeIntensityAt(x / b * b, y / b * b),
                        1e-12);
          }
      }
      level = map.Level();
    }
    EXPECT_TRUE(map.Complete());
    for (int n : covered) ASSERT_EQ(n, 2) << c.Program->Name;
    EXPECT_GE(steps, (c.Height + 7) / 8 + c.Height);  // one row a step
    for (std::int32_t y = 0; y < c.Height; ++y)
      for (std::int32_t x = 0; x < c.Width; ++x)
        ASSERT_EQ(map.IntensityAt(x, y), finished.IntensityAt(x, y));
    EXPECT_TRUE(map.Step(1));
    EXPECT_TRUE(map.ChangedRects().empty());
  }
}

// In the full pass a row from the table costs width x N units: a budget of
// three rows does three rows a step, however fast the machine. Between the
// coarse picture and the first full row the steps fill the leg table.
TEST(IntensityMap, StepsDoAsMuchWorkAsTheirBudget) {
  const TMapCase& c = MapCases[1];
  core::TIntensityMap map;
  map.Start(*c.Program, GratingFor(c), c.Source, c.Width, c.Height);
  while (map.Level() < 1) map.Step(1);
  std::int32_t tableSteps = 0;
  for (map.Step(1); map.ChangedRects().empty(); map.Step(1)) ++tableSteps;
  EXPECT_GT(tableSteps, c.Height);  // a row of the table each
  ASSERT_EQ(map.ChangedRects()[0].Bottom, 1);
  const std::int64_t row = std::int64_t{c.Width} * c.Program->RowCount * c.Program->ColCount;
  std::int32_t rows = 1;
  bool done = false;
  while (!done) {
    done = map.Step(3 * row);
    ASSERT_EQ(map.ChangedRects().size(), 1u);
    const core::TRect r = map.ChangedRects()[0];
    EXPECT_EQ(r.Top, rows);
    EXPECT_EQ(r.Bottom - r.Top, std::min(3, c.Height - rows));
    rows = r.Bottom;
  }
  EXPECT_EQ(rows, c.Height);
}

TEST(IntensityMap, MatchesOnlyWhatItWasStartedFor) {
  const TMapCase& c = MapCases[0];
  const core::TGitter g = GratingFor(c);
  core::TIntensityMap map;
  EXPECT_FALSE(map.Matches(*c.Program, g, c.Source, c.Width, c.Height));
  map.Start(*c.Program, g, c.Source, c.Width, c.Height);
  EXPECT_TRUE(map.Matches(*c.Program, g, c.Source, c.Width, c.Height));
  core::TGitter moved = g;
  moved.Y += 1;
  EXPECT_FALSE(map.Matches(*c.Program, moved, c.Source, c.Width, c.Height));
  EXPECT_FALSE(map.Matches(*c.Program, g, {c.Source.X + 1, c.Source.Y}, c.Width, c.Height));
  EXPECT_FALSE(map.Matches(*c.Program, g, c.Source, c.Width + 1, c.Height));
  EXPECT_FALSE(map.Matches(core::QuarnetProgram, g, c.Source, c.Width, c.Height));
  core::TProgramDescription longer = *c.Program;
  longer.InverseWavelength = core::OneThird;
  EXPECT_FALSE(map.Matches(longer, g, c.Source, c.Width, c.Height));
}

TEST(IntensityMap, AnEmptyDrawingIsCompleteAtOnce) {
  for (auto size : {std::pair{0, 100}, std::pair{100, 0}, std::pair{-5, -5}}) {
    core::TIntensityMap map;
    map.Start(core::QuarnetProgram, GratingFor(MapCases[1]), {1, 1}, size.first, size.second);
    EXPECT_TRUE(map.Complete());
    EXPECT_TRUE(map.Step(1));
    EXPECT_EQ(map.Width(), 0);
    EXPECT_TRUE(map.ChangedRects().empty());
  }
  core::TIntensityMap never;
  EXPECT_FALSE(never.Step(1));
  EXPECT_EQ(never.Level(), 0);
}

}  // namespace
