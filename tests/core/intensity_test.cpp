// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "core/intensity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "core/plane_trig.h"
#include "core/scene.h"
#include "core/screen_curve.h"
#include "tests/support/plane_reference.h"

namespace {

using core::TPoint;

TEST(UnitPhasorOfTurns, AgreesWithLongDoubleCosineAndSine) {
  const double turns[] = {0.0,   1e-9,      0.0625,  0.124999,  0.125,      0.3,
                          0.374, 0.5,       0.625,   0.87,      -0.2,       -0.51,
                          1.75,  317.3 / 3, 12345.6, 7.0e6 / 3, -98765.4321};
  const long double twoPi = 6.283185307179586476925286766559L;
  for (double t : turns) {
    const core::TUnitPhasor p = core::UnitPhasorOfTurns(t);
    // The reference reduces the argument in long double, which holds the
    // double's fraction exactly for these magnitudes.
    const long double fraction = t - std::floor(static_cast<long double>(t));
    EXPECT_NEAR(p.Re, std::cos(twoPi * fraction), 4e-16) << t;
    EXPECT_NEAR(p.Im, std::sin(twoPi * fraction), 4e-16) << t;
  }
}

TEST(UnitPhasorOfTurns, QuartersAreExactAndHugeTurnsAreDefined) {
  struct Case {
    double Turns, Re, Im;
  } cases[] = {{0, 1, 0}, {0.25, 0, 1}, {0.5, -1, 0}, {0.75, 0, -1}, {-0.25, 0, -1}, {3, 1, 0}};
  for (const Case& c : cases) {
    const core::TUnitPhasor p = core::UnitPhasorOfTurns(c.Turns);
    EXPECT_EQ(p.Re, c.Re) << c.Turns;
    EXPECT_EQ(p.Im, c.Im) << c.Turns;
  }
  const core::TUnitPhasor far = core::UnitPhasorOfTurns(1e300);
  EXPECT_EQ(far.Re, 1.0);
  EXPECT_EQ(far.Im, 0.0);
}

TEST(ToDouble, RoundsTheSignificandToNearestTiesToEven) {
  EXPECT_EQ(core::ToDouble(core::OneHalf), 0.5);
  EXPECT_EQ(core::ToDouble(core::OneThird), 1.0 / 3.0);
  EXPECT_EQ(core::ToDouble(core::Pi), 3.141592653589793);
  EXPECT_EQ(core::ToDouble(-core::Extended{7}), -7.0);
  // 2^63 + x * 2^0 with the 11 dropped bits at, above and below one half.
  const auto value = [](std::uint64_t low) {
    return core::ToDouble(core::ExtendedFromBits(16383 + 63, (std::uint64_t{1} << 63) | low));
  };
  const double two63 = 9223372036854775808.0;
  EXPECT_EQ(value(0x400), two63);           // tie, kept bits even: down
  EXPECT_EQ(value(0xC00), two63 + 4096.0);  // tie, kept bits odd: up
  EXPECT_EQ(value(0x401), two63 + 2048.0);  // above the half: up
  EXPECT_EQ(value(0x3FF), two63);           // below the half: down
  EXPECT_EQ(core::ToDouble(core::Extended{}), 0.0);
}

struct TProgramCase {
  const core::TProgramDescription* Program;
  TPoint Source;
};

core::TGitter GratingAt(const core::TProgramDescription& program, std::int32_t w, std::int32_t h) {
  core::TScene scene(program);
  core::ResetScene(scene, w, h);
  return scene.Gitter;
}

// Near the grating, the brightest and the darkest pixel of a column: the
// intensity agrees with the long double reference. (Within the window the
// paths never all agree in phase: the brightest places of a column reach a
// few tenths in Brisel, a few hundredths in Quarnet.)
TEST(RelativeIntensity, AgreesWithTheReferenceNearTheGratingAtAMaximumAndAMinimum) {
  const TProgramCase cases[] = {{&core::BriselProgram, {200, 150}},
                                {&core::QuarnetProgram, {300, 400}}};
  for (const TProgramCase& c : cases) {
    const core::TGitter g = GratingAt(*c.Program, 819, 541);
    const testsupport::TReferencePoint source{1.0L * c.Source.X, 1.0L * c.Source.Y};
    const auto reference = [&](std::int32_t x, std::int32_t y) {
      return testsupport::ReferenceIntensity(*c.Program, g, source, {1.0L * x, 1.0L * y});
    };
    std::int32_t brightest = 0, darkest = 0;
    const std::int32_t column = 400;
    for (std::int32_t y = 0; y < 541; ++y) {
      if (reference(column, y) > reference(column, brightest)) brightest = y;
      if (reference(column, y) < reference(column, darkest)) darkest = y;
    }
    ASSERT_GT(reference(column, brightest), 100 * reference(column, darkest)) << c.Program->Name;
    const TPoint points[] = {
        {g.X - 3, g.Y + 2}, {g.X + 1, g.Y - 20}, {column, brightest}, {column, darkest}};
    for (TPoint p : points)
      EXPECT_NEAR(core::RelativeIntensity(*c.Program, g, c.Source, p.X, p.Y),
                  static_cast<double>(reference(p.X, p.Y)), 1e-9)
          << c.Program->Name << " at " << p.X << ", " << p.Y;
  }
}

TEST(RelativeIntensity, IsZeroWithoutElementsAndOneWhereAllPathsAreEqual) {
  core::TGitter empty = GratingAt(core::BriselProgram, 819, 541);
  empty.RowCount = 0;
  EXPECT_EQ(core::RelativeIntensity(core::BriselProgram, empty, {10, 10}, 300, 300), 0.0);
  // One element: one pointer, whose share is 1 wherever the point lies.
  core::TGitter single = GratingAt(core::QuarnetProgram, 819, 541);
  single.RowCount = single.ColCount = 1;
  EXPECT_DOUBLE_EQ(core::RelativeIntensity(core::QuarnetProgram, single, {10, 10}, 123.5, 77), 1.0);
}

TEST(ScreenCurve, HoldsTheIntensityOfEveryRowOfTheLine) {
  const core::TGitter g = GratingAt(core::BriselProgram, 819, 541);
  const std::vector<double> curve = core::ScreenCurve(core::BriselProgram, g, {100, 180}, 500, 541);
  ASSERT_EQ(curve.size(), 541u);
  for (std::int32_t y : {0, 179, 180, 333, 540})
    EXPECT_NEAR(curve[static_cast<std::size_t>(y)],
                static_cast<double>(testsupport::ReferenceIntensity(core::BriselProgram, g,
                                                                    {100, 180}, {500, 1.0L * y})),
                1e-9);
}

// With the source on the grating's axis the orders lie symmetric about the
// axis, the zeroth on it; every label sits on a peak of the curve, where
// the middle pair's paths differ by close to M wavelengths.
TEST(PrincipalMaxima, LabelThePeaksWithTheirOrder) {
  const core::TGitter g = GratingAt(core::BriselProgram, 819, 541);
  const TPoint source{100, 180};
  const std::int32_t x = 700;
  const std::vector<double> curve = core::ScreenCurve(core::BriselProgram, g, source, x, 541);
  const std::vector<core::TOrderMark> marks =
      core::PrincipalMaxima(core::BriselProgram, g, source, x, curve);
  ASSERT_EQ(marks.size() % 2, 1u);
  ASSERT_GE(marks.size(), 3u);
  const auto elements = testsupport::ReferenceElements(core::BriselProgram, g);
  for (std::size_t i = 0; i < marks.size(); ++i) {
    const core::TOrderMark& mark = marks[i];
    const auto y = static_cast<std::size_t>(mark.Y);
    EXPECT_GE(curve[y], curve[y - 1]) << mark.M;
    EXPECT_GE(curve[y], curve[y + 1]) << mark.M;
    // The mirror image about the axis carries the opposite order.
    const core::TOrderMark mirrored{2 * g.Y - mark.Y, -mark.M};
    EXPECT_EQ(marks[marks.size() - 1 - i], mirrored) << mark.M;
    const testsupport::TReferencePoint s{100, 180}, p{1.0L * x, 1.0L * mark.Y};
    const long double difference = (testsupport::ReferencePath(s, elements[8], p) -
                                    testsupport::ReferencePath(s, elements[6], p)) /
                                   4;
    EXPECT_NEAR(static_cast<double>(difference), mark.M, 0.3) << mark.M;
    if (i > 0) {
      EXPECT_EQ(mark.M, marks[i - 1].M + 1);
    }
  }
  EXPECT_EQ(marks[marks.size() / 2], (core::TOrderMark{g.Y, 0}));
  EXPECT_TRUE(core::PrincipalMaxima(core::QuarnetProgram, GratingAt(core::QuarnetProgram, 819, 541),
                                    source, x, curve)
                  .empty());
}

}  // namespace
